// SPDX-License-Identifier: GPL-3.0-or-later
// The published figures of the rows themselves: counts, named rows, level words and spellings
// of the geography, the centres abroad and of the remote posts, and the tallies.

#include "Tablas_Cargadas.h"
#include "Tablas_Embebidas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks the embedded rows as text and, beside them, the lists loaded from them. Each field of a
// row ends with a backslash, so this splitter returns one field per backslash, keeps empty ones
// and drops anything after the last. The geography tests count split rows or look up loaded
// entries by code; the centre and tally tests join the loaded lists through the centre number,
// which also forms the first six digits of a mesa's key.
std::vector<std::string> Campos(std::string_view fila)
{
    std::vector<std::string> campos;
    for (auto fin = fila.find('\\'); fin != std::string_view::npos; fin = fila.find('\\')) {
        campos.emplace_back(fila.substr(0, fin));
        fila.remove_prefix(fin + 1);
    }
    return campos;
}

// Compares whole rows, so a difference in one space, dot or empty field counts as absent.
bool Contiene(std::span<const std::string_view> tabla, std::string_view fila)
{
    return std::ranges::find(tabla, fila) != tabla.end();
}

TEST(Cifras_Filas, RowCountsAndEnds)
{
    const auto geografica = Tabla_Geografica_Embebida();
    const auto centros = Tabla_Centros_Embebida();
    const auto mesas = Tabla_Mesas_Embebida();
    // Fatal, because front() and back() below need tables that are not empty.
    ASSERT_EQ(geografica.size(), 1634u);
    ASSERT_EQ(centros.size(), 8583u);
    ASSERT_EQ(mesas.size(), 8322u);
    // Fields 0, 2 and 4 of a geography row are the state, municipality and parish codes; 1, 3 and
    // 5 are their names.
    const auto primera = Campos(geografica.front());
    EXPECT_EQ(primera[0], "12");
    EXPECT_NE(primera[4], "0") << "the table begins with a parish row of state 12";
    const auto ultima = Campos(geografica.back());
    EXPECT_EQ(ultima[0] + "/" + ultima[2] + "/" + ultima[4], "98/0/0");
    EXPECT_EQ(Campos(centros.front())[0], "11");
    EXPECT_EQ(Campos(centros.back()),
              (std::vector<std::string>{"99518", "98", "1", "1", "ANACOCO"}));
    EXPECT_EQ(mesas.front(), "11\\538\\498\\");
    EXPECT_EQ(mesas.back(), "99121\\31\\40\\");
}

TEST(Cifras_Filas, QuotedRows)
{
    // The codes and not the names set the level: the row of state 91 fills its later name fields
    // although both codes are 0.
    const std::string_view geografia[] = {
        "3\\EDO. APURE\\0\\\\0\\\\",
        "3\\EDO. APURE\\1\\MP. ACHAGUAS\\0\\\\",
        "3\\EDO. APURE\\1\\MP. ACHAGUAS\\1\\PQ. ACHAGUAS\\",
        "91\\ISLA DE AVES\\0\\DEP. FEDERAL\\0\\ARMADA\\",
        "99\\EMBAJADA\\4\\ARGENTINA\\1\\BUENOS AIRES\\",
    };
    for (const std::string_view fila : geografia) {
        EXPECT_TRUE(Contiene(Tabla_Geografica_Embebida(), fila)) << fila;
    }
    EXPECT_TRUE(Contiene(Tabla_Centros_Embebida(), "31\\1\\1\\4\\CENTRO AMBULATORIO URBANO\\"));
    EXPECT_TRUE(Contiene(Tabla_Centros_Embebida(), "99007\\99\\4\\1\\ARGENTINA\\"));
    EXPECT_TRUE(Contiene(Tabla_Mesas_Embebida(), "31\\246\\275\\"));
    // After the centre number comes a pair of numbers for each mesa, so this row holds the two
    // mesas of centre 30.
    EXPECT_TRUE(Contiene(Tabla_Mesas_Embebida(), "30\\646\\599\\197\\220\\"));
}

