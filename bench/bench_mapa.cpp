// SPDX-License-Identifier: GPL-3.0-or-later
// The map panel over the embedded tables, shown offscreen: building it, and repainting the map
// after a figure change or a change of the filter's state, at the panel's usual size and at the
// largest the outlines are made for.
#include "Tabla_Resultados.h"

#include "Cifras_Estados.h"
#include "Mapa_Analisis.h"
#include "Panel_Mapa_Estados.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>

namespace {

const Cifras_Mapa* cifras = nullptr;
const Tabla_Analisis* centros = nullptr;

struct Tamano
{
    const char* nombre;
    int ancho;
    int alto;
};
constexpr Tamano Tamanos[] = {{"720x640", 720, 640}, {"1600x1400", 1600, 1400}};

std::unique_ptr<Panel_Mapa_Estados> Panel_Mostrado(const Tamano& t)
{
    auto panel = std::make_unique<Panel_Mapa_Estados>(*cifras);
    panel->show();
    QWidget* lienzo = panel->findChild<QWidget*>(QStringLiteral("Lienzo_Mapa"));
    // The canvas at the size named; the bar and the status line around it.
    panel->resize(t.ancho + panel->width() - lienzo->width(),
                  t.alto + panel->height() - lienzo->height());
    if (!QTest::qWaitForWindowExposed(panel.get())) {
        qFatal("the map panel was never exposed");
    }
    QCoreApplication::processEvents();
    return panel;
}

void Crear_Panel(benchmark::State& state)
{
    for (auto _ : state) {
        Panel_Mapa_Estados panel(*cifras);
        benchmark::DoNotOptimize(&panel);
    }
}

void Repintar_Figura(benchmark::State& state, Tamano t)
{
    const auto panel = Panel_Mostrado(t);
    QWidget* lienzo = panel->findChild<QWidget*>(QStringLiteral("Lienzo_Mapa"));
    constexpr Figura_Mapa figuras[] = {Figura_Mapa::Porcentaje_No, Figura_Mapa::Diferencia_Nacional,
                                       Figura_Mapa::Participacion};
    size_t i = 0;
    for (auto _ : state) {
        panel->Poner_Figura(figuras[++i % 3]);
        lienzo->repaint();
    }
}

// As the window's filter changes: another state with a % NO of at least 50 %, so the figures
// are summed again over every state, the table refilled and the state outlined.
void Repintar_Filtro(benchmark::State& state, Tamano t)
{
    const auto panel = Panel_Mostrado(t);
    QWidget* lienzo = panel->findChild<QWidget*>(QStringLiteral("Lienzo_Mapa"));
    std::vector<int> todas(centros->Centros.size());
    std::iota(todas.begin(), todas.end(), 0);
    Filtro_Centros filtro;
    filtro.Porc_No.Desde = 5000;
    for (auto _ : state) {
        filtro.Estado = static_cast<uint8_t>(filtro.Estado % Estados_Mapa + 1);
        const Vista_Mapa vista = Vista_Del_Filtro(*centros, filtro, todas);
        panel->Poner_Cifras(vista.Cifras, vista.Ambito);
        panel->Marcar_Estado(vista.Estado);
        lienzo->repaint();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string tabla = Extraer_Opcion(argc, argv, "--tabla=");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Unidad_99 datos;
    Progreso_Nulo nulo;
    datos.Cargar_Tablas(nulo);
    Lista_Procedencia procedencia;
    procedencia.Cargar(datos);
    const Cifras_Mapa calculadas = Calcular_Cifras_Mapa(datos, procedencia);
    cifras = &calculadas;
    const Tabla_Analisis analisis = Construir_Tabla_Analisis(datos, procedencia);
    centros = &analisis;

    benchmark::RegisterBenchmark("Crear_Panel_Mapa", Crear_Panel)->Unit(benchmark::kMillisecond);
    for (const Tamano& t : Tamanos) {
        benchmark::RegisterBenchmark((std::string("Repintar_Mapa/figura/") + t.nombre).c_str(),
                                     Repintar_Figura, t)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Repintar_Mapa/filtro/") + t.nombre).c_str(),
                                     Repintar_Filtro, t)
            ->Unit(benchmark::kMillisecond);
    }
    // One frame for every repaint; the panel is built on first use, within the window's 100 ms.
    Tabla_Resultados informe(
        [](const std::string& nombre) { return nombre.starts_with("Repintar") ? 16.0 : 100.0; },
        tabla);
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    return 0;
}
