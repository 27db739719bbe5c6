// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panel_Mapa_Estados.h"

#include "Guardar_Mapa.h"
#include "Lienzo_Mapa.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Builds the map panel: a bar of controls over a stack that shows either the canvas or a table of
// the same figures. Both views read one drawing object, which holds the figures, the chosen figure
// and the marked state, so a change goes into the drawing first and then the table is refilled or
// restyled and the canvas repainted. Picks from the canvas and from the table meet in one method
// that tells the listeners. Copying takes its text from the table's cells, while saving paints the
// drawing anew.
const QString Indicacion = QStringLiteral(
    "Pase el puntero por un estado para ver sus cifras; un clic filtra la tabla por él.");

// The cell in this column also carries the state's code under Qt::UserRole, which the code reads
// back instead of the text.
constexpr int Columna_Codigo = 0;

// The rows of the table: the states by code, the vote abroad, the Federal Dependencies.
std::vector<int> Codigos_Tabla()
{
    std::vector<int> codigos;
    for (int c = 1; c <= Estados_Mapa; ++c) {
        codigos.push_back(c);
    }
    codigos.push_back(Codigo_Exterior);
    codigos.push_back(0);
    return codigos;
}

QTableWidgetItem* Celda(const QString& texto, Qt::Alignment alineacion)
{
    auto* celda = new QTableWidgetItem(texto);
    celda->setTextAlignment(alineacion | Qt::AlignVCenter);
    // The flags leave out Qt::ItemIsEditable, so a cell can be selected and copied but not
    // changed.
    celda->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return celda;
}

} // namespace

