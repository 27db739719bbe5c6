// SPDX-License-Identifier: GPL-3.0-or-later
#include "Procedencia.h"
#include "Tablas_Embebidas.h"
#include "Unidad_99.h"

void Unidad_99::Cargar_Tablas(Progreso_Carga& progreso)
{
    Cargar_Tablas(progreso, {.Geografica = Tabla_Geografica_Embebida(),
                             .Centros = Tabla_Centros_Embebida(),
                             .Mesas = Tabla_Mesas_Embebida(),
                             .Permanentes = true});
}

void Lista_Procedencia::Cargar(const Unidad_99& datos)
{
    Cargar(Tabla_Procedencia_Embebida(), datos);
}
