// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"
#include "Geografia.h"
#include "Padron.h"

#include <vector>

// Every polling centre: the country's centres spread over the parishes, the centres abroad and
// those of the remote posts, each with its number of mesas (none for a centre without
// results), numbered ascending and named. The mesas' votes are still zero.
std::vector<Centro> Repartir_Centros(const Geografia& geografia, Aleatorio& azar);
