// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

class TAdvStringGrid;

// The user's number separators, taken from the current locale at each fill.
struct Separadores
{
    QString Miles;
    QString Decimal;
    QChar Decimal_Caracter;

    static Separadores Del_Locale();
};

// The larger of a NO figure and its SI figure gets a red font, the other black; equal figures
// are both black.
void Colores_Ganador(TAdvStringGrid& grid, int columna_no, int columna_si, int fila, double no,
                     double si);
