// SPDX-License-Identifier: GPL-3.0-or-later
// The published figures that loading the embedded tables must give: the national counters,
// the totals of single entries, the geography tree and the mesa searches.

#include "Tablas_Cargadas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Compares the loaded tables with fixed figures and recounts totals from the lists where they can
// be rebuilt. Single entries are fetched by code and turned by this helper into one line of text,
// so a mismatch shows all their totals at once. Other tests walk whole lists, and there load order
// matters: the tree opens a level when a code changes, and two tests look for the first mesa that
// fits. The tests only read the shared tables, so they do not depend on each other.
std::string Totales(const TRegistro_Geografica& e)
{
    return std::to_string(e.Centros) + "/" + std::to_string(e.Mesas) + "/" +
           std::to_string(e.Votos_No) + "/" + std::to_string(e.Votos_Si) +
           (e.Con_Datos ? " with data" : " without data");
}

TEST(Cifras_Carga, NationalCounters)
{
    const Unidad_99& datos = Tablas_Cargadas();
    // This is 62 more than the 1634 rows of the embedded geography, the same number as the
    // countries counted in EveryLevelAddsUpToTheNation.
    EXPECT_EQ(datos.Lista_Geografica().size(), 1696u);
    EXPECT_EQ(datos.Lista_Centros().size(), 8583u);
    EXPECT_EQ(datos.Lista_Mesas().size(), 12258u);
    // The outcomes must cover every centre and mesa: 6743 + 1563 + 16 = 8322 and 9654 + 2582 + 22
    // = 12258.
    EXPECT_EQ(datos.Estadisticas(), (TEstadisticas{.Total_Centros = 8322,
                                                   .Total_Mesas = 12258,
                                                   .Total_No = 5791959,
                                                   .Total_Si = 3983658,
                                                   .Centros_Gana_No = 6743,
                                                   .Centros_Gana_Si = 1563,
                                                   .Centros_Empate = 16,
                                                   .Mesas_Gana_No = 9654,
                                                   .Mesas_Gana_Si = 2582,
                                                   .Mesas_Empate = 22}));
}

TEST(Cifras_Carga, EntriesNamedByThePublishedChecks)
{
    struct Caso
    {
        // Parish 0 asks for a municipality's own entry, and municipality and parish 0 for the
        // state's.
        uint8_t e, m, p;
        const char* totales;
    };
    const Caso casos[] = {
        {1, 0, 0, "541/886/515598/403477 with data"}, {99, 0, 0, "96/119/3343/30106 with data"},
        {3, 1, 1, "12/18/8194/3141 with data"},       {99, 4, 0, "1/1/30/123 with data"},
        {99, 4, 1, "1/1/30/123 with data"},           {99, 11, 0, "5/5/49/169 with data"},
        {99, 11, 1, "0/0/0/0 without data"},          {99, 11, 6, "1/1/18/20 with data"},
    };
    for (const Caso& c : casos) {
        // The codes are widened to int for the message because a uint8_t would print as a
        // character.
        EXPECT_EQ(Totales(Entrada(c.e, c.m, c.p)), c.totales)
            << int{c.e} << "," << int{c.m} << "," << int{c.p};
    }
    EXPECT_EQ(Entrada(99, 4, 0).Nombre_Municipio, "ARGENTINA");
    EXPECT_EQ(Entrada(99, 11, 0).Nombre_Municipio, "BRASIL");
}

TEST(Cifras_Carga, EveryLevelAddsUpToTheNation)
{
    // First index the level (state, municipality, parish), second the total (centres, mesas, NO,
    // SI).
    std::array<std::array<int64_t, 4>, 3> sumas{};
    int con_datos = 0;
    int municipios_con_datos = 0;
    int paises = 0;
    for (const TRegistro_Geografica& e : Tablas_Cargadas().Lista_Geografica()) {
        // The zero codes tell the level. Countries have a municipality code under state 99, so
        // they add up with the municipalities.
        auto& s = sumas[e.Municipio == 0 ? 0 : e.Parroquia == 0 ? 1 : 2];
        s[0] += e.Centros;
        s[1] += e.Mesas;
        s[2] += e.Votos_No;
        s[3] += e.Votos_Si;
        con_datos += e.Con_Datos;
        municipios_con_datos +=
            e.Estado <= 24 && e.Municipio > 0 && e.Parroquia == 0 && e.Con_Datos;
        paises += e.Estado == 99 && e.Municipio > 0 && e.Parroquia == 0;
    }
    for (const auto& s : sumas) {
        // Each level must reach the nation by itself; a vote missing from one level, or counted
        // twice there, breaks that level's sum.
        EXPECT_EQ(s, (std::array<int64_t, 4>{8322, 12258, 5791959, 3983658}));
    }
    // The tree below shows the same entries: 25 states, 397 municipalities and 1227 parishes make
    // 1649, and 397 is 335 plus the 62 countries.
    EXPECT_EQ(con_datos, 1649);
    EXPECT_EQ(municipios_con_datos, 335);
    EXPECT_EQ(paises, 62);
}

