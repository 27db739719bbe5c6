// SPDX-License-Identifier: GPL-3.0-or-later
#include "Redondeo.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::size_t Digitos_Significativos = 18;

// Keeps the first n digits, rounding half away from zero on the next one;
// true when the carry ran out of digits (a leading "1" was added).
bool Redondear(std::string& digitos, std::size_t n)
{
    if (digitos.size() <= n) {
        return false;
    }
    const bool subir = digitos[n] >= '5';
    digitos.resize(n);
    if (!subir) {
        return false;
    }
    for (std::size_t i = n; i-- > 0;) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return false;
        }
        digitos[i] = '0';
    }
    digitos.insert(digitos.begin(), '1');
    return true;
}

} // namespace

std::string Digitos_Redondeados(double magnitud, int decimales)
{
    // Away from a tie the scaled value rounds the same as its 18 significant digits would:
    // the product's error and the digits' are below 10^-7 while the value is below 10^9, and
    // the fraction is farther than 10^-6 from one half.
    constexpr double Potencias[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (magnitud > 0.0 && decimales >= 0 && decimales <= 6) {
        const double escalado = magnitud * Potencias[decimales];
        if (escalado < 1e9) {
            const double entero = std::floor(escalado);
            const double fraccion = escalado - entero;
            if (std::fabs(fraccion - 0.5) > 1e-6) {
                char buffer[16];
                const auto valor = static_cast<long long>(entero) + (fraccion > 0.5 ? 1 : 0);
                return std::string(buffer,
                                   std::to_chars(buffer, buffer + sizeof buffer, valor).ptr);
            }
        }
    }
    return Digitos_Redondeados_Texto(magnitud, decimales);
}

std::string Digitos_Redondeados_Texto(double magnitud, int decimales)
{
    if (magnitud == 0.0) {
        return "0";
    }
    std::string digitos;
    int exponente = 0; // power of ten of the first digit
    char buffer[64];
    if (magnitud < 1e15 && magnitud == std::floor(magnitud)) {
        // Whole numbers below 10^15 are exact: no need for the float formatter.
        const auto fin =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(magnitud)).ptr;
        digitos.assign(buffer, fin);
        exponente = static_cast<int>(digitos.size()) - 1;
    } else {
        // 18 significant digits, correctly rounded. The formatter breaks an
        // exact tie to even, which can only change the outcome when the shown
        // digits reach the 17th; then 40 digits let the tie go away from zero.
        auto fin = std::to_chars(buffer, buffer + sizeof buffer, magnitud,
                                 std::chars_format::scientific, 17)
                       .ptr;
        const auto leer = [&] {
            digitos.clear();
            const char* p = buffer;
            for (; p < fin && *p != 'e'; ++p) {
                if (*p != '.') {
                    digitos.push_back(*p);
                }
            }
            std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), fin, exponente);
        };
        leer();
        if (exponente + 1 + decimales >= static_cast<int>(Digitos_Significativos) - 1) {
            fin = std::to_chars(buffer, buffer + sizeof buffer, magnitud,
                                std::chars_format::scientific, 40)
                      .ptr;
            leer();
            if (Redondear(digitos, Digitos_Significativos)) {
                ++exponente;
                digitos.pop_back();
            }
        }
    }

    const int guardados = exponente + 1 + decimales; // digits at or above 10^-decimales
    if (guardados < 0) {
        return "0";
    }
    if (guardados == 0) {
        return digitos[0] >= '5' ? "1" : "0";
    }
    if (guardados >= static_cast<int>(digitos.size())) {
        digitos.append(static_cast<std::size_t>(guardados) - digitos.size(), '0');
        return digitos;
    }
    Redondear(digitos, static_cast<std::size_t>(guardados));
    return digitos;
}
