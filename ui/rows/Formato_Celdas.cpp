// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formato_Celdas.h"

#include "Mascaras.h"

#include <QLocale>

const QString Repite_Numero = QStringLiteral("' ' ");
const QString Repite_Nombre = QStringLiteral("          ' '    ' '    ' '");

Separadores Separadores::Del_Locale()
{
    // A default-constructed QLocale follows QLocale::setDefault() if it was called, otherwise the
    // system locale.
    const QLocale locale;
    Separadores s{locale.groupSeparator(), locale.decimalPoint(), QLatin1Char('.')};
    if (!s.Decimal.isEmpty()) {
        // Only the first UTF-16 unit fits here; the '.' set above stays when the locale gives an
        // empty string.
        s.Decimal_Caracter = s.Decimal.at(0);
    }
    return s;
}

QString Separadores::Entero(double valor) const
{
    return Mascara_Entero(valor, Miles);
}

QString Separadores::Decimal_2(double valor) const
{
    return Mascara_Decimal(valor, Miles, Decimal);
}

void Colores_Ganador(GridCell& celda_no, GridCell& celda_si, double no, double si)
{
    constexpr QRgb rojo = qRgb(0xFF, 0x00, 0x00);
    constexpr QRgb negro = qRgb(0x00, 0x00, 0x00);
    // Both cells are always coloured, so no earlier colour survives: 120 against 80 gives red,
    // then black.
    celda_no.setColor(no > si ? rojo : negro);
    celda_si.setColor(si > no ? rojo : negro);
}
