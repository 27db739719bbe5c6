// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Puts "0" in front of a decimal text until it has at least ancho characters.
inline std::string Rellenar_Ceros(std::string_view texto, std::size_t ancho)
{
    std::string relleno;
    relleno.reserve(ancho > texto.size() ? ancho : texto.size());
    if (texto.size() < ancho) {
        relleno.append(ancho - texto.size(), '0');
    }
    relleno += texto;
    return relleno;
}

inline std::string Rellenar_Ceros(long long numero, std::size_t ancho)
{
    return Rellenar_Ceros(std::to_string(numero), ancho);
}
