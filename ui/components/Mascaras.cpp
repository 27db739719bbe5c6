// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mascaras.h"
#include "Redondeo.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

void Agregar_Agrupado(QString& destino, std::string_view enteros, QStringView separador_miles)
{
    const auto n = enteros.size();
    const qsizetype inicio = destino.size();
    destino.resize(inicio + static_cast<qsizetype>(n + (n - 1) / 3 * separador_miles.size()));
    QChar* p = destino.data() + inicio;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            for (const QChar c : separador_miles) {
                *p++ = c;
            }
        }
        *p++ = QLatin1Char(enteros[i]);
    }
}

bool Solo_Ceros(std::string_view digitos)
{
    return digitos.find_first_not_of('0') == std::string_view::npos;
}

// The digits of v grouped by thousands, in a new string with room for `extra` more characters.
QString Agrupado(std::uint64_t v, bool negativo, QStringView miles, qsizetype extra)
{
    char d[24];
    const auto n = static_cast<qsizetype>(std::to_chars(d, d + sizeof d, v).ptr - d);
    const qsizetype grupos = (n - 1) / 3;
    QString texto(n + grupos * miles.size() + (negativo ? 1 : 0) + extra, Qt::Uninitialized);
    QChar* p = texto.data();
    if (negativo) {
        *p++ = QLatin1Char('-');
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            for (const QChar c : miles) {
                *p++ = c;
            }
        }
        *p++ = QLatin1Char(d[i]);
    }
    return texto;
}

} // namespace

QString Mascara_Entero(double valor, QStringView separador_miles)
{
    // Whole numbers below 10^15 need no rounding: format them directly (the list's hot path).
    if (std::fabs(valor) < 1e15 && valor == std::floor(valor)) {
        const auto v = static_cast<std::uint64_t>(std::fabs(valor));
        return v == 0 ? QString() : Agrupado(v, valor < 0, separador_miles, 0);
    }
    if (!std::isfinite(valor)) {
        return QString::number(valor);
    }
    const std::string digitos = Digitos_Redondeados(std::fabs(valor), 0);
    if (Solo_Ceros(digitos)) {
        return {};
    }
    QString texto;
    texto.reserve(static_cast<qsizetype>(digitos.size() * 2 + 1));
    if (valor < 0) {
        texto += QLatin1Char('-');
    }
    Agregar_Agrupado(texto, digitos, separador_miles);
    return texto;
}

QString Mascara_Decimal(double valor, QStringView separador_miles, QStringView separador_decimal)
{
    // Fast path for the figures the grids show. Below 10^6, magnitud x 100 is exact in long
    // double (53 + 7 bits), so its fraction decides the rounding; the 18-digit step moves the
    // value by under 1e-9 hundredths, which matters only next to a half: leave those to the
    // general path.
    const double magnitud = std::fabs(valor);
    if (magnitud < 1e6) {
        const long double centesimas = static_cast<long double>(magnitud) * 100;
        const long double entero = std::floor(centesimas);
        const long double resto = centesimas - entero;
        if (std::fabs(resto - 0.5L) > 1e-9L) {
            const auto c = static_cast<std::uint64_t>(entero) + (resto > 0.5L ? 1 : 0);
            QString texto = Agrupado(c / 100, valor < 0 && c != 0, separador_miles,
                                     separador_decimal.size() + 2);
            QChar* p = texto.data() + texto.size() - separador_decimal.size() - 2;
            for (const QChar ch : separador_decimal) {
                *p++ = ch;
            }
            *p++ = QLatin1Char(static_cast<char>('0' + c % 100 / 10));
            *p = QLatin1Char(static_cast<char>('0' + c % 10));
            return texto;
        }
    }
    if (!std::isfinite(valor)) {
        return QString::number(valor);
    }
    constexpr std::size_t decimales = 2;
    std::string digitos = Digitos_Redondeados(std::fabs(valor), decimales);
    if (digitos.size() <= decimales) {
        digitos.insert(0, decimales + 1 - digitos.size(), '0');
    }
    const std::string_view todo(digitos);
    QString texto;
    texto.reserve(static_cast<qsizetype>(digitos.size() * 2 + 2));
    if (valor < 0 && !Solo_Ceros(todo)) {
        texto += QLatin1Char('-');
    }
    Agregar_Agrupado(texto, todo.substr(0, todo.size() - decimales), separador_miles);
    texto += separador_decimal;
    texto += QLatin1String(todo.substr(todo.size() - decimales));
    return texto;
}
