// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// A table compiled into the program: its rows one after the other, each ended by a line feed,
// and how many there are. Every row ends in its field terminator '\' before the line feed.
struct Texto_Tabla
{
    std::string_view Texto;
    std::size_t Filas = 0;
};

// The rows of a table's text, one view each, the line feeds left out.
inline std::vector<std::string_view> Partir_Filas(Texto_Tabla tabla)
{
    std::vector<std::string_view> filas;
    filas.reserve(tabla.Filas);
    std::string_view resto = tabla.Texto;
    while (!resto.empty()) {
        const std::size_t fin = resto.find('\n');
        filas.push_back(resto.substr(0, fin));
        resto.remove_prefix(fin == std::string_view::npos ? resto.size() : fin + 1);
    }
    return filas;
}

// Built from the .txt files beside this header.
Texto_Tabla Tabla_Geografica_Texto(); // 1634 rows
Texto_Tabla Tabla_Centros_Texto();    // 8583 rows
Texto_Tabla Tabla_Mesas_Texto();      // 8322 rows
// Per published centre, ascending by number, four fields: number, registered voters, null votes
// and how it voted (1 electronic, 2 manual, 3 electronic but not transmitted, 0 unknown).
// Centres not listed carry reconstructed figures.
Texto_Tabla Tabla_Procedencia_Texto(); // 6265 rows

// The same rows as views, made at the first call (for readers that want them all at once; the
// loader reads the texts).
std::span<const std::string_view> Tabla_Geografica_Embebida();
std::span<const std::string_view> Tabla_Centros_Embebida();
std::span<const std::string_view> Tabla_Mesas_Embebida();
std::span<const std::string_view> Tabla_Procedencia_Embebida();
