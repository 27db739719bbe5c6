// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tablas_Prueba.h"
#include "Unidad_99.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// Vote abroad: parish rows without their municipality rows.
const std::vector<std::string> Embajadas = {
    R"(99\EMBAJADAS\0\\0\\)", R"(99\EMBAJADA\1\ALEMANIA\3\BERLIN\)",
    R"(99\EMBAJADA\4\ARGENTINA\1\BUENOS AIRES\)", R"(99\EMBAJADA\4\ARGENTINA\2\CORDOBA\)",
    R"(99\EMBAJADA\11\BRASIL\1\BELEM DO PARA\)"};

TEST(Insertar_Municipio, RefusesAndChangesNothing)
{
    // Without a loaded list the call is refused, and the refusal must not mark the geography as
    // loaded.
    Unidad_99 sin_cargar;
    EXPECT_EQ(sin_cargar.Insertar_Municipio(99, 4, 0), -1);
    EXPECT_FALSE(sin_cargar.Geografica_Cargada());

    Unidad_99 datos;
    datos.Cargar_Geografica(Vistas(Embajadas));
    const auto antes = Aplanar(datos.Lista_Geografica());
    // In turn: a parish code other than 0, state 0, municipality 0, a state that is not in the
    // list, and a municipality of state 99 that has no parish row.
    const uint8_t casos[][3] = {{99, 4, 1}, {0, 4, 0}, {99, 0, 0}, {98, 1, 0}, {99, 5, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(datos.Insertar_Municipio(c[0], c[1], c[2]), -1)
            << +c[0] << "," << +c[1] << "," << +c[2];
    }
    EXPECT_EQ(Aplanar(datos.Lista_Geografica()), antes);
}

TEST(Insertar_Municipio, InsertsBeforeTheFirstParishOfItsMunicipality)
{
    Unidad_99 datos;
    datos.Cargar_Geografica(Vistas(Embajadas));
    // The entry has to be missing beforehand, or the insertion would prove nothing.
    ASSERT_EQ(datos.Buscar_Geografica(99, 4, 0), -1);

    // The sorted list begins 990000, 990103, 990401, so the new 990400 belongs at index 2.
    EXPECT_EQ(datos.Insertar_Municipio(99, 4, 0), 2);
    // The binary search finds the new entry where it was put, so the list is still sorted.
    EXPECT_EQ(datos.Buscar_Geografica(99, 4, 0), 2);
    // The new entry takes its state and municipality names from the parish rows: it reads
    // EMBAJADA, not EMBAJADAS as in the state entry. Its parish name is blank and its counts are
    // zero.
    EXPECT_EQ(Aplanar(datos.Lista_Geografica()),
              (std::vector<std::string>{"990000|EMBAJADAS|||0|0|0|0|no",
                                        "990103|EMBAJADA|ALEMANIA|BERLIN|0|0|0|0|no",
                                        "990400|EMBAJADA|ARGENTINA||0|0|0|0|no",
                                        "990401|EMBAJADA|ARGENTINA|BUENOS AIRES|0|0|0|0|no",
                                        "990402|EMBAJADA|ARGENTINA|CORDOBA|0|0|0|0|no",
                                        "991101|EMBAJADA|BRASIL|BELEM DO PARA|0|0|0|0|no"}));
}

// Contar_Centro inserts the missing municipality entry and moves a parish index at or above
// the insertion point along with its entry; one below it stays.
TEST(Contar_Centro, InsertionShiftsTheParishIndexWithItsEntry)
{
    const std::tuple<int32_t, std::string, int32_t> casos[] = {
        // parish index before, its entry, parish index after
        {3, "990402", 4}, // above the insertion point
        {2, "990401", 3}, // exactly at it
        {1, "990103", 1}, // below it (another municipality's parish)
    };
    for (const auto& [antes, clave, despues] : casos) {
        SCOPED_TRACE(clave);
        Unidad_99 datos;
        datos.Cargar_Geografica(Vistas(Embajadas));
        int32_t municipio = -1;
        int32_t parroquia = antes;
        // State index 0 is 990000. The two indices go in by reference and are corrected by the
        // call; 99 and 4 are the codes for which the missing municipality is inserted.
        datos.Contar_Centro(0, municipio, parroquia, 99, 4);

        EXPECT_EQ(municipio, 2);
        EXPECT_EQ(parroquia, despues);
        const auto lista = datos.Lista_Geografica();
        // The corrected index must still lead to the entry it meant before the insertion.
        EXPECT_EQ(lista[static_cast<std::size_t>(parroquia)].Clave, clave);
        std::vector<std::string> contados;
        // Collects every entry that has data, so a count added to a wrong entry shows up as well.
        for (const TRegistro_Geografica& e : lista) {
            if (e.Con_Datos) {
                contados.push_back(e.Clave + ":" + std::to_string(e.Centros));
            }
        }
        std::vector<std::string> esperados = {"990000:1", "990400:1", clave + ":1"};
        // The counted entries come in key order, and 990103 belongs before 990400, so the expected
        // ones are sorted to match.
        std::ranges::sort(esperados);
        EXPECT_EQ(contados, esperados);
    }
}

TEST(Contar_Centro, SkipsMissingEntriesWhenNothingCanBeInserted)
{
    Unidad_99 datos;
    datos.Cargar_Geografica(Vistas(Embajadas));
    const auto antes = Aplanar(datos.Lista_Geografica());
    int32_t municipio = -1;
    int32_t parroquia = -1;
    // No row belongs to state 98, so the insertion is refused and both indices stay at -1.
    datos.Contar_Centro(-1, municipio, parroquia, 98, 1);
    // With every index at -1 the 5 and 7 votes have no entry to go to; the list must come out as
    // it was.
    datos.Sumar_Mesa(-1, municipio, parroquia, 5, 7);
    EXPECT_EQ(std::tie(municipio, parroquia), std::make_tuple(-1, -1));
    EXPECT_EQ(Aplanar(datos.Lista_Geografica()), antes);
}

} // namespace