TEST(Cifras_Filas, NamedGeographyEntries)
{
    struct Caso
    {
        uint8_t e, m, p;
        const char* nombres;
    };
    // Names follow the spelling of the entry asked for: state 99 itself reads EMBAJADAS, its
    // parishes EMBAJADA.
    const Caso casos[] = {
        {1, 0, 0, "DTTO. CAPITAL||"},
        {1, 1, 4, "DTTO. CAPITAL|MP. LIBERTADOR|PQ. LA PASTORA"},
        {2, 0, 0, "EDO ANZOATEGUI||"},
        {12, 0, 0, "EDO. MERIDA||"},
        {12, 15, 0, "EDO. MERIDA|MP. PUEBLO LLANO|"},
        {12, 15, 1, "EDO. MERIDA|MP. PUEBLO LLANO|CM. PUEBLO LLANO"},
        {24, 0, 0, "EDO. VARGAS||"},
        {99, 0, 0, "EMBAJADAS||"},
        {99, 11, 1, "EMBAJADA|BRASIL|BELEM DO PARA"},
        {99, 11, 4, "EMBAJADA|BRASIL|RIO DE JANEIRO"},
        {99, 11, 6, "EMBAJADA|BRASIL|BRASILIA"},
    };
    // Joins the three names with bars, so a name that lands at the wrong level shows up as a
    // mismatch.
    const auto nombres = [](uint8_t e, uint8_t m, uint8_t p) {
        std::string estado, municipio, parroquia;
        Tablas_Cargadas().Buscar_Nombres(e, m, p, estado, municipio, parroquia);
        return estado + "|" + municipio + "|" + parroquia;
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(nombres(c.e, c.m, c.p), c.nombres);
    }
    EXPECT_EQ(nombres(88, 1, 1), nombres(80, 0, 0)) << "parish (88, 1, 1) repeats post 80";
    EXPECT_EQ(Quitar_Prefijo(Entrada(5, 0, 0).Nombre_Estado), "BARINAS");
    EXPECT_EQ(Quitar_Prefijo(Entrada(6, 0, 0).Nombre_Estado), "BOLIVAR");
}

