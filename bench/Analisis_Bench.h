// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Centros_Analisis.h"
#include "Ventana_Analisis.h"

#include <benchmark/benchmark.h>

#include <memory>

// The analysis window as a user meets it, shown offscreen, and the changes a user makes in it,
// each measured up to the subtotals and the table repainted.
namespace Analisis_Bench {

// The rows of the loaded lists. Tables without a provenance list (the larger data sets) get
// published figures made up for three centres in four, so the turnout filter and sums have the
// work they have on the real tables.
Tabla_Analisis Tabla(const Unidad_99& datos, const Lista_Procedencia& procedencia);

// The window over those rows, shown and painted.
std::unique_ptr<Ventana_Analisis> Abrir(Tabla_Analisis tabla);

// One keystroke or choice of each kind, undone by the next iteration, so every run changes the
// filter: the state chosen and back; "escuel" to "escuela"; % NO from "8" to "80"; and the
// question of one state over 80 % NO with turnout up to 50, its % NO typed last.
enum class Cambio
{
    Estado,
    Nombre,
    Porc_No,
    Pregunta,
};
// With textos_nuevos, the texts laid out for earlier paints are forgotten first: the cost of
// rows never shown before.
void Filtrar(benchmark::State& state, Ventana_Analisis& ventana, Cambio cambio,
             bool textos_nuevos = false);

// The subtotals and the rows in view repainted, no change: what a paint alone costs.
void Repintar(benchmark::State& state, Ventana_Analisis& ventana);

// A sort by the column, ascending and descending in turn, each with the table repainted.
void Ordenar(benchmark::State& state, Ventana_Analisis& ventana, Columna_Centro columna);

} // namespace Analisis_Bench
