// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The console report, plus a Markdown table of every benchmark's median and spread (the
// fastest and slowest repetition) with its goal, written at the end of the run. Benchmarks
// named "<operation>/<factor>" get a second table: their growth against factor 1, with the
// goal at 16x (at most 20 times the time) and any goal in milliseconds of another factor.
class Tabla_Resultados final : public benchmark::ConsoleReporter
{
public:
    // meta_ms(name) gives the goal in milliseconds of a benchmark, 0 for none. The table goes
    // to archivo, or to the standard output when archivo is empty.
    Tabla_Resultados(std::function<double(const std::string&)> meta_ms, std::string archivo);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    void Agregar_Crecimiento(std::ostream& tabla) const;

    // The time per iteration of each repetition, in milliseconds.
    struct Fila
    {
        std::string nombre;
        std::vector<double> ms;
    };

    std::function<double(const std::string&)> meta_ms_;
    std::string archivo_;
    std::vector<Fila> filas_;
};

// Takes "<prefijo>VALUE" (for example "--tabla=FILE") out of the arguments, before
// benchmark::Initialize sees them, and returns VALUE; empty when absent.
std::string Extraer_Opcion(int& argc, char** argv, std::string_view prefijo);
