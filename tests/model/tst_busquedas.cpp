// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tablas_Prueba.h"
#include "Unidad_99.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Codigos = std::tuple<uint8_t, uint8_t, uint8_t>;

// Builds one geography row in the order code, name, code, name, code, name, with a bare letter for
// each name: {99, 11, 6} gives 99\E\11\M\6\P\. The uint8_t codes promote to int in std::to_string,
// so they come out as digits and not as characters.
std::string Fila_Geografica(const Codigos& c)
{
    const auto [e, m, p] = c;
    return std::to_string(e) + R"(\E\)" + std::to_string(m) + R"(\M\)" + std::to_string(p) +
           R"(\P\)";
}

// Lists of every size from empty to six entries, so that every boundary of the search (empty,
// one, two entries, first, last, middle) is met; absent keys lie before, between and beyond.
TEST(Busquedas, CentreSearchFindsEveryEntryAndNothingElse)
{
    for (int cantidad = 0; cantidad <= 6; ++cantidad) {
        SCOPED_TRACE(cantidad);
        std::vector<std::string> filas;
        for (int k = 1; k <= cantidad; ++k) {
            // Numbers rise 10, 20, 30, so position k holds 10 * (k + 1) and the expected index
            // follows from the loop counter alone.
            filas.push_back(std::to_string(10 * k) + R"(\1\1\1\C\)");
        }
        Unidad_99 datos;
        datos.Cargar_Centros(Vistas(filas));
        for (int k = 0; k < cantidad; ++k) {
            EXPECT_EQ(datos.Buscar_Centro(10 * (k + 1)), k);
        }
        // Runs one step further than the loop above: with three entries the probes are 5, 15, 25
        // and 35. The empty list still gets its one probe, 5.
        for (int k = 0; k <= cantidad; ++k) {
            EXPECT_EQ(datos.Buscar_Centro(10 * k + 5), -1) << 10 * k + 5;
        }
    }
}

TEST(Busquedas, GeographySearchComparesCodesAsBytesStateFirst)
{
    // Sorted; each key differs from its neighbour in a different byte.
    const std::vector<Codigos> presentes = {{1, 0, 0}, {1, 2, 0},  {1, 2, 3},
                                            {1, 9, 1}, {12, 0, 0}, {99, 11, 6}};
    // None of these occurs in presentes, so they stay absent whatever prefix of it is loaded. {1,
    // 2, 1} and {1, 2, 4} lie on either side of {1, 2, 3}; {99, 11, 5} is one below the last
    // entry.
    const std::vector<Codigos> ausentes = {{0, 0, 0}, {1, 1, 0},  {1, 2, 1},   {1, 2, 4},
                                           {2, 0, 0}, {12, 0, 1}, {99, 11, 5}, {255, 255, 255}};
    for (std::size_t cantidad = 0; cantidad <= presentes.size(); ++cantidad) {
        SCOPED_TRACE(cantidad);
        std::vector<std::string> filas;
        // Loaded in reverse: the loader's sort puts them in order.
        for (std::size_t k = cantidad; k-- > 0;) {
            // The countdown compares k before lowering it, so the body sees cantidad - 1 down to
            // 0, and size 0 adds no row although k is unsigned.
            filas.push_back(Fila_Geografica(presentes[k]));
        }
        Unidad_99 datos;
        datos.Cargar_Geografica(Vistas(filas));
        for (std::size_t k = 0; k < cantidad; ++k) {
            const auto [e, m, p] = presentes[k];
            // A prefix of a sorted list is itself sorted, so k is also the index after loading.
            EXPECT_EQ(datos.Buscar_Geografica(e, m, p), static_cast<int32_t>(k));
        }
        for (const auto& [e, m, p] : ausentes) {
            // The unary plus promotes each uint8_t to int; without it the failure message would
            // print raw characters.
            EXPECT_EQ(datos.Buscar_Geografica(e, m, p), -1) << +e << "," << +m << "," << +p;
        }
    }
}

TEST(Busquedas, UnloadedListsFindNothing)
{
    const Unidad_99 datos;
    EXPECT_EQ(datos.Buscar_Centro(11), -1);
    EXPECT_EQ(datos.Buscar_Geografica(3, 1, 1), -1);
    EXPECT_EQ(datos.Nombre_Geografico(3, 0, 0), "");
}

