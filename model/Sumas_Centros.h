// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

class Unidad_99;

// A centre's mesas and votes, summed over the mesa list.
struct Suma_Centro
{
    int32_t Mesas = 0;
    // A centre's sums fit: the loader has already summed them into its parish in 32 bits.
    int32_t No = 0;
    int32_t Si = 0;
};

// One sum per centre, in the centre list's order; zero for a centre without mesas.
std::vector<Suma_Centro> Sumas_Por_Centro(const Unidad_99& datos);
