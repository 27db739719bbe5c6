// SPDX-License-Identifier: GPL-3.0-or-later
// The charts panel after a filter change: the four charts binned and tested again and every one
// replotted, the panel shown at its size, over the published centres and over 64 copies of
// them. The filter alternates between the whole country and one state (Zulia).
#include "Centros_Distribucion.h"
#include "Grafico_Digitos.h"
#include "Grafico_Huella.h"
#include "Panel_Distribuciones.h"
#include "Procedencia.h"
#include "Progreso_Carga.h"
#include "Tabla_Resultados.h"
#include "Unidad_99.h"
#include "Ventanas_Bench.h"

#include <qcustomplot.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr uint8_t Estado_Filtro = 21;

struct Conjunto
{
    std::vector<Centro_Distribucion> centros;
    std::vector<int> todas;
    std::vector<int> estado;
};

std::vector<Centro_Pais> centros_pais;

Conjunto Multiplicar(int factor)
{
    Conjunto c;
    for (int copia = 0; copia < factor; ++copia) {
        for (const Centro_Pais& p : centros_pais) {
            if (p.Estado == Estado_Filtro) {
                c.estado.push_back(static_cast<int>(c.centros.size()));
            }
            c.centros.push_back(p.Cifras);
        }
    }
    c.todas.resize(c.centros.size());
    std::iota(c.todas.begin(), c.todas.end(), 0);
    return c;
}

void Redibujar_Tras_Filtro(benchmark::State& state)
{
    const Conjunto datos = Multiplicar(static_cast<int>(state.range(0)));
    Panel_Distribuciones panel;
    panel.resize(900, 700);
    panel.show();
    panel.Fijar_Centros(datos.centros);
    QCoreApplication::processEvents();
    bool todas = false;
    for (auto _ : state) {
        panel.Mostrar_Filas(todas ? datos.todas : datos.estado);
        for (Grafico_Base* g : panel.Graficos()) {
            g->Redibujar();
        }
        state.PauseTiming();
        QCoreApplication::processEvents(); // the queued replots, already done above
        todas = !todas;
        state.ResumeTiming();
    }
    state.counters["centros"] = static_cast<double>(datos.centros.size());
    // QCustomPlot's own measure of its last replots, the shown fingerprint and a hidden chart
    state.counters["replot_huella_ms"] = panel.Huella_Grafico()->Plot()->replotTime(true);
    state.counters["replot_digitos_ms"] = panel.Ultimo_Grafico()->Plot()->replotTime(true);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string tabla = Extraer_Opcion(argc, argv, "--tabla=");
    const auto app = Aplicacion_Bench(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Unidad_99 datos;
    Progreso_Nulo nulo;
    datos.Cargar_Tablas(nulo);
    Lista_Procedencia procedencia;
    procedencia.Cargar(datos);
    centros_pais = Centros_Del_Pais(datos, procedencia);

    benchmark::RegisterBenchmark("Graficos_Tras_Filtro", &Redibujar_Tras_Filtro)
        ->Arg(1)
        ->Arg(64)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    Tabla_Resultados informe(
        [](const std::string& nombre) {
            return nombre == "Graficos_Tras_Filtro/1"    ? 30.0
                   : nombre == "Graficos_Tras_Filtro/64" ? 100.0
                                                         : 0.0;
        },
        tabla);
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    return 0;
}
