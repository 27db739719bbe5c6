// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Filtro_Centros.h"

#include <string>
#include <string_view>

// What a range's two fields hold: a percentage from 0 to 100 with the locale's decimal
// separator, "." or "," (kept in hundredths, rounded half away from zero), or a whole number of
// at least 0 (the locale's thousands separator allowed). An empty field is an open end.
enum class Clase_Rango
{
    Porcentaje,
    Entero,
};

// The range, or why it is not one: Error says so in Spanish (UTF-8) and Rango is then open.
struct Lectura_Rango
{
    Rango_Filtro Rango;
    std::string Error;

    bool Valida() const { return Error.empty(); }
};

// Reads the two texts (UTF-8); decimal and miles are the locale's separators.
Lectura_Rango Leer_Rango(std::string_view desde, std::string_view hasta, Clase_Rango clase,
                         std::string_view decimal, std::string_view miles);
