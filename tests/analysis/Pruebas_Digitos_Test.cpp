// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pruebas_Digitos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Benford's second-digit probabilities as the literature tabulates them (five decimals).
constexpr std::array<double, 10> Tabla_Benford = {0.11968, 0.11389, 0.10882, 0.10433, 0.10031,
                                                  0.09668, 0.09337, 0.09035, 0.08757, 0.08500};

// NO and SI of five published centres and one reconstructed; 9 and 7 are under 10.
const std::vector<Centro_Distribucion> Fixture = {
    {.Votos_No = 10, .Votos_Si = 12, .Publicado = true},
    {.Votos_No = 20, .Votos_Si = 22, .Publicado = true},
    {.Votos_No = 31, .Votos_Si = 7, .Publicado = true},
    {.Votos_No = 45, .Votos_Si = 123, .Publicado = true},
    {.Votos_No = 9, .Votos_Si = 55, .Publicado = true},
    {.Votos_No = 77, .Votos_Si = 88, .Publicado = false},
};

// Copies the span into a vector, because std::span has no operator== and EXPECT_EQ needs one to
// compare it with the expected lists.
std::vector<int32_t> Lista(std::span<const int32_t> s)
{
    return {s.begin(), s.end()};
}

TEST(Pruebas_Digitos_Test, ChiSquareUpperTailMatchesTableValues)
{
    struct Caso
    {
        double x;
        int gl;
        double p;
        double tolerancia;
    };
    // critical values of the usual tables, and two closed forms for even degrees of freedom
    const double x10 = 12.0;
    // For an even number of degrees of freedom 2k the upper tail is exp(-x/2) times the sum of
    // (x/2)^j / j! for j below k. Here x/2 is 6 and k is 5, so the sum is 1 + 6 + 18 + 36 + 54 =
    // 115 and the tail is about 0.285.
    const double q10 = std::exp(-x10 / 2) * (1 + 6 + 36.0 / 2 + 216.0 / 6 + 1296.0 / 24);
    // The tolerance follows the source of each value: critical values rounded to three decimals
    // allow only 1e-4 or 1e-5, while the closed forms and the statistic 0, whose tail is the whole
    // distribution, are held to 1e-12.
    for (const Caso& c : std::vector<Caso>{{3.841, 1, 0.05, 1e-4},
                                           {6.635, 1, 0.01, 1e-4},
                                           {5.991, 2, 0.05, 1e-4},
                                           {8.343, 9, 0.50, 1e-4},
                                           {14.684, 9, 0.10, 1e-4},
                                           {16.919, 9, 0.05, 1e-4},
                                           {21.666, 9, 0.01, 1e-4},
                                           {27.877, 9, 0.001, 1e-5},
                                           {4.0, 2, std::exp(-2.0), 1e-12},
                                           {x10, 10, q10, 1e-12},
                                           {0.0, 9, 1.0, 1e-12}}) {
        EXPECT_NEAR(Valor_P_Chi_Cuadrado(c.x, c.gl), c.p, c.tolerancia) << c.x << " gl " << c.gl;
    }
    // Arguments outside the domain, a negative statistic or no degrees of freedom, must come back
    // as NaN and not as a number that could pass for a probability.
    EXPECT_TRUE(std::isnan(Valor_P_Chi_Cuadrado(-1.0, 9)));
    EXPECT_TRUE(std::isnan(Valor_P_Chi_Cuadrado(1.0, 0)));
}

TEST(Pruebas_Digitos_Test, SecondDigitLawIsBenfords)
{
    const std::array<double, 10> ley = Ley_Segundo_Digito();
    double suma = 0.0;
    for (std::size_t d = 0; d < 10; ++d) {
        // Half a unit of the fifth decimal, the most that rounding can have moved a tabulated
        // value.
        EXPECT_NEAR(ley[d], Tabla_Benford[d], 5e-6) << d;
        suma += ley[d];
    }
    // The sum is taken over the computed law and not the rounded table, so it can be held to a
    // much tighter bound.
    EXPECT_NEAR(suma, 1.0, 1e-12);
}

TEST(Pruebas_Digitos_Test, DigitsOfACount)
{
    struct Caso
    {
        int32_t cifra;
        // -1 stands for a count without a usable digit. Both tests leave out counts below 10, even
        // the last-digit one, for which 9 would have a digit.
        int ultimo, segundo;
    };
    // With two digits the last and the second are the same, as in 47. Longer counts tell them
    // apart: 123 gives 3 and 2, and 9081 gives 1 and 0, the second digit being counted from the
    // left.
    for (const Caso& c : std::vector<Caso>{
             {0, -1, -1}, {9, -1, -1}, {10, 0, 0}, {47, 7, 7}, {123, 3, 2}, {9081, 1, 0}}) {
        EXPECT_EQ(Digito_De(c.cifra, Digito_Prueba::Ultimo), c.ultimo) << c.cifra;
        EXPECT_EQ(Digito_De(c.cifra, Digito_Prueba::Segundo), c.segundo) << c.cifra;
    }
}

