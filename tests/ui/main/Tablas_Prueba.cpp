// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tablas_Prueba.h"

#include <array>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// Text tables with each field ended by a backslash, grouped into sets of geography, centres and
// mesas. Two functions return sets whose rows agree, and the third lists sets where one table is
// swapped for a copy with a single fault. A centre row gives its state, municipality and parish
// codes, and a mesas row starts with its centre's number, so a code changed in one table must be
// changed in the others.
constexpr std::array Geografica{
    "1\\DTTO. CAPITAL\\0\\\\0\\\\"sv,
    "1\\DTTO. CAPITAL\\1\\MP. LIBERTADOR\\0\\\\"sv,
    "1\\DTTO. CAPITAL\\1\\MP. LIBERTADOR\\4\\PQ. LA PASTORA\\"sv,
    "3\\EDO. APURE\\0\\\\0\\\\"sv,
    "3\\EDO. APURE\\1\\MP. ACHAGUAS\\0\\\\"sv,
    "3\\EDO. APURE\\1\\MP. ACHAGUAS\\1\\PQ. ACHAGUAS\\"sv,
};

constexpr std::array Centros{
    "11\\1\\1\\4\\ESCUELA ONCE\\"sv,
    "20\\1\\1\\4\\LICEO VEINTE\\"sv,
    "30\\1\\1\\4\\UNIDAD EDUCATIVA TREINTA\\"sv,
    "31\\1\\1\\4\\CENTRO AMBULATORIO URBANO\\"sv,
    "40\\3\\1\\1\\GRUPO ESCOLAR CUARENTA\\"sv,
};

// After the centre number come pairs of NO and SI votes, one pair per mesa: centre 30 has two,
// 646/599 and 197/220.
constexpr std::array Mesas{
    "11\\538\\498\\"sv,
    "20\\300\\200\\"sv,
    "30\\646\\599\\197\\220\\"sv,
    "31\\246\\275\\"sv,
    "40\\120\\0\\75\\75\\1000\\2\\"sv,
};

constexpr std::array Mesas_Voto_No_Numerico{
    "11\\538\\498\\"sv,
    "20\\3x0\\200\\"sv,
};

// Centre 30 has 197 NO votes with no SI votes after them, so the missing field is the fifth.
constexpr std::array Mesas_Par_Incompleto{
    "11\\538\\498\\"sv,
    "20\\300\\200\\"sv,
    "30\\646\\599\\197\\"sv,
};

constexpr std::array Centros_Numero_Vacio{
    "11\\1\\1\\4\\ESCUELA ONCE\\"sv,
    "\\1\\1\\4\\SIN NUMERO\\"sv,
};

constexpr std::array Geografica_Codigo_Texto{
    "1\\DTTO. CAPITAL\\0\\\\0\\\\"sv,
    "1\\DTTO. CAPITAL\\UNO\\MP. LIBERTADOR\\0\\\\"sv,
};

// Row and field count from 1: in the second row of Mesas_Voto_No_Numerico, 3x0 is field 2.
const std::array Rotas{
    Tablas_Rotas{
        "voto NO no numerico", {Geografica, Centros, Mesas_Voto_No_Numerico}, "Tabla_Mesas", 2, 2},
    Tablas_Rotas{"par de votos incompleto",
                 {Geografica, Centros, Mesas_Par_Incompleto},
                 "Tabla_Mesas",
                 3,
                 5},
    Tablas_Rotas{
        "numero de centro vacio", {Geografica, Centros_Numero_Vacio, Mesas}, "Tabla_Centros", 2, 1},
    Tablas_Rotas{"codigo de municipio en letras",
                 {Geografica_Codigo_Texto, Centros, Mesas},
                 "Tabla_Geografica",
                 2,
                 3},
};

} // namespace

Tablas_Carga Tablas_Pequenas()
{
    return {Geografica, Centros, Mesas};
}

Tablas_Carga Tablas_Sin_Mesas()
{
    return {Geografica, Centros, {}};
}

std::span<const Tablas_Rotas> Casos_Tablas_Rotas()
{
    return Rotas;
}
