// SPDX-License-Identifier: GPL-3.0-or-later
#include "Escala_Colores.h"

#include <algorithm>
#include <cmath>

namespace {

// ColorBrewer (Cynthia Brewer, Pennsylvania State University) PuOr and YlGnBu.
constexpr Color_RGB PuOr_11[] = {{0x7f, 0x3b, 0x08}, {0xb3, 0x58, 0x06}, {0xe0, 0x82, 0x14},
                                 {0xfd, 0xb8, 0x63}, {0xfe, 0xe0, 0xb6}, {0xf7, 0xf7, 0xf7},
                                 {0xd8, 0xda, 0xeb}, {0xb2, 0xab, 0xd2}, {0x80, 0x73, 0xac},
                                 {0x54, 0x27, 0x88}, {0x2d, 0x00, 0x4b}};
constexpr Color_RGB YlGnBu_9[] = {{0xff, 0xff, 0xd9}, {0xed, 0xf8, 0xb1}, {0xc7, 0xe9, 0xb4},
                                  {0x7f, 0xcd, 0xbb}, {0x41, 0xb6, 0xc4}, {0x1d, 0x91, 0xc0},
                                  {0x22, 0x5e, 0xa8}, {0x25, 0x34, 0x94}, {0x08, 0x1d, 0x58}};

// The difference is taken in int, so it can be negative. With t in 0..1 the result stays between a
// and b: 247 to 216 at t = 0.5 is 231.5, rounded to 232.
uint8_t Mezclar(uint8_t a, uint8_t b, double t)
{
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

} // namespace

// The colours come as a bare pointer, so cuantos must match the length of the table, and it must
// be at least 2 for the division.
Escala_Colores::Escala_Colores(const Color_RGB* colores, int cuantos, double minimo, double maximo)
{
    for (int i = 0; i < cuantos; ++i) {
        // Eleven colours from 25 to 75 stand 5 apart, and the sixth falls on the centre, 50.
        paradas_.push_back({minimo + (maximo - minimo) * i / (cuantos - 1), colores[i]});
    }
}

Escala_Colores Escala_Colores::Divergente(double centro, double semiancho)
{
    return {PuOr_11, 11, centro - semiancho, centro + semiancho};
}

Escala_Colores Escala_Colores::Secuencial(double minimo, double maximo)
{
    return {YlGnBu_9, 9, minimo, maximo};
}

Color_RGB Escala_Colores::Color(double valor) const
{
    if (!(valor > paradas_.front().valor)) { // NaN takes the lower end too
        return paradas_.front().color;
    }
    if (valor >= paradas_.back().valor) {
        return paradas_.back().color;
    }
    // The two tests above leave valor strictly inside the range, so upper_bound finds a stop that
    // is neither the first nor the end, and both neighbours exist. The next stop lies above valor
    // and the previous one does not, so the division below is never by zero.
    const auto siguiente =
        std::upper_bound(paradas_.begin(), paradas_.end(), valor,
                         [](double v, const Parada_Escala& p) { return v < p.valor; });
    const Parada_Escala& a = *(siguiente - 1);
    const Parada_Escala& b = *siguiente;
    // A value of 52 between stops at 50 and 55 gives t = 0.4.
    const double t = (valor - a.valor) / (b.valor - a.valor);
    return {Mezclar(a.color.r, b.color.r, t), Mezclar(a.color.g, b.color.g, t),
            Mezclar(a.color.b, b.color.b, t)};
}

std::vector<double> Escala_Colores::Marcas(int cuantas) const
{
    const double minimo = Minimo();
    const double maximo = Maximo();
    std::vector<double> marcas;
    // From 25 to 75 with at most 7 marks, steps of 1, 2 and 5 give 51, 25 and 11 marks; step 10
    // gives 30 to 70, five marks, and is taken. If even 50 gives too many, its marks are returned.
    for (const double paso : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
        marcas.clear();
        // The small margin keeps a mark on the maximum when rounding leaves m a hair above it.
        for (double m = std::ceil(minimo / paso) * paso; m <= maximo + 1e-9; m += paso) {
            marcas.push_back(m);
        }
        if (static_cast<int>(marcas.size()) <= cuantas) {
            break;
        }
    }
    return marcas;
}

// Values 47 and 62 around 50 lie at most 12 away, which rounds up to 15 in steps of 5. An empty
// list gives minimo.
double Semiancho_Para(const std::vector<double>& valores, double centro, double paso, double minimo)
{
    double mayor = 0.0;
    for (const double v : valores) {
        mayor = std::max(mayor, std::abs(v - centro));
    }
    return std::max(minimo, std::ceil(mayor / paso) * paso);
}
