// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <vector>

class TAdvStringGrid;

// One caption of a grid's header rows: the cell or merged block it fills, from a named column and
// a header row over so many columns and rows, its text and, where it sets one, its alignment.
struct Celda_Encabezado
{
    int Columna = 0;
    int Fila = 0;
    int Columnas = 1;
    int Filas = 1;
    QString Texto;
    std::optional<Qt::AlignmentFlag> Alineacion;
};

// A grid's header whole, the one way every grid writes it: the width of each named column (as
// many widths as columns) and the captions of the header rows. The builders refuse a caption
// outside the columns or rows, or over another caption, with std::invalid_argument: a layout
// table cannot drift from its columns unnoticed.
class Encabezado_Grid final
{
public:
    Encabezado_Grid() = default;
    Encabezado_Grid(std::vector<int> anchos, int filas);

    int Columnas() const { return static_cast<int>(anchos_.size()); }
    int Filas() const { return filas_; }
    int Ancho(int columna) const { return anchos_.at(static_cast<std::size_t>(columna)); }
    const std::vector<Celda_Encabezado>& Celdas() const { return celdas_; }

    // A caption of one column over both header rows.
    Encabezado_Grid& Alta(int columna, QString texto,
                          std::optional<Qt::AlignmentFlag> alineacion = std::nullopt);
    // A caption of the first header row over columns desde..hasta.
    Encabezado_Grid& Grupo(int desde, int hasta, QString texto,
                           std::optional<Qt::AlignmentFlag> alineacion = std::nullopt);
    // A caption of one cell.
    Encabezado_Grid& Celda(int columna, int fila, QString texto,
                           std::optional<Qt::AlignmentFlag> alineacion = std::nullopt);

private:
    Encabezado_Grid& Agregar(Celda_Encabezado celda);

    std::vector<int> anchos_;
    int filas_ = 1;
    std::vector<Celda_Encabezado> celdas_;
};

// Lays the header out on grid: the column count, every row below the first emptied (texts, cell
// settings, merges; the row count stays), the widths, then the captions, merged where they span.
// Row 0 is not emptied: a caption the previous layout left there lies inside one of the new
// blocks or is written again.
void Aplicar_Encabezado(TAdvStringGrid& grid, const Encabezado_Grid& encabezado);
