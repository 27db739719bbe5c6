// SPDX-License-Identifier: GPL-3.0-or-later
#include "Procedencia.h"
#include "Tablas_Prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Centre 30 has two mesas, 31 one, 40 is reconstructed.
Tablas_Prueba Tablas_Tres_Centros()
{
    // Each field ends in a backslash. After the centre code, a mesa row carries two vote counts
    // per mesa, so centre 30's four numbers make two mesas and centre 31's two make one.
    return {
        .Geografica = {R"(3\EDO. APURE\0\\0\\)", R"(3\EDO. APURE\1\MP. ACHAGUAS\0\\)",
                       R"(3\EDO. APURE\1\MP. ACHAGUAS\1\PQ. ACHAGUAS\)"},
        .Centros = {R"(30\3\1\1\ESCUELA UNO\)", R"(31\3\1\1\CENTRO AMBULATORIO URBANO\)",
                    R"(40\3\1\1\LICEO\)"},
        .Mesas = {R"(30\646\599\197\220\)", R"(31\246\275\)", R"(40\10\20\)"},
    };
}

class Procedencia_Test : public ::testing::Test
{
protected:
    // The tables go in first because lista.Cargar takes datos, whose mesas supply the valid votes
    // of each record.
    void SetUp() override { Tablas_Tres_Centros().Cargar(datos); }

    void Cargar(const std::vector<std::string>& filas)
    {
        const std::vector<std::string_view> vistas = Vistas(filas);
        lista.Cargar(vistas, datos);
    }

    Unidad_99 datos;
    Lista_Procedencia lista;
};

TEST_F(Procedencia_Test, FindsPublishedCentresWithTheirValidVotes)
{
    // The rows hold no valid votes; these are summed from the mesas, 246 + 275 = 521 for centre
    // 31. The last field selects the form of voting: 1 gives Electronica, 2 Manual.
    Cargar({R"(30\2395\57\1\)", R"(31\809\12\2\)"});
    ASSERT_TRUE(lista.Cargada());
    const TRegistro_Procedencia* treinta = lista.Buscar(30);
    ASSERT_NE(treinta, nullptr);
    EXPECT_EQ(*treinta, (TRegistro_Procedencia{30, 2395, 57, Forma_Votacion::Electronica,
                                               646 + 599 + 197 + 220}));
    ASSERT_NE(lista.Buscar(31), nullptr);
    EXPECT_EQ(lista.Buscar(31)->Forma, Forma_Votacion::Manual);
    EXPECT_EQ(lista.Buscar(31)->Validos, 521);
    EXPECT_EQ(lista.Buscar(40), nullptr); // reconstructed
    EXPECT_EQ(lista.Buscar(11), nullptr); // no such centre

    // Centre 40 has no row in the list, so its 10 + 20 votes count in the total of 2213 but not in
    // the published 2183.
    const Cobertura_Publicada c = Calcular_Cobertura(datos, lista);
    EXPECT_EQ(c.Centros, 3);
    EXPECT_EQ(c.Centros_Publicados, 2);
    EXPECT_EQ(c.Votos, 1662 + 521 + 30);
    EXPECT_EQ(c.Votos_Publicados, 1662 + 521);
}

// The sums walk the mesas in load order; in any other order they come out the same.
TEST_F(Procedencia_Test, SumsTheSameWhateverTheMesaOrder)
{
    const std::vector<std::string> filas = {R"(30\2395\57\1\)", R"(31\809\12\2\)", R"(40\1\0\0\)"};
    Cargar(filas);
    // A copy, because the loop reloads the same list.
    const std::vector<TRegistro_Procedencia> en_orden(lista.Registros().begin(),
                                                      lista.Registros().end());
    // Sorting by either number of the pairs puts centre 31's mesa between the two of centre 30
    // (646, 246, 197 or 599, 275, 220), so a sum that needs a centre's mesas side by side would
    // fail.
    for (const bool descendente : {true, false}) {
        datos.Ordenar_Mesas(Clave_Orden::Votos_No, descendente);
        Cargar(filas);
        EXPECT_EQ(
            std::vector<TRegistro_Procedencia>(lista.Registros().begin(), lista.Registros().end()),
            en_orden)
            << descendente;
    }
    EXPECT_EQ(en_orden[2].Validos, 30);
}

TEST_F(Procedencia_Test, AMalformedRowLeavesTheListUnloaded)
{
    struct Caso
    {
        std::vector<std::string> filas;
        std::string mensaje;
    };
    // Rows and fields count from 1. In turn: centres out of ascending order, an unknown form, a
    // missing field, one field too many, and a field that is not a number.
    const std::vector<Caso> casos = {
        {{R"(31\809\12\2\)", R"(30\2395\57\1\)"}, "Tabla_Procedencia, fila 2, campo 1"},
        {{R"(30\2395\57\4\)"}, "Tabla_Procedencia, fila 1, campo 4"},
        {{R"(30\2395\57\)"}, "Tabla_Procedencia, fila 1, campo 4"},
        {{R"(30\2395\57\1\9\)"}, "Tabla_Procedencia, fila 1"},
        {{R"(30\2395\x\1\)"}, "Tabla_Procedencia, fila 1, campo 3"},
    };
    for (const Caso& caso : casos) {
        // A good load comes first, so that the checks after the failure prove the old records are
        // gone too.
        Cargar({R"(31\809\12\2\)"});
        try {
            Cargar(caso.filas);
            ADD_FAILURE() << caso.mensaje << ": loaded";
        } catch (const Error_Carga& e) {
            // Searching backwards from position 0 can match only at the start, so the rest of the
            // message is free to change.
            EXPECT_EQ(std::string(e.what()).rfind(caso.mensaje, 0), 0u) << e.what();
            EXPECT_EQ(e.Tabla(), Tabla_Carga::Procedencia);
        }
        EXPECT_FALSE(lista.Cargada()) << caso.mensaje;
        EXPECT_EQ(lista.Buscar(31), nullptr) << caso.mensaje;
    }
}

} // namespace