// Observed digits, the statistic worked by hand, the centres behind each digit.
TEST(Pruebas_Digitos_Test, TestsOnTheFixture)
{
    struct Caso
    {
        Digito_Prueba digito;
        Conteo_Digitos conteo;
        bool reconstruidos;
        std::array<int64_t, 10> observados;
        // Centres that give at least one figure. For NO alone that is 4: the fifth centre has only
        // 9 votes and the sixth is reconstructed.
        int32_t centros;
        // Positions in Fixture, listed under each digit they supplied. With both counts a centre
        // can stand under two digits: the first, with 10 and 12, is under 0 and 2 for the last
        // digit.
        std::vector<std::vector<int32_t>> por_digito;
    };
    const std::vector<Caso> casos = {
        {Digito_Prueba::Ultimo,
         Conteo_Digitos::No,
         false,
         {2, 1, 0, 0, 0, 1, 0, 0, 0, 0},
         4,
         {{0, 1}, {2}, {}, {}, {}, {3}, {}, {}, {}, {}}},
        {Digito_Prueba::Ultimo,
         Conteo_Digitos::Ambos,
         false,
         {2, 1, 2, 1, 0, 2, 0, 0, 0, 0},
         5,
         {{0, 1}, {2}, {0, 1}, {3}, {}, {3, 4}, {}, {}, {}, {}}},
        {Digito_Prueba::Ultimo,
         Conteo_Digitos::Si,
         true,
         {0, 0, 2, 1, 0, 1, 0, 0, 1, 0},
         5,
         {{}, {}, {0, 1}, {3}, {}, {4}, {}, {}, {5}, {}}},
        {Digito_Prueba::Segundo,
         Conteo_Digitos::Ambos,
         false,
         {2, 1, 3, 0, 0, 2, 0, 0, 0, 0},
         5,
         {{0, 1}, {2}, {0, 1, 3}, {}, {}, {3, 4}, {}, {}, {}, {}}},
    };
    for (const Caso& c : casos) {
        const Prueba_Digitos p =
            Probar_Digitos(Fixture, c.digito, c.conteo, {.Incluir_Reconstruidos = c.reconstruidos});
        // The number of figures is the sum of the expected digits, so Cifras_Usadas is checked
        // against the same hand count. For both counts it is 8 and not 10, since 7 and 9 drop out.
        int64_t n = 0;
        for (const int64_t o : c.observados) {
            n += o;
        }
        EXPECT_EQ(p.Observados, c.observados);
        EXPECT_EQ(p.Cifras_Usadas, n);
        EXPECT_EQ(p.Centros_Usados, c.centros);
        // Ten digit classes less one, because the expected counts are made to add up to the number
        // of figures.
        EXPECT_EQ(p.Grados_Libertad, 9);
        double chi = 0.0;
        for (std::size_t d = 0; d < 10; ++d) {
            // Last digits are expected to be uniform, second digits to follow Benford. The table
            // is good to 5e-6, which times 8 figures is 4e-5 and stays within the 1e-4 allowed
            // below.
            const double ley = c.digito == Digito_Prueba::Ultimo ? 0.1 : Tabla_Benford[d];
            const double e = ley * static_cast<double>(n);
            EXPECT_NEAR(p.Esperados[d], e, 1e-4) << d;
            chi += (static_cast<double>(c.observados[d]) - e) *
                   (static_cast<double>(c.observados[d]) - e) / e;
            EXPECT_EQ(Lista(p.Centros.De(static_cast<int>(d))), c.por_digito[d]) << d;
        }
        // The bound is relative, as the statistic worked out here carries the rounding of the
        // tabulated law.
        EXPECT_NEAR(p.Chi_Cuadrado, chi, 1e-3 * chi);
        EXPECT_NEAR(p.Valor_P, Valor_P_Chi_Cuadrado(p.Chi_Cuadrado, 9), 1e-15);
    }
    // by hand: NO last digits 0, 0, 1, 5 against 0.4 each: (2.56 + 0.36 + 0.36 + 7 x 0.16) / 0.4
    EXPECT_NEAR(Probar_Digitos(Fixture, Digito_Prueba::Ultimo, Conteo_Digitos::No).Chi_Cuadrado,
                11.0, 1e-12);
    // Eight figures put 0.8 on each digit. The observed 2, 1, 2, 1, 0, 2 and four more zeros give
    // (3 x 1.44 + 2 x 0.04 + 5 x 0.64) / 0.8 = 7.6 / 0.8 = 9.5. The options are left at their
    // default, which leaves out the reconstructed centre.
    EXPECT_NEAR(Probar_Digitos(Fixture, Digito_Prueba::Ultimo, Conteo_Digitos::Ambos).Chi_Cuadrado,
                9.5, 1e-12);
}

TEST(Pruebas_Digitos_Test, NoFigureLeavesThePValueUndefined)
{
    // The two centres drop out for different reasons: the first has both counts under 10, the
    // second has usable counts but is not published, and the default options leave it out.
    const std::vector<Centro_Distribucion> pequenos = {
        {.Votos_No = 3, .Votos_Si = 9, .Publicado = true},
        {.Votos_No = 50, .Votos_Si = 60, .Publicado = false}};
    const Prueba_Digitos p = Probar_Digitos(pequenos, Digito_Prueba::Ultimo, Conteo_Digitos::Ambos);
    EXPECT_EQ(p.Cifras_Usadas, 0);
    EXPECT_EQ(p.Centros_Usados, 0);
    // With no figures each expected count is 0 and the statistic has nothing to divide by, so the
    // P value has to be NaN.
    EXPECT_TRUE(std::isnan(p.Valor_P));
}

} // namespace
