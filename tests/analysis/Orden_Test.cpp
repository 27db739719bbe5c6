// SPDX-License-Identifier: GPL-3.0-or-later
#include "Centros_Prueba.h"
#include "Orden_Centros.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using Numeros = std::vector<int32_t>;

// Gives the row indices of the table in table order, 0 to size - 1. Ordenar_Centros rearranges
// such a list in place and takes the table itself as const.
std::vector<int> Orden_Inicial(const Tabla_Analisis& tabla)
{
    std::vector<int> orden(tabla.Centros.size());
    std::iota(orden.begin(), orden.end(), 0);
    return orden;
}

} // namespace

// A descending sort is not an ascending one read backwards. By Mesas the tied centres 31, 50 and
// 70 stay in that order both ways, and by Registrados centres 40 and 70, which lack the figure,
// end the list both ways.
TEST(Orden_Test, EveryColumnSortsStablyWithMissingFiguresLast)
{
    const Pais_Prueba pais;
    struct Caso
    {
        Columna_Centro columna;
        bool descendente;
        Numeros centros;
    };
    // Rows 30 31 40 50 60 70; equal keys keep this order.
    const std::vector<Caso> casos = {
        {Columna_Centro::Numero, true, {70, 60, 50, 40, 31, 30}},
        {Columna_Centro::Mesas, false, {31, 50, 70, 30, 60, 40}},
        {Columna_Centro::Mesas, true, {40, 30, 60, 31, 50, 70}},
        {Columna_Centro::Validos, false, {31, 70, 40, 30, 50, 60}},
        {Columna_Centro::Votos_No, true, {30, 50, 60, 31, 40, 70}},
        {Columna_Centro::Votos_Si, false, {31, 70, 30, 50, 40, 60}},
        {Columna_Centro::Porc_No, true, {30, 50, 31, 60, 70, 40}},
        {Columna_Centro::Porc_Si, false, {30, 50, 31, 60, 70, 40}},
        {Columna_Centro::Registrados, false, {60, 31, 30, 50, 40, 70}},
        {Columna_Centro::Registrados, true, {50, 30, 31, 60, 40, 70}},
        {Columna_Centro::Nulos, true, {30, 60, 31, 50, 40, 70}},
        {Columna_Centro::Participacion, false, {50, 31, 30, 40, 60, 70}},
        {Columna_Centro::Participacion, true, {30, 31, 50, 40, 60, 70}},
        {Columna_Centro::Forma, false, {30, 60, 31, 50, 40, 70}},
        {Columna_Centro::Procedencia, true, {40, 70, 30, 31, 50, 60}},
        // Without ranks, the bytes: APURE, EMBAJADAS, ZULIA.
        {Columna_Centro::Estado, false, {30, 31, 40, 50, 70, 60}},
        {Columna_Centro::Nombre, false, {50, 70, 60, 30, 31, 40}},
    };
    for (const Caso& caso : casos) {
        // A fresh list for each case: the sort is stable, so the order left by the case before
        // would otherwise show through among equal keys.
        std::vector<int> orden = Orden_Inicial(pais.Tabla);
        Ordenar_Centros(pais.Tabla, orden, caso.columna, caso.descendente);
        EXPECT_EQ(pais.Numeros(orden), caso.centros)
            << static_cast<int>(caso.columna) << (caso.descendente ? " desc" : " asc");
    }
}

TEST(Orden_Test, TextColumnsFollowTheGivenCollationAndSortsChainStably)
{
    const Pais_Prueba pais;
    // A collation that puts ZULIA first, then EMBAJADAS, then APURE: the ranks rule, not bytes.
    std::vector<int32_t> rangos;
    // Ranks run parallel to tabla.Centros, one per row, and not parallel to the order being
    // sorted.
    for (const Centro_Analisis& c : pais.Tabla.Centros) {
        const uint8_t e = pais.Tabla.Lugar_De(c).Estado;
        // Centre 60 gets rank 0, centre 70 rank 1 and the four of APURE rank 2, hence 60, 70, 30,
        // 31, 40, 50 below.
        rangos.push_back(e == 21 ? 0 : e == 99 ? 1 : 2);
    }
    std::vector<int> orden = Orden_Inicial(pais.Tabla);
    Ordenar_Centros(pais.Tabla, orden, Columna_Centro::Estado, false, rangos);
    EXPECT_EQ(pais.Numeros(orden), (Numeros{60, 70, 30, 31, 40, 50}));
    // Ranks of the wrong size are ignored: bytes then.
    const std::vector<int32_t> cortos(2, 0);
    // Two ranks cannot cover six rows. The list enters as the sort above left it, yet APURE's four
    // rows already stood in table order, so the result equals that of a fresh list.
    Ordenar_Centros(pais.Tabla, orden, Columna_Centro::Estado, false, cortos);
    EXPECT_EQ(pais.Numeros(orden), (Numeros{30, 31, 40, 50, 70, 60}));

    // By NO descending, then by state: within each state the NO order stays.
    orden = Orden_Inicial(pais.Tabla);
    Ordenar_Centros(pais.Tabla, orden, Columna_Centro::Votos_No, true);
    // The first sort leaves 30, 50, 60, 31, 40, 70. Sorting that by rank moves 60 and 70 to the
    // front and keeps 30, 50, 31, 40, which is no longer table order.
    Ordenar_Centros(pais.Tabla, orden, Columna_Centro::Estado, false, rangos);
    EXPECT_EQ(pais.Numeros(orden), (Numeros{60, 70, 30, 50, 31, 40}));
}
