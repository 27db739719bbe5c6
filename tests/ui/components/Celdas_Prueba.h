// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>

class TAdvStringGrid;

// How the user meets the body texts of a grid that do not fit their columns, measured with the
// grid's font against the column widths; shared by the window tests.
struct Textos_Cortados
{
    int cortados = 0;           // cells whose text does not fit
    int dibujados = 0;          // of those, the ones whose painting was looked at
    QMap<int, int> por_columna; // cut cells by grid column
};

// Checks every body cell of the rows the grid holds: a cell with a row source tooltip shows
// that one; else a cell whose text does not fit shows its whole text, and one that fits shows
// none. A cut cell's accessible name is its whole text, and it is painted up to the last whole
// word that fits, no ink past it (at most limite cells are scrolled to and looked at).
void Comprobar_Textos_Cortados(TAdvStringGrid& grid, Textos_Cortados& cuenta, int limite = 400);
