// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formato_Celdas.h"

#include "TAdvStringGrid.h"

#include <QLocale>

// Supplies the number separators and the font colours of a NO and SI pair. Decimal_Caracter starts
// as a point, which remains if the locale's decimal text is empty.
Separadores Separadores::Del_Locale()
{
    const QLocale locale;
    Separadores s{locale.groupSeparator(), locale.decimalPoint(), QLatin1Char('.')};
    if (!s.Decimal.isEmpty()) {
        s.Decimal_Caracter = s.Decimal.at(0);
    }
    return s;
}

void Colores_Ganador(TAdvStringGrid& grid, int columna_no, int columna_si, int fila, double no,
                     double si)
{
    const QColor rojo(0xFF, 0x00, 0x00);
    const QColor negro(0x00, 0x00, 0x00);
    // Both cells are set every time, so red left by earlier figures does not survive.
    grid.setFontColor(columna_no, fila, no > si ? rojo : negro);
    grid.setFontColor(columna_si, fila, si > no ? rojo : negro);
}
