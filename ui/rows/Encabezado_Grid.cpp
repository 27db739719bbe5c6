// SPDX-License-Identifier: GPL-3.0-or-later
#include "Encabezado_Grid.h"

#include "TAdvStringGrid.h"

#include <stdexcept>

// Holds a grid header as column widths plus captions, and writes it to a grid. The three builders
// each turn their arguments into a block of column, row, columns and rows, and Agregar alone
// checks and stores it, returning the header so calls can be chained. Aplicar_Encabezado then
// replays the stored blocks. A default-constructed header has no columns, so it refuses every
// caption.
Encabezado_Grid::Encabezado_Grid(std::vector<int> anchos, int filas)
    : anchos_(std::move(anchos)), filas_(filas)
{
    if (anchos_.empty() || filas_ < 1 || filas_ > 2) {
        throw std::invalid_argument("a header has columns and one or two rows");
    }
}

Encabezado_Grid& Encabezado_Grid::Alta(int columna, QString texto,
                                       std::optional<Qt::AlignmentFlag> alineacion)
{
    // The height is fixed at two, so a header of one row refuses this block with an exception.
    return Agregar({columna, 0, 1, 2, std::move(texto), alineacion});
}

Encabezado_Grid& Encabezado_Grid::Grupo(int desde, int hasta, QString texto,
                                        std::optional<Qt::AlignmentFlag> alineacion)
{
    // Both ends count: columns 4 to 6 give 6 - 4 + 1 = 3. A hasta below desde gives a width under
    // 1, which Agregar refuses.
    return Agregar({desde, 0, hasta - desde + 1, 1, std::move(texto), alineacion});
}

Encabezado_Grid& Encabezado_Grid::Celda(int columna, int fila, QString texto,
                                        std::optional<Qt::AlignmentFlag> alineacion)
{
    return Agregar({columna, fila, 1, 1, std::move(texto), alineacion});
}

Encabezado_Grid& Encabezado_Grid::Agregar(Celda_Encabezado celda)
{
    if (celda.Columna < 0 || celda.Columnas < 1 || celda.Columna + celda.Columnas > Columnas() ||
        celda.Fila < 0 || celda.Filas < 1 || celda.Fila + celda.Filas > filas_) {
        throw std::invalid_argument("a header caption outside its columns or rows");
    }
    // Two blocks collide only when they overlap in columns and in rows. A group over columns 4 to
    // 6 in row 0 and a cell at column 4, row 1 share a column but no row, so both stay.
    for (const Celda_Encabezado& otra : celdas_) {
        if (celda.Columna < otra.Columna + otra.Columnas &&
            otra.Columna < celda.Columna + celda.Columnas && celda.Fila < otra.Fila + otra.Filas &&
            otra.Fila < celda.Fila + celda.Filas) {
            throw std::invalid_argument("two header captions over one cell");
        }
    }
    celdas_.push_back(std::move(celda));
    return *this;
}

void Aplicar_Encabezado(TAdvStringGrid& grid, const Encabezado_Grid& encabezado)
{
    const TAdvStringGrid::Batch lote(grid);
    grid.setColCount(encabezado.Columnas());
    grid.ClearRows(1, grid.RowCount() - 1);
    for (int c = 0; c < encabezado.Columnas(); ++c) {
        grid.setColWidths(c, encabezado.Ancho(c));
    }
    for (const Celda_Encabezado& celda : encabezado.Celdas()) {
        if (celda.Columnas > 1 || celda.Filas > 1) {
            grid.MergeCells(celda.Columna, celda.Fila, celda.Columnas, celda.Filas);
        }
        grid.setCells(celda.Columna, celda.Fila, celda.Texto);
        if (celda.Alineacion) {
            grid.setAlignment(celda.Columna, celda.Fila, *celda.Alineacion);
        }
    }
}
