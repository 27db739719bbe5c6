// SPDX-License-Identifier: GPL-3.0-or-later
// What a user does on the main window: the button bar, the sorting, statistics and About
// pages, the mesa grid, the window itself.
#include "Conductor.h"

#include "Corrida.h"
#include "TAdvStringGrid.h"
#include "TPageControl.h"
#include "TRadioGroup.h"
#include "TTabSheet.h"
#include "TfcShapeBtn.h"
#include "Unidad_99.h"

#include <QRadioButton>
#include <QTest>

#include <algorithm>

void Conductor::Actuar_Principal()
{
    TForm1& form = corrida_->Form();
    const QWidget* pagina = static_cast<TPageControl&>(Control(false, "PageControl1")).ActivePage();
    const QString nombre = pagina != nullptr ? pagina->objectName() : QString();
    auto& grid = static_cast<TAdvStringGrid&>(Control(false, "AdvStringGrid1"));

    // The first run ends half-way through by the user closing the program, and the second at
    // once, while its tables are still loading: every soak closes, releases the lists and
    // starts again, and meets a close request in the middle of the start sequence.
    if (!cierre_pedido_ && ((corridas_ == 1 && acciones_ >= objetivo_ / 2) ||
                            (corridas_ == 2 && !corrida_->Cargada()))) {
        Pedir_Cierre(nombre == QLatin1String("Tab_Principal") && Entre(0, 1) == 0);
        return;
    }

    std::vector<Accion> acciones{
        {"main: close box", 2, [this] { Pedir_Cierre(false); }},
        {"main: resize", 10, [this, &form] { Redimensionar(form); }},
    };
    if (nombre == QLatin1String("Tab_Principal")) {
        acciones.insert(
            acciones.end(),
            {
                {"bar: Clasificar", 60, [this] { Pulsar("fcButtonGroup4fcShapeBtn4"); }},
                {"bar: Estadisticas", 100, [this] { Pulsar("fcButtonGroup4fcShapeBtn6"); }},
                {"bar: Detalles", 200, [this] { Abrir_Detalles("fcButtonGroup4fcShapeBtn7", 1); }},
                {"bar: Busqueda", 200, [this] { Abrir_Detalles("fcButtonGroup4fcShapeBtn8", 2); }},
                {"bar: Acerca", 10, [this] { Pulsar("fcButtonGroup4fcShapeBtn9"); }},
                {"bar: Cerrar", 3, [this] { Pedir_Cierre(true); }},
                {"mesa grid: click", 150, [this, &grid] { Clic_Grid(grid); }},
                {"mesa grid: key", 150, [this, &grid] { Tecla_Grid(grid); }},
                {"mesa grid: scroll", 50, [this, &grid] { Desplazar_Grid(grid); }},
            });
    } else if (nombre == QLatin1String("Tab_Clasificar")) {
        acciones.insert(
            acciones.end(),
            {
                {"sorting: key", 150, [this] { Elegir_Opcion("RadioGroup1", 6); }},
                {"sorting: order", 100, [this] { Elegir_Opcion("RadioGroup2", 2); }},
                {"sorting: Clasificar", 50, [this] { Ordenar(); }},
                {"sorting: Cancelar", 100, [this] { Pulsar("fcButtonGroup5fcShapeBtn2"); }},
            });
    } else if (nombre == QLatin1String("Tab_Estadisticas")) {
        acciones.insert(
            acciones.end(),
            {
                {"statistics: Cerrar", 150, [this] { Pulsar("fcShapeBtn8"); }},
                {"statistics: click on the grid", 50,
                 [this] {
                     Clic_Grid(static_cast<TAdvStringGrid&>(Control(false, "AdvStringGrid2")));
                 }},
            });
    } else if (nombre == QLatin1String("Tab_Acerca")) {
        // The two links ask the desktop to open a mail program or a browser: left out.
        acciones.push_back({"about: Regresar", 150, [this] { Pulsar("fcShapeBtn3"); }});
    }
    Elegir_Y_Hacer(acciones);
}

void Conductor::Pulsar(const char* boton)
{
    auto& b = static_cast<TfcShapeBtn&>(Control(false, boton));
    Anotar(QStringLiteral("main: press %1 '%2'").arg(QLatin1String(boton), b.text()));
    QTest::mouseClick(&b, Qt::LeftButton);
}

// The click returns when the details window has closed again, or at once when refused.
void Conductor::Abrir_Detalles(const char* boton, int modo)
{
    const bool puede = modo == 1 ? Datos().Geografica_Cargada() : Datos().Mesas_Cargadas();
    const int antes = aperturas_;
    Pulsar(boton);
    if (detenido_) {
        return;
    }
    apertura_vista_ = false;
    vigia_->En_Detalles(false);
    const bool abierta = aperturas_ != antes;
    if (abierta != puede) {
        Fallar(QStringLiteral("mode %1 %2 the details window with the list %3")
                   .arg(modo)
                   .arg(abierta ? QStringLiteral("opened") : QStringLiteral("did not open"))
                   .arg(puede ? QStringLiteral("loaded") : QStringLiteral("not loaded")));
        return;
    }
    if (!abierta) {
        return;
    }
    Anotar(QStringLiteral("main: the details window closed"));
    const QWidget* pagina = static_cast<TPageControl&>(Control(false, "PageControl1")).ActivePage();
    if (!corrida_->Form().isVisible() || corrida_->Detalles().isVisible() || pagina == nullptr ||
        pagina->objectName() != QLatin1String("Tab_Principal")) {
        Fallar(QStringLiteral("after the details window closed the main window is not back on "
                              "its list"));
    }
}

void Conductor::Pedir_Cierre(bool por_boton)
{
    if (!Control(false, "Panel_Wait").isHidden()) {
        ++cierres_en_relleno_;
    }
    cierre_pedido_ = true;
    vigia_->Cierre_Pedido();
    if (por_boton) {
        Pulsar("fcButtonGroup4fcShapeBtn5");
    } else {
        Anotar(QStringLiteral("main: close box"));
        corrida_->Form().close();
    }
}

void Conductor::Elegir_Opcion(const char* grupo, int cantidad)
{
    Elegir_Item(static_cast<TRadioGroup&>(Control(false, grupo)), cantidad, "sorting");
}

// A user who tries the orders: before sorting again by a key and order already tried, the
// radio items are set to one not tried yet, so every key meets both orders.
void Conductor::Ordenar()
{
    auto& claves = static_cast<TRadioGroup&>(Control(false, "RadioGroup1"));
    auto& orden = static_cast<TRadioGroup&>(Control(false, "RadioGroup2"));
    if (!Control(false, "Panel_Wait").isHidden()) {
        // Held until the running fill ends, with whatever the radio items say then.
        ++cobertura_.Ordenes_Diferidas;
    } else {
        auto& ordenes = cobertura_.Ordenes;
        const auto elegido = [&] {
            return static_cast<std::size_t>(claves.ItemIndex() * 2 + orden.ItemIndex());
        };
        const auto falta = std::find(ordenes.begin(), ordenes.end(), 0);
        if (ordenes[elegido()] > 0 && falta != ordenes.end()) {
            const int nuevo = static_cast<int>(falta - ordenes.begin());
            Pulsar_Item(claves, nuevo / 2, "sorting");
            Pulsar_Item(orden, nuevo % 2, "sorting");
        }
        ++ordenes[elegido()];
        Anotar(QStringLiteral("sorting: by '%1', '%2'")
                   .arg(claves.Item(claves.ItemIndex())->text(),
                        orden.Item(orden.ItemIndex())->text()));
    }
    Pulsar("fcButtonGroup5fcShapeBtn1");
}
