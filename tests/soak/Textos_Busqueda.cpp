// SPDX-License-Identifier: GPL-3.0-or-later
#include "Textos_Busqueda.h"

#include <array>

namespace {

// Produces random search texts, drawing every choice from the engine the caller passes in, so one
// engine state leads to one sequence of texts. Siguiente draws a class and hands over to one of
// five generators, which draw further values from the same engine; adding or removing a draw
// therefore shifts everything generated after it. The object itself keeps just the two separators,
// which replace the placeholder marks in the percentage and hostile forms. Ranges passed to Entre
// include both ends, and the lower one must not exceed the upper.
int Entre(std::mt19937_64& azar, int desde, int hasta)
{
    return std::uniform_int_distribution<int>(desde, hasta)(azar);
}

// Picks an element with equal odds. The list must not be empty, or the range would run from 0 to
// -1. The result is a reference into the list, so the list has to outlive its use.
template <class Lista> const auto& Uno_De(std::mt19937_64& azar, const Lista& lista)
{
    return lista[static_cast<std::size_t>(Entre(azar, 0, static_cast<int>(std::size(lista)) - 1))];
}

// '.' and ',' stand for themselves; "·" becomes the locale's decimal separator and "‧" its
// thousands separator, so each form is tried with both readings.
constexpr const char16_t* Hostiles[] = {
    u"",
    u" ",
    u"   ",
    u"-1",
    u"-1·0",
    u"-1·00",
    u"-1e0",
    u"-10e-1",
    u"-0·1e1",
    u"-1E+0",
    u" -1",
    u"-1 ",
    u"+-1",
    u"-+1",
    u"--1",
    u"- 1",
    u"\u22121",
    u"-$1",
    u"-0x1",
    u"$-1",
    u"0x-1",
    u"$FFFFFFFF",
    u"0xFFFFFFFF",
    u"xFFFFFFFF",
    u"$7FFFFFFF",
    u"$80000000",
    u"0x80000000",
    u"-0x80000000",
    u"$100000000",
    u"0x",
    u"x",
    u"X",
    u"$",
    u"0X1f",
    u"$ff",
    u"xAb",
    u"0x0",
    u"$0",
    u"0x64",
    u"$64",
    u"0x 1",
    u"$1g",
    u"0xx1",
    u"00x1",
    u"2147483647",
    u"2147483648",
    u"-2147483648",
    u"-2147483649",
    u"99999999999999999999",
    u"NaN",
    u"nan",
    u"-nan",
    u"NAN",
    u"inf",
    u"-inf",
    u"+inf",
    u"INF",
    u"Infinity",
    u"-Infinity",
    u"1·#INF",
    u"1·#QNAN",
    u"1e309",
    u"-1e309",
    u"1e-400",
    u"4·9e-324",
    u"1·7976931348623157e308",
    u"1e99999999999",
    u"1e",
    u"1e+",
    u"1e-",
    u"e5",
    u"E",
    u"1E+2",
    u"1e-2",
    u"5e1",
    u"5e01",
    u"0·5e2",
    u"1e2·5",
    u"1ee2",
    u"1e 2",
    u"·",
    u"·5",
    u"5·",
    u"··5",
    u"5··",
    u"1·2·3",
    u"‧",
    u"‧5",
    u"5‧",
    u"1‧000",
    u"1‧000·5",
    u"1·000‧5",
    u"1 000",
    u" 5",
    u"5 ",
    u" 5 ",
    u"\t5",
    u"5\t",
    u"\u00A05",
    u"5\u00A0",
    u"\u0665",
    u"\u0661\u0660\u0660",
    u"\uFF15\uFF10",
    u"\u00BD",
    u"\u00B2",
    u"\u2164",
    u"1\u200B2",
    u"\u202E05",
    u"\U0001D7D3",
    u"\U0001F600",
    u"\u00F1",
    u"\u00D1",
    u"\u00E9",
    u"%",
    u"50%",
    u"50 %",
    u"100 votos",
    u"0",
    u"00",
    u"-0",
    u"+0",
    u"0·0",
    u"-0·0",
    u"0e0",
};

// Revuelto uses these characters as they are, without replacing separators, so '.' and ',' both
// turn up whatever the locale.
constexpr char16_t Alfabeto_Revuelto[] = {
    u'0', u'1', u'5',  u'9',      u'-',      u'+',      u' ',      u'.',
    u',', u'e', u'E',  u'x',      u'X',      u'$',      u'a',      u'F',
    u'%', u'#', u'\t', u'\u00A0', u'\u0665', u'\u00F1', u'\u2212', u'\uFF15',
};

} // namespace

