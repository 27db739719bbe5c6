// SPDX-License-Identifier: GPL-3.0-or-later
#include "Distribuciones.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Hand-checked: turnout (NO + SI + null) / registered, % NO over NO + SI.
const std::vector<Centro_Distribucion> Fixture = {
    {.Votos_No = 30, .Votos_Si = 70, .Registrados = 200, .Nulos = 0, .Publicado = true}, // 50, 30
    {.Votos_No = 45, .Votos_Si = 55, .Registrados = 100, .Nulos = 0, .Publicado = true}, // 100, 45
    {.Votos_No = 60, .Votos_Si = 40, .Registrados = 90, .Nulos = 5, .Publicado = true},  // >100, 60
    {.Votos_No = 50, .Votos_Si = 50, .Registrados = 0, .Nulos = 0, .Publicado = true},   // ?, 50
    {.Votos_No = 0, .Votos_Si = 0, .Registrados = 10, .Nulos = 0, .Publicado = true},    // 0, none
    {.Votos_No = 30, .Votos_Si = 70, .Registrados = 0, .Nulos = 0, .Publicado = false},  // ?, 30
    {.Votos_No = 301,
     .Votos_Si = 699,
     .Registrados = 2000,
     .Nulos = 0,
     .Publicado = true},                                                             // 50, 30.1
    {.Votos_No = 1, .Votos_Si = 2, .Registrados = 3, .Nulos = 0, .Publicado = true}, // 100, 33.3
};

// std::span has no operator==, so the values are copied into a vector that EXPECT_EQ can compare
// and print.
std::vector<int32_t> Lista(std::span<const int32_t> s)
{
    return {s.begin(), s.end()};
}

// Bins are whole percentages rounded down, with two special cases: exactly 100 % shares bin 99,
// and a total of zero has no bin and gives -1.
TEST(Distribuciones_Test, PercentageBinsAreExactAtTheirEdges)
{
    struct Caso
    {
        int64_t parte, total;
        int casilla;
    };
    // The cases sit next to the edges: 99/10000 is 0.99 % and stays in bin 0, while 1/100 is the
    // first value of bin 1. 995/1000 is 99.5 %, which rounding to nearest would push out of bin
    // 99.
    for (const Caso& c : std::vector<Caso>{{0, 1, 0},
                                           {1, 100, 1},
                                           {99, 10000, 0},
                                           {1, 3, 33},
                                           {2, 3, 66},
                                           {995, 1000, 99},
                                           {999, 1000, 99},
                                           {1000, 1000, 99},
                                           {0, 0, -1},
                                           {5, 0, -1}}) {
        EXPECT_EQ(Casilla_Porcentaje(c.parte, c.total), c.casilla) << c.parte << "/" << c.total;
    }
    struct Caso_Participacion
    {
        int32_t no, si, nulos, registrados;
        int casilla;
    };
    // 19 of 40 is 47.5 %, so bin 47; 40 of 40 is full turnout, bin 99. With one more null vote, 41
    // of 40 passes 100 % and goes to the extra bin 100.
    for (const Caso_Participacion& c : std::vector<Caso_Participacion>{{10, 10, 0, 40, 50},
                                                                       {10, 9, 0, 40, 47},
                                                                       {30, 9, 1, 40, 99},
                                                                       {30, 9, 2, 40, 100},
                                                                       {0, 0, 0, 40, 0},
                                                                       {5, 5, 0, 0, -1}}) {
        const Centro_Distribucion centro{.Votos_No = c.no,
                                         .Votos_Si = c.si,
                                         .Registrados = c.registrados,
                                         .Nulos = c.nulos,
                                         .Publicado = true};
        EXPECT_EQ(Casilla_Participacion(centro), c.casilla)
            << c.no << "+" << c.si << "+" << c.nulos;
    }
}

