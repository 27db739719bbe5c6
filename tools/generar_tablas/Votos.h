// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"
#include "Padron.h"

#include <vector>

// Gives every mesa its NO and SI votes: the mesas the published figures name are planted with
// their figures, the rest are drawn around their state's official share and then adjusted
// until every national, state and entry figure is exact.
void Generar_Votos(std::vector<Centro>& centros, Aleatorio& azar);
