// SPDX-License-Identifier: GPL-3.0-or-later
// Growth with the size of the data: load, list fill, sort and search over data sets 1, 4, 16 and 64
// times larger with the same shape (written by the table generator with --escala into the
// build folder). Each operation should grow no faster than n log n.
//
//   bench_crecimiento [--datos=FOLDER]   FOLDER holds tablas_x1, tablas_x4, tablas_x16 and
//   tablas_x64
#include "Analisis_Bench.h"
#include "Tabla_Resultados.h"
#include "Tablas_Archivo.h"
#include "Ventanas_Bench.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int Factores[] = {1, 4, 16, 64};

std::map<int, std::unique_ptr<Tablas_Archivo>> tablas;
Ventanas_Bench* ventanas = nullptr;
int factor_cargado = 1;

// The program-wide lists hold the data set of this factor, in load order.
void Usar_Factor(int factor)
{
    if (factor != factor_cargado) {
        Progreso_Nulo nulo;
        Datos().Cargar_Tablas(nulo, tablas.at(factor)->Tablas());
        factor_cargado = factor;
    }
}

int Factor(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

void Cargar_Tablas(benchmark::State& state)
{
    const Tablas_Carga datos = tablas.at(Factor(state))->Tablas();
    Progreso_Nulo nulo;
    for (auto _ : state) {
        Unidad_99 lista;
        lista.Cargar_Tablas(nulo, datos);
        benchmark::DoNotOptimize(lista.Estadisticas().Total_Mesas);
        state.PauseTiming();
        lista.Liberar_Lista_Mesas();
        lista.Liberar_Lista_Centros();
        lista.Liberar_Lista_Geografica();
        state.ResumeTiming();
    }
}

void Mostrar_Mesas(benchmark::State& state)
{
    Usar_Factor(Factor(state));
    for (auto _ : state) {
        ventanas->Principal().Mostrar_Mesas();
    }
}

// The sort of "Clasificar", from load order each time: by NO votes, descending.
void Ordenar(benchmark::State& state)
{
    Usar_Factor(Factor(state));
    ventanas->Elegir_Orden(1, 1);
    for (auto _ : state) {
        state.PauseTiming();
        Ventanas_Bench::Orden_De_Carga();
        state.ResumeTiming();
        Datos().Ordenar_Mesas([](const TRegistro_Mesas& a, const TRegistro_Mesas& b) {
            return ventanas->Principal().Comparar_Mesas(a, b);
        });
    }
    Ventanas_Bench::Orden_De_Carga();
}

// "Buscar Ahora" for the mesas at 50 % NO, decimals dropped: the hits grow with the data.
void Buscar_Mesas(benchmark::State& state)
{
    Usar_Factor(Factor(state));
    ventanas->Abrir_Detalles(2);
    const QWidget& detalles = ventanas->Detalles();
    Ventanas_Bench::Control<QLineEdit>(detalles, "Edit1")->setText(QStringLiteral("50"));
    Ventanas_Bench::Elegir(detalles, "RadioGroup2", 2);
    Ventanas_Bench::Elegir(detalles, "RadioGroup1", 0);
    for (auto _ : state) {
        ventanas->Detalles().fcShapeBtn1Click();
    }
}

// A filter change in the analysis window up to its repainted subtotals, over the rows of this
// data set (made-up published figures: the larger sets have no provenance list).
std::unique_ptr<Ventana_Analisis> analisis;
int factor_analisis = 0;

void Filtrar_Analisis(benchmark::State& state, Analisis_Bench::Cambio cambio)
{
    Usar_Factor(Factor(state));
    if (factor_analisis != Factor(state)) {
        analisis.reset();
        analisis = Analisis_Bench::Abrir(Analisis_Bench::Tabla(Datos(), Lista_Procedencia{}));
        factor_analisis = Factor(state);
    }
    Analisis_Bench::Filtrar(state, *analisis, cambio);
}

void Registrar()
{
    for (auto [nombre, funcion] :
         {std::pair{"Cargar_Tablas", &Cargar_Tablas}, std::pair{"Mostrar_Mesas", &Mostrar_Mesas},
          std::pair{"Ordenar/Votos_NO/Descendente", &Ordenar},
          std::pair{"Buscar_Mesas/Sin_Decimales/NO=50", &Buscar_Mesas}}) {
        auto* b = benchmark::RegisterBenchmark(nombre, funcion);
        for (const int factor : Factores) {
            b->Arg(factor);
        }
        b->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    using Analisis_Bench::Cambio;
    for (auto [nombre, cambio] : {std::pair{"Analisis_Filtrar/Pregunta", Cambio::Pregunta},
                                  std::pair{"Analisis_Filtrar/Nombre", Cambio::Nombre}}) {
        auto* b = benchmark::RegisterBenchmark(nombre, Filtrar_Analisis, cambio);
        for (const int factor : Factores) {
            b->Arg(factor);
        }
        b->Unit(benchmark::kMillisecond)->UseRealTime();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string tabla = Extraer_Opcion(argc, argv, "--tabla=");
    std::string carpeta = Extraer_Opcion(argc, argv, "--datos=");
    if (carpeta.empty()) {
        carpeta = RESULTADOS_TABLAS_CRECIMIENTO;
    }
    const auto app = Aplicacion_Bench(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    for (const int factor : Factores) {
        tablas[factor] = std::make_unique<Tablas_Archivo>(std::filesystem::path(carpeta) /
                                                          ("tablas_x" + std::to_string(factor)));
    }
    Ventanas_Bench entorno(tablas.at(1)->Tablas());
    ventanas = &entorno;
    Registrar();
    // The list fill formats no row, so even 64 times the data fills in under 20 ms; a filter
    // change in the analysis window takes at most a frame, 16 ms.
    Tabla_Resultados informe(
        [](const std::string& nombre) {
            if (nombre == "Mostrar_Mesas/64") {
                return 20.0;
            }
            return nombre.starts_with("Analisis_Filtrar") && nombre.ends_with("/64") ? 16.0 : 0.0;
        },
        tabla);
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    analisis.reset();
    ventanas = nullptr;
    return 0;
}
