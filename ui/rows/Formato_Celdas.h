// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GridRowSource.h"

#include <QChar>
#include <QString>

// What the result grids of both windows share in their cells.

// The user's number separators, taken from the current locale at each fill.
struct Separadores
{
    QString Miles;
    QString Decimal;
    QChar Decimal_Caracter;

    static Separadores Del_Locale();

    QString Entero(double valor) const;    // Mascara_Entero with these separators
    QString Decimal_2(double valor) const; // Mascara_Decimal with these separators
};

// The larger of a NO figure and its SI figure gets a red font, the other black; equal figures
// are both black.
void Colores_Ganador(GridCell& celda_no, GridCell& celda_si, double no, double si);

// Shown on a mesa whose centre stands on the row above: in the centre number's column and in
// the centre name's.
extern const QString Repite_Numero;
extern const QString Repite_Nombre;
