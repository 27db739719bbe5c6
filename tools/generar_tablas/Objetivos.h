// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Padron.h"

#include <array>
#include <cstdint>
#include <vector>

// What the reconstructed centres of each state must add up to: the state's total less what
// its published centres hold. The capital district's and the parish (3, 1, 1)'s totals are
// published; the other states' come from their electorate and official share.
struct Remanente
{
    int64_t no = 0;
    int64_t si = 0;
    int64_t votos() const { return no + si; }
};

struct Objetivos_Reconstruidos
{
    std::array<Remanente, 25> estados{}; // by state code, 1 to 24; state 3 without (3, 1, 1)
    Remanente achaguas;                  // the parish (3, 1, 1)
};

// From the published centres among the given ones (their codes already filed in the geography).
Objetivos_Reconstruidos Calcular_Objetivos(const std::vector<Centro>& centros);
