// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cifras_Estadisticas.h"

#include "Unidad_99.h"

// Porcentaje takes a part and the rest, not the total: with 6 centres for NO, 3 for SI and 1 tied,
// the NO line passes 6 and 3 + 1 = 4. Centres and mesas carry no share, and the vote total has a
// fixed 100. The counts of outcomes can be added in 32 bits because together they never exceed the
// number of centres or mesas loaded.
std::array<Cifra_Estadistica, 11> Cifras_Estadisticas(const TEstadisticas& e)
{
    // Votes summed in 64 bits: the sum of two 32-bit counters may not fit in one.
    return {{
        {"Centros:", e.Total_Centros, std::nullopt},
        {"Mesas:", e.Total_Mesas, std::nullopt},
        {"Votos por el NO:", e.Total_No, Porcentaje(e.Total_No, e.Total_Si)},
        {"Votos por el SI:", e.Total_Si, Porcentaje(e.Total_Si, e.Total_No)},
        {"Votos Totales", int64_t{e.Total_No} + e.Total_Si, 100.0},
        {"Centros donde ganó el NO", e.Centros_Gana_No,
         Porcentaje(e.Centros_Gana_No, e.Centros_Gana_Si + e.Centros_Empate)},
        {"Centros donde ganó el SI", e.Centros_Gana_Si,
         Porcentaje(e.Centros_Gana_Si, e.Centros_Gana_No + e.Centros_Empate)},
        {"Centros donde empataron", e.Centros_Empate,
         Porcentaje(e.Centros_Empate, e.Centros_Gana_No + e.Centros_Gana_Si)},
        {"Mesas donde ganó el NO", e.Mesas_Gana_No,
         Porcentaje(e.Mesas_Gana_No, e.Mesas_Gana_Si + e.Mesas_Empate)},
        {"Mesas donde ganó el SI", e.Mesas_Gana_Si,
         Porcentaje(e.Mesas_Gana_Si, e.Mesas_Gana_No + e.Mesas_Empate)},
        {"Mesas donde empataron", e.Mesas_Empate,
         Porcentaje(e.Mesas_Empate, e.Mesas_Gana_No + e.Mesas_Gana_Si)},
    }};
}
