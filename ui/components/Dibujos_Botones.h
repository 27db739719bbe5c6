// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The button pictures, drawn by the program at the size and scale factor asked for, so they
// stay crisp at every scale and cost no image decoding at start.
enum class Dibujo_Boton
{
    Flecha_Abajo,      // green disc, white arrow down: sorting
    Flecha_Izquierda,  // green disc, white arrow left: hiding the left panel
    Hoja_Lineas,       // a sheet of ruled lines: statistics
    Hoja_Lupa,         // a sheet under a magnifier: details, searching
    Informacion,       // blue disc with an "i": searching for mesas
    Globo_Informacion, // speech balloon with an "i": About
    Cruz,              // black cross: closing
    Aprobar,           // green tick: applying
    Cancelar,          // red cross: cancelling
};

QIcon Icono_Boton(Dibujo_Boton dibujo);
