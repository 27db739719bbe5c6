// SPDX-License-Identifier: GPL-3.0-or-later
// Tab_Principal: the button bar, the mesa list and the wait panel.

#include "Unidad_Principal.h"

#include "Apariencia.h"
#include "Dibujos_Botones.h"
#include "Filas_Resultados.h"
#include "Guardar_Grid.h"
#include "TAdvStringGrid.h"
#include "TPanel.h"
#include "TTabSheet.h"
#include "Tablas_Resultados.h"
#include "TfcButtonGroup.h"
#include "TfcLabel.h"
#include "TfcShapeBtn.h"
#include "TfcStatusBar.h"
#include "Unidad_99.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <vector>

namespace {

// By column, from Col_Mesas::Numero.
constexpr std::array Anchos_Mesas{50, 45, 300, 40, 35, 35, 35, 45, 45, 110, 140, 150};
// Builds the main page and fills the mesa list. Crear_Tab_Principal runs in the form's constructor
// and leaves an empty grid and a hidden wait panel; the start sequence then calls
// Preparar_Grid_Mesas for the two caption rows and, once the tables are loaded, Mostrar_Mesas. The
// fill hands the grid a row source over the loaded data and lets events run as it advances, so it
// is counted as an operation that holds back closing and sorting. Widths and captions are indexed
// by Col_Mesas, and this assertion stops the build when a column is added without a width.
static_assert(Anchos_Mesas.size() == Col_Mesas::Cuenta);

} // namespace

