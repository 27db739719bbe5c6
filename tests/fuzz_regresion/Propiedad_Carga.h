// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Three loader tables cut out of arbitrary bytes: rows end at '\n', and a row that is exactly
// "%%" closes the geography table, then the centre table; later "%%" rows are tally rows.
struct Tablas_Fuzz
{
    std::array<std::vector<std::string_view>, 3> Filas;
};

Tablas_Fuzz Partir_Tablas(std::string_view datos);

// Loads the tables on a fresh instance and checks that the load either ends or throws
// Error_Carga, that flags, list sizes, counters and progress calls agree with how far it got,
// and that loading again on the same instance gives the same content.
void Comprobar_Carga(std::span<const uint8_t> datos);
