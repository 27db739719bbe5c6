// SPDX-License-Identifier: GPL-3.0-or-later
#include "Propiedad_Numeros.h"

#include "Conversiones.h"
#include "Mascaras.h"
#include "Propiedad_Violada.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

// Passed by reference and kept as members because the masks receive one-character views that point
// straight at these fields.
struct Separadores
{
    QChar Miles;
    QChar Decimal;
};

std::string Citar(const QString& texto)
{
    return '"' + texto.toStdString() + '"';
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so a
// failure message identifies the exact value. It adds no terminating null, hence the end pointer.
std::string Citar(double valor)
{
    char texto[32];
    const auto fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    return std::string(texto, fin);
}

// What a typed decimal text stands for, read with a grammar of its own and from_chars, apart
// from the conversion under test.
struct Decimal_Leido
{
    enum class Clase
    {
        No_Convierte,
        Valor,
        Fuera_De_Rango
    };
    Clase Tipo = Clase::No_Convierte;
    // Only meaningful when Tipo is Valor; the other two cases leave it at 0.
    double Valor = 0.0;
};

// Splits the text with a pattern, then rebuilds it in the form from_chars takes: a '.' as
// separator and a digit on both sides. With a comma as decimal, "-,5e2" becomes "0.5e2" and gives
// -50.
Decimal_Leido Leer_Decimal(const QString& texto, QChar decimal)
{
    // Spaces are allowed on both ends. The \z accepts only the true end of the text, where $ would
    // also match before a final line feed.
    static const QRegularExpression con_punto(
        R"(^ *([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))? *\z)");
    static const QRegularExpression con_coma(
        R"(^ *([+-]?)([0-9]*)(?:,([0-9]*))?(?:[eE]([+-]?[0-9]+))? *\z)");
    const QRegularExpressionMatch partes = (decimal == u'.' ? con_punto : con_coma).match(texto);
    // Every part of the pattern is optional, so a text such as "." or "e5" matches it; one digit
    // before or after the separator is required here.
    if (!partes.hasMatch() || (partes.capturedLength(2) == 0 && partes.capturedLength(3) == 0)) {
        return {};
    }
    std::string ascii = partes.capturedLength(2) ? partes.captured(2).toStdString() : "0";
    ascii += '.';
    ascii += partes.capturedLength(3) ? partes.captured(3).toStdString() : "0";
    if (partes.capturedLength(4)) {
        ascii += 'e';
        ascii += partes.captured(4).toStdString();
    }
    double valor = 0.0;
    const auto [fin, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valor);
    // from_chars uses this same code for values too large and too small, so the caller has to
    // accept both outcomes.
    if (error == std::errc::result_out_of_range) {
        return {Decimal_Leido::Clase::Fuera_De_Rango, 0.0};
    }
    Exigir(error == std::errc() && fin == ascii.data() + ascii.size(),
           "la lectura de referencia no entiende " + ascii);
    // The sign is applied at the end because from_chars does not accept a leading '+'.
    return {Decimal_Leido::Clase::Valor, partes.captured(1) == u'-' ? -valor : valor};
}

// What a typed whole-number text stands for; empty when it does not convert.
std::optional<int32_t> Leer_Entero(const QString& texto)
{
    // Leading spaces are allowed, trailing ones are not. Hexadecimal needs one of the prefixes:
    // "$1F" gives 31 and "-x10" gives -16.
    static const QRegularExpression forma(
        R"(^ *([+-]?)(?:([0-9]+)|(?:\$|x|X|0x|0X)([0-9a-fA-F]+))\z)");
    const QRegularExpressionMatch partes = forma.match(texto);
    if (!partes.hasMatch()) {
        return std::nullopt;
    }
    const bool hexadecimal = partes.capturedLength(3) > 0;
    const QString cifras = partes.captured(hexadecimal ? 3 : 2);
    int64_t valor = 0;
    for (const QChar c : cifras) {
        // Reading the digit in base 16 serves both bases, since 0 to 9 have the same value in
        // each.
        valor = valor * (hexadecimal ? 16 : 10) + QString(c).toInt(nullptr, 16);
        // Stops long digit strings before the 64-bit value can overflow. The limit lies above the
        // int32_t range, so no valid number is lost.
        if (valor > int64_t{1} << 32) {
            return std::nullopt;
        }
    }
    if (partes.captured(1) == u'-') {
        valor = -valor;
    }
    // Tested after the sign is applied, so -2147483648 is accepted and 2147483648 is not.
    if (valor < std::numeric_limits<int32_t>::min() ||
        valor > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(valor);
}

// Only ASCII digits pass; QChar::isDigit would also take those of other scripts. Empty text is
// refused explicitly because all_of is true for it.
bool Cifras(QStringView texto)
{
    return !texto.isEmpty() &&
           std::ranges::all_of(texto, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// ASCII digits grouped by three from the right, with no leading zero unless the whole part is
// a single 0.
bool Agrupado(QStringView entero, QChar miles)
{
    const QList<QStringView> grupos = entero.split(miles);
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        const qsizetype largo = grupos[i].size();
        // The first group may have one to three digits and the others exactly three: "1,234,567"
        // passes, "1234,567" and "1,23" do not. Cifras already refuses an empty group.
        if (!Cifras(grupos[i]) || (i == 0 ? largo > 3 : largo != 3)) {
            return false;
        }
    }
    return entero.size() == 1 || entero.front() != u'0';
}

QString Sin_Miles(QString texto, QChar miles)
{
    return texto.remove(miles);
}

// "###,###,###": a masked text reads back as a whole number within half a unit of the value
// (plus what 18 significant digits lose), and masking that number gives the same text.
void Comprobar_Mascara_Entero(double valor, const Separadores& s)
{
    const QString texto = Mascara_Entero(valor, QStringView(&s.Miles, 1));
    const std::string donde = "Mascara_Entero(" + Citar(valor) + ") = " + Citar(texto);
    // The part of the tolerance that grows with the value: at 1e18 it allows 400 units.
    const double holgura = 4e-16 * std::fabs(valor);
    // The mask shows a value that rounds to zero as empty text, so there is nothing to read back.
    if (texto.isEmpty()) {
        Exigir(std::fabs(valor) <= 0.5 + holgura, donde + ": vacío para un valor que no es 0");
        return;
    }
    const QStringView cifras = QStringView(texto).sliced(texto.startsWith(u'-') ? 1 : 0);
    Exigir(Agrupado(cifras, s.Miles) && cifras != u"0", donde + ": mal agrupado");
    Exigir(texto.startsWith(u'-') == (valor < 0), donde + ": signo cambiado");
    const double leido = Convertir_Decimal(Sin_Miles(texto, s.Miles), s.Decimal);
    Exigir(std::trunc(leido) == leido && std::fabs(leido - valor) <= 0.5 + holgura,
           donde + ": se lee como " + Citar(leido));
    // Below this limit doubles hold every whole number exactly and the slack stays under 0.4, so
    // the second masking has to match.
    if (std::fabs(valor) < 1e15) {
        Exigir(Mascara_Entero(leido, QStringView(&s.Miles, 1)) == texto,
               donde + ": enmascarar lo leído da otro texto");
    }
}

// "###,###,##0.00": reads back within half a hundredth, and masking that reading gives the
// same text wherever a double still holds every hundredth.
void Comprobar_Mascara_Decimal(double valor, const Separadores& s)
{
    const QString texto =
        Mascara_Decimal(valor, QStringView(&s.Miles, 1), QStringView(&s.Decimal, 1));
    const std::string donde = "Mascara_Decimal(" + Citar(valor) + ") = " + Citar(texto);
    const qsizetype separador = texto.lastIndexOf(s.Decimal);
    // Requires a character before the separator and exactly two digits after it: in "12,50" the
    // separator is at 2, which is 5 - 3.
    Exigir(separador >= 1 && separador == texto.size() - 3 &&
               Cifras(QStringView(texto).sliced(separador + 1)),
           donde + ": no acaba en dos decimales");
    const bool negativo = texto.startsWith(u'-');
    // Cuts out the whole part without its sign. "-1.234,50" has its separator at 6, so 5
    // characters are taken from position 1: "1.234".
    Exigir(Agrupado(QStringView(texto).sliced(negativo ? 1 : 0, separador - (negativo ? 1 : 0)),
                    s.Miles),
           donde + ": mal agrupado");
    const double leido = Convertir_Decimal(Sin_Miles(texto, s.Miles), s.Decimal);
    // Text with a minus must read as less than zero, which rules out "-0,00".
    Exigir(!negativo || leido < 0, donde + ": un cero con signo");
    // The small factor leaves room for values that fall right on half a hundredth.
    Exigir(std::fabs(leido - valor) <= 0.005 * (1 + 1e-9) + 4e-16 * std::fabs(valor),
           donde + ": se lee como " + Citar(leido));
    if (std::fabs(valor) < 1e12) {
        Exigir(Mascara_Decimal(leido, QStringView(&s.Miles, 1), QStringView(&s.Decimal, 1)) ==
                   texto,
               donde + ": enmascarar lo leído da otro texto");
    }
}

void Comprobar_Mascaras(double valor, const Separadores& s)
{
    if (!std::isfinite(valor)) {
        // Nothing to read back; the masks only have to survive it.
        (void)Mascara_Entero(valor, QStringView(&s.Miles, 1));
        (void)Mascara_Decimal(valor, QStringView(&s.Miles, 1), QStringView(&s.Decimal, 1));
        return;
    }
    Comprobar_Mascara_Entero(valor, s);
    Comprobar_Mascara_Decimal(valor, s);
}

// Passes one text through the three conversions and compares each with the reference readers
// above. Numbers that convert also go through the masks.
void Comprobar_Texto(const QString& texto, const Separadores& s)
{
    const int32_t entero = Convertir_Entero(texto);
    const std::optional<int32_t> entero_esperado = Leer_Entero(texto);
    // Convertir_Entero answers -1 for text it rejects, so the typed number -1 gives the same
    // result and the mask checks below skip both.
    Exigir(entero == entero_esperado.value_or(-1),
           "Convertir_Entero(" + Citar(texto) + ") = " + std::to_string(entero));
    if (entero != -1) {
        Comprobar_Mascaras(entero, s);
        const QString mascara = Mascara_Entero(entero, QStringView(&s.Miles, 1));
        // Zero is masked as empty text, so it cannot be read back like the other numbers.
        Exigir(entero == 0 ? mascara.isEmpty()
                           : Convertir_Entero(Sin_Miles(mascara, s.Miles)) == entero,
               "Convertir_Entero no lee la máscara de " + std::to_string(entero));
    }

    const double decimal = Convertir_Decimal(texto, s.Decimal);
    const Decimal_Leido leido = Leer_Decimal(texto, s.Decimal);
    const std::string donde = "Convertir_Decimal(" + Citar(texto) + ") = " + Citar(decimal);
    switch (leido.Tipo) {
    case Decimal_Leido::Clase::No_Convierte:
        Exigir(decimal == -1.0, donde + ": debía rechazarlo");
        break;
    case Decimal_Leido::Clase::Valor:
        // Exact equality: the conversion must give the same double as the reference, not one close
        // to it.
        Exigir(decimal == leido.Valor, donde + " en vez de " + Citar(leido.Valor));
        break;
    case Decimal_Leido::Clase::Fuera_De_Rango:
        // Overflow does not convert; what underflows reads as zero.
        Exigir(decimal == -1.0 || decimal == 0.0, donde + ": fuera de rango");
        break;
    }
    if (leido.Tipo == Decimal_Leido::Clase::Valor) {
        Comprobar_Mascaras(leido.Valor, s);
    }

    const std::optional<int32_t> centesimas = Porcentaje_A_Centesimas(texto, s.Decimal);
    std::optional<int32_t> centesimas_esperadas;
    if (leido.Tipo == Decimal_Leido::Clase::Valor) {
        // Cut toward zero, not rounded: 12.345 gives 1234. The range is tested while the product
        // is still a double, because casting one that does not fit is undefined.
        const double producto = std::trunc(leido.Valor * 100.0);
        if (producto >= std::numeric_limits<int32_t>::min() &&
            producto <= std::numeric_limits<int32_t>::max()) {
            centesimas_esperadas = static_cast<int32_t>(producto);
        }
    }
    if (leido.Tipo != Decimal_Leido::Clase::Fuera_De_Rango) {
        Exigir(centesimas == centesimas_esperadas,
               "Porcentaje_A_Centesimas(" + Citar(texto) +
                   ") = " + (centesimas ? std::to_string(*centesimas) : "nada"));
    }
}

} // namespace

// The low bit of the first byte picks the separators: 1 gives ',' for thousands and '.' for
// decimals, 0 the reverse. The rest is used as text and, if it is long enough, its first bytes
// also as a raw double.
void Comprobar_Numeros(std::span<const uint8_t> datos)
{
    if (datos.empty()) {
        return;
    }
    const Separadores s = datos[0] & 1 ? Separadores{u',', u'.'} : Separadores{u'.', u','};
    const std::span<const uint8_t> resto = datos.subspan(1);
    Comprobar_Texto(QString::fromUtf8(reinterpret_cast<const char*>(resto.data()),
                                      static_cast<qsizetype>(resto.size())),
                    s);
    if (resto.size() >= sizeof(double)) {
        double crudo = 0.0;
        // Copying the bytes reaches NaN, infinities and other values that typed text rarely gives,
        // and memcpy needs no alignment of the input.
        std::memcpy(&crudo, resto.data(), sizeof crudo);
        Comprobar_Mascaras(crudo, s);
    }
}
