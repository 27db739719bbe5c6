// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The centres behind each bin of a distribution, grouped by a counting sort: one allocation for
// all bins, so that even hundreds of thousands of centres regroup in a few milliseconds.
class Casillas final
{
public:
    Casillas() = default;
    // Pairs of (bin, centre index); within a bin the indices keep the order they came in.
    Casillas(int numero_casillas, std::span<const std::pair<int32_t, int32_t>> pares);

    int Numero() const { return static_cast<int>(inicio_.size()) - 1; }
    // The centres of one bin, in ascending order when the pairs came in that order.
    std::span<const int32_t> De(int casilla) const;
    int32_t Cuantos(int casilla) const { return static_cast<int32_t>(De(casilla).size()); }

private:
    std::vector<int32_t> inicio_ = {0}; // Numero() + 1 offsets into centros_
    std::vector<int32_t> centros_;
};
