// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Centros_Analisis.h"

#include <cstdint>
#include <span>

// What a set of centres adds up to; the turnout only over its published centres with
// registered voters, the only ones that have it.
struct Subtotales_Centros
{
    int64_t Centros = 0;
    int64_t Mesas = 0;
    int64_t Votos_No = 0;
    int64_t Votos_Si = 0;
    int64_t Publicados = 0; // centres with published figures and registered voters
    int64_t Registrados = 0;
    int64_t Nulos = 0;
    int64_t Validos_Publicados = 0;

    int64_t Validos() const { return Votos_No + Votos_Si; }
    double Porc_No() const;
    double Porc_Si() const;
    // (valid + null) / registered over the published centres; 0 when there are none.
    double Participacion() const;

    bool operator==(const Subtotales_Centros&) const = default;
};

// The sums over the given rows (indices into tabla.Centros).
Subtotales_Centros Sumar_Centros(const Tabla_Analisis& tabla, std::span<const int> filas);