// Counts the tree the way the details window builds it: state 98 and entries without data
// stay out; a state opens on its first row, a municipality on its first row with data.
TEST(Cifras_Carga, GeographyTree)
{
    std::vector<std::string> estados;
    std::map<int, int> municipios;
    int parroquias = 0;
    // The state and municipality now open; a node is counted only when a row's code differs from
    // them.
    int s = 0;
    int t = 0;
    for (const TRegistro_Geografica& r : Tablas_Cargadas().Lista_Geografica()) {
        if (r.Estado == 98 || !r.Con_Datos) {
            continue;
        }
        if (r.Estado != s) {
            s = r.Estado;
            // Takes the code of the state's first row. That row has to be the state's own entry,
            // with municipality 0, for the first municipality after it to be counted.
            t = r.Municipio;
            estados.push_back(std::to_string(r.Estado) + "-" + std::string(r.Nombre_Estado));
        }
        // Counts changes of code, so the rows of one municipality must stand together or it would
        // be counted twice.
        if (r.Municipio > 0 && r.Municipio != t) {
            t = r.Municipio;
            ++municipios[s];
        }
        parroquias += r.Parroquia > 0;
    }
    int total_municipios = 0;
    for (const auto& [estado, n] : municipios) {
        total_municipios += n;
    }
    ASSERT_EQ(estados.size(), 25u);
    EXPECT_EQ(total_municipios, 397);
    EXPECT_EQ(parroquias, 1227);
    EXPECT_EQ(municipios[12], 23);
    EXPECT_EQ(municipios[99], 62);
    EXPECT_EQ(estados[0], "1-DTTO. CAPITAL");
    EXPECT_EQ(estados[1], "2-EDO ANZOATEGUI");
    EXPECT_EQ(estados[11], "12-EDO. MERIDA");
    EXPECT_EQ(estados[23], "24-EDO. VARGAS");
    EXPECT_EQ(estados[24], "99-EMBAJADAS");
}

// The searches of the details window over the mesas in load order.
TEST(Cifras_Carga, MesaSearches)
{
    // Votos compares vote counts, Con_Decimales the exact percentage, and Sin_Decimales both
    // percentages cut to whole numbers.
    enum Modo
    {
        Votos,
        Con_Decimales,
        Sin_Decimales
    };
    struct Caso
    {
        const char* que;
        bool si;
        Modo modo;
        double valor;
        int aciertos;
    };
    // Some counts confirm each other: the 24 mesas with 0 SI votes are also the 24 with NO at 100
    // %, and the 22 at 50 % equal the tied mesas of NationalCounters.
    const Caso casos[] = {
        {"0 SI votes", true, Votos, 0, 24},
        {"0 NO votes", false, Votos, 0, 0},
        {"100 NO votes", false, Votos, 100, 16},
        {"100 SI votes", true, Votos, 100, 28},
        {"NO 50 %", false, Con_Decimales, 50, 22},
        {"SI 50 %", true, Con_Decimales, 50, 22},
        {"NO 50 % truncated", false, Sin_Decimales, 50, 198},
        {"NO 100 %", false, Con_Decimales, 100, 24},
        {"SI 100 %", true, Con_Decimales, 100, 0},
        {"NO 62.5 %", false, Con_Decimales, 62.5, 7},
        {"SI below 1 %", true, Sin_Decimales, -0.5, 31},
        {"NO below 1 %", false, Sin_Decimales, -0.5, 0},
    };
    for (const Caso& c : casos) {
        int aciertos = 0;
        for (const TRegistro_Mesas& m : Tablas_Cargadas().Lista_Mesas()) {
            const int32_t votos = c.si ? m.Votos_Si : m.Votos_No;
            const double porcentaje = c.si ? m.Porc_Si : m.Porc_No;
            switch (c.modo) {
            case Votos:
                aciertos += votos == static_cast<int32_t>(c.valor);
                break;
            case Con_Decimales:
                // Exact equality of doubles; the values searched for, such as 50 and 62.5, have
                // exact binary forms.
                aciertos += porcentaje == c.valor;
                break;
            case Sin_Decimales:
                // A share of 50.7 counts as 50. A value of -0.5 truncates to negative zero, which
                // equals 0, so it finds the shares below 1 %.
                aciertos += std::trunc(porcentaje) == std::trunc(c.valor);
                break;
            }
        }
        EXPECT_EQ(aciertos, c.aciertos) << c.que;
    }
}

