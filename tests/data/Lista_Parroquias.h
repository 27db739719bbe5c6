// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geografia.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The electoral authority's parish list (parroquias_cne.tsv): the names of each code, in the
// tables' grammar ("#" for the letter N with tilde), with the authority's own prefixes and
// abbreviations. The vote abroad is left out.
struct Nombres_Lista
{
    std::string estado;
    std::string municipio;
    std::string parroquia;
};

using Lista_Parroquias = std::map<Codigos_Parroquia, Nombres_Lista>;

// Throws std::runtime_error naming the line of the first malformed one.
Lista_Parroquias Leer_Lista_Parroquias(const std::filesystem::path& archivo);

// Whether a name of the tables and one of the list name the same place as written: level
// words (EDO., MP., PQ., CM. and the like), the list's "U"/"URB" for urban parishes, joining
// words (DE, LA, ...) and the abbreviations both use aside; an initial or a word cut after a
// dot stands for any word it begins, and the list's last word may be cut short.
bool Mismo_Nombre(std::string_view tabla, std::string_view lista);
