// SPDX-License-Identifier: GPL-3.0-or-later
// Tab_Estadisticas: the national counters with their shares.

#include "Unidad_Principal.h"

#include "Apariencia.h"
#include "Dibujos_Botones.h"
#include "Filas_Resultados.h"
#include "Guardar_Grid.h"
#include "TAdvStringGrid.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TStaticText.h"
#include "TTabSheet.h"
#include "Tablas_Resultados.h"
#include "TfcShapeBtn.h"
#include "Unidad_99.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds the statistics page and fills its grid. The form's constructor registers
// Crear_Tab_Estadisticas as the page's builder, so the grid, the button and the coverage label do
// not exist until the page is first shown. Mostrar_Estadisticas therefore activates the page
// before it touches the grid, then rewrites the captions and hands over a row source under one
// batch. The menu entry for saving does not read the grid's cells: it builds its table from the
// loaded data when it is asked.
void TForm1::Crear_Tab_Estadisticas()
{
    Panel_Totales = new TPanel(Tab_Estadisticas);
    Panel_Totales->setObjectName(QStringLiteral("Panel_Totales"));
    Panel_Totales->setGeometry(178, 42, 335, 380);
    Panel_Totales->setBevel(TPanel::Bevel::Raised);
    auto* columna = new QVBoxLayout(Panel_Totales);
    // The 10-pixel border lies inside the bevel, so it is the layout's margin.
    columna->setContentsMargins(10, 10, 10, 10);
    columna->setSpacing(0);

    StaticText2 = new TStaticText(QStringLiteral("ESTADISTICAS"), Panel_Totales);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setFixedHeight(24);
    StaticText2->setAlignment(Qt::AlignCenter);
    StaticText2->setColor(QColor::fromRgb(Color_Celeste));
    StaticText2->setFontColor(Qt::blue);
    StaticText2->setFont(Fuente_Pixeles(16, true));
    columna->addWidget(StaticText2);
    columna->addSpacing(10);

    AdvStringGrid2 = new TAdvStringGrid(Panel_Totales);
    AdvStringGrid2->setObjectName(QStringLiteral("AdvStringGrid2"));
    AdvStringGrid2->setAccessibleName(QStringLiteral("Estadísticas"));
    AdvStringGrid2->setColCount(Col_Estadisticas::Cuenta);
    AdvStringGrid2->setRowCount(14);
    AdvStringGrid2->setFixedRows(1);
    AdvStringGrid2->setFixedCols(0);
    AdvStringGrid2->setDefaultRowHeight(21);
    AdvStringGrid2->setGridFont(Fuente_Pixeles(11));
    AdvStringGrid2->setFixedFont(Fuente_Pixeles(11, true));
    AdvStringGrid2->setFixedColor(Color_Cara_Boton());
    AdvStringGrid2->setGridLineColor(QColor::fromRgb(Color_Plata));
    AdvStringGrid2->setScrollBars(false);
    AdvStringGrid2->setSelectionVisible(false);
    AdvStringGrid2->setDisplayOnly(true);
    // Display-only takes no focus, so the menu comes by right click; it saves the whole page.
    Instalar_Guardado(*AdvStringGrid2, [](int, int) -> std::optional<Tabla_Guardable> {
        // Asked for at the moment of saving, not captured, so the table reflects what is loaded
        // then.
        const Unidad_99& datos = Datos();
        // With the mesa list released or not yet loaded there is nothing to save, and the empty
        // optional says so.
        if (!datos.Mesas_Cargadas()) {
            return std::nullopt;
        }
        return Tabla_Guardable{Tabla_Estadisticas(datos, Procedencia()),
                               QStringLiteral("estadisticas")};
    });
    Agregar_Al_Menu(*AdvStringGrid2, Accion_Analizar);
    // The title, the gap and the button strip keep fixed heights, so the stretch of 1 gives the
    // grid what is left of the panel.
    columna->addWidget(AdvStringGrid2, 1);

    // A plain strip without a layout of its own, so the button keeps the fixed place given below:
    // 16 + 25 = 41 of the strip's 49 pixels.
    auto* franja = new QWidget(Panel_Totales);
    franja->setFixedHeight(49);
    fcShapeBtn8 =
        Crear_Boton(this, QStringLiteral("fcShapeBtn8"), QStringLiteral("Cerrar"), franja);
    fcShapeBtn8->setGeometry(112, 16, 113, 25);
    fcShapeBtn8->setPicture(Icono_Boton(Dibujo_Boton::Cruz), 16);
    connect(fcShapeBtn8, &TfcShapeBtn::clicked, this, &TForm1::fcShapeBtn8Click);
    columna->addWidget(franja);

    // A child of the page and not of the panel: the panel ends at 42 + 380 = 422, and the label
    // starts 6 pixels below with the same left edge and width.
    Label_Cobertura_Estadisticas = new QLabel(Tab_Estadisticas);
    Label_Cobertura_Estadisticas->setObjectName(QStringLiteral("Label_Cobertura_Estadisticas"));
    Label_Cobertura_Estadisticas->setGeometry(178, 428, 335, 30);
    Label_Cobertura_Estadisticas->setWordWrap(true);
    Label_Cobertura_Estadisticas->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The text was normally set while this page did not exist, so it is taken from the stored
    // copy; a later Mostrar_Cobertura writes to the label directly.
    Label_Cobertura_Estadisticas->setText(Cobertura);
}

void TForm1::Preparar_Grid_Estadisticas()
{
    TAdvStringGrid& grid = *AdvStringGrid2;
    // With the 14 rows set at creation the call is ClearRows(1, 13), which spares the caption row;
    // that row is written again below.
    grid.ClearRows(1, grid.RowCount() - 1);
    // The three widths add up to 310 pixels, inside the 315 that the 335-pixel panel leaves
    // between its margins. That matters because the grid has no scroll bars.
    grid.setColWidths(0, 140);
    grid.setColWidths(1, 80);
    grid.setColWidths(2, 90);
    grid.setCells(0, 0, QStringLiteral("Rubro"));
    grid.setCells(1, 0, QStringLiteral("Valor"));
    grid.setCells(2, 0, QStringLiteral("Porcentaje %"));
    grid.setAlignment(1, 0, Qt::AlignRight);
    grid.setAlignment(2, 0, Qt::AlignRight);
}

void TForm1::Mostrar_Estadisticas()
{
    // Must come first: showing the page runs its builder, and until then AdvStringGrid2 is null
    // and the next line would dereference it.
    PageControl1->setActivePage(Tab_Estadisticas);
    TAdvStringGrid& grid = *AdvStringGrid2;
    // Lives to the end of the method, so the captions and the new row source fall in one batch.
    TAdvStringGrid::Batch lote(grid);
    Preparar_Grid_Estadisticas();
    // The source starts at row 1, under the captions. The figures and the locale's separators are
    // fetched anew at this call, and the button handler has already checked that the mesas are
    // loaded.
    grid.setRowSource(
        std::make_shared<Filas_Estadisticas>(Datos().Estadisticas(), Separadores::Del_Locale()), 1);
}
