// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Registros.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

// The rules the windows apply to the records: how the mesa list sorts, which mesas a search
// finds, which entries a level of the geography lists and under which name. Pure functions.

// Remote posts are filed under this state code: they are never listed and get no tree node.
inline constexpr uint8_t Estado_Excluido = 98;
// The capital, titled by its full name rather than "Estado" and its stored one.
inline constexpr uint8_t Estado_Distrito_Capital = 1;
// The votes cast abroad: its municipalities are countries (an embassy each), its parishes cities.
inline constexpr uint8_t Estado_Exterior = 99;

// Turnout in percent: the valid and the null votes together over the registered voters; none
// without registered voters. Inline, so the map's module, which links no data core, has it too.
inline std::optional<double> Participacion(int64_t validos, int64_t nulos, int64_t registrados)
{
    if (registrados <= 0) {
        return std::nullopt;
    }
    return 100.0 * static_cast<double>(validos + nulos) / static_cast<double>(registrados);
}

// Three-way comparisons: negative, 0 or positive.
// Ordinal, byte by byte as unsigned, a proper prefix first.
int Comparar_Textos(std::string_view x, std::string_view y);
inline int Comparar_Enteros(int32_t x, int32_t y)
{
    return x < y ? -1 : (x > y ? 1 : 0);
}
// Percentages closer than a relative 1e-12 (absolute for tiny values) are equal; so this is
// no strict weak ordering, which only the lists' own quicksort copes with.
inline int Comparar_Porcentajes(double x, double y)
{
    const double tolerancia = std::max(1e-12 * std::min(std::fabs(x), std::fabs(y)), 1e-12);
    if (std::fabs(x - y) <= tolerancia) {
        return 0;
    }
    return x < y ? -1 : 1;
}

// The sort keys, in the order the sorting page offers them.
enum class Clave_Orden
{
    Centro = 0,
    Votos_No,
    Votos_Si,
    Votos_Total,
    Porcentaje_No,
    Porcentaje_Si
};
// a against b by the key; descending swaps the two.
int Comparar_Mesas(Clave_Orden clave, bool descendente, const TRegistro_Mesas& a,
                   const TRegistro_Mesas& b);

// The kinds of typed figure a search compares, in the order the search page offers them.
enum class Clase_Busqueda
{
    Votos = 0,
    Porcentaje = 1,        // the percentage exactly as stored
    Porcentaje_Entero = 2, // the whole part of the percentage
};

// A search: the typed figure, converted once, and which side it is compared with.
struct Criterio_Busqueda
{
    Clase_Busqueda Clase = Clase_Busqueda::Votos;
    bool Si = false;
    int32_t Votos = 0;
    double Porcentaje = 0.0;

    bool Acierta(const TRegistro_Mesas& m) const;
};

// Whether the level grid of the node with these codes lists entry r: the states for the top
// node (all codes 0), a state's municipalities, a municipality's parishes; never an entry
// without data nor one of the excluded state.
bool Listada_En_Nivel(const TRegistro_Geografica& r, int estado, int municipio, int parroquia);
// The centre number and the mesa ordinal a mesa's Clave holds (its first six digits and the
// two after them).
int32_t Centro_De_Mesa(const TRegistro_Mesas& m);
int32_t Ordinal_De_Mesa(const TRegistro_Mesas& m);
// Whether a mesa belongs to the parish with these codes (the grid of a parish's mesas).
bool Mesa_De_Parroquia(const TRegistro_Mesas& m, int estado, int municipio, int parroquia);
// Whether the tree gives entry r a node.
bool Con_Nodo(const TRegistro_Geografica& r);
// The stored name of entry r's own level: the state's, the municipality's or the parish's.
std::string_view Nombre_Propio(const TRegistro_Geografica& r);
