// SPDX-License-Identifier: GPL-3.0-or-later
#include "Disposicion_Grid.h"

#include "Filas_Resultados.h"
#include "TAdvStringGrid.h"

namespace {

// Whether two headers have the same columns and the same captions in the same places, each
// setting an alignment or not alike: then only widths, texts and alignments can differ.
bool Misma_Forma(const Encabezado_Grid& a, const Encabezado_Grid& b)
{
    const auto& x = a.Celdas();
    const auto& y = b.Celdas();
    if (a.Columnas() != b.Columnas() || a.Filas() != b.Filas() || x.size() != y.size()) {
        return false;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].Columna != y[i].Columna || x[i].Fila != y[i].Fila ||
            x[i].Columnas != y[i].Columnas || x[i].Filas != y[i].Filas ||
            x[i].Alineacion.has_value() != y[i].Alineacion.has_value()) {
            return false;
        }
    }
    return true;
}

} // namespace

void Disposicion_Grid::Preparar(Encabezado_Grid encabezado)
{
    filas_.reset();
    if (!Misma_Forma(encabezado_, encabezado) || grid_.ColCount() != encabezado.Columnas()) {
        encabezado_ = std::move(encabezado);
        Aplicar_Encabezado(grid_, encabezado_);
        return;
    }
    // The same blocks are in place (a tree level after another): what differs is written, which
    // leaves the grid as a whole new layout would, without merging and sizing every column again.
    const TAdvStringGrid::Batch lote(grid_);
    grid_.ClearRows(encabezado.Filas(), grid_.RowCount() - encabezado.Filas());
    for (int c = 0; c < encabezado.Columnas(); ++c) {
        if (encabezado.Ancho(c) != grid_.ColWidths(c)) {
            grid_.setColWidths(c, encabezado.Ancho(c));
        }
    }
    for (std::size_t i = 0; i < encabezado.Celdas().size(); ++i) {
        const Celda_Encabezado& nueva = encabezado.Celdas()[i];
        const Celda_Encabezado& vieja = encabezado_.Celdas()[i];
        if (nueva.Texto != vieja.Texto) {
            grid_.setCells(nueva.Columna, nueva.Fila, nueva.Texto);
        }
        if (nueva.Alineacion != vieja.Alineacion) {
            grid_.setAlignment(nueva.Columna, nueva.Fila, *nueva.Alineacion);
        }
    }
    encabezado_ = std::move(encabezado);
}

void Disposicion_Grid::Vaciar(int primera_fila)
{
    filas_.reset();
    grid_.ClearRows(primera_fila, grid_.RowCount() - primera_fila);
}

void Disposicion_Grid::Mostrar(int primera_fila, std::shared_ptr<const Filas_Con_Registros> filas,
                               QString nombre_archivo)
{
    filas_ = std::move(filas);
    nombre_ = std::move(nombre_archivo);
    grid_.setRowSource(filas_, primera_fila);
}

std::optional<Tabla_Guardable> Disposicion_Grid::Guardable(int primera, int ultima) const
{
    if (filas_ == nullptr || grid_.RowSource() != filas_.get()) {
        return std::nullopt;
    }
    std::optional<Tabla_Exportada> tabla = filas_->Tabla(primera, ultima);
    if (!tabla) {
        return std::nullopt;
    }
    return Tabla_Guardable{std::move(*tabla), nombre_};
}
