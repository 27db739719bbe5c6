// SPDX-License-Identifier: GPL-3.0-or-later
#include "Escala_Colores.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Holds colour scales, built around a centre or between two ends, to fixed expectations. The first
// test reads colours at the stops, between them and beyond the ends, the second the legend's tick
// values, and the third the half width chosen for a set of values. Each walks a local table of
// cases.
TEST(Escala_Colores, Colours_At_Stops_Between_And_Outside)
{
    const Escala_Colores divergente = Escala_Colores::Divergente(50.0, 20.0);
    const Escala_Colores secuencial = Escala_Colores::Secuencial(40.0, 80.0);
    struct Caso
    {
        // A reference, so the rows share the two scales built above, which must outlive the table.
        const Escala_Colores& escala;
        double valor;
        Color_RGB color;
    };
    const Caso casos[] = {
        {divergente, 50.0, {0xf7, 0xf7, 0xf7}}, // the centre is the scheme's white
        {divergente, 30.0, {0x7f, 0x3b, 0x08}}, // the ends
        {divergente, 70.0, {0x2d, 0x00, 0x4b}},
        {divergente, 10.0, {0x7f, 0x3b, 0x08}}, // beyond them, their colour
        {divergente, 95.0, {0x2d, 0x00, 0x4b}},
        {divergente, 54.0, {0xd8, 0xda, 0xeb}}, // a stop every 4 points
        {divergente, 52.0, {0xe8, 0xe9, 0xf1}}, // halfway: (f7+d8)/2 rounded, and so on
        {secuencial, 40.0, {0xff, 0xff, 0xd9}},
        {secuencial, 80.0, {0x08, 0x1d, 0x58}},
        {secuencial, 60.0, {0x41, 0xb6, 0xc4}}, // the middle of 9 stops
        {secuencial, NAN, {0xff, 0xff, 0xd9}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.escala.Color(c.valor), c.color) << c.valor;
    }
    ASSERT_EQ(divergente.Paradas().size(), 11u);
    // Index 5 is the middle of 11 stops, so it has to carry the centre.
    EXPECT_DOUBLE_EQ(divergente.Paradas()[5].valor, 50.0);
    ASSERT_EQ(secuencial.Paradas().size(), 9u);
    // Nine stops split 40 to 80 into eight steps of 5, which puts the second at 45.
    EXPECT_DOUBLE_EQ(secuencial.Paradas()[1].valor, 45.0);
}

TEST(Escala_Colores, Legend_Ticks_Are_Round_And_Few)
{
    struct Caso
    {
        Escala_Colores escala;
        std::vector<double> marcas;
    };
    const Caso casos[] = {
        {Escala_Colores::Divergente(50.0, 15.0), {35, 40, 45, 50, 55, 60, 65}},
        {Escala_Colores::Divergente(50.0, 20.0), {30, 40, 50, 60, 70}},
        {Escala_Colores::Divergente(0.0, 5.0), {-4, -2, 0, 2, 4}},
        {Escala_Colores::Secuencial(55.0, 80.0), {55, 60, 65, 70, 75, 80}},
        {Escala_Colores::Secuencial(0.0, 100.0), {0, 20, 40, 60, 80, 100}},
    };
    for (const Caso& c : casos) {
        // Ticks are multiples of a round step, so the ends may lack one: -5 to 5 expects -4 to 4
        // by twos.
        EXPECT_EQ(c.escala.Marcas(), c.marcas) << c.escala.Minimo();
    }
}

TEST(Escala_Colores, Half_Width_Rounds_Out_In_Steps)
{
    struct Caso
    {
        std::vector<double> valores;
        double esperado;
    };
    const Caso casos[] = {
        {{50.0, 55.0}, 10.0}, // never below the minimum
        {{38.2, 61.0}, 15.0}, // the farther side decides
        {{50.0, 65.0}, 15.0}, // a value on a step is inside
        {{}, 10.0},
    };
    for (const Caso& c : casos) {
        // Centre 50, step 5, minimum 10: 38.2 lies 11.8 from the centre and 61 only 11, so 11.8
        // rounds up to 15.
        EXPECT_DOUBLE_EQ(Semiancho_Para(c.valores, 50.0, 5.0, 10.0), c.esperado);
    }
}

} // namespace
