// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The published results of one polling centre, as centros_rr2004.csv gives them: the
// authority's codes and number, the name in the tables' grammar, and its figures.
struct Centro_Publicado
{
    int32_t numero = 0;
    uint8_t estado = 0;
    uint8_t municipio = 0;
    uint8_t parroquia = 0;
    std::string nombre;
    int32_t registrados = 0;
    int32_t no = 0;
    int32_t si = 0;
    int32_t nulos = 0;
    char forma = '0'; // '1' electronic, '2' manual, '3' electronic but not transmitted, '0' unknown
};

// Reads the file, checking its header and that every row adds up; throws std::runtime_error
// naming the line of the first fault. Rows come back in the file's order.
std::vector<Centro_Publicado> Leer_Publicados(const std::filesystem::path& archivo);

// A published name in the tables' grammar: text decoded twice on its way repaired, upper case,
// no accents, "#" for the letter N with tilde, only the allowed characters, at most 50 of them
// (cut after the last whole word that fits).
std::string Nombre_En_Tabla(std::string_view utf8);
