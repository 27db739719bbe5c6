// SPDX-License-Identifier: GPL-3.0-or-later
// The pie panel of the bottom bar: the NO/SI split of the current grid row.
#include "Unidad_Detalles.h"

#include "Apariencia.h"
#include "Conversiones.h"
#include "Filas_Resultados.h"
#include "TAdvStringGrid.h"
#include "TPanel.h"
#include "TVrPieGraph.h"

namespace {

constexpr int Centesimas_Maximas = 9930; // the gauge never shows more than 99.30 % NO
constexpr int Umbral_Borde_Rojo = 9708;  // above it the NO rim turns red

TPanel* Crear_Barra_Texto(const QString& nombre, const QString& caption, QRgb fondo, QWidget* padre)
{
    auto* barra = new TPanel(padre);
    barra->setObjectName(nombre);
    barra->setColor(QColor::fromRgb(fondo));
    barra->setFontColor(Qt::white);
    barra->setFont(Fuente_Pixeles(11, true));
    barra->setCaption(caption);
    return barra;
}

} // namespace

void TForma_Detalles::Crear_Panel_Torta(QWidget* padre)
{
    Panel_Torta = new TPanel(padre);
    Panel_Torta->setObjectName(QStringLiteral("Panel_Torta"));
    Panel_Torta->setFixedSize(190, 52);
    Panel_Torta->setBevel(TPanel::Bevel::None);
    Panel_Torta->setAccessibleName(QStringLiteral("Gráfico de torta"));

    // A 120-pixel caption area with a 4-pixel border, then the gauge 18 pixels further right.
    Panel_No = Crear_Barra_Texto(QStringLiteral("Panel_No"), QStringLiteral("NO"), 0xFFFF0000,
                                 Panel_Torta);
    Panel_No->setGeometry(4, 4, 112, 18);
    Panel_Si = Crear_Barra_Texto(QStringLiteral("Panel_Si"), QStringLiteral("SI"), 0xFF0000FF,
                                 Panel_Torta);
    Panel_Si->setGeometry(4, 4 + 18 + 8, 112, 18);

    VrPieGraph1 = new TVrPieGraph(Panel_Torta);
    VrPieGraph1->setObjectName(QStringLiteral("VrPieGraph1"));
    VrPieGraph1->setGeometry(120 + 18, 0, 52, 52);
    VrPieGraph1->setMaxValue(10000);
    VrPieGraph1->setDepth(7);
    VrPieGraph1->setUsedColor(QColor(0xFF, 0x00, 0x00));
    VrPieGraph1->setUsedShadowColor(QColor(0x80, 0x00, 0x00));
    VrPieGraph1->setFreeColor(QColor(0x00, 0x00, 0xFF));
    VrPieGraph1->setFreeShadowColor(QColor(0x00, 0x00, 0x80));
    VrPieGraph1->setOutlineColor(Qt::black);

    Panel_Torta->hide();
}

void TForma_Detalles::Mostrar_Torta(int Fila)
{
    if (Fila > AdvStringGrid1->RowCount() - 3) {
        Panel_Torta->hide();
        return;
    }
    if (Fila < 2) {
        return;
    }
    const int columna_no = Modo_Detalles == 2 ? Col_Busqueda::Porc_No : Col_Niveles::Porc_No;
    const QString texto_no = AdvStringGrid1->Cells(columna_no, Fila).trimmed();
    const int columna_si = Modo_Detalles == 2 ? Col_Busqueda::Porc_Si : Col_Niveles::Porc_Si;
    const QString texto_si = AdvStringGrid1->Cells(columna_si, Fila).trimmed();
    if (texto_no.isEmpty() || texto_si.isEmpty()) {
        Panel_Torta->hide();
        return;
    }
    // The grid writes these texts itself, so they always convert; anything else hides the panel.
    const std::optional<std::int32_t> centesimas =
        Porcentaje_A_Centesimas(texto_no, Separadores::Del_Locale().Decimal_Caracter);
    if (!centesimas) {
        Panel_Torta->hide();
        return;
    }
    Panel_Torta->show();
    const int valor = std::min(*centesimas, Centesimas_Maximas);
    VrPieGraph1->setUsedShadowColor(valor > Umbral_Borde_Rojo ? QColor(0xFF, 0x00, 0x00)
                                                              : QColor(0x80, 0x00, 0x00));
    VrPieGraph1->setValue(valor);
    Panel_No->setCaption(QStringLiteral("NO ") + texto_no + QStringLiteral(" %"));
    Panel_Si->setCaption(QStringLiteral("SI ") + texto_si + QStringLiteral(" %"));
    // The captions are painted, not text widgets: assistive technology reads them from here.
    Panel_Torta->setAccessibleDescription(Panel_No->Caption() + QStringLiteral(", ") +
                                          Panel_Si->Caption());
}

void TForma_Detalles::AdvStringGrid1ClickCell(int ARow, int /*ACol*/)
{
    Mostrar_Torta(ARow);
}

void TForma_Detalles::AdvStringGrid1RowChanging(int /*OldRow*/, int NewRow, bool& /*Allow*/)
{
    Mostrar_Torta(NewRow);
}
