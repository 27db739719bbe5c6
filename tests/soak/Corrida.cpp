// SPDX-License-Identifier: GPL-3.0-or-later
#include "Corrida.h"

#include "Unidad_99.h"

Corrida::Corrida()
    : programa_([this](Progreso_Carga& progreso) {
          Cargar_Tablas_Embebidas(progreso);
          cargada_ = true;
      })
{
    // The watcher follows the details window's controls from the start, so it is built now
    // rather than at its first "Detalles" or "Búsqueda".
    programa_.Detalles();
}

Corrida::~Corrida()
{
    contexto_.reset();
}

void Corrida::Abrir()
{
    programa_.Mostrar();
}
