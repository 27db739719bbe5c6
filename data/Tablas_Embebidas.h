// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The tables compiled into the program, one element per row, each row ending
// in its field terminator '\'. Built from the .txt files beside this header.
std::span<const std::string_view> Tabla_Geografica_Embebida(); // 1634 rows
std::span<const std::string_view> Tabla_Centros_Embebida();    // 8583 rows
std::span<const std::string_view> Tabla_Mesas_Embebida();      // 8322 rows
// Per published centre, ascending by number, four fields: number, registered voters, null votes
// and how it voted (1 electronic, 2 manual, 3 electronic but not transmitted, 0 unknown).
// Centres not listed carry reconstructed figures.
std::span<const std::string_view> Tabla_Procedencia_Embebida(); // 6265 rows
