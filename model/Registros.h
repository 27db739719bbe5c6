// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clave_Mesa.h"
#include "Vista_Texto.h"

#include <cstdint>
#include <string>
#include <string_view>

// One geography entry (state, municipality or parish) with the totals counted into it.
struct TRegistro_Geografica
{
    bool Con_Datos = false; // a centre with results has been counted into it
    Clave_Mesa Clave;       // "EEMMPP", each code zero-filled to two digits, held in the record
    uint8_t Estado = 0;
    uint8_t Municipio = 0; // 0 for a state entry
    uint8_t Parroquia = 0; // 0 for a state or municipality entry
    // The names as stored in the entry's own row: views into the compiled-in table, or into
    // the copy the list keeps of other tables, valid while the list is.
    Vista_Texto Nombre_Estado;
    Vista_Texto Nombre_Municipio;
    Vista_Texto Nombre_Parroquia;
    int32_t Centros = 0;
    int32_t Mesas = 0;
    int32_t Votos_No = 0;
    int32_t Votos_Si = 0;

    bool operator==(const TRegistro_Geografica&) const = default;
};

// One polling centre.
struct TRegistro_Centros
{
    int32_t Numero = 0;
    uint8_t Estado = 0;
    uint8_t Municipio = 0;
    uint8_t Parroquia = 0;
    // A view into the compiled-in table, or into the copy the list keeps of other tables: valid
    // while the list is.
    Vista_Texto Nombre;

    bool operator==(const TRegistro_Centros&) const = default;
};

// One voting table with its tally.
struct TRegistro_Mesas
{
    Clave_Mesa Clave; // centre number zero-filled to 6, then the mesa ordinal zero-filled to 2
    Vista_Texto Nombre_Centro; // the centre's Nombre, valid while the mesa list is
    uint8_t Estado = 0;
    uint8_t Municipio = 0;
    uint8_t Parroquia = 0;
    int32_t Votos_No = 0;
    int32_t Votos_Si = 0;
    int32_t Votos_Total = 0;
    double Porc_No = 0.0;
    double Porc_Si = 0.0;

    bool operator==(const TRegistro_Mesas&) const = default;
};

// The national counters filled while the mesas are loaded.
// The records hold names and keys unaligned, so they pack with no gaps.
static_assert(sizeof(TRegistro_Geografica) == 72);
static_assert(sizeof(TRegistro_Centros) == 20);
static_assert(sizeof(TRegistro_Mesas) == 56);

struct TEstadisticas
{
    int32_t Total_Centros = 0; // centres with results, one per tally row
    int32_t Total_Mesas = 0;
    int32_t Total_No = 0;
    int32_t Total_Si = 0;
    int32_t Centros_Gana_No = 0;
    int32_t Centros_Gana_Si = 0;
    int32_t Centros_Empate = 0;
    int32_t Mesas_Gana_No = 0;
    int32_t Mesas_Gana_Si = 0;
    int32_t Mesas_Empate = 0;

    bool operator==(const TEstadisticas&) const = default;
};
