// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unidad_99.h"

// Small hand-made tables for the main window's tests, named for what they show.

// Six mesas laid out like the start of the real list: rows 5 and 6 are the second mesa of
// centre 30 (ditto marks) and the only mesa of centre 31; centre 40 has three mesas, one
// without SI votes, one tied and one above a thousand NO votes.
Tablas_Carga Tablas_Pequenas();

// Geography and centres, but no tally row: every counter is 0.
Tablas_Carga Tablas_Sin_Mesas();

// Tables whose load stops: table, row and field of the fault as the message must name them.
struct Tablas_Rotas
{
    const char* nombre;
    Tablas_Carga tablas;
    const char* tabla;
    int fila;
    int campo;
};
std::span<const Tablas_Rotas> Casos_Tablas_Rotas();
