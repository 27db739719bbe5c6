// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdint>
#include <random>

// Random source of the sponge scatter: a seedable Mersenne twister whose
// draws in 0..n-1 are a plain multiply-shift, so a seed gives the same
// scatter on every platform.
class Fuente_Aleatoria final
{
public:
    explicit Fuente_Aleatoria(std::uint32_t semilla = 5489u) : motor_(semilla) {}
    void Sembrar(std::uint32_t semilla) { motor_.seed(semilla); }
    int Siguiente(int n); // uniform in 0 .. n-1; 0 when n <= 0

private:
    std::mt19937 motor_;
};

// Scatters the picture in place, row by row from the top and left to right:
// each pixel (x, y) takes the colour the working picture has at
// (x + c - r1, y + c - r2), both clamped to the picture, with c random in
// 0..amount-1 and r1, r2 random in 0..2c-1 (0 when c is 0), drawn in that
// order. The image must be Format_RGB32 or Format_ARGB32; amount <= 0 does nothing.
void Aplicar_Esponja(QImage& imagen, int cantidad, Fuente_Aleatoria& azar);
