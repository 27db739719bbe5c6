// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// |magnitud| x 10^decimales as a digit string: the value taken to 18 significant digits, then
// rounded half away from zero at the last kept digit. The grids' masks and the exported
// figures round through it, so a saved percentage is the one the grid shows.
std::string Digitos_Redondeados(double magnitud, int decimales);
// The same through the decimal text of every value: what Digitos_Redondeados falls back to
// near a tie.
std::string Digitos_Redondeados_Texto(double magnitud, int decimales);