QString Textos_Busqueda::Siguiente(std::mt19937_64& azar) const
{
    // The limits below are cumulative: 30% figures, 18% percentages, 35% hostile forms, 14%
    // scrambles and 3% huge texts. A draw of 50, for example, passes the first two limits and
    // gives a hostile form. Changing one limit also changes the share of the class after it.
    const int clase = Entre(azar, 0, 99);
    if (clase < 30) {
        return Cifra(azar);
    }
    if (clase < 48) {
        return Porcentaje(azar);
    }
    if (clase < 83) {
        return Hostil(azar);
    }
    if (clase < 97) {
        return Revuelto(azar);
    }
    return Enorme(azar);
}

// Vote figures of the data run up to about 1600; 0 and 100 have known hits.
QString Textos_Busqueda::Cifra(std::mt19937_64& azar) const
{
    static constexpr std::array Conocidas{0, 1, 50, 100, 246, 275, 512, 1615, 1626};
    // One draw in three takes a listed figure; the others come from a range that reaches below
    // zero and past the largest listed figure.
    if (Entre(azar, 0, 2) == 0) {
        return QString::number(Uno_De(azar, Conocidas));
    }
    return QString::number(Entre(azar, -50, 1700));
}

QString Textos_Busqueda::Porcentaje(std::mt19937_64& azar) const
{
    static constexpr std::array Conocidos{
        u"50", u"100", u"0", u"62·5", u"97·08", u"47·22", u"52·78", u"-0·5", u"33·333333333333336"};
    QString texto;
    if (Entre(azar, 0, 2) == 0) {
        texto = QString::fromUtf16(Uno_De(azar, Conocidos));
    } else {
        texto = QString::number(Entre(azar, 0, 100));
        if (Entre(azar, 0, 1) == 0) {
            // The decimals are not padded: 12 followed by 5 reads as 12.5, not 12.05. A whole part
            // of 100 may get decimals too, giving values above 100.
            texto += u'·' + QString::number(Entre(azar, 0, 99));
        }
    }
    // Replacing at the end serves both branches: with a decimal comma, "62·5" becomes "62,5".
    return texto.replace(u'·', decimal_);
}

QString Textos_Busqueda::Hostil(std::mt19937_64& azar) const
{
    // The marks differ from '.' and ',', so the second replacement cannot touch what the first
    // wrote. With a decimal comma and thousands point, "1‧000·5" becomes "1.000,5".
    return QString::fromUtf16(Uno_De(azar, Hostiles)).replace(u'·', decimal_).replace(u'‧', miles_);
}

QString Textos_Busqueda::Revuelto(std::mt19937_64& azar) const
{
    QString texto;
    const int largo = Entre(azar, 1, 12);
    for (int i = 0; i < largo; ++i) {
        texto += QChar(Uno_De(azar, Alfabeto_Revuelto));
    }
    return texto;
}

// Longer than the edit box keeps (32767 characters) at times, so the box's limit is met too.
QString Textos_Busqueda::Enorme(std::mt19937_64& azar) const
{
    const int largo = Entre(azar, 300, 40000);
    switch (Entre(azar, 0, 5)) {
    case 0:
        return QString(largo, u'0');
    case 1:
        return QString(largo, u'9');
    case 2:
        // An exponent of at least 300 nines, far beyond the range of a double.
        return QStringLiteral("1e") + QString(largo, u'9');
    case 3:
        // A tiny positive number: with 300 zeros it is 1e-301, still a double, while a few dozen
        // zeros more take it below the smallest one.
        return u'0' + QString(decimal_) + QString(largo, u'0') + u'1';
    case 4:
        return QString(largo, u' ') + u'5';
    default:
        // Here largo sets the number of copies, not the length: 300 gives 51 copies of a scramble
        // of 1 to 12 characters, so 51 to 612 characters.
        return Revuelto(azar).repeated(largo / 6 + 1);
    }
}
