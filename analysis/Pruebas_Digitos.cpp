// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pruebas_Digitos.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

// Adds up the nine possible first digits k for each second digit d. The ten results sum to 1, as
// the terms cover log10((n + 1) / n) for n from 10 to 99, which telescopes to log10(100 / 10).
// Digit 0 gets about 0.120 and digit 9 about 0.085.
std::array<double, 10> Ley_Segundo_Digito()
{
    std::array<double, 10> p{};
    for (int d = 0; d < 10; ++d) {
        for (int k = 1; k <= 9; ++k) {
            p[static_cast<std::size_t>(d)] += std::log10(1.0 + 1.0 / (10.0 * k + d));
        }
    }
    return p;
}

double Valor_P_Chi_Cuadrado(double estadistico, int grados_libertad)
{
    // Written as a negated comparison so that a NaN statistic is caught along with a negative one.
    if (grados_libertad <= 0 || !(estadistico >= 0.0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const boost::math::chi_squared_distribution<double> ley(grados_libertad);
    // The complement computes the upper tail directly; 1 - cdf would lose the precision of very
    // small p-values.
    return boost::math::cdf(boost::math::complement(ley, estadistico));
}

double Chi_Cuadrado(std::span<const int64_t> observados, std::span<const double> esperados)
{
    double suma = 0.0;
    for (std::size_t i = 0; i < observados.size() && i < esperados.size(); ++i) {
        if (esperados[i] > 0.0) {
            const double d = static_cast<double>(observados[i]) - esperados[i];
            // An observed 12 against an expected 10 adds 4 / 10 = 0.4.
            suma += d * d / esperados[i];
        }
    }
    return suma;
}

int Digito_De(int32_t cifra, Digito_Prueba digito)
{
    if (cifra < Minimo_Cifra_Digitos) {
        return -1;
    }
    if (digito == Digito_Prueba::Ultimo) {
        return cifra % 10;
    }
    // Cuts the count down to its two leading digits: 4827 becomes 482, then 48, and the digit is
    // 8. The minimum of 10 above guarantees that there is a second one.
    while (cifra >= 100) {
        cifra /= 10;
    }
    return cifra % 10;
}

Prueba_Digitos Probar_Digitos(std::span<const Centro_Distribucion> centros, Digito_Prueba digito,
                              Conteo_Digitos conteo, Opciones_Distribucion opciones)
{
    Prueba_Digitos p;
    const bool leer_no = conteo != Conteo_Digitos::Si;
    const bool leer_si = conteo != Conteo_Digitos::No;
    std::vector<std::pair<int32_t, int32_t>> pares;
    pares.reserve(centros.size() * (leer_no && leer_si ? 2 : 1));
    for (std::size_t i = 0; i < centros.size(); ++i) {
        const Centro_Distribucion& c = centros[i];
        if (!Centro_Entra(c, opciones)) {
            continue;
        }
        // -1 stands both for a count the test does not read and for one that is too small; either
        // way it is left out below.
        const int d_no = leer_no ? Digito_De(c.Votos_No, digito) : -1;
        const int d_si = leer_si ? Digito_De(c.Votos_Si, digito) : -1;
        const auto centro = static_cast<int32_t>(i);
        for (const int d : {d_no, d_si}) {
            if (d >= 0) {
                ++p.Observados[static_cast<std::size_t>(d)];
                ++p.Cifras_Usadas;
            }
        }
        if (d_no >= 0) {
            pares.emplace_back(d_no, centro);
        }
        // With last digits, NO 134 and SI 254 add two to Observados[4] and to Cifras_Usadas, but
        // give one pair and one used centre.
        if (d_si >= 0 && d_si != d_no) {
            pares.emplace_back(d_si, centro);
        }
        if (d_no >= 0 || d_si >= 0) {
            ++p.Centros_Usados;
        }
    }
    p.Centros = Casillas(10, pares);

    std::array<double, 10> ley{};
    if (digito == Digito_Prueba::Ultimo) {
        ley.fill(0.1);
    } else {
        ley = Ley_Segundo_Digito();
    }
    for (std::size_t d = 0; d < 10; ++d) {
        p.Esperados[d] = ley[d] * static_cast<double>(p.Cifras_Usadas);
    }
    // Without figures every expected cell is 0 and the statistic would be 0, giving a p-value of 1
    // that looks like a perfect fit; NaN marks that nothing was tested.
    if (p.Cifras_Usadas == 0) {
        p.Valor_P = std::numeric_limits<double>::quiet_NaN();
        return p;
    }
    p.Chi_Cuadrado = Chi_Cuadrado(p.Observados, p.Esperados);
    p.Valor_P = Valor_P_Chi_Cuadrado(p.Chi_Cuadrado, p.Grados_Libertad);
    return p;
}
