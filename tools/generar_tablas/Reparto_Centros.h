// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"
#include "Geografia.h"
#include "Padron.h"
#include "Publicados.h"

#include <vector>

// Every polling centre: the published ones with their numbers, codes and names, the
// reconstructed ones spread over the parishes around them, the centres abroad and those of the
// remote posts, each with its number of mesas (none for a centre without results), ascending
// by number. The mesas' votes are still zero.
std::vector<Centro> Repartir_Centros(const Geografia& geografia,
                                     const std::vector<Centro_Publicado>& publicados,
                                     Aleatorio& azar);
