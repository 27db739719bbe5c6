// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lectura_Rango.h"

#include <optional>

namespace {

// Checked after each digit, so entero is at most 4e12 before it is multiplied by ten again, and a
// percentage's later entero * 100 also stays far inside int64_t.
constexpr int64_t Limite_Entero = 4'000'000'000'000LL; // far past any sum, short of overflow

std::string_view Recortar(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) {
        t.remove_prefix(1);
    }
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) {
        t.remove_suffix(1);
    }
    return t;
}

struct Numero
{
    bool Vacio = false;
    bool Valido = false;
    int64_t Valor = 0; // hundredths for a percentage
};

// Eats the text from the front, one digit or separator at a time. A default Numero means
// rejection; an empty text is both Vacio and Valido, so a caller must look at Vacio before using
// Valor. No sign is accepted: "-5" fails on its first character.
Numero Leer(std::string_view texto, Clase_Rango clase, std::string_view decimal,
            std::string_view miles)
{
    texto = Recortar(texto);
    if (texto.empty()) {
        return {.Vacio = true, .Valido = true};
    }
    int64_t entero = 0;
    int64_t fraccion = 0; // the first two decimals
    int decimales = 0;
    bool digitos = false;
    bool en_fraccion = false;
    int redondeo = 0; // the first dropped decimal
    while (!texto.empty()) {
        const char c = texto.front();
        if (c >= '0' && c <= '9') {
            digitos = true;
            if (!en_fraccion) {
                entero = entero * 10 + (c - '0');
                if (entero > Limite_Entero) {
                    return {};
                }
            } else if (decimales < 2) {
                // "12,345" leaves entero 12, fraccion 34 and redondeo 5, which makes 1235; digits
                // after the third decimal have no effect.
                fraccion = fraccion * 10 + (c - '0');
                ++decimales;
            } else if (decimales++ == 2) {
                redondeo = c - '0';
            }
            texto.remove_prefix(1);
        } else if (!en_fraccion && clase == Clase_Rango::Porcentaje &&
                   ((!decimal.empty() && texto.starts_with(decimal)) || c == '.' || c == ',')) {
            // No percentage needs a thousands separator: either mark is a decimal one.
            en_fraccion = true;
            // The locale's separator is tried first and removed whole, as it may take several
            // bytes in UTF-8. A second mark is rejected because en_fraccion is already set.
            texto.remove_prefix(!decimal.empty() && texto.starts_with(decimal) ? decimal.size()
                                                                               : 1);
        } else if (clase == Clase_Rango::Entero && digitos && !miles.empty() &&
                   texto.starts_with(miles)) {
            texto.remove_prefix(miles.size());
        } else {
            return {};
        }
    }
    // Reached with a lone separator such as ","; ",5" has a digit and reads as 50 hundredths.
    if (!digitos) {
        return {};
    }
    if (clase == Clase_Rango::Entero) {
        return {.Valido = true, .Valor = entero};
    }
    // "7,5" has one decimal, so fraccion 5 becomes 50 and the result is 750.
    for (; decimales < 2; ++decimales) {
        fraccion *= 10;
    }
    // The rounding may carry into the whole part: "99,999" gives 9900 + 99 + 1 = 10000.
    return {.Valido = true, .Valor = entero * 100 + fraccion + (redondeo >= 5 ? 1 : 0)};
}

} // namespace

Lectura_Rango Leer_Rango(std::string_view desde, std::string_view hasta, Clase_Rango clase,
                         std::string_view decimal, std::string_view miles)
{
    const Numero a = Leer(desde, clase, decimal, miles);
    const Numero b = Leer(hasta, clase, decimal, miles);
    Lectura_Rango lectura;
    if (!a.Valido || !b.Valido) {
        lectura.Error = clase == Clase_Rango::Entero ? "no es un número entero" : "no es un número";
        return lectura;
    }
    // The limit applies to the rounded value: "100,004" becomes 10000 and passes, "100,005"
    // becomes 10001 and fails.
    if (clase == Clase_Rango::Porcentaje &&
        ((!a.Vacio && a.Valor > 10000) || (!b.Vacio && b.Valor > 10000))) {
        lectura.Error = "fuera de 0 a 100 %";
        return lectura;
    }
    if (!a.Vacio && !b.Vacio && a.Valor > b.Valor) {
        lectura.Error = "«desde» es mayor que «hasta»";
        return lectura;
    }
    // Rango is filled only after every check has passed, so each error return leaves it open.
    if (!a.Vacio) {
        lectura.Rango.Desde = a.Valor;
    }
    if (!b.Vacio) {
        lectura.Rango.Hasta = b.Valor;
    }
    return lectura;
}
