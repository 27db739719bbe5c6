// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filas_Texto.h"
#include "Procedencia.h"
#include "Tablas_Embebidas.h"
#include "Unidad_99.h"

namespace {

Filas_Texto Filas(Texto_Tabla tabla)
{
    return {tabla.Texto, tabla.Filas};
}

} // namespace

void Unidad_99::Cargar_Tablas(Progreso_Carga& progreso)
{
    // The compiled-in rows outlive every list: the names are viewed where they stand.
    Leer_Tablas(progreso, Filas(Tabla_Geografica_Texto()), Filas(Tabla_Centros_Texto()),
                Filas(Tabla_Mesas_Texto()), true);
}

void Lista_Procedencia::Cargar(const Unidad_99& datos)
{
    Leer(Filas(Tabla_Procedencia_Texto()), datos);
}
