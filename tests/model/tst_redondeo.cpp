// SPDX-License-Identifier: GPL-3.0-or-later
#include "Redondeo.h"
#include "Unidad_99.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The short way gives the digits the decimal text gives, for every share of two vote counts,
// values on and beside the ties, whole numbers and values of any size.
TEST(Redondeo, ShortPathGivesTheDigitsOfTheText)
{
    std::vector<double> valores = {0.125,
                                   2.675,
                                   1.005,
                                   12.345,
                                   99.995,
                                   0.004,
                                   0.005,
                                   0.0049999,
                                   0.999,
                                   47.216890595009595,
                                   52.783109404990405,
                                   1e-9,
                                   7.0,
                                   123456.785,
                                   999999999.5,
                                   1e12,
                                   5e-324};
    for (int a = 0; a <= 400; ++a) {
        for (int b = 0; b <= 400; ++b) {
            valores.push_back(Porcentaje(a, b));
        }
    }
    std::mt19937_64 azar(26);
    std::uniform_real_distribution<double> exponente(-8.0, 12.0);
    for (int i = 0; i < 60000; ++i) {
        const double v = std::pow(10.0, exponente(azar));
        valores.push_back(v);
        valores.push_back(std::round(v * 1000.0) / 1000.0 + 0.0005); // near a tie
        valores.push_back(std::nextafter(std::round(v * 200.0) / 200.0, 0.0));
    }
    for (const double v : valores) {
        for (const int decimales : {0, 1, 2, 4, 6}) {
            ASSERT_EQ(Digitos_Redondeados(v, decimales), Digitos_Redondeados_Texto(v, decimales))
                << std::hexfloat << v << " with " << decimales << " decimals";
        }
    }
    EXPECT_EQ(Digitos_Redondeados(0.125, 2), "13"); // a tie goes away from zero
    EXPECT_EQ(Digitos_Redondeados(0.0, 2), "0");
}

} // namespace
