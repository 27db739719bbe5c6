// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tablas_Embebidas.h"
#include "Unidad_99.h"

void Unidad_99::Cargar_Tablas(Progreso_Carga& progreso)
{
    Cargar_Tablas(progreso, {.Geografica = Tabla_Geografica_Embebida(),
                             .Centros = Tabla_Centros_Embebida(),
                             .Mesas = Tabla_Mesas_Embebida()});
}