Panel_Mapa_Estados::Panel_Mapa_Estados(const Cifras_Mapa& cifras, QWidget* padre)
    : QWidget(padre), dibujo_(cifras)
{
    setObjectName(QStringLiteral("Panel_Mapa"));
    auto* rotulo = new QLabel(QStringLiteral("&Cifra:"), this);
    figura_ = new QComboBox(this);
    figura_->setObjectName(QStringLiteral("Figura_Mapa"));
    // Each entry keeps its figure as an int in the item data, so the handlers look figures up by
    // value and the order of the entries is free to change. The first entry becomes the current
    // one and must match the drawing's initial figure, the percentage of NO.
    figura_->addItem(QStringLiteral("% NO"), static_cast<int>(Figura_Mapa::Porcentaje_No));
    figura_->addItem(QStringLiteral("% NO menos el nacional"),
                     static_cast<int>(Figura_Mapa::Diferencia_Nacional));
    figura_->addItem(QStringLiteral("Participación (centros con cifras publicadas)"),
                     static_cast<int>(Figura_Mapa::Participacion));
    figura_->setAccessibleName(QStringLiteral("Cifra del mapa"));
    rotulo->setBuddy(figura_);
    ver_tabla_ = new QPushButton(QStringLiteral("Ver como &tabla"), this);
    ver_tabla_->setObjectName(QStringLiteral("Ver_Tabla_Mapa"));
    ver_tabla_->setCheckable(true);
    auto* copiar = new QPushButton(QStringLiteral("Co&piar tabla"), this);
    copiar->setObjectName(QStringLiteral("Copiar_Tabla_Mapa"));
    auto* guardar = new QPushButton(QStringLiteral("&Guardar imagen…"), this);
    guardar->setObjectName(QStringLiteral("Guardar_Mapa"));

    lienzo_ = new Lienzo_Mapa(dibujo_, this);
    tabla_ = new QTableWidget(this);
    tabla_->setObjectName(QStringLiteral("Tabla_Mapa"));
    tabla_->setAccessibleName(QStringLiteral("Tabla del mapa: las cifras de cada estado"));
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->verticalHeader()->hide();
    tabla_->horizontalHeader()->setStretchLastSection(true);
    auto* copia = new QAction(QStringLiteral("Copiar"), tabla_);
    copia->setShortcut(QKeySequence::Copy);
    // The shortcut works while the table itself has the focus, so it doesn't take the copy key
    // from the selectable label below.
    copia->setShortcutContext(Qt::WidgetShortcut);
    tabla_->addAction(copia);
    pila_ = new QStackedWidget(this);
    pila_->setObjectName(QStringLiteral("Pila_Mapa"));
    pila_->addWidget(lienzo_);
    pila_->addWidget(tabla_);
    senalado_ = new QLabel(Indicacion, this);
    senalado_->setObjectName(QStringLiteral("Estado_Senalado"));
    senalado_->setWordWrap(true);
    senalado_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* barra = new QHBoxLayout;
    barra->addWidget(rotulo);
    barra->addWidget(figura_, 1);
    barra->addWidget(ver_tabla_);
    barra->addWidget(copiar);
    barra->addWidget(guardar);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(4, 4, 4, 4);
    columna->addLayout(barra);
    columna->addWidget(pila_, 1);
    columna->addWidget(senalado_);

    // Connected after the entries are added, because adding the first one already changes the
    // current index, and the handler needs the canvas and the table to exist.
    connect(figura_, &QComboBox::currentIndexChanged, this, [this](int indice) {
        Poner_Figura(static_cast<Figura_Mapa>(figura_->itemData(indice).toInt()));
    });
    connect(ver_tabla_, &QPushButton::toggled, this, [this](bool tabla) {
        pila_->setCurrentWidget(tabla ? static_cast<QWidget*>(tabla_) : lienzo_);
        senalado_->setVisible(!tabla); // the line speaks of the pointer over the map
        ver_tabla_->setText(tabla ? QStringLiteral("Ver el &mapa")
                                  : QStringLiteral("Ver como &tabla"));
    });
    connect(copiar, &QPushButton::clicked, this, &Panel_Mapa_Estados::Copiar_Tabla);
    // The shortcut copies the selected rows, unlike the button, which copies the whole table.
    connect(copia, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(Texto_Tabla(true)); });
    connect(guardar, &QPushButton::clicked, this, &Panel_Mapa_Estados::Guardar);
    connect(lienzo_, &Lienzo_Mapa::Estado_Pulsado, this, &Panel_Mapa_Estados::Elegir);
    connect(lienzo_, &Lienzo_Mapa::Estado_Senalado, this, [this](int codigo) {
        senalado_->setText(codigo < 0 ? Indicacion : dibujo_.Texto_Estado(codigo));
    });
    // Activating any cell picks its row's state. The code comes from the first column's data,
    // since that cell's text is blank for the vote abroad. Code 0 is ignored, as it is for clicks
    // on the canvas.
    connect(tabla_, &QTableWidget::itemActivated, this, [this](QTableWidgetItem* celda) {
        const int codigo = tabla_->item(celda->row(), Columna_Codigo)->data(Qt::UserRole).toInt();
        if (codigo > 0) {
            Elegir(codigo);
        }
    });
    Llenar_Tabla();
}

void Panel_Mapa_Estados::Poner_Cifras(const Cifras_Mapa& cifras, const QString& ambito)
{
    // The drawing must have the new figures before the table is refilled, because the rows are
    // read back from it.
    dibujo_.Poner_Cifras(cifras, ambito);
    Llenar_Tabla();
    lienzo_->update();
}

void Panel_Mapa_Estados::Marcar_Estado(int codigo)
{
    if (codigo == dibujo_.Marcado()) {
        return;
    }
    dibujo_.Poner_Marcado(codigo);
    lienzo_->update();
    for (int fila = 0; fila < tabla_->rowCount(); ++fila) {
        // The row of the Federal Dependencies stores 0, the same value that means no mark. Without
        // the test for 0, clearing the mark would turn that row bold.
        const bool marcada =
            codigo != 0 && tabla_->item(fila, Columna_Codigo)->data(Qt::UserRole).toInt() == codigo;
        for (int columna = 0; columna < tabla_->columnCount(); ++columna) {
            QTableWidgetItem* celda = tabla_->item(fila, columna);
            QFont fuente = celda->font();
            fuente.setBold(marcada);
            celda->setFont(fuente);
        }
    }
}

