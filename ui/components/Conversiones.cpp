// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversiones.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Scans typed text character by character, with one index as the cursor, and accepts it only if
// the whole text fits the expected form. Integers are accumulated here in 64 bits, while decimals
// are checked and copied into plain ASCII so that from_chars does the rounding. The two decimal
// entry points share that parser and differ in how they report failure: -1.0 or an empty optional.
// The system locale plays no part; the caller passes the decimal separator.
int Valor_Hexadecimal(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

bool Es_Digito(QChar c)
{
    // ASCII digits only: QChar::isDigit also accepts other scripts' digits, which the subtraction
    // of '0' and the narrowing to char would garble.
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Steps over the leading spaces and an optional sign that both typed forms allow; true when
// the sign was a minus.
bool Saltar_Espacios_Y_Signo(QStringView texto, qsizetype& i)
{
    const qsizetype n = texto.size();
    while (i < n && texto[i] == u' ') {
        ++i;
    }
    if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
        // Either sign is consumed, but only one: a second sign stays in the text and makes the
        // conversion fail.
        return texto[i++] == u'-';
    }
    return false;
}

// Parses the floating form; empty when the text does not convert.
std::optional<double> Leer_Decimal(QStringView texto, QChar separador_decimal)
{
    qsizetype i = 0;
    const qsizetype n = texto.size();
    const bool negativo = Saltar_Espacios_Y_Signo(texto, i);
    // Mantissa into plain ASCII for from_chars, noting where its first
    // non-zero digit stands so that an out-of-range result can be told apart
    // as overflow or underflow.
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(n));
    int digitos_mantisa = 0;
    int enteros_significativos = 0; // integer digits from the first non-zero one
    int ceros_fraccion = 0;         // fraction zeros before the first non-zero digit
    bool hay_no_cero = false;
    bool en_fraccion = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (Es_Digito(c)) {
            ++digitos_mantisa;
            // Updated before the counters, so the first non-zero digit itself counts as
            // significant: 0012.5 gives 2 integer digits, and 0.05 gives 1 fraction zero.
            hay_no_cero = hay_no_cero || c != u'0';
            if (!en_fraccion && hay_no_cero) {
                ++enteros_significativos;
            } else if (en_fraccion && !hay_no_cero) {
                ++ceros_fraccion;
            }
            ascii.push_back(static_cast<char>(c.unicode()));
        } else if (c == separador_decimal && !en_fraccion) {
            en_fraccion = true;
            // from_chars knows only the point, whatever separator was typed. A second separator
            // ends the loop and is rejected as trailing text.
            ascii.push_back('.');
        } else {
            break;
        }
    }
    if (digitos_mantisa == 0) {
        return std::nullopt;
    }
    long long exponente = 0;
    if (i < n && (texto[i] == u'e' || texto[i] == u'E')) {
        ++i;
        bool exponente_negativo = false;
        if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
            exponente_negativo = texto[i] == u'-';
            ++i;
        }
        int digitos_exponente = 0;
        for (; i < n && Es_Digito(texto[i]); ++i, ++digitos_exponente) {
            // Stops growing after at most six digits, so a very long exponent cannot overflow, yet
            // its remaining digits are still consumed.
            if (exponente < 100000) {
                exponente = exponente * 10 + (texto[i].unicode() - u'0');
            }
        }
        if (digitos_exponente == 0) {
            return std::nullopt;
        }
        if (exponente_negativo) {
            exponente = -exponente;
        }
        ascii += 'e';
        ascii += std::to_string(exponente);
    }
    while (i < n && texto[i] == u' ') {
        ++i;
    }
    if (i != n) {
        return std::nullopt;
    }
    // Settled before from_chars, so zero stays zero with any exponent, as in 0e999.
    if (!hay_no_cero) {
        return negativo ? -0.0 : 0.0;
    }
    double valor = 0.0;
    const auto [fin, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valor);
    // from_chars reports too large and too small with the same error and leaves the value
    // untouched, so the digit counts must tell them apart.
    if (error == std::errc::result_out_of_range) {
        // The leading digit's power of ten decides: a positive one overflowed.
        const long long potencia =
            enteros_significativos > 0 ? enteros_significativos - 1 : -(ceros_fraccion + 1);
        // 12e400 gives 1 + 400 and does not convert; 0.05e-400 gives -2 - 400 and becomes zero.
        if (potencia + exponente > 0) {
            return std::nullopt;
        }
        valor = 0.0;
    } else if (error != std::errc{} || fin != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return negativo ? -valor : valor;
}

} // namespace

std::int32_t Convertir_Entero(QStringView texto)
{
    constexpr std::int32_t No_Convierte = -1;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    const bool negativo = Saltar_Espacios_Y_Signo(texto, i);
    int base = 10;
    if (i < n && (texto[i] == u'$' || texto[i] == u'x' || texto[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && texto[i] == u'0' && (texto[i + 1] == u'x' || texto[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // The limit applies to the magnitude, and the negative side reaches one further: -2147483648
    // converts, 2147483648 does not.
    const std::int64_t limite = negativo ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t valor = 0;
    // Catches empty text, a lone sign and a bare prefix such as "$" or "0x".
    if (i == n) {
        return No_Convierte;
    }
    for (; i < n; ++i) {
        const int digito = base == 16 ? Valor_Hexadecimal(texto[i])
                                      : (Es_Digito(texto[i]) ? texto[i].unicode() - u'0' : -1);
        if (digito < 0) {
            return No_Convierte;
        }
        valor = valor * base + digito;
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        if (valor > limite) {
            return No_Convierte;
        }
    }
    return static_cast<std::int32_t>(negativo ? -valor : valor);
}

double Convertir_Decimal(QStringView texto, QChar separador_decimal)
{
    return Leer_Decimal(texto, separador_decimal).value_or(-1.0);
}

std::optional<std::int32_t> Porcentaje_A_Centesimas(QStringView texto, QChar separador_decimal)
{
    const auto valor = Leer_Decimal(texto, separador_decimal);
    if (!valor) {
        return std::nullopt;
    }
    const double centesimas = std::trunc(*valor * 100.0);
    // Tested before the cast, because converting an out-of-range double to an integer is
    // undefined. A product that became infinite fails here too.
    if (!(centesimas >= std::numeric_limits<std::int32_t>::min() &&
          centesimas <= std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(centesimas);
}
