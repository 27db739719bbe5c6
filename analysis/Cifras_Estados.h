// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Centros_Analisis.h"
#include "Escala_Colores.h"
#include "Procedencia.h"
#include "Unidad_99.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The figures a map of the states shows, summed from the loaded records.

struct Cifras_Estado
{
    int32_t Centros = 0; // centres with results
    int64_t Votos_No = 0;
    int64_t Votos_Si = 0;
    // The centres with published figures and registered voters among them (those a turnout
    // is taken over), and what was published for them.
    int32_t Centros_Publicados = 0;
    int64_t Registrados = 0;
    int64_t Nulos = 0;
    int64_t Validos_Publicados = 0;

    bool Con_Votos() const { return Votos_No + Votos_Si > 0; }
    // NO over NO + SI, in percent, over every centre.
    double Porcentaje_No() const;
    bool Con_Participacion() const { return Registrados > 0; }
    // Valid plus null votes over registered voters, in percent, over the published centres.
    double Participacion() const;

    bool operator==(const Cifras_Estado&) const = default;
};

inline constexpr int Estados_Mapa = 24;
inline constexpr uint8_t Codigo_Exterior = 99;

struct Cifras_Mapa
{
    std::array<Cifras_Estado, Estados_Mapa + 1> Estados; // by state code; [0] is unused
    Cifras_Estado Exterior;                              // the vote abroad
    Cifras_Estado Nacional;                              // every centre with results
};

// States by the centres' codes; each centre's published figures where it has them.
Cifras_Mapa Calcular_Cifras_Mapa(const Unidad_99& datos, const Lista_Procedencia& procedencia);
// The same over some centres of the analysis table (indices into tabla.Centros), states by
// their place; the national figures are the whole table's.
Cifras_Mapa Calcular_Cifras_Mapa(const Tabla_Analisis& tabla, std::span<const int> filas);

enum class Figura_Mapa : uint8_t
{
    Porcentaje_No,       // diverging around 50 %
    Diferencia_Nacional, // % NO minus the national % NO, in points, diverging around 0
    Participacion,       // sequential, over the centres with published figures only
};

// The figure of one entry; none when it has no votes (or, for the turnout, no published
// centre).
std::optional<double> Valor_Figura(Figura_Mapa figura, const Cifras_Estado& cifras,
                                   const Cifras_Mapa& mapa);

// The scale for a figure over the 24 states (the vote abroad, far from them, would wash their
// colours out; its box says when it lies beyond the scale): diverging ones symmetric
// around their centre and wide enough for every value (in steps of 5 points, at least 10 for
// % NO and 5 for the difference); the turnout's from its lowest to its highest value, rounded
// out to multiples of 5.
Escala_Colores Escala_Figura(Figura_Mapa figura, const Cifras_Mapa& mapa);