void Panel_Mapa_Estados::Al_Elegir_Estado(std::function<void(int)> accion)
{
    // There is one callback at a time: a new one replaces the last, and an empty function removes
    // it.
    accion_ = std::move(accion);
}

void Panel_Mapa_Estados::Elegir(int codigo)
{
    // The signal goes out first, then the callback if one is set. The mark is not touched here; it
    // changes through Marcar_Estado.
    emit Estado_Elegido(codigo);
    if (accion_) {
        accion_(codigo);
    }
}

void Panel_Mapa_Estados::Poner_Figura(Figura_Mapa figura)
{
    // Called both by the combo box and from code. The drawing takes the figure before the combo
    // box is moved, so when setCurrentIndex signals and comes back here, the figures are already
    // equal and the second call only repaints instead of recursing or refilling the table.
    if (figura != dibujo_.Figura()) {
        dibujo_.Poner_Figura(figura);
        const int indice = figura_->findData(static_cast<int>(figura));
        figura_->setCurrentIndex(indice);
        Llenar_Tabla();
    }
    lienzo_->update();
}

void Panel_Mapa_Estados::Llenar_Tabla()
{
    const bool participacion = dibujo_.Figura() == Figura_Mapa::Participacion;
    const QStringList cabecera{QStringLiteral("Código"), QStringLiteral("Estado"),
                               dibujo_.Titulo_Figura(),
                               participacion ? QStringLiteral("Centros con cifras publicadas")
                                             : QStringLiteral("Centros")};
    const std::vector<int> codigos = Codigos_Tabla();
    const int marcado = dibujo_.Marcado();
    // This deletes the old cells and the headers too, so the labels are set again, after the
    // column count they depend on.
    tabla_->clear();
    tabla_->setColumnCount(static_cast<int>(cabecera.size()));
    tabla_->setHorizontalHeaderLabels(cabecera);
    tabla_->setRowCount(static_cast<int>(codigos.size()));
    const QLocale local;
    for (int fila = 0; fila < tabla_->rowCount(); ++fila) {
        const int codigo = codigos[static_cast<size_t>(fila)];
        const Cifras_Estado& c = dibujo_.Cifras_De(codigo);
        // The name is what Texto_Estado writes before its first colon; a text without a colon is
        // used whole.
        const QString estado = dibujo_.Texto_Estado(codigo).section(QLatin1Char(':'), 0, 0);
        const bool sin_codigo = codigo == 0 || codigo == Codigo_Exterior;
        // One cell per header label, in the same order: the loop below indexes this array up to
        // the column count, so a new column needs both. The last cell follows the figure, counting
        // just the centres with published figures when turnout is shown, as its header says.
        QTableWidgetItem* celdas[] = {
            Celda(sin_codigo ? QString() : QString::number(codigo), Qt::AlignRight),
            Celda(estado, Qt::AlignLeft),
            Celda(codigo == 0
                      ? QStringLiteral("sin resultados")
                      : dibujo_.Texto_Valor(Valor_Figura(dibujo_.Figura(), c, dibujo_.Cifras())),
                  Qt::AlignRight),
            Celda(local.toString(participacion ? c.Centros_Publicados : c.Centros),
                  Qt::AlignRight)};
        // The code is stored even where the text is blank, so marking and activation work for the
        // vote abroad's row as well.
        celdas[Columna_Codigo]->setData(Qt::UserRole, codigo);
        for (int columna = 0; columna < tabla_->columnCount(); ++columna) {
            // The cells are new on each refill, so the marked row's bold has to be applied again
            // here.
            if (codigo != 0 && codigo == marcado) {
                QFont fuente = celdas[columna]->font();
                fuente.setBold(true);
                celdas[columna]->setFont(fuente);
            }
            // The table takes ownership of the cell and deletes it at the next clear.
            tabla_->setItem(fila, columna, celdas[columna]);
        }
    }
    tabla_->resizeColumnsToContents();
}

