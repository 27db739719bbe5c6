// SPDX-License-Identifier: GPL-3.0-or-later
// Every operation a user waits on, run on the real windows over the embedded tables: the load,
// the mesa list fill, the sorts with their refill, the searches, the tree and its level grids
// and the pie panel. Each operation is driven through the handler the program itself calls.
#include "Analisis_Bench.h"
#include "Procedencia.h"
#include "Tabla_Resultados.h"
#include "Tablas_Archivo.h"
#include "Ventanas_Bench.h"

#include "TAdvStringGrid.h"
#include "TfcTreeView.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <array>
#include <optional>
#include <string>

namespace {

Ventanas_Bench* ventanas = nullptr;
// The tables loaded: the embedded ones unless --datos names a folder.
std::optional<Tablas_Carga> tablas;

void Cargar(Unidad_99& datos, Progreso_Carga& progreso)
{
    tablas ? datos.Cargar_Tablas(progreso, *tablas) : datos.Cargar_Tablas(progreso);
}

constexpr std::array Claves_Orden{"Centro_Votacion", "Votos_NO",      "Votos_SI",
                                  "Votos_Total",     "Porcentaje_NO", "Porcentaje_SI"};
constexpr std::array Ordenes{"Ascendente", "Descendente"};

// Bytes the allocator has handed out, large blocks included.
std::size_t Bytes_Asignados()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void Cargar_Tablas_Modelo(benchmark::State& state)
{
    Progreso_Nulo nulo;
    for (auto _ : state) {
        const std::size_t antes = Bytes_Asignados();
        Unidad_99 datos;
        Cargar(datos, nulo);
        benchmark::DoNotOptimize(datos.Estadisticas().Total_Mesas);
        // The heap the three result lists hold once loaded.
        state.counters["heap_listas_MiB"] =
            static_cast<double>(Bytes_Asignados() - antes) / (1024.0 * 1024.0);
        state.PauseTiming();
        datos.Liberar_Lista_Mesas(); // the release is not part of the load
        datos.Liberar_Lista_Centros();
        datos.Liberar_Lista_Geografica();
        state.ResumeTiming();
    }
}

// As in the start sequence: the main window is the progress sink (wait panel, status bar).
void Cargar_Tablas_Ventana(benchmark::State& state)
{
    for (auto _ : state) {
        Cargar(Datos(), ventanas->Principal());
    }
}

// The fill at start, into the grid Preparar_Grid_Mesas left.
void Mostrar_Mesas_Primera(benchmark::State& state)
{
    TAdvStringGrid& grid = ventanas->Grid_Mesas();
    for (auto _ : state) {
        state.PauseTiming();
        grid.ClearRows(2, grid.RowCount() - 2);
        grid.setRowCount(4);
        state.ResumeTiming();
        ventanas->Principal().Mostrar_Mesas();
    }
}

// The fill after a sort, over a full grid.
void Mostrar_Mesas_Relleno(benchmark::State& state)
{
    for (auto _ : state) {
        ventanas->Principal().Mostrar_Mesas();
    }
}

// The sort alone, from load order, by the page's choices as "Clasificar" sorts.
void Ordenar(benchmark::State& state, int clave, int orden)
{
    ventanas->Elegir_Orden(clave, orden);
    TForm1& principal = ventanas->Principal();
    for (auto _ : state) {
        state.PauseTiming();
        Ventanas_Bench::Orden_De_Carga();
        state.ResumeTiming();
        principal.Ordenar_Lista_Mesas();
    }
    Ventanas_Bench::Orden_De_Carga();
}

// "Clasificar" on the sorting page: the sort, then the refill of the list.
void Clasificar(benchmark::State& state, int clave, int orden)
{
    ventanas->Elegir_Orden(clave, orden);
    for (auto _ : state) {
        state.PauseTiming();
        Ventanas_Bench::Orden_De_Carga();
        state.ResumeTiming();
        ventanas->Principal().fcButtonGroup5fcShapeBtn1Click();
    }
    Ventanas_Bench::Orden_De_Carga();
    ventanas->Principal().Mostrar_Mesas();
}

// "Buscar Ahora" in search mode: input check, title, search, first row and pie panel.
void Buscar_Mesas(benchmark::State& state, int clase, int lado, const char* valor)
{
    ventanas->Abrir_Detalles(2);
    const QWidget& detalles = ventanas->Detalles();
    Ventanas_Bench::Control<QLineEdit>(detalles, "Edit1")->setText(QString::fromLatin1(valor));
    Ventanas_Bench::Elegir(detalles, "RadioGroup2", clase);
    Ventanas_Bench::Elegir(detalles, "RadioGroup1", lado);
    for (auto _ : state) {
        ventanas->Detalles().fcShapeBtn1Click();
    }
    state.counters["aciertos"] = static_cast<double>(ventanas->Grid_Detalles().RowCount() - 4);
}

// Activation in tree mode: the level-grid layout and Llenar_Arbol, then pending events.
void Llenar_Arbol(benchmark::State& state)
{
    ventanas->Abrir_Detalles(1);
    for (auto _ : state) {
        ventanas->Detalles().FormActivate();
    }
}

// Choosing a tree node: title, headers, the level fill (Mostrar_Entidades or Mostrar_Centros),
// row 2 and the pie panel.
template <QTreeWidgetItem* (Ventanas_Bench::*Nodo)() const>
void Elegir_Nodo(benchmark::State& state)
{
    ventanas->Abrir_Detalles(1);
    QTreeWidgetItem* nodo = (ventanas->*Nodo)();
    for (auto _ : state) {
        ventanas->Detalles().fcTreeView1Change(nodo);
    }
    state.counters["filas"] = static_cast<double>(ventanas->Grid_Detalles().RowCount() - 4);
}

// A click on a data row of the state list: the pie panel for that row.
void Mostrar_Torta(benchmark::State& state)
{
    ventanas->Abrir_Detalles(1);
    ventanas->Detalles().fcTreeView1Change(ventanas->Nodo_Raiz());
    int fila = 2;
    for (auto _ : state) {
        fila = fila == 2 ? 3 : 2; // another row each time, so the panel really changes
        ventanas->Detalles().AdvStringGrid1ClickCell(fila, 1);
    }
}

// "Análisis de centros": its first opening (the rows drawn from the lists, the window built,
// shown and painted), then filter changes and sorts in the one window they share.
std::unique_ptr<Ventana_Analisis> analisis;

Ventana_Analisis& Analisis()
{
    if (!analisis) {
        analisis = Analisis_Bench::Abrir(Analisis_Bench::Tabla(Datos(), Procedencia()));
    }
    return *analisis;
}

void Abrir_Analisis(benchmark::State& state)
{
    for (auto _ : state) {
        auto ventana = Analisis_Bench::Abrir(Analisis_Bench::Tabla(Datos(), Procedencia()));
        state.PauseTiming();
        ventana.reset();
        state.ResumeTiming();
    }
}

void Filtrar_Analisis(benchmark::State& state, Analisis_Bench::Cambio cambio, bool nuevos)
{
    Analisis_Bench::Filtrar(state, Analisis(), cambio, nuevos);
}

void Repintar_Analisis(benchmark::State& state)
{
    Analisis_Bench::Repintar(state, Analisis());
}

void Ordenar_Analisis(benchmark::State& state, Columna_Centro columna)
{
    Analisis_Bench::Ordenar(state, Analisis(), columna);
}

// The first sort by a name column draws the collation ranks of its texts.
void Ordenar_Analisis_Primera(benchmark::State& state, Columna_Centro columna)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto ventana = Analisis_Bench::Abrir(Analisis_Bench::Tabla(Datos(), Procedencia()));
        state.ResumeTiming();
        ventana->Ordenar(columna, false);
        state.PauseTiming();
        ventana.reset();
        state.ResumeTiming();
    }
}

