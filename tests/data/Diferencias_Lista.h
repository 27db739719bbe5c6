// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geografia.h"

#include <span>
#include <string_view>

// Where the tables' geography and the authority's parish list differ on purpose, each with its
// reason (data/README.md gives the evidence). Everything else must agree by code and name.
enum class Nivel
{
    Estado,    // codes (e, 0, 0)
    Municipio, // codes (e, m, 0)
    Parroquia,
};

enum class Motivo
{
    Otro_Nombre, // the same place under another name
    Grafia,      // the same name written otherwise
    Pliegue,     // a parish of the list the tables lack: its centres sit in the one it came from
    Solo_Tablas, // a parish of the tables the list lacks
    Solo_Lista,  // a parish of the list the tables lack, with no published centre
};

struct Diferencia
{
    Nivel nivel;
    Codigos_Parroquia codigos; // the list's codes; the tables' for Solo_Tablas
    Motivo motivo;
    std::string_view tabla; // the tables' name (for a fold: of the parish it is filed under)
    std::string_view lista; // the list's name
    uint8_t origen;         // a fold: the list's code of the parish it came from
    std::string_view razon;
};

std::span<const Diferencia> Diferencias_Lista();