TEST(Cifras_Filas, GeographyLevelsWordsAndSpellings)
{
    // Adding false still creates the key with 0. The final comparison takes the whole map, so
    // counts expected to be 0 need their key to exist.
    std::map<std::string, int> cuenta;
    std::map<std::string, std::set<std::string>> grafias;
    std::set<std::string> claves;
    for (const std::string_view fila : Tabla_Geografica_Embebida()) {
        const auto f = Campos(fila);
        const int e = std::stoi(f[0]);
        // The three codes joined by slashes, as in "12/15/1", for the search for municipalities
        // after the loop.
        claves.insert(f[0] + "/" + f[2] + "/" + f[4]);
        const bool estado = f[2] == "0";
        const bool municipio = !estado && f[4] == "0";
        if (e <= 24) {
            grafias[f[0]].insert(f[1]);
            // "EDO." does not begin with "ED.", so only the shorter form is counted.
            cuenta["ED. rows"] += f[1].starts_with("ED.");
            cuenta["MPO. rows"] += f[3].starts_with("MPO.");
        }
        if (estado) {
            ++cuenta["state rows"];
        } else if (municipio) {
            ++cuenta["municipality rows"];
            cuenta["municipality rows outside 1 to 24"] += e > 24;
            cuenta["municipality rows of state 12"] += e == 12;
        } else {
            ++cuenta["parish rows"];
            if (e <= 24) {
                ++cuenta["parish rows in 1 to 24"];
                // The dot is left out of the test, so "PQ" counts whatever follows it.
                cuenta["PQ. parishes"] += f[5].starts_with("PQ");
                cuenta["CM. parishes"] += f[5].starts_with("CM");
            }
            if (e == 99) {
                ++cuenta["parish rows abroad"];
                cuenta["abroad not named EMBAJADA"] += f[1] != "EMBAJADA";
                const int pais = std::stoi(f[2]);
                cuenta["countries out of 1 to 79"] += pais < 1 || pais > 79;
            }
        }
    }
    // Every parish of states 1 to 24 has its municipality row, wherever it stands.
    int sin_municipio = 0;
    // Runs after all the keys are gathered, because a municipality's row may come later than its
    // parishes.
    for (const std::string& k : claves) {
        const auto a = k.find('/');
        const auto b = k.rfind('/');
        const int e = std::stoi(k.substr(0, a));
        // For "12/15/1" the parts around the slashes are 12, 15 and 1, and the key looked for is
        // "12/15/0".
        if (e <= 24 && k.substr(b + 1) != "0" && k.substr(a + 1, b - a - 1) != "0") {
            sin_municipio += !claves.contains(k.substr(0, b) + "/0");
        }
    }
    for (const auto& [estado, nombres] : grafias) {
        cuenta["states spelled more than one way"] += nombres.size() > 1;
    }
    // The levels account for every row: 44 + 335 + 1255 = 1634. Parishes with PQ or CM come to
    // 1133 of the 1134 in states 1 to 24, so one has neither.
    const std::map<std::string, int> esperado = {
        {"state rows", 44},
        {"municipality rows", 335},
        {"municipality rows outside 1 to 24", 0},
        {"municipality rows of state 12", 23},
        {"parish rows", 1255},
        {"parish rows in 1 to 24", 1134},
        {"parish rows abroad", 120},
        {"abroad not named EMBAJADA", 0},
        {"countries out of 1 to 79", 0},
        {"PQ. parishes", 985},
        {"CM. parishes", 148},
        {"ED. rows", 1},
        {"MPO. rows", 1},
        {"states spelled more than one way", 10},
    };
    // Comparing whole maps also fails on a counter that is not listed above.
    EXPECT_EQ(cuenta, esperado);
    EXPECT_EQ(sin_municipio, 0);
    EXPECT_EQ(grafias["15"],
              (std::set<std::string>{"EDO.NVA ESPARTA", "EDO.NVA.ESPARTA", "NUEVA ESPARTA"}));
}

TEST(Cifras_Filas, CentresAbroadAndOfThePosts)
{
    const Unidad_99& datos = Tablas_Cargadas();
    // The result is a position in the centre list, or -1 for a number not in it; 99518 stands last
    // of the 8583.
    EXPECT_EQ(datos.Buscar_Centro(11), 0);
    EXPECT_EQ(datos.Buscar_Centro(99518), 8582);
    EXPECT_EQ(datos.Buscar_Centro(12), -1);
    int exterior = 0;
    int puestos = 0;
    int con_igual = 0;
    int con_numeral = 0;
    for (const TRegistro_Centros& c : datos.Lista_Centros()) {
        con_igual += c.Nombre.find('=') != std::string::npos;
        con_numeral += c.Nombre.find('#') != std::string::npos;
        // The centres abroad take numbers from 99001 to 99121, and 117 centres fall in that range.
        if (c.Numero >= 99001 && c.Numero <= 99121) {
            ++exterior;
            EXPECT_EQ(c.Estado, 99);
            EXPECT_EQ(c.Nombre, Entrada(99, c.Municipio, c.Parroquia).Nombre_Municipio)
                << c.Numero << " is named after its country";
        } else if (c.Numero >= 99500) {
            ++puestos;
            // Maps a post's number to its own state code: 99500 gives 80 and 99518 gives 98, which
            // makes 19 posts.
            const auto puesto = static_cast<uint8_t>(80 + c.Numero - 99500);
            EXPECT_EQ(c.Nombre, datos.Nombre_Geografico(puesto, 0, 0));
            // Checks two codes at once: municipality 1 and parish 1 make 11.
            EXPECT_EQ(c.Municipio * 10 + c.Parroquia, 11);
            // Compares two conditions: every post belongs to one of states 1 to 24 except 99518,
            // which must not.
            EXPECT_EQ(c.Estado <= 24, c.Numero != 99518);
        }
    }
    EXPECT_EQ(exterior, 117);
    EXPECT_EQ(puestos, 19);
    EXPECT_EQ(datos.Lista_Centros().back().Estado, 98);
    // The last centre is filed under state 98, parish (98, 1, 1), for which the geography has no
    // entry.
    EXPECT_EQ(datos.Buscar_Geografica(98, 1, 1), -1);
    EXPECT_EQ(con_igual, 2);
    EXPECT_GT(con_numeral, 0);
    const TRegistro_Centros& tiznao =
        datos.Lista_Centros()[static_cast<std::size_t>(datos.Buscar_Centro(11446))];
    EXPECT_EQ(tiznao.Nombre, "ESC BAS UNIT TIZNAO");
    EXPECT_EQ(tiznao.Estado, 5);
}