benchmark::internal::Benchmark* Ajustar(benchmark::internal::Benchmark* b)
{
    return b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void Registrar()
{
    Ajustar(benchmark::RegisterBenchmark("Cargar_Tablas", Cargar_Tablas_Modelo));
    Ajustar(benchmark::RegisterBenchmark("Cargar_Tablas/ventana", Cargar_Tablas_Ventana));
    Ajustar(benchmark::RegisterBenchmark("Mostrar_Mesas/primera", Mostrar_Mesas_Primera));
    Ajustar(benchmark::RegisterBenchmark("Mostrar_Mesas/relleno", Mostrar_Mesas_Relleno));
    for (int clave = 0; clave < static_cast<int>(Claves_Orden.size()); ++clave) {
        for (int orden = 0; orden < static_cast<int>(Ordenes.size()); ++orden) {
            const std::string sufijo = std::string(Claves_Orden[static_cast<std::size_t>(clave)]) +
                                       "/" + Ordenes[static_cast<std::size_t>(orden)];
            Ajustar(
                benchmark::RegisterBenchmark(("Ordenar/" + sufijo).c_str(), Ordenar, clave, orden));
            Ajustar(benchmark::RegisterBenchmark(("Clasificar/" + sufijo).c_str(), Clasificar,
                                                 clave, orden));
        }
    }
    struct Busqueda
    {
        const char* nombre;
        int clase;
        int lado;
        const char* valor;
    };
    constexpr Busqueda busquedas[] = {
        {"Buscar_Mesas/Votos/NO=100", 0, 0, "100"},
        {"Buscar_Mesas/Votos/SI=100", 0, 1, "100"},
        {"Buscar_Mesas/Con_Decimales/NO=50", 1, 0, "50"},
        {"Buscar_Mesas/Con_Decimales/SI=0", 1, 1, "0"},
        {"Buscar_Mesas/Sin_Decimales/NO=50", 2, 0, "50"},
        {"Buscar_Mesas/Sin_Decimales/SI=40", 2, 1, "40"},
    };
    for (const Busqueda& b : busquedas) {
        Ajustar(benchmark::RegisterBenchmark(b.nombre, Buscar_Mesas, b.clase, b.lado, b.valor));
    }
    Ajustar(benchmark::RegisterBenchmark("Llenar_Arbol", Llenar_Arbol));
    Ajustar(benchmark::RegisterBenchmark("Mostrar_Entidades/raiz",
                                         Elegir_Nodo<&Ventanas_Bench::Nodo_Raiz>));
    Ajustar(benchmark::RegisterBenchmark("Mostrar_Entidades/estado_mayor",
                                         Elegir_Nodo<&Ventanas_Bench::Nodo_Estado_Mayor>));
    Ajustar(benchmark::RegisterBenchmark("Mostrar_Entidades/municipio_mayor",
                                         Elegir_Nodo<&Ventanas_Bench::Nodo_Municipio_Mayor>));
    Ajustar(benchmark::RegisterBenchmark("Mostrar_Centros/parroquia_mayor",
                                         Elegir_Nodo<&Ventanas_Bench::Nodo_Parroquia_Mayor>));
    Ajustar(benchmark::RegisterBenchmark("Mostrar_Torta", Mostrar_Torta));

    Ajustar(benchmark::RegisterBenchmark("Analisis/Abrir", Abrir_Analisis));
    using Analisis_Bench::Cambio;
    for (auto [nombre, cambio] :
         {std::pair{"Estado", Cambio::Estado}, std::pair{"Nombre", Cambio::Nombre},
          std::pair{"Porc_No", Cambio::Porc_No}, std::pair{"Pregunta", Cambio::Pregunta}}) {
        Ajustar(benchmark::RegisterBenchmark((std::string("Analisis/Filtrar/") + nombre).c_str(),
                                             Filtrar_Analisis, cambio, false));
    }
    Ajustar(benchmark::RegisterBenchmark("Analisis/Filtrar/Porc_No/textos_nuevos", Filtrar_Analisis,
                                         Cambio::Porc_No, true));
    Ajustar(benchmark::RegisterBenchmark("Analisis/Repintar", Repintar_Analisis));
    constexpr std::array columnas{"Estado",  "Municipio",     "Parroquia", "Numero",
                                  "Nombre",  "Mesas",         "Votos_No",  "Votos_Si",
                                  "Validos", "Porc_No",       "Porc_Si",   "Registrados",
                                  "Nulos",   "Participacion", "Forma",     "Procedencia"};
    for (std::size_t k = 0; k < columnas.size(); ++k) {
        Ajustar(
            benchmark::RegisterBenchmark((std::string("Analisis/Ordenar/") + columnas[k]).c_str(),
                                         Ordenar_Analisis, static_cast<Columna_Centro>(k)));
    }
    Ajustar(benchmark::RegisterBenchmark("Analisis/Ordenar_Primera/Nombre",
                                         Ordenar_Analisis_Primera, Columna_Centro::Nombre));
    Ajustar(benchmark::RegisterBenchmark("Analisis/Ordenar_Primera/Parroquia",
                                         Ordenar_Analisis_Primera, Columna_Centro::Parroquia));
}

// The full list fill has 30 ms; a sort with its refill 8 ms, now that a refill formats only
// the rows it draws; the sort alone, over compact keys, 5 ms; every other operation 10 ms.
double Meta_ms(const std::string& nombre)
{
    // The analysis window: opened in 100 ms, a filter change in 5, a sort in 20.
    if (nombre.starts_with("Analisis/Abrir")) {
        return 100.0;
    }
    if (nombre.starts_with("Analisis/Filtrar")) {
        return 5.0;
    }
    if (nombre.starts_with("Analisis/Ordenar")) {
        return 20.0;
    }
    if (nombre.starts_with("Mostrar_Mesas")) {
        return 30.0;
    }
    if (nombre.starts_with("Clasificar")) {
        return 8.0;
    }
    if (nombre.starts_with("Ordenar")) {
        return 5.0;
    }
    return 10.0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string tabla = Extraer_Opcion(argc, argv, "--tabla=");
    const std::string carpeta_datos = Extraer_Opcion(argc, argv, "--datos=");
    const auto app = Aplicacion_Bench(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Other tables than the embedded ones: --datos=FOLDER with the three .txt files.
    std::optional<Tablas_Archivo> archivo;
    if (!carpeta_datos.empty()) {
        archivo.emplace(carpeta_datos);
        tablas = archivo->Tablas();
    }
    Ventanas_Bench entorno(tablas);
    ventanas = &entorno;
    Registrar();
    Tabla_Resultados informe(Meta_ms, tabla);
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    analisis.reset();
    ventanas = nullptr;
    return 0;
}
