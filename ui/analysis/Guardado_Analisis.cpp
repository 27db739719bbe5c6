// SPDX-License-Identifier: GPL-3.0-or-later
// Copying and saving the analysis window's table: the filtered rows in the table's order, with
// the filter and the provenance in the file.
#include "Ventana_Analisis.h"

#include "Guardar_Grid.h"
#include "Modelo_Centros.h"
#include "Tablas_Resultados.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

#include <algorithm>

namespace {

using Fila = std::vector<Celda_Exportada>;

Celda_Exportada Numero(int64_t valor)
{
    return Celda_Exportada::De_Entero(valor);
}

Celda_Exportada Texto(std::string texto)
{
    return Celda_Exportada::De_Texto(std::move(texto));
}

} // namespace

// Makes the actions and the context menu; Tabla_Centros must already exist. The menu and the
// shortcuts share the same actions, so both ways run the same code.
void Ventana_Analisis::Crear_Menu()
{
    auto* copiar = new QAction(QStringLiteral("Copiar"), Tabla_Centros);
    copiar->setObjectName(QStringLiteral("Copiar_Tabla"));
    copiar->setShortcut(QKeySequence::Copy);
    // Copy answers only while the table itself has the focus, so the filter's text fields keep
    // their own copy shortcut.
    copiar->setShortcutContext(Qt::WidgetShortcut);
    connect(copiar, &QAction::triggered, this, &Ventana_Analisis::Copiar);
    Tabla_Centros->addAction(copiar);
    auto* csv = new QAction(QStringLiteral("Guardar como CSV…"), this);
    csv->setObjectName(QStringLiteral("Guardar_Csv"));
    csv->setShortcut(QKeySequence::Save);
    csv->setShortcutContext(Qt::WindowShortcut);
    connect(csv, &QAction::triggered, this, [this] { Guardar(false); });
    // A shortcut works only if its action belongs to a widget, so this one is added to the window
    // besides the menu. The Excel action has no shortcut and lives in the menu alone.
    addAction(csv);
    auto* excel = new QAction(QStringLiteral("Guardar como Excel…"), this);
    excel->setObjectName(QStringLiteral("Guardar_Excel"));
    connect(excel, &QAction::triggered, this, [this] { Guardar(true); });

    Menu_Tabla = new QMenu(Tabla_Centros);
    Menu_Tabla->setObjectName(QStringLiteral("Menu_Tabla"));
    Menu_Tabla->addAction(copiar);
    Menu_Tabla->addSeparator();
    Menu_Tabla->addAction(csv);
    Menu_Tabla->addAction(excel);
    const auto mostrar = [this](const QPoint& donde) {
        Menu_Tabla->popup(Tabla_Centros->viewport()->mapToGlobal(donde));
    };
    Tabla_Centros->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Tabla_Centros, &QWidget::customContextMenuRequested, Menu_Tabla, mostrar);
    // Shift+F10 is the other keyboard way to a context menu; Qt maps only the Menu key.
    auto* teclado = new QAction(Tabla_Centros);
    teclado->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    teclado->setShortcutContext(Qt::WidgetShortcut);
    connect(teclado, &QAction::triggered, Menu_Tabla, [this, mostrar] {
        // The menu opens under the current cell; without one the rectangle is invalid and it opens
        // at the table's top left corner.
        const QRect celda = Tabla_Centros->visualRect(Tabla_Centros->currentIndex());
        mostrar(celda.isValid() ? celda.bottomLeft() : QPoint(0, 0));
    });
    Tabla_Centros->addAction(teclado);
}

// Gives the selected rows as positions in filas_, not as centre numbers. They are sorted because
// the selection model does not promise the table's order.
std::vector<int> Ventana_Analisis::Posiciones_Elegidas() const
{
    std::vector<int> posiciones;
    for (const QModelIndex& i : Tabla_Centros->selectionModel()->selectedRows()) {
        posiciones.push_back(i.row());
    }
    std::sort(posiciones.begin(), posiciones.end());
    return posiciones;
}