TEST(Cifras_Carga, FirstMesaWithoutSiVotes)
{
    const Unidad_99& datos = Tablas_Cargadas();
    const auto mesas = datos.Lista_Mesas();
    const auto primera = std::ranges::find(mesas, 0, &TRegistro_Mesas::Votos_Si);
    // Fatal on failure, since the lines below read through the iterator.
    ASSERT_NE(primera, mesas.end());
    // Six digits of centre number, then two of mesa: mesa 01 of centre 11446.
    EXPECT_EQ(primera->Clave, "01144601");
    EXPECT_EQ(primera->Nombre_Centro, "ESC BAS UNIT TIZNAO");
    EXPECT_EQ(primera->Votos_No, 56);
    EXPECT_EQ(Quitar_Prefijo(datos.Nombre_Geografico(primera->Estado, 0, 0)), "BARINAS");
}

TEST(Cifras_Carga, MesasOfPuebloLlano)
{
    std::vector<std::string> filas;
    for (const TRegistro_Mesas& m : Tablas_Cargadas().Lista_Mesas()) {
        if (m.Estado == 12 && m.Municipio == 15 && m.Parroquia == 1) {
            // Skips the six digits of the centre and keeps the mesa's ordinal.
            filas.push_back(m.Clave.substr(6) + " " + std::string(m.Nombre_Centro));
        }
    }
    ASSERT_EQ(filas.size(), 7u);
    const std::string mutus = "UNIDAD EDUCATIVA MUTUS";
    EXPECT_EQ(filas[2], "01 " + mutus);
    EXPECT_EQ(filas[3], "02 " + mutus);
    std::string ordinales;
    for (const std::string& f : filas) {
        ordinales += f.substr(0, 2) + " ";
    }
    // The ordinal starts again at 01 with each centre, so these seven mesas belong to four
    // centres, of 2, 2, 2 and 1.
    EXPECT_EQ(ordinales, "01 02 01 02 01 02 01 ");
    const auto primera =
        std::ranges::find_if(Tablas_Cargadas().Lista_Mesas(), [](const TRegistro_Mesas& m) {
            return m.Estado == 12 && m.Municipio == 15 && m.Parroquia == 1;
        });
    // The iterator is valid here because the seven rows asserted above pass the same test.
    EXPECT_EQ(primera->Votos_No, 912);
    EXPECT_EQ(primera->Votos_Si, 514);
}

// Each state's NO share stays within 1.5 points of its official result.
TEST(Cifras_Carga, StateSharesNearTheOfficialResult)
{
    // Element 0 is a filler, so that the state's code is the index.
    const double oficial[] = {0,    56.0, 54.2, 67.8, 68.1, 69.5, 66.6, 56.8, 67.2,
                              57.6, 71.1, 64.9, 54.0, 51.0, 61.1, 50.0, 73.4, 67.3,
                              50.7, 66.6, 60.5, 53.3, 70.9, 71.1, 64.3};
    for (uint8_t estado = 1; estado <= 24; ++estado) {
        const TRegistro_Geografica& e = Entrada(estado, 0, 0);
        // The share is of NO and SI together; 100.0 comes first to keep the division out of
        // integers. State 1 gives 515598 of 919075, about 56.1, against 56.0.
        const double no = 100.0 * e.Votos_No / (e.Votos_No + e.Votos_Si);
        EXPECT_NEAR(no, oficial[estado], 1.5) << e.Nombre_Estado;
    }
}

} // namespace
