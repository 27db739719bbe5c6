// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Escritura.h"

#include <string>
#include <vector>

// Reads the rows back as the program's loader does and compares every published figure, the
// row grammar and the per-state shares with what they should be. Returns what is off; empty
// when everything holds. Also prints a short summary of how the data look.
std::vector<std::string> Verificar_Tablas(const Tablas_Texto& tablas);
