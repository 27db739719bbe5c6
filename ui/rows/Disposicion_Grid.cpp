// SPDX-License-Identifier: GPL-3.0-or-later
#include "Disposicion_Grid.h"

#include "Filas_Resultados.h"
#include "TAdvStringGrid.h"

void Disposicion_Grid::Preparar(Encabezado_Grid encabezado)
{
    encabezado_ = std::move(encabezado);
    filas_.reset();
    Aplicar_Encabezado(grid_, encabezado_);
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
    if (filas_ == nullptr || grid_.rowSource() != filas_.get()) {
        return std::nullopt;
    }
    std::optional<Tabla_Exportada> tabla = filas_->Tabla(primera, ultima);
    if (!tabla) {
        return std::nullopt;
    }
    return Tabla_Guardable{std::move(*tabla), nombre_};
}
