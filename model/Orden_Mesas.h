// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Registros.h"
#include "Reglas.h"

#include <cstdint>
#include <span>
#include <vector>

// The arrangement the lists' quicksort gives the mesas by Comparar_Mesas(clave, descendente),
// ties included, as a permutation (entry k is the index of the mesa that goes k-th). The
// quicksort runs over compact keys with their indices, never over the records.
std::vector<uint32_t> Orden_Mesas(std::span<const TRegistro_Mesas> mesas, Clave_Orden clave,
                                  bool descendente);
