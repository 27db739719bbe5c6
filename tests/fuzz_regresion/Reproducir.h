// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One stored input of a fuzz target: a seed of its corpus or an input that once broke it.
struct Entrada_Fuzz
{
    std::string Nombre; // usable as a test name: origin, target and file, letters and digits
    std::filesystem::path Ruta;
};

// The seeds in fuzz/corpus/<objetivo>/ and the regression inputs in <objetivo>/ beside this
// file, in name order.
std::vector<Entrada_Fuzz> Entradas(const std::string& objetivo);

std::vector<uint8_t> Leer_Bytes(const std::filesystem::path& ruta);

// For INSTANTIATE_TEST_SUITE_P.
struct Nombre_Entrada
{
    template <class Info> std::string operator()(const Info& info) const
    {
        return info.param.Nombre;
    }
};