const std::vector<std::string> Apure = {
    R"(3\EDO. APURE\1\MP. ACHAGUAS\1\PQ. ACHAGUAS\)", R"(3\EDO. APURE\0\\0\\)",
    R"(3\EDO. APURE\1\MP. ACHAGUAS\0\\)", R"(99\EMBAJADA\4\ARGENTINA\1\BUENOS AIRES\)"};

TEST(Busquedas, NamesComeAsStoredInTheEntryLookedUp)
{
    Unidad_99 datos;
    datos.Cargar_Geografica(Vistas(Apure));
    // Filled with "x" so that a name left unwritten by the lookup shows up in the comparison.
    std::string estado = "x", municipio = "x", parroquia = "x";
    datos.Buscar_Nombres(3, 1, 1, estado, municipio, parroquia);
    EXPECT_EQ(std::tie(estado, municipio, parroquia),
              std::make_tuple("EDO. APURE", "MP. ACHAGUAS", "PQ. ACHAGUAS"));
    // State 98 has no row. The three strings still hold the names of the previous lookup, so this
    // checks that a miss clears them.
    datos.Buscar_Nombres(98, 1, 1, estado, municipio, parroquia);
    EXPECT_EQ(estado + municipio + parroquia, "");

    // The rows hold parish 99/4/1 but no entry for 99/4/0. The {99, 4, 0} case below depends on
    // this insertion.
    ASSERT_NE(datos.Insertar_Municipio(99, 4, 0), -1);
    // The name expected is that of the deepest non-zero code. {3, 2, 0} gives an empty name
    // although state 3 exists: a miss does not fall back to the state.
    const std::tuple<Codigos, std::string> casos[] = {{{3, 0, 0}, "EDO. APURE"},
                                                      {{3, 1, 0}, "MP. ACHAGUAS"},
                                                      {{3, 1, 1}, "PQ. ACHAGUAS"},
                                                      {{99, 4, 0}, "ARGENTINA"},
                                                      {{98, 1, 1}, ""},
                                                      {{3, 2, 0}, ""}};
    for (const auto& [codigos, nombre] : casos) {
        const auto [e, m, p] = codigos;
        EXPECT_EQ(datos.Nombre_Geografico(e, m, p), nombre);
    }
}

// The name lookup searches by halves; a scan of the whole list is what it must agree with, over
// the embedded geography: every entry, and beside each one the keys one step further in each code,
// most of them absent.
TEST(Busquedas, NameLookupAgreesWithAScanOverTheEmbeddedGeography)
{
    Unidad_99 datos;
    Progreso_Nulo progreso;
    datos.Cargar_Tablas(progreso);
    const auto lista = datos.Lista_Geografica();
    ASSERT_FALSE(lista.empty());

    // The municipality is tested first, so an entry with municipality 0 yields its state name
    // whatever its parish code. No match leaves the name empty, which is also what the lookup must
    // return.
    const auto por_recorrido = [&](uint8_t e, uint8_t m, uint8_t p) {
        std::string nombre;
        for (const TRegistro_Geografica& r : lista) {
            if (r.Estado == e && r.Municipio == m && r.Parroquia == p) {
                nombre = m == 0   ? r.Nombre_Estado
                         : p != 0 ? r.Nombre_Parroquia
                                  : r.Nombre_Municipio;
            }
        }
        return nombre;
    };
    std::vector<Codigos> claves = {{0, 0, 0}, {0, 1, 1}, {98, 0, 0}, {255, 255, 255}};
    for (const TRegistro_Geografica& r : lista) {
        claves.push_back({r.Estado, r.Municipio, r.Parroquia});
        // The sum is an int and is narrowed back to a byte. A code of 255 would wrap to 0, which
        // does no harm because the expected name is scanned for with the same key.
        claves.push_back({r.Estado, r.Municipio, static_cast<uint8_t>(r.Parroquia + 1)});
        claves.push_back({r.Estado, static_cast<uint8_t>(r.Municipio + 1), r.Parroquia});
        claves.push_back({static_cast<uint8_t>(r.Estado + 1), r.Municipio, r.Parroquia});
    }
    int ausentes = 0;
    for (const auto& [e, m, p] : claves) {
        const std::string esperado = por_recorrido(e, m, p);
        // The comparison adds 1 for each key the search does not find.
        ausentes += datos.Buscar_Geografica(e, m, p) == -1;
        ASSERT_EQ(datos.Nombre_Geografico(e, m, p), esperado) << +e << "," << +m << "," << +p;
    }
    // Makes sure that the misses were really exercised, not just the hits.
    EXPECT_GT(ausentes, 1000);
}

} // namespace
