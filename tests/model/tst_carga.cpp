// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progreso_Grabado.h"
#include "Tablas_Prueba.h"
#include "Unidad_99.h"

#include <gtest/gtest.h>

namespace {

// Geography rows out of order; state 99 has parish rows but no municipality rows, so loading
// must insert 990400 and 991100; 991101 gets no centre; 98 is missing altogether.
Tablas_Prueba Tablas_Con_Municipios_Faltantes()
{
    // A mesa row is a centre number followed by one NO and SI pair per mesa, so centre 30 has two
    // mesas. Centres 31 and 40 share parish 3/1/2, and 99010 and 99011 share 99/11/6, so sums over
    // several centres are covered too.
    return {
        .Geografica = {R"(99\EMBAJADA\4\ARGENTINA\1\BUENOS AIRES\)",
                       R"(3\EDO. APURE\1\MP. ACHAGUAS\1\PQ. ACHAGUAS\)", R"(99\EMBAJADAS\0\\0\\)",
                       R"(3\EDO. APURE\0\\0\\)", R"(3\EDO. APURE\1\MP. ACHAGUAS\0\\)",
                       R"(3\EDO. APURE\1\MP. ACHAGUAS\2\PQ. APURITO\)",
                       R"(99\EMBAJADA\11\BRASIL\1\BELEM DO PARA\)",
                       R"(99\EMBAJADA\11\BRASIL\6\BRASILIA\)",
                       R"(91\ISLA DE AVES\0\DEP. FEDERAL\0\ARMADA\)"},
        .Centros = {R"(30\3\1\1\ESCUELA UNO\)", R"(31\3\1\2\CENTRO AMBULATORIO URBANO\)",
                    R"(40\3\1\2\LICEO\)", R"(99007\99\4\1\ARGENTINA\)", R"(99010\99\11\6\BRASIL\)",
                    R"(99011\99\11\6\BRASIL\)", R"(99518\98\1\1\PUESTO\)"},
        .Mesas = {R"(30\646\599\197\220\)", R"(31\246\275\)",
                  R"(40\)", // the centre counts, as a tie, with no mesa
                  R"(99007\30\123\)", R"(99010\18\20\)", R"(99011\5\5\)",
                  R"(99518\1\0\)"}, // no geography entry at all: every index is -1
    };
}

// Each line is key, three names, centres, mesas, NO, SI and whether the entry has data. Parish
// 030101 gets 646 + 197 = 843 NO and 599 + 220 = 819 SI from centre 30; state 030000 adds parish
// 030102 to that: 843 + 246 = 1089 and 819 + 275 = 1094.
const std::vector<std::string> Geografica_Agregada = {
    "030000|EDO. APURE|||3|3|1089|1094|si",
    "030100|EDO. APURE|MP. ACHAGUAS||3|3|1089|1094|si",
    "030101|EDO. APURE|MP. ACHAGUAS|PQ. ACHAGUAS|1|2|843|819|si",
    "030102|EDO. APURE|MP. ACHAGUAS|PQ. APURITO|2|1|246|275|si",
    "910000|ISLA DE AVES|DEP. FEDERAL|ARMADA|0|0|0|0|no",
    "990000|EMBAJADAS|||3|3|53|148|si",
    "990400|EMBAJADA|ARGENTINA||1|1|30|123|si",
    "990401|EMBAJADA|ARGENTINA|BUENOS AIRES|1|1|30|123|si",
    "991100|EMBAJADA|BRASIL||2|2|23|25|si",
    "991101|EMBAJADA|BRASIL|BELEM DO PARA|0|0|0|0|no",
    "991106|EMBAJADA|BRASIL|BRASILIA|2|2|23|25|si",
};

// The totals also take in centre 99518, which no geography entry counts: the states hold 1089 + 53
// = 1142 NO votes, and its single vote makes 1143. Centres and mesas are judged apart: centre 30
// goes to NO with 843 to 819, yet its second mesa goes to SI with 220 to 197.
const TEstadisticas Estadisticas_Agregadas = {
    .Total_Centros = 7,
    .Total_Mesas = 7,
    .Total_No = 1143,
    .Total_Si = 1242,
    .Centros_Gana_No = 2,
    .Centros_Gana_Si = 3,
    .Centros_Empate = 2,
    .Mesas_Gana_No = 2,
    .Mesas_Gana_Si = 4,
    .Mesas_Empate = 1,
};

TEST(Carga, AggregatesIntoParishMunicipalityAndStateInsertingMissingMunicipalities)
{
    Unidad_99 datos;
    Tablas_Con_Municipios_Faltantes().Cargar(datos);

    EXPECT_EQ(Aplanar(datos.Lista_Geografica()), Geografica_Agregada);
    EXPECT_EQ(datos.Estadisticas(), Estadisticas_Agregadas);
    // All seven centres stay in the list, including 40, which has no mesa, and 99518, which has no
    // geography entry.
    EXPECT_EQ(datos.Lista_Centros().size(), 7u);
    EXPECT_EQ(Aplanar(datos.Lista_Mesas()),
              (std::vector<std::string>{
                  "00003001|ESCUELA UNO|3|1|1|646|599|1245",
                  "00003002|ESCUELA UNO|3|1|1|197|220|417",
                  "00003101|CENTRO AMBULATORIO URBANO|3|1|2|246|275|521",
                  "09900701|ARGENTINA|99|4|1|30|123|153",
                  "09901001|BRASIL|99|11|6|18|20|38",
                  "09901101|BRASIL|99|11|6|5|5|10",
                  "09951801|PUESTO|98|1|1|1|0|1",
              }));
    // Index 2, because the two mesas of centre 30 come first.
    const TRegistro_Mesas& mesa_31 = datos.Lista_Mesas()[2];
    // The share is 246 of 521 votes. EXPECT_EQ on floating-point values is exact, so a reordering
    // of the arithmetic that alters the last bit fails here.
    EXPECT_EQ(mesa_31.Porc_No, 47.216890595009595);
    EXPECT_EQ(mesa_31.Porc_Si, 52.783109404990405);
}

// A second load has to replace the first. If it added to it, votes and centre counts would double
// and the lists would grow.
TEST(Carga, LoadingTwiceGivesTheContentOfOneLoad)
{
    const Tablas_Prueba tablas = Tablas_Con_Municipios_Faltantes();
    Unidad_99 una_vez;
    tablas.Cargar(una_vez);
    Unidad_99 dos_veces;
    tablas.Cargar(dos_veces);
    tablas.Cargar(dos_veces);

    EXPECT_TRUE(std::ranges::equal(dos_veces.Lista_Geografica(), una_vez.Lista_Geografica()));
    EXPECT_TRUE(std::ranges::equal(dos_veces.Lista_Centros(), una_vez.Lista_Centros()));
    EXPECT_TRUE(std::ranges::equal(dos_veces.Lista_Mesas(), una_vez.Lista_Mesas()));
    EXPECT_EQ(dos_veces.Estadisticas(), una_vez.Estadisticas());
}

// The names of rows that do not outlive the lists are copied: the lists read the same once the
// rows are gone, also when a later row fails and the load stops there.
TEST(Carga, NamesOfRowsHandedInOutliveTheRows)
{
    Unidad_99 datos;
    {
        Tablas_Prueba tablas = Tablas_Con_Municipios_Faltantes();
        tablas.Cargar(datos);
        // Overwrites the characters in place and then lets the tables go out of scope, so a name
        // that still pointed into a row would no longer read as expected.
        for (auto* filas : {&tablas.Geografica, &tablas.Centros, &tablas.Mesas}) {
            for (std::string& fila : *filas) {
                std::ranges::fill(fila, '?');
            }
        }
    }
    EXPECT_EQ(Aplanar(datos.Lista_Geografica()), Geografica_Agregada);
    EXPECT_EQ(datos.Lista_Mesas()[2].Nombre_Centro, "CENTRO AMBULATORIO URBANO");

    Unidad_99 fallida;
    {
        // The first row is good; the second fails at its third field, where "x" is no number. The
        // entry made from the first row has to survive both the exception and the loss of its row.
        std::vector<std::string> filas = {R"(3\EDO. APURE\1\MP. ACHAGUAS\2\PQ. APURITO\)",
                                          R"(3\EDO. APURE\x\)"};
        EXPECT_THROW(fallida.Cargar_Geografica(Vistas(filas)), Error_Carga);
        filas.assign(2, std::string(64, '?'));
    }
    // An ASSERT, so that the test stops here if the entry before the failing row was not kept.
    ASSERT_EQ(fallida.Lista_Geografica().size(), 1u);
    EXPECT_EQ(Aplanar(fallida.Lista_Geografica()),
              (std::vector<std::string>{"030102|EDO. APURE|MP. ACHAGUAS|PQ. APURITO|0|0|0|0|no"}));
}

// Records copied out of the lists (a grid's rows, a search's hits) keep reading their names and
// keys when other tables are loaded and the lists released.
TEST(Carga, RecordsCopiedOutOfTheListsOutliveALaterLoad)
{
    Unidad_99 datos;
    Tablas_Con_Municipios_Faltantes().Cargar(datos);
    const TRegistro_Mesas mesa = datos.Lista_Mesas()[2];
    const TRegistro_Centros centro = datos.Lista_Centros()[0];
    const TRegistro_Geografica entrada = datos.Lista_Geografica()[0];
    // These strings own their text and are taken before another load, so they are a reference that
    // does not depend on the lists.
    const std::string nombre_mesa(std::string_view(mesa.Nombre_Centro));
    const std::string nombre_centro(std::string_view(centro.Nombre));
    const std::string nombre_estado(std::string_view(entrada.Nombre_Estado));
    const std::string clave(std::string_view(mesa.Clave));

    Tablas_Prueba otras = Tablas_Con_Municipios_Faltantes();
    for (auto* filas : {&otras.Geografica, &otras.Centros, &otras.Mesas}) {
        for (std::string& fila : *filas) {
            // Same length, other letters: ESCUELA UNO becomes ESCUELZ UNO. A record reading from
            // replaced text would show the Z.
            std::ranges::replace(fila, 'A', 'Z');
        }
    }
    otras.Cargar(datos);
    datos.Liberar_Lista_Mesas();
    datos.Liberar_Lista_Centros();
    datos.Liberar_Lista_Geografica();
    // One more load after the release gives freed storage a chance to be used again, which would
    // make a record that depends on it more likely to change.
    Tablas_Con_Municipios_Faltantes().Cargar(datos);

    EXPECT_EQ(std::string_view(mesa.Nombre_Centro), nombre_mesa);
    EXPECT_EQ(std::string_view(centro.Nombre), nombre_centro);
    EXPECT_EQ(std::string_view(entrada.Nombre_Estado), nombre_estado);
    EXPECT_EQ(std::string_view(mesa.Clave), clave);
}

TEST(Carga, MesaKeysZeroFillCentreTextAndOrdinal)
{
    // With no geography rows the centres have no entries to count into; the mesas are listed all
    // the same.
    Tablas_Prueba tablas{.Geografica = {},
                         .Centros = {R"(7\1\1\1\A\)", R"(99057\99\1\1\B\)"},
                         .Mesas = {R"(007\1\2\)", R"(99057\)",
                                   // keys of 15 characters and more, the text kept as it stands
                                   R"(0000000000007\1\1\)", R"(00000000000000000007\3\4\)"}};
    for (int i = 0; i < 14; ++i) {
        // Fourteen pairs for centre 99057 take the ordinal from one digit to two.
        tablas.Mesas[1] += R"(1\1\)";
    }
    Unidad_99 datos;
    tablas.Cargar(datos);

    std::vector<std::string> claves;
    for (const TRegistro_Mesas& mesa : datos.Lista_Mesas()) {
        claves.emplace_back(mesa.Clave);
    }
    std::vector<std::string> esperadas = {"00000701"}; // the text is padded, not the number
    for (int i = 1; i <= 14; ++i) {
        // The ordinal has two digits: mesa 9 is 09905709 and mesa 10 is 09905710.
        esperadas.push_back((i < 10 ? "0990570" : "099057") + std::to_string(i));
    }
    // A centre text already longer than six characters gets no padding, just the ordinal: 13
    // characters make a key of 15, and 20 make one of 22.
    esperadas.push_back("000000000000701");
    esperadas.push_back("0000000000000000000701");
    EXPECT_EQ(claves, esperadas);
    // A sort moves the long key with its mesa.
    datos.Ordenar_Mesas(Clave_Orden::Votos_No, true);
    // The mesa with the longest key has 3 NO votes and every other one has 1, so the descending
    // sort must bring it to the front.
    EXPECT_EQ(datos.Lista_Mesas().front().Clave, "0000000000000000000701");
}

// A tally row takes the centre the binary search finds, also where the centre numbers repeat
// (the search stops at the middle one); long fields of digits read as their value.
TEST(Carga, TallyRowsFindTheirCentreAsTheSearchDoes)
{
    // Of the four centres, at positions 0 to 3, the first middle is (0 + 3) / 2 = 1, which is B.
    const Tablas_Prueba tablas{
        .Geografica = {},
        .Centros = {R"(3\1\1\1\A\)", R"(3\1\1\1\B\)", R"(3\1\1\1\C\)", R"(4\1\1\1\D\)"},
        .Mesas = {R"(3\1\1\)", R"(4\0000000012\000000000007\)", R"(3\2\2\)"}};
    Unidad_99 datos;
    tablas.Cargar(datos);
    // Mesas keep the order of the rows, and the ordinal starts again at 01 in each row. Two rows
    // for centre 3 therefore give the key 00000301 twice, so a key is unique only if each centre
    // has one row.
    EXPECT_EQ(Aplanar(datos.Lista_Mesas()),
              (std::vector<std::string>{"00000301|B|1|1|1|1|1|2", "00000401|D|1|1|1|12|7|19",
                                        "00000301|B|1|1|1|2|2|4"}));
}

TEST(Carga, ReportsProgressEveryThousandTallyRowsThenClearsAndHides)
{
    // 999 rows stop just short of the first report; 2000 rows end exactly on one, so the last
    // report and the closing message follow each other.
    for (const int filas : {999, 2000}) {
        Tablas_Prueba tablas;
        for (int n = 1; n <= filas; ++n) {
            // A tally row with an unknown centre would stop the load, so each number gets its
            // centre first.
            tablas.Centros.push_back(std::to_string(n) + R"(\1\1\1\C\)");
            tablas.Mesas.push_back(std::to_string(n) + R"(\1\2\)");
        }
        Unidad_99 datos;
        Progreso_Grabado progreso;
        tablas.Cargar(datos, progreso);

        std::vector<std::string> esperadas = {"Mostrar_Espera(Cargando Tablas. Favor esperar...)"};
        if (filas == 2000) {
            esperadas.push_back("Mostrar_Estado(2, Leyendo Mesa 1000 de 2000)");
            esperadas.push_back("Mostrar_Estado(2, Leyendo Mesa 2000 de 2000)");
        }
        esperadas.push_back(
            "Mostrar_Estado(0, Terminado le lectura de mesas: " + std::to_string(filas) + ")");
        esperadas.push_back("Limpiar_Barra_Estado()");
        esperadas.push_back("Ocultar_Espera()");
        // The whole sequence is compared, so an extra, missing or misplaced call fails as well.
        EXPECT_EQ(progreso.llamadas, esperadas) << filas << " rows";
    }
}

TEST(Carga, ReleasingAListClearsItsFlagOnlyOnce)
{
    Unidad_99 datos;
    EXPECT_FALSE(datos.Geografica_Cargada() || datos.Centros_Cargados() || datos.Mesas_Cargadas());
    Tablas_Con_Municipios_Faltantes().Cargar(datos);
    EXPECT_TRUE(datos.Geografica_Cargada() && datos.Centros_Cargados() && datos.Mesas_Cargadas());

    // The second call meets a list already released and must change nothing, neither here nor in
    // the flags of the other two lists.
    datos.Liberar_Lista_Mesas();
    datos.Liberar_Lista_Mesas();
    EXPECT_FALSE(datos.Mesas_Cargadas());
    EXPECT_TRUE(datos.Lista_Mesas().empty());
    EXPECT_TRUE(datos.Geografica_Cargada() && datos.Centros_Cargados());
}

} // namespace
