// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guardar_Grid.h"

#include "Archivo_Atomico.h"
#include "Escritor_Csv.h"
#include "Escritor_Xlsx.h"
#include "TAdvStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

#include <climits>

namespace {

// Gives a grid its copy and save commands and writes the chosen rows to a CSV or Excel file. A
// save action turns the selection into data row numbers, asks the provider for the table of those
// rows, and passes it on to the save dialog and then to the file writer. The actions hold their
// own copy of the provider, and refer to the grid by reference, which holds because they are its
// children. The dialog sits behind a replaceable function that is looked up at each save.
const QString Filtro_Csv = QStringLiteral("CSV, separado por comas, punto decimal (*.csv)");
const QString Filtro_Csv_Local =
    QStringLiteral("CSV, separado por punto y coma, coma decimal (*.csv)");
const QString Filtro_Xlsx = QStringLiteral("Libro de Excel (*.xlsx)");

void Guardar(TAdvStringGrid& grid, const Proveedor_Tabla& proveedor, bool excel)
{
    // Data rows from 0, under the grid's fixed rows.
    const int primera = grid.SelectionTop() - grid.FixedRows();
    const int ultima = grid.SelectionBottom() - grid.FixedRows();
    // One selected row is where the user stands, not a choice: then the whole grid.
    const bool todo = primera == ultima;
    std::optional<Tabla_Guardable> guardable =
        todo ? proveedor(0, INT_MAX) : proveedor(primera, ultima);
    // With nothing to save, this ends before a dialog opens.
    if (!guardable) {
        return;
    }
    // The numbers shown to the user count from 1. With 2 fixed rows and grid rows 5 to 8 selected,
    // primera is 3, ultima is 6, and the file name gains "-filas-4-7".
    if (!todo) {
        guardable->Nombre_Archivo +=
            QStringLiteral("-filas-%1-%2").arg(primera + 1).arg(ultima + 1);
        guardable->Tabla.Descripcion += QStringLiteral(", filas %1 a %2 de la lista")
                                            .arg(primera + 1)
                                            .arg(ultima + 1)
                                            .toStdString();
    }
    Guardar_Tabla(grid, *guardable, excel);
}

} // namespace

void Guardar_Tabla(QWidget& padre, const Tabla_Guardable& guardable, bool excel)
{
    QString filtros = Filtro_Xlsx;
    if (!excel) {
        filtros = Filtro_Csv;
        // The semicolon format is offered, and listed first, only where the locale writes decimals
        // with a comma.
        if (QLocale().decimalPoint() == QStringLiteral(",")) {
            filtros = Filtro_Csv_Local + QStringLiteral(";;") + Filtro_Csv;
        }
    }
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString inicial = QDir(carpeta).filePath(
        guardable.Nombre_Archivo + (excel ? QStringLiteral(".xlsx") : QStringLiteral(".csv")));
    QString filtro;
    const QString ruta = Dialogo_Guardar_Archivo()(&padre, inicial, filtros, &filtro);
    if (ruta.isEmpty()) {
        return;
    }
    // Qt does not support exceptions that leave a slot, and the menu actions call this from one,
    // so a writer's std::exception ends here as a message.
    try {
        const std::filesystem::path destino = ruta.toStdString();
        if (excel) {
            Guardar_Xlsx(destino, std::span(&guardable.Tabla, 1));
        } else {
            // Only an exact match with the local filter selects decimal commas; an empty filtro
            // gives the default format.
            Guardar_Csv(destino, guardable.Tabla,
                        filtro == Filtro_Csv_Local ? Formato_Csv::Coma_Decimal() : Formato_Csv{});
        }
    } catch (const std::exception& e) {
        QMessageBox::warning(padre.window(), QStringLiteral("Guardar"),
                             QString::fromUtf8(e.what()));
    }
}

Dialogo_Guardar& Dialogo_Guardar_Archivo()
{
    // There is one function object for the whole program, so assigning through the returned
    // reference replaces the dialog for later saves.
    static Dialogo_Guardar dialogo = [](QWidget* padre, const QString& inicial,
                                        const QString& filtros, QString* filtro) {
        return QFileDialog::getSaveFileName(padre, QStringLiteral("Guardar"), inicial, filtros,
                                            filtro);
    };
    return dialogo;
}

QString Nombre_Archivo(const QString& texto)
{
    QString nombre;
    // Form D splits an accented letter into its base letter and a combining mark, and the ASCII
    // test then drops the mark: "Águilas, 2.5 Km" becomes "aguilas-2-5-km". Text with no ASCII
    // letter or digit gives an empty name.
    for (const QChar c : texto.normalized(QString::NormalizationForm_D).toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80) {
            nombre += c;
        } else if ((c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('.')) &&
                   !nombre.isEmpty() && !nombre.endsWith(QLatin1Char('-'))) {
            nombre += QLatin1Char('-');
        }
    }
    while (nombre.endsWith(QLatin1Char('-'))) {
        nombre.chop(1);
    }
    return nombre;
}

void Instalar_Guardado(TAdvStringGrid& grid, Proveedor_Tabla proveedor)
{
    auto* copiar = new QAction(QStringLiteral("Copiar"), &grid);
    // This action is not added to the grid itself, whose keyPressEvent already handles the copy
    // key.
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copiar, &QAction::triggered, &grid,
                     [&grid] { QApplication::clipboard()->setText(grid.SelectedText()); });
    auto* csv = new QAction(QStringLiteral("Guardar como CSV…"), &grid);
    csv->setObjectName(QStringLiteral("Guardar_Csv"));
    csv->setShortcut(QKeySequence::Save);
    csv->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(csv, &QAction::triggered, &grid,
                     [&grid, proveedor] { Guardar(grid, proveedor, false); });
    auto* excel = new QAction(QStringLiteral("Guardar como Excel…"), &grid);
    excel->setObjectName(QStringLiteral("Guardar_Excel"));
    QObject::connect(excel, &QAction::triggered, &grid,
                     [&grid, proveedor] { Guardar(grid, proveedor, true); });
    grid.addAction(csv); // Ctrl+S is live only while it belongs to the widget

    auto* menu = new QMenu(&grid);
    menu->setObjectName(QStringLiteral("Menu_Grid"));
    menu->addAction(copiar);
    menu->addSeparator();
    menu->addAction(csv);
    menu->addAction(excel);
    // A scroll area reports the requested menu position in its viewport's coordinates, so the
    // viewport does the mapping to the screen.
    const auto mostrar = [&grid, menu](const QPoint& donde) {
        menu->popup(grid.viewport()->mapToGlobal(donde));
    };
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&grid, &QWidget::customContextMenuRequested, menu, mostrar);
    // Shift+F10 is the other keyboard way to a context menu; Qt maps only the Menu key.
    auto* teclado = new QAction(&grid);
    teclado->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    teclado->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(teclado, &QAction::triggered, menu,
                     [&grid, mostrar] { mostrar(grid.viewport()->rect().topLeft()); });
    grid.addAction(teclado);
}

void Agregar_Al_Menu(TAdvStringGrid& grid, QAction* accion)
{
    // The menu is found by the object name given in Instalar_Guardado; a grid without that menu is
    // left as it is. The menu does not take ownership of the action.
    if (auto* menu = grid.findChild<QMenu*>(QStringLiteral("Menu_Grid"))) {
        menu->addSeparator();
        menu->addAction(accion);
    }
}