void TForm1::Crear_Tab_Principal()
{
    auto* pagina = new QVBoxLayout(Tab_Principal);
    pagina->setContentsMargins(4, 4, 4, 4);
    pagina->setSpacing(4);

    fcButtonGroup4 = new TfcButtonGroup(Qt::Horizontal, 4, Tab_Principal);
    fcButtonGroup4->setObjectName(QStringLiteral("fcButtonGroup4"));
    fcButtonGroup4->setFixedHeight(26);

    // One row per button, in the order they are added to the bar. The first field is a reference
    // to the form's member pointer, so assigning through it in the loop fills the member itself,
    // even though the table is const.
    struct Boton_Barra
    {
        TfcShapeBtn*& boton;
        const char* nombre;
        QString caption;
        int ancho;
        Dibujo_Boton dibujo;
        void (TForm1::*click)();
    };
    const Boton_Barra barra[] = {
        {fcButtonGroup4fcShapeBtn4, "fcButtonGroup4fcShapeBtn4", QStringLiteral("Clasificar"), 124,
         Dibujo_Boton::Flecha_Abajo, &TForm1::fcButtonGroup4fcShapeBtn4Click},
        {fcButtonGroup4fcShapeBtn6, "fcButtonGroup4fcShapeBtn6", QStringLiteral("Estadísticas"),
         123, Dibujo_Boton::Hoja_Lineas, &TForm1::fcButtonGroup4fcShapeBtn6Click},
        {fcButtonGroup4fcShapeBtn7, "fcButtonGroup4fcShapeBtn7", QStringLiteral("Detalles"), 123,
         Dibujo_Boton::Hoja_Lupa, &TForm1::fcButtonGroup4fcShapeBtn7Click},
        {fcButtonGroup4fcShapeBtn8, "fcButtonGroup4fcShapeBtn8", QStringLiteral("Búsqueda"), 123,
         Dibujo_Boton::Informacion, &TForm1::fcButtonGroup4fcShapeBtn8Click},
        {fcButtonGroup4fcShapeBtn9, "fcButtonGroup4fcShapeBtn9", QStringLiteral("Acerca"), 123,
         Dibujo_Boton::Globo_Informacion, &TForm1::fcButtonGroup4fcShapeBtn9Click},
        {fcButtonGroup4fcShapeBtn5, "fcButtonGroup4fcShapeBtn5", QStringLiteral("Cerrar"), 123,
         Dibujo_Boton::Cruz, &TForm1::fcButtonGroup4fcShapeBtn5Click},
    };
    // The widths add up to 124 + 5 × 123 = 739 pixels, which leaves room for gaps within the
    // form's initial 783.
    for (const Boton_Barra& b : barra) {
        b.boton = Crear_Boton(this, QString::fromLatin1(b.nombre), b.caption, fcButtonGroup4);
        b.boton->setFixedSize(b.ancho, 26);
        b.boton->setPicture(Icono_Boton(b.dibujo), 16);
        fcButtonGroup4->addButton(b.boton);
        connect(b.boton, &TfcShapeBtn::clicked, this, b.click);
    }
    // Left alignment and no stretch keep the bar at its own width when the window grows.
    pagina->addWidget(fcButtonGroup4, 0, Qt::AlignLeft);

    AdvStringGrid1 = new TAdvStringGrid(Tab_Principal);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->setAccessibleName(QStringLiteral("Lista de mesas"));
    AdvStringGrid1->setColCount(Col_Mesas::Cuenta);
    AdvStringGrid1->setRowCount(4);
    // Row 0 takes the group captions and row 1 the column captions, so both have to stay fixed
    // while the list scrolls.
    AdvStringGrid1->setFixedRows(2);
    AdvStringGrid1->setFixedCols(1);
    AdvStringGrid1->setDefaultRowHeight(17);
    AdvStringGrid1->setGridFont(Fuente_Pixeles(11));
    AdvStringGrid1->setFixedFont(Fuente_Pixeles(11, true));
    AdvStringGrid1->setFixedColor(Color_Cara_Boton());
    AdvStringGrid1->setGridLineColor(QColor::fromRgb(Color_Plata));
    // The column widths add up to 1030 pixels, more than the form's initial width of 783.
    AdvStringGrid1->setScrollBars(true);
    // Rows stand in the list's current order, so row i is Lista_Mesas()[i].
    Instalar_Guardado(*AdvStringGrid1,
                      [](int primera, int ultima) -> std::optional<Tabla_Guardable> {
                          const Unidad_99& datos = Datos();
                          if (!datos.Mesas_Cargadas()) {
                              return std::nullopt;
                          }
                          // Pointers into the loaded list, not copies. They hold only while the
                          // list is neither released nor re-ordered, so they are used up within
                          // this call.
                          std::vector<const TRegistro_Mesas*> mesas;
                          for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
                              mesas.push_back(&m);
                          }
                          // Narrows the list to the rows asked for; when nothing is left, no table
                          // is offered.
                          mesas = Tramo(mesas, primera, ultima);
                          if (mesas.empty()) {
                              return std::nullopt;
                          }
                          return Tabla_Guardable{Tabla_Mesas(datos, Procedencia(), mesas),
                                                 QStringLiteral("mesas")};
                      });
    Agregar_Al_Menu(*AdvStringGrid1, Accion_Analizar);
    AdvStringGrid1->setSelectionVisible(false);
    pagina->addWidget(AdvStringGrid1, 1);

    // Over the grid, outside the layout: Mostrar_Espera gives it a fixed place.
    Panel_Wait = new TPanel(Tab_Principal);
    Panel_Wait->setObjectName(QStringLiteral("Panel_Wait"));
    Panel_Wait->setBevel(TPanel::Bevel::Raised);
    // This text is a default: Mostrar_Espera replaces it at each call.
    fcLabel1 = new TfcLabel(QStringLiteral("Cargando Tablas. Favor esperar..."), Panel_Wait);
    fcLabel1->setObjectName(QStringLiteral("fcLabel1"));
    fcLabel1->setFont(Fuente_Pixeles(32, true));
    fcLabel1->setFontColor(Qt::blue);
    fcLabel1->setAlignment(Qt::AlignCenter);
    fcLabel1->setTextStyle(TfcLabel::TextStyle::Lowered);
    auto* relleno = new QHBoxLayout(Panel_Wait);
    relleno->setContentsMargins(20, 20, 20, 20);
    relleno->addWidget(fcLabel1);
    // Qt shows a child together with its parent unless it was hidden explicitly, so without this
    // the panel would cover the grid from the first show.
    Panel_Wait->hide();
}

