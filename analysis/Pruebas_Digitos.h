// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Casillas.h"
#include "Distribuciones.h"

#include <array>
#include <cstdint>
#include <span>

// Which of a centre's counts a digit test reads; Ambos takes NO and SI as two figures.
enum class Conteo_Digitos : uint8_t
{
    No,
    Si,
    Ambos,
};

enum class Digito_Prueba : uint8_t
{
    Ultimo,  // against the uniform law
    Segundo, // against Benford's second-digit law
};

// Counts under 10 have no second digit, and their last digit is too tied to their size.
inline constexpr int32_t Minimo_Cifra_Digitos = 10;

// Observed against expected counts of the ten digits, with Pearson's chi-square.
struct Prueba_Digitos
{
    std::array<int64_t, 10> Observados{};
    std::array<double, 10> Esperados{}; // counts, summing to Cifras_Usadas
    double Chi_Cuadrado = 0.0;
    int Grados_Libertad = 9;
    double Valor_P = 0.0;      // NaN when no figure was used
    int64_t Cifras_Usadas = 0; // counts read
    int32_t Centros_Usados = 0;
    Casillas Centros; // by digit; a centre whose NO and SI share a digit is listed once
};

// Benford's law of the second significant digit: P(d) = sum over k of log10(1 + 1/(10k + d)).
std::array<double, 10> Ley_Segundo_Digito();

// The upper tail of the chi-square distribution: the p-value of a statistic.
double Valor_P_Chi_Cuadrado(double estadistico, int grados_libertad);
// Pearson's statistic of observed counts against expected ones (expected zero cells skipped).
double Chi_Cuadrado(std::span<const int64_t> observados, std::span<const double> esperados);

// The digit (0-9) a test reads of a count; -1 when the count is under Minimo_Cifra_Digitos.
int Digito_De(int32_t cifra, Digito_Prueba digito);

Prueba_Digitos Probar_Digitos(std::span<const Centro_Distribucion> centros, Digito_Prueba digito,
                              Conteo_Digitos conteo, Opciones_Distribucion opciones = {});