TEST(Distribuciones_Test, FingerprintWeighsPublishedCentresByValidVotes)
{
    // Centres 0, 1, 2, 6 and 7 enter, with 100 + 100 + 100 + 1000 + 3 = 1303 valid votes. Centre 3
    // has no registered voters and centre 4 no valid votes, so each is counted as left out; centre
    // 5 is not published and is counted in neither.
    const Huella h = Calcular_Huella(Fixture);
    EXPECT_EQ(h.Centros_Usados, 5);
    EXPECT_EQ(h.Votos_Usados, 1303);
    EXPECT_EQ(h.Sin_Participacion, 1);
    EXPECT_EQ(h.Sin_Votos, 1);

    struct Casilla_Esperada
    {
        int x, y;
        int64_t votos;
        std::vector<int32_t> centros;
    };
    // Turnout bin, NO bin, votes and centre indices. Centres 0 and 6 fall together because 30 %
    // and 30.1 % share a bin, giving 100 + 1000 votes. Centre 2 has 105 ballots for 90 registered,
    // hence bin 100.
    const std::vector<Casilla_Esperada> llenas = {
        {50, 30, 1100, {0, 6}}, {99, 45, 100, {1}}, {100, 60, 100, {2}}, {99, 33, 3, {7}}};
    // Adding up the whole grid catches votes put in a wrong bin, which the four checks below would
    // not see.
    int64_t suma = 0;
    for (const int64_t v : h.Votos) {
        suma += v;
    }
    EXPECT_EQ(suma, 1303) << "no votes outside the four bins";
    for (const Casilla_Esperada& c : llenas) {
        // The same index serves the votes and the list of centres, so both must describe the same
        // bin.
        const int k = Huella::Casilla(c.x, c.y);
        EXPECT_EQ(h.Votos[static_cast<std::size_t>(k)], c.votos) << c.x << "," << c.y;
        EXPECT_EQ(Lista(h.Centros.De(k)), c.centros) << c.x << "," << c.y;
    }

    // the reconstructed centre has no registered voters: asked for, it still cannot be placed
    const Huella con = Calcular_Huella(Fixture, {.Incluir_Reconstruidos = true});
    EXPECT_EQ(con.Centros_Usados, 5);
    EXPECT_EQ(con.Sin_Participacion, 2);
}

// The histogram needs only the NO share, so centre 3 enters here although it has no turnout.
// Centre 4 stays out for lack of valid votes and must not land in bin 0, which the empty case for
// bin 0 checks.
TEST(Distribuciones_Test, ShareHistogramCountsAndWeighs)
{
    struct Caso
    {
        bool reconstruidos;
        int casilla;
        int32_t cuenta;
        int64_t votos;
        std::vector<int32_t> centros;
    };
    // Bin 30 holds centres 0 and 6 with 1100 votes; the reconstructed centre 5 adds 100 and takes
    // its place in index order.
    for (const Caso& c : std::vector<Caso>{{false, 30, 2, 1100, {0, 6}},
                                           {false, 33, 1, 3, {7}},
                                           {false, 45, 1, 100, {1}},
                                           {false, 50, 1, 100, {3}},
                                           {false, 60, 1, 100, {2}},
                                           {true, 30, 3, 1200, {0, 5, 6}},
                                           {true, 0, 0, 0, {}},
                                           {true, 99, 0, 0, {}}}) {
        const Histograma_Porcentaje h =
            Calcular_Histograma_Porcentaje(Fixture, {.Incluir_Reconstruidos = c.reconstruidos});
        const auto k = static_cast<std::size_t>(c.casilla);
        EXPECT_EQ(h.Cuentas[k], c.cuenta) << c.casilla << " " << c.reconstruidos;
        EXPECT_EQ(h.Votos[k], c.votos) << c.casilla << " " << c.reconstruidos;
        EXPECT_EQ(Lista(h.Centros.De(c.casilla)), c.centros) << c.casilla << " " << c.reconstruidos;
        EXPECT_EQ(h.Centros_Usados, c.reconstruidos ? 7 : 6);
        EXPECT_EQ(h.Votos_Usados, c.reconstruidos ? 1503 : 1403);
    }
}

TEST(Distribuciones_Test, AggregatePointOverTheCentresThatEnter)
{
    const Punto_Agregado p = Calcular_Punto(Fixture);
    // NO votes are 30 + 45 + 60 + 50 + 301 + 1 = 487, over 1403 valid votes.
    EXPECT_NEAR(p.Porcentaje_No, 100.0 * 487 / 1403, 1e-12);
    // Only centres with registered voters count for turnout: 100 + 100 + 105 + 0 + 1000 + 3 = 1308
    // ballots over 2403. Centre 4 adds its 10 registered with no ballots, while the 100 votes of
    // centre 3 are left out.
    EXPECT_NEAR(p.Participacion, 100.0 * 1308 / 2403, 1e-12);
    const Punto_Agregado con = Calcular_Punto(Fixture, {.Incluir_Reconstruidos = true});
    // Centre 5 adds 30 NO and 100 valid votes; having no registered voters, it leaves the turnout
    // as it was.
    EXPECT_NEAR(con.Porcentaje_No, 100.0 * 517 / 1503, 1e-12);
    EXPECT_NEAR(con.Participacion, 100.0 * 1308 / 2403, 1e-12);

    // With no centres both figures are negative, which keeps "no value" apart from a real 0 %.
    const Punto_Agregado vacio = Calcular_Punto({});
    EXPECT_LT(vacio.Porcentaje_No, 0.0);
    EXPECT_LT(vacio.Participacion, 0.0);
}

} // namespace