void TForm1::Preparar_Grid_Mesas()
{
    TAdvStringGrid& grid = *AdvStringGrid1;
    // Holds the clearing, the merging and the captions together in one batch until the method
    // ends.
    TAdvStringGrid::Batch lote(grid);
    grid.ClearRows(1, grid.RowCount() - 1);

    // One column wide and two rows tall: these columns belong to no group, so their caption takes
    // the height of both rows.
    for (int col = Col_Mesas::Numero; col <= Col_Mesas::Mesa; ++col) {
        grid.MergeCells(col, 0, 1, 2);
    }
    // The group captions of row 0, each over its columns desde..hasta.
    const auto agrupar = [&grid](int desde, int hasta) {
        // Both bounds are inclusive, hence the + 1: the votes group runs from column 4 to column 6
        // and spans 6 - 4 + 1 = 3 columns.
        grid.MergeCells(desde, 0, hasta - desde + 1, 1);
    };
    agrupar(Col_Mesas::Votos_No, Col_Mesas::Votos_Total);
    agrupar(Col_Mesas::Porc_No, Col_Mesas::Porc_Si);
    agrupar(Col_Mesas::Estado, Col_Mesas::Parroquia);

    for (int col = 0; col < Col_Mesas::Cuenta; ++col) {
        grid.setColWidths(col, Anchos_Mesas[static_cast<std::size_t>(col)]);
    }

    // A merged group is addressed by its first column, for the text here and for the alignment
    // below.
    grid.setCells(Col_Mesas::Votos_No, 0, QStringLiteral("Votos"));
    grid.setCells(Col_Mesas::Porc_No, 0, QStringLiteral("Porcentajes"));
    grid.setCells(Col_Mesas::Estado, 0, QStringLiteral("Ubicación Geográfica"));
    for (int col : {Col_Mesas::Votos_No, Col_Mesas::Porc_No, Col_Mesas::Estado}) {
        grid.setAlignment(col, 0, Qt::AlignHCenter);
    }

    // The columns up to the mesa ordinal are merged over rows 0 and 1, so theirs land in row 0.
    const std::array<QString, Col_Mesas::Cuenta> fila1 = {
        QString(),
        QStringLiteral("Num\rcentro"),
        QStringLiteral("\rNombre Centro de Votación"),
        QStringLiteral("Num\rmesa"),
        QStringLiteral("No"),
        QStringLiteral("Si"),
        QStringLiteral("Total"),
        QStringLiteral("% No"),
        QStringLiteral("% Si"),
        QStringLiteral("Estado"),
        QStringLiteral("Municipio"),
        QStringLiteral("Parroquia"),
    };
    // Starts at Centro, so the empty entry that holds the place of the first column is not
    // written.
    for (int col = Col_Mesas::Centro; col < Col_Mesas::Cuenta; ++col) {
        grid.setCells(col, 1, fila1[static_cast<std::size_t>(col)]);
    }

    // Row 1, since row 0 above these columns belongs to the group captions; the right edge matches
    // the numbers below.
    for (int col = Col_Mesas::Votos_No; col <= Col_Mesas::Porc_Si; ++col) {
        grid.setAlignment(col, 1, Qt::AlignRight);
    }
    // Row 0 this time, because these cells are merged over both rows and take their settings from
    // the upper one.
    for (int col = Col_Mesas::Centro; col <= Col_Mesas::Mesa; ++col) {
        grid.setAlignment(col, 0, Qt::AlignHCenter);
    }
    for (int col = Col_Mesas::Estado; col <= Col_Mesas::Parroquia; ++col) {
        grid.setAlignment(col, 1, Qt::AlignHCenter);
    }
}

void TForm1::Mostrar_Mesas()
{
    // Leaves before the operation is counted, so the counter stays balanced on this path.
    if (!Datos().Mesas_Cargadas()) {
        return;
    }
    // The operations nest. Called from FormActivate, the count goes from 1 to 2 here and back to 1
    // at the end, so a close request that came in meanwhile still waits for the whole start
    // sequence.
    Empezar_Operacion();
    Mostrar_Espera(QStringLiteral("Preparando Mesas para mostrar"));

    TAdvStringGrid& grid = *AdvStringGrid1;
    // Safe to hold across the event runs below: closing and sorting wait for the operation.
    const int n = static_cast<int>(Datos().Lista_Mesas().size());
    // The rows are made when drawn: the fill hands the grid its source and shows the rows as
    // far as it has gone at each status text.
    auto filas = std::make_shared<Filas_Mesas>(Datos(), Separadores::Del_Locale());
    // Two caption rows, n data rows and two rows after them. With n = 1000 the grid has 1004 rows
    // and the mesas stand in rows 2 to 1001; with n = 0 it keeps the 4 rows it was created with.
    grid.setRowCount(n + 4);
    {
        TAdvStringGrid::Batch lote(grid);
        grid.setRowSource(filas, 2);
        // Advances in steps of 1000: with n = 2500 the source is told 0, 1000 and 2000 here, and
        // the call after the loop brings it to 2500.
        for (int i = 0; i < n; i += 1000) {
            filas->Fijar_Listas(i);
            Barra_Estado->setText(2, QStringLiteral("Recuperando Mesa %1 de %2").arg(i).arg(n));
            // Lets the window repaint and the status text appear. It can also deliver a close
            // request, which closeEvent puts off while the operation is counted.
            QCoreApplication::processEvents();
        }
        // The loop stops at the last multiple of 1000 below n, and does not run at all for an
        // empty list, so the final count is set separately before the grid is notified.
        filas->Fijar_Listas(n);
        grid.RowSourceChanged();
    }
    Barra_Estado->setText(0, QStringLiteral("%1/%2").arg(n).arg(n));
    Panel_Wait->hide();
    Limpiar_Barra_Estado();
    // Comes last because it may close the window or start a sort that was waiting; the fill must
    // be finished by then.
    Terminar_Operacion();
}
