// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

struct Color_RGB
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Color_RGB&) const = default;
};

// A colour at a value of the scale.
struct Parada_Escala
{
    double valor = 0.0;
    Color_RGB color;
};

// Figure to colour: ColorBrewer schemes (colour-blind safe), spread evenly over a range of
// values and interpolated linearly between their colours; values outside the range take the
// colour of its nearer end.
class Escala_Colores final
{
public:
    // PuOr, 11 classes: orange below the centre, white at it, purple above.
    static Escala_Colores Divergente(double centro, double semiancho);
    // YlGnBu, 9 classes: light yellow at the minimum to dark blue at the maximum.
    static Escala_Colores Secuencial(double minimo, double maximo);

    Color_RGB Color(double valor) const;
    double Minimo() const { return paradas_.front().valor; }
    double Maximo() const { return paradas_.back().valor; }
    // The scheme's colours at their values, from the minimum up: the legend's stops.
    const std::vector<Parada_Escala>& Paradas() const { return paradas_; }
    // Round values for the legend's ticks: the multiples of the smallest of 1, 2, 5, 10, 20 or
    // 50 that gives at most `cuantas` of them in the range.
    std::vector<double> Marcas(int cuantas = 7) const;

private:
    Escala_Colores(const Color_RGB* colores, int cuantos, double minimo, double maximo);

    std::vector<Parada_Escala> paradas_;
};

// The half-width of a diverging range around centro that holds every value, rounded up to a
// multiple of paso and never below minimo.
double Semiancho_Para(const std::vector<double>& valores, double centro, double paso,
                      double minimo);