// Builds the table to export and its suggested file name. Positions are turned into centre numbers
// through filas_, so the rows keep the filter and order on screen. No value is returned when there
// is no row to write.
std::optional<Tabla_Guardable>
Ventana_Analisis::Tabla_Para_Guardar(const std::vector<int>& posiciones) const
{
    const int n = static_cast<int>(filas_.size());
    // One chosen row is where the user stands, not a choice: then the whole table, as the grids.
    const bool todas = posiciones.size() < 2;
    std::vector<int> filas;
    if (todas) {
        filas = filas_;
    } else {
        for (const int p : posiciones) {
            if (p >= 0 && p < n) {
                filas.push_back(filas_[static_cast<std::size_t>(p)]);
            }
        }
    }
    if (filas.empty()) {
        return std::nullopt;
    }
    // The titles and the cells pushed below are matched by position alone: 19 titles, and 19 cells
    // on each path through the loop. A new column has to be added in both places, and in the blank
    // cells of the branches.
    Tabla_Exportada tabla{
        .Nombre = "centros",
        .Descripcion = "Análisis de centros. " + Descripcion_Filtro().toStdString(),
        .Origen = origen_,
        .Columnas = {"Código Estado", "Código Municipio", "Código Parroquia", "Estado", "Municipio",
                     "Parroquia", "Centro", "Nombre Centro", "Mesas", "Votos No", "Votos Si",
                     "Votos Total", "% No", "% Si", "Cifras del centro", "Electores publicados",
                     "Votos nulos publicados", "% Participación", "Forma de votación"},
        .Filas = {}};
    if (!todas) {
        tabla.Descripcion += "; las " + std::to_string(filas.size()) + " filas elegidas";
    }
    tabla.Filas.reserve(filas.size());
    for (const int i : filas) {
        const Centro_Analisis& c = tabla_.Centros[static_cast<std::size_t>(i)];
        const Lugar_Analisis& l = tabla_.Lugar_De(c);
        Fila fila;
        fila.reserve(tabla.Columnas.size());
        fila.push_back(Numero(l.Estado));
        fila.push_back(Numero(l.Municipio));
        fila.push_back(Numero(l.Parroquia));
        fila.push_back(Texto(Nombre_Lugar(l.Nombre_Estado)));
        fila.push_back(Texto(Nombre_Lugar(l.Nombre_Municipio)));
        fila.push_back(Texto(Nombre_Lugar(l.Nombre_Parroquia)));
        fila.push_back(Numero(c.Numero));
        fila.push_back(Texto(Nombre_Centro(c.Nombre)));
        fila.push_back(Numero(c.Mesas));
        fila.push_back(Numero(c.Votos_No));
        fila.push_back(Numero(c.Votos_Si));
        fila.push_back(Numero(c.Validos()));
        // Without valid votes there is no percentage to give, so two blank cells hold the place of
        // the columns.
        if (c.Validos() > 0) {
            fila.push_back(Celda_Exportada::De_Porcentaje(c.Porc_No()));
            fila.push_back(Celda_Exportada::De_Porcentaje(c.Porc_Si()));
        } else {
            fila.resize(fila.size() + 2);
        }
        fila.push_back(Texto(c.Publicada ? "publicadas" : "reconstruidas"));
        // A reconstructed centre has no published electors, null votes, turnout or form of voting.
        // Its four cells stay blank, so they cannot be read as zeros.
        if (c.Publicada) {
            fila.push_back(Numero(c.Registrados));
            fila.push_back(Numero(c.Nulos));
            // Even a published centre may have no turnout; its cell is then blank while the
            // figures beside it are kept.
            fila.push_back(c.Con_Participacion() ? Celda_Exportada::De_Porcentaje(c.Participacion())
                                                 : Celda_Exportada{});
            fila.push_back(Texto(Modelo_Centros::Texto_Forma(c.Forma).toStdString()));
        } else {
            fila.resize(fila.size() + 4);
        }
        tabla.Filas.push_back(std::move(fila));
    }
    // The name takes the most precise place chosen, then the number of rows if some were picked:
    // twelve rows under a chosen parish give analisis-centros, the parish and 12-filas, joined by
    // hyphens.
    QString nombre = QStringLiteral("analisis-centros");
    if (filtro_.Estado != 0) {
        QComboBox* mas_bajo = filtro_.Parroquia != 0   ? Filtro_Parroquia
                              : filtro_.Municipio != 0 ? Filtro_Municipio
                                                       : Filtro_Estado;
        nombre += QLatin1Char('-') + Nombre_Archivo(mas_bajo->currentText());
    }
    if (!todas) {
        nombre += QStringLiteral("-%1-filas").arg(filas.size());
    }
    return Tabla_Guardable{std::move(tabla), nombre};
}

// With no rows to write it ends without doing anything.
void Ventana_Analisis::Guardar(bool excel)
{
    if (const std::optional<Tabla_Guardable> guardable =
            Tabla_Para_Guardar(Posiciones_Elegidas())) {
        Guardar_Tabla(*Tabla_Centros, *guardable, excel);
    }
}

// Copies rows as tab-separated lines under a line of titles, which spreadsheets paste into cells.
// Unlike saving, a single selected row is copied as it is, not taken as the whole table. The cells
// carry the model's text, as formatted for display, rather than the typed values of the export.
void Ventana_Analisis::Copiar() const
{
    // The chosen rows, or the one the user stands on.
    std::vector<int> posiciones = Posiciones_Elegidas();
    if (posiciones.empty() && Tabla_Centros->currentIndex().isValid()) {
        posiciones.push_back(Tabla_Centros->currentIndex().row());
    }
    if (posiciones.empty()) {
        return;
    }
    QStringList lineas;
    QStringList titulos;
    // Cuenta has to stay the last of the enum, as it marks the end of the columns both here and in
    // the rows below.
    for (int k = 0; k < static_cast<int>(Columna_Centro::Cuenta); ++k) {
        titulos << Modelo_Centros::Titulo(static_cast<Columna_Centro>(k));
    }
    lineas << titulos.join(QLatin1Char('\t'));
    for (const int fila : posiciones) {
        // A position for which the model gives no centre is left out.
        if (const Centro_Analisis* c = modelo_->Centro(fila)) {
            QStringList celdas;
            for (int k = 0; k < static_cast<int>(Columna_Centro::Cuenta); ++k) {
                celdas << modelo_->Texto(*c, static_cast<Columna_Centro>(k));
            }
            lineas << celdas.join(QLatin1Char('\t'));
        }
    }
    QApplication::clipboard()->setText(lineas.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
