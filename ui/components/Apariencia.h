// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

// Fonts and colours shared by the components and the windows.

// Liberation Sans (DejaVu Sans where missing) at a pixel height; 11 px stands
// in for the classic 8-point dialog and grid fonts.
QFont Fuente_Pixeles(int pixeles, bool negrita = false);

// The window icon of both windows, from the 16, 32 and 48 pixel pictures in the program's
// resources; a null icon where they are not linked in.
QIcon Icono_Programa();

// The system's button-face colour (the palette's button colour).
QColor Color_Cara_Boton();

inline constexpr QRgb Color_Hover_Boton = 0xFF38B0DE; // shape button under the pointer
inline constexpr QRgb Color_Celeste = 0xFFA6CAF0;     // sky blue: titles, grid selection
inline constexpr QRgb Color_Plata = 0xFFC0C0C0;       // grid lines