TEST(Cifras_Filas, Tallies)
{
    const Unidad_99& datos = Tablas_Cargadas();
    std::map<std::string, int> mesas_por_centro;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        // The first six digits of the key are the centre number padded with zeros, so this counts
        // mesas per centre.
        ++mesas_por_centro[m.Clave.substr(0, 6)];
    }
    // Turns the counts round: how many centres have one mesa, two mesas and so on.
    std::map<int, int> tamanos;
    for (const auto& [centro, k] : mesas_por_centro) {
        ++tamanos[k];
    }
    // Both totals follow from this: the centres add up to 8322, and the centres times their mesas
    // to 12258.
    EXPECT_EQ(tamanos, (std::map<int, int>{
                           {1, 5459}, {2, 1989}, {3, 718}, {4, 128}, {5, 21}, {6, 6}, {14, 1}}));
    EXPECT_EQ(mesas_por_centro["099057"], 14);
    // 8583 centres loaded less the 8322 with mesas.
    EXPECT_EQ(datos.Lista_Centros().size() - mesas_por_centro.size(), 261u);
    for (const auto& [centro, k] : mesas_por_centro) {
        // Comparing text gives numeric order here because the numbers are padded to the same
        // width.
        EXPECT_LT(centro, "099500") << "no remote post has a tally";
    }

    const auto mesas = datos.Lista_Mesas();
    std::string primeras;
    for (std::size_t i = 0; i < 5; ++i) {
        primeras += mesas[i].Clave + " ";
    }
    const std::string segunda(mesas[1].Clave);
    // The second key is put in from the data itself, so this line fixes the other four; the lines
    // below bound the second.
    EXPECT_EQ(primeras, "00001101 " + segunda + " 00003001 00003002 00003101 ");
    // A key is longer than these six-digit bounds, so any key of centre 30 would sort after
    // "000030" and fail the upper one.
    EXPECT_GT(segunda, "000012");
    EXPECT_LT(segunda, "000030");
    EXPECT_EQ(segunda.substr(6), "01");

    // min returns the whole mesa with the smallest projected value, so its votes are read from the
    // result.
    EXPECT_EQ(std::ranges::min(mesas, {}, &TRegistro_Mesas::Votos_No).Votos_No, 1);
    EXPECT_EQ(std::ranges::max(mesas, {}, &TRegistro_Mesas::Votos_No).Votos_No, 1626);
    EXPECT_EQ(std::ranges::min(mesas, {}, &TRegistro_Mesas::Votos_Si).Votos_Si, 0);
    EXPECT_EQ(std::ranges::max(mesas, {}, &TRegistro_Mesas::Votos_Si).Votos_Si, 1615);
}

} // namespace
