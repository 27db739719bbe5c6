// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Encabezado_Grid.h"
#include "Guardar_Grid.h"

#include <QString>

#include <memory>
#include <optional>

class TAdvStringGrid;
class Filas_Con_Registros;

// One result grid described whole: its header (widths and captions by named column), the rows it
// shows and the records behind them, and the name a save of them takes. A window keeps one per
// grid; the fills go through it and the save menu reads the records from it, so what is shown
// and what is saved come from one list.
class Disposicion_Grid final
{
public:
    explicit Disposicion_Grid(TAdvStringGrid& grid) : grid_(grid) {}

    const Encabezado_Grid& Encabezado() const { return encabezado_; }
    // Lays the header out (Aplicar_Encabezado); the rows shown before are forgotten.
    void Preparar(Encabezado_Grid encabezado);
    // Empties the grid's rows from primera_fila on; no records stand behind them any more.
    void Vaciar(int primera_fila);
    // The grid's rows from primera_fila on come from filas, which holds the records behind them.
    void Mostrar(int primera_fila, std::shared_ptr<const Filas_Con_Registros> filas,
                 QString nombre_archivo);

    // What a save of the shown rows primera..ultima writes (0 the first shown row); nothing when
    // no rows are shown, the grid no longer shows them, or their data is gone.
    std::optional<Tabla_Guardable> Guardable(int primera, int ultima) const;
    // The rows shown from the first data row on; null when none are.
    const Filas_Con_Registros* Filas() const { return filas_.get(); }

private:
    TAdvStringGrid& grid_;
    Encabezado_Grid encabezado_;
    std::shared_ptr<const Filas_Con_Registros> filas_;
    QString nombre_;
};
