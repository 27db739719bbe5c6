// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Distribuciones.h"
#include "Procedencia.h"
#include "Unidad_99.h"

#include <cstdint>
#include <vector>

// One centre with results, its NO and SI summed over its mesas, its published figures beside.
struct Centro_Pais
{
    int32_t Numero = 0;
    uint8_t Estado = 0;
    Centro_Distribucion Cifras;
};

// Every centre with results in the loaded mesas, ascending by number.
std::vector<Centro_Pais> Centros_Del_Pais(const Unidad_99& datos,
                                          const Lista_Procedencia& procedencia);

std::vector<Centro_Distribucion> Cifras_De(const std::vector<Centro_Pais>& centros);
