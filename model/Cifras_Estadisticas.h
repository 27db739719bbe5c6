// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Registros.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// One line of the national statistics: its caption as the statistics page shows it (UTF-8),
// the counter and, from the votes on, its share.
struct Cifra_Estadistica
{
    std::string_view Rubro;
    int64_t Valor = 0;
    std::optional<double> Porcentaje;
};

// The statistics page's lines, in its order: centres, mesas, the votes and the winners' counts,
// each share taken against the other outcomes of the same kind.
std::array<Cifra_Estadistica, 11> Cifras_Estadisticas(const TEstadisticas& e);
