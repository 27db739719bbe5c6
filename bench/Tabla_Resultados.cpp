// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabla_Resultados.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

// Collects the time of each benchmark repetition and turns the times into Markdown tables. The
// benchmark library passes finished runs to ReportRuns, which files them in filas_ by name, in the
// order first seen. Finalize comes once at the end: it writes a row per name, lets
// Agregar_Crecimiento add the growth table, and sends the text to archivo_ or the standard output.
// Extraer_Opcion stands apart and works on the command line before the library reads it.
double Mediana(std::vector<double> v)
{
    // Works on a copy, so the caller's times keep their run order. Needs at least one value, which
    // ReportRuns ensures by adding a time to each row it creates. Times 4, 1, 3, 2 give (2 + 3) /
    // 2 = 2.5.
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Fewer decimals as the time grows: 0.1234 gives "0.123", 12.346 gives "12.35" and 250.04 gives
// "250.0".
std::string Cifra(double ms)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, ms < 1.0 ? "%.3f" : ms < 100.0 ? "%.2f" : "%.1f", ms);
    return texto;
}

// A goal as the README writes it: "< 10".
std::string Meta_Texto(double ms)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "< %g", ms);
    return texto;
}

} // namespace

Tabla_Resultados::Tabla_Resultados(std::function<double(const std::string&)> meta_ms,
                                   std::string archivo)
    : meta_ms_(std::move(meta_ms)), archivo_(std::move(archivo))
{
}

void Tabla_Resultados::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregate runs (mean, median and the like) would count as extra repetitions, and a
        // failed run has no valid time.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) {
            continue;
        }
        // The name without the timing suffix ("/real_time").
        const std::string nombre =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        auto fila = std::find_if(filas_.begin(), filas_.end(),
                                 [&nombre](const Fila& f) { return f.nombre == nombre; });
        if (fila == filas_.end()) {
            filas_.push_back({nombre, {}});
            // push_back may move the rows, so the iterator is taken again.
            fila = filas_.end() - 1;
        }
        // The multiplier is the number of units in a second: 2500000 ns * 1e3 / 1e9 = 2.5 ms.
        fila->ms.push_back(run.GetAdjustedRealTime() * 1e3 /
                           benchmark::GetTimeUnitMultiplier(run.time_unit));
    }
}

void Tabla_Resultados::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostringstream tabla;
    tabla << "| operation | median (ms) | spread, min-max (ms) | runs | goal (ms) | holds |\n"
          << "|---|---:|---:|---:|---:|:---:|\n";
    for (const Fila& f : filas_) {
        const double mediana = Mediana(f.ms);
        const auto [minimo, maximo] = std::minmax_element(f.ms.begin(), f.ms.end());
        // A goal of 0 shows "-" in both last columns. Otherwise the median must be strictly below
        // it.
        const double meta = meta_ms_(f.nombre);
        tabla << "| `" << f.nombre << "` | " << Cifra(mediana) << " | " << Cifra(*minimo) << "-"
              << Cifra(*maximo) << " | " << f.ms.size() << " | "
              << (meta > 0 ? Meta_Texto(meta) : std::string("-")) << " | "
              << (meta > 0 ? (mediana < meta ? "yes" : "**no**") : "-") << " |\n";
    }
    Agregar_Crecimiento(tabla);
    tabla << "\n" << std::thread::hardware_concurrency() << " cores.\n";
    if (archivo_.empty()) {
        std::cout << "\n" << tabla.str() << std::flush;
    } else {
        std::ofstream(archivo_) << tabla.str();
    }
}

void Tabla_Resultados::Agregar_Crecimiento(std::ostream& tabla) const
{
    // Benchmarks named "<operation>/<factor>" with a factor-1 row: the time at each factor as a
    // multiple of the time at 1.
    const auto factor_de = [](const std::string& nombre, std::string& operacion) {
        const std::size_t barra = nombre.rfind('/');
        // The check for a trailing slash keeps an empty string from std::stoi, which would throw.
        // "Mostrar_Mesas/16" gives 16 and "Mostrar_Mesas"; "Ordenar/Votos_NO/Descendente" gives 0
        // and leaves operacion as it was.
        if (barra == std::string::npos || barra + 1 == nombre.size() ||
            nombre.find_first_not_of("0123456789", barra + 1) != std::string::npos) {
            return 0;
        }
        operacion = nombre.substr(0, barra);
        return std::stoi(nombre.substr(barra + 1));
    };
    bool cabecera = false;
    for (const Fila& base : filas_) {
        std::string operacion;
        if (factor_de(base.nombre, operacion) != 1) {
            continue;
        }
        // The header waits for the first factor-1 row, so a run without one gets no empty table.
        if (!cabecera) {
            tabla << "\n| operation | factor | median (ms) | time / time at 1x | goal | holds |\n"
                  << "|---|---:|---:|---:|---:|:---:|\n";
            cabecera = true;
        }
        const double t1 = Mediana(base.ms);
        for (const Fila& f : filas_) {
            std::string otra;
            const int factor = factor_de(f.nombre, otra);
            // The base row matches itself too and shows 1.00.
            if (otra != operacion || factor == 0) {
                continue;
            }
            const double mediana = Mediana(f.ms);
            const double veces = mediana / t1;
            // n log n from 1x to 16x, with some room: at most 20 times the time. Other factors
            // may have a goal in milliseconds of their own.
            std::string meta = "-";
            std::string cumple = "-";
            // The unrounded ratio is compared: 30 ms at 1x and 540 ms at 16x give 18 and "yes",
            // while 20.004 prints as "20.00" and fails.
            if (factor == 16) {
                meta = "<= 20";
                cumple = veces <= 20.0 ? "yes" : "**no**";
            } else if (const double meta_ms = meta_ms_(f.nombre); meta_ms > 0) {
                meta = Meta_Texto(meta_ms) + " ms";
                cumple = mediana < meta_ms ? "yes" : "**no**";
            }
            char texto[16];
            std::snprintf(texto, sizeof texto, "%.2f", veces);
            tabla << "| `" << operacion << "` | " << factor << "x | " << Cifra(mediana) << " | "
                  << texto << " | " << meta << " | " << cumple << " |\n";
        }
    }
}

// Closes the gaps in argv in place and lowers argc to match. escritos never passes i, so no
// argument is overwritten before it is read. If the option is repeated, the last value wins.
std::string Extraer_Opcion(int& argc, char** argv, std::string_view prefijo)
{
    std::string archivo;
    int escritos = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(prefijo)) {
            archivo = arg.substr(prefijo.size());
        } else {
            argv[escritos++] = argv[i];
        }
    }
    argc = escritos;
    return archivo;
}