QString Panel_Mapa_Estados::Texto_Tabla(bool solo_seleccion) const
{
    std::vector<int> filas;
    if (solo_seleccion) {
        for (const QModelIndex& i : tabla_->selectionModel()->selectedRows()) {
            filas.push_back(i.row());
        }
        // The selection comes in no promised order, so rows picked as 5 and then 2 are copied as
        // 2, 5, the way the table shows them.
        std::sort(filas.begin(), filas.end());
    }
    // With nothing selected, or when the whole table is asked for, every row is taken, so a copy
    // is never just the header.
    if (filas.empty()) {
        for (int fila = 0; fila < tabla_->rowCount(); ++fila) {
            filas.push_back(fila);
        }
    }
    QStringList lineas;
    QStringList campos;
    for (int columna = 0; columna < tabla_->columnCount(); ++columna) {
        campos << tabla_->horizontalHeaderItem(columna)->text();
    }
    // Tabs between fields and a line break after each row let a spreadsheet paste the text into
    // cells. The header goes first even for a partial selection.
    lineas << campos.join(QLatin1Char('\t'));
    for (const int fila : filas) {
        campos.clear();
        for (int columna = 0; columna < tabla_->columnCount(); ++columna) {
            campos << tabla_->item(fila, columna)->text();
        }
        lineas << campos.join(QLatin1Char('\t'));
    }
    return lineas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void Panel_Mapa_Estados::Copiar_Tabla()
{
    QApplication::clipboard()->setText(Texto_Tabla(false));
}

bool Panel_Mapa_Estados::Guardar_En(const QString& ruta, QString& error) const
{
    const auto formato = Formato_De(ruta);
    if (!formato) {
        error = QStringLiteral("el nombre debe terminar en .png, .svg o .pdf");
        return false;
    }
    QSize tamano = lienzo_->size();
    // Either side being short is enough: a canvas of 600x300 fails on height and is saved at
    // 720x640. The PDF takes its size from the page instead.
    if (tamano.width() < 400 || tamano.height() < 360) {
        tamano = lienzo_->sizeHint(); // never shown yet, or squeezed: the usual size
    }
    return Guardar_Mapa(dibujo_, ruta, *formato, tamano, error);
}

void Panel_Mapa_Estados::Guardar()
{
    const QString png = QStringLiteral("Imagen PNG (*.png)");
    const QString svg = QStringLiteral("Dibujo SVG (*.svg)");
    const QString pdf = QStringLiteral("Documento PDF (*.pdf)");
    QString filtro = png;
    QString ruta = QFileDialog::getSaveFileName(
        this, QStringLiteral("Guardar el mapa"), QStringLiteral("mapa_estados.png"),
        png + QStringLiteral(";;") + svg + QStringLiteral(";;") + pdf, &filtro);
    // An empty path means the dialog was cancelled, so it ends without a message.
    if (ruta.isEmpty()) {
        return;
    }
    // A name with no known suffix gets the one of the chosen filter: "mapa" with the SVG filter
    // becomes "mapa.svg", and "mapa.jpg" with the PNG filter becomes "mapa.jpg.png". A known
    // suffix wins over the filter.
    if (!Formato_De(ruta)) {
        ruta += filtro == svg   ? QStringLiteral(".svg")
                : filtro == pdf ? QStringLiteral(".pdf")
                                : QStringLiteral(".png");
    }
    QString error;
    if (!Guardar_En(ruta, error)) {
        // Both values go into one arg call, which replaces the marks in a single pass, so a "%2"
        // inside the path is not taken for a placeholder.
        QMessageBox::warning(this, QStringLiteral("Guardar el mapa"),
                             QStringLiteral("No se pudo guardar el mapa en %1: %2.")
                                 .arg(QDir::toNativeSeparators(ruta), error));
    }
}
