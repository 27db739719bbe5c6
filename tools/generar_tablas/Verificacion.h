// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Escritura.h"
#include "Geografia.h"
#include "Publicados.h"

#include <string>
#include <vector>

// Reads the rows back as the program's loader does and compares every published figure, the
// row grammar and the per-state shares with what they should be. Returns what is off; empty
// when everything holds: among them, that every published centre stands with its number, its
// codes (filed as the geography folds them), its name and its totals, and that the provenance
// rows list exactly the published centres. Also prints a short summary of how the data look.
std::vector<std::string> Verificar_Tablas(const Tablas_Texto& tablas,
                                          const std::vector<Centro_Publicado>& publicados,
                                          const Geografia& geografia);
