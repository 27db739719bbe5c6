// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"
#include "Geografia.h"
#include "Padron.h"

#include <vector>

// The rows of the geography table in table order: shuffled, beginning with a parish row of
// state 12 and ending with the state row of post 98, as the registry's export does.
std::vector<Fila_Geografica> Construir_Filas_Geograficas(const Geografia& geografia,
                                                         Aleatorio& azar);
