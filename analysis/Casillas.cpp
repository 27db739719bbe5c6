// SPDX-License-Identifier: GPL-3.0-or-later
#include "Casillas.h"

// Groups centre indices by bin with a counting sort: it counts each bin, sums the counts into
// offsets, then writes every index at its bin's cursor. De cuts a bin out between two neighbouring
// offsets. Every bin passed in must lie in 0..numero_casillas - 1.
Casillas::Casillas(int numero_casillas, std::span<const std::pair<int32_t, int32_t>> pares)
    : inicio_(static_cast<std::size_t>(numero_casillas) + 1, 0), centros_(pares.size())
{
    for (const auto& [casilla, centro] : pares) {
        ++inicio_[static_cast<std::size_t>(casilla) + 1];
    }
    // With three bins and pairs in bins 0, 2 and 2, the counts {0, 1, 0, 2} become the offsets {0,
    // 1, 1, 3}.
    for (std::size_t i = 1; i < inicio_.size(); ++i) {
        inicio_[i] += inicio_[i - 1];
    }
    // The cursors are a copy because inicio_ must keep the starts that De reads.
    std::vector<int32_t> siguiente(inicio_.begin(), inicio_.end() - 1);
    for (const auto& [casilla, centro] : pares) {
        centros_[static_cast<std::size_t>(siguiente[static_cast<std::size_t>(casilla)]++)] = centro;
    }
}

std::span<const int32_t> Casillas::De(int casilla) const
{
    if (casilla < 0 || casilla >= Numero()) {
        return {};
    }
    const auto i = static_cast<std::size_t>(casilla);
    return std::span<const int32_t>(centros_).subspan(
        static_cast<std::size_t>(inicio_[i]),
        static_cast<std::size_t>(inicio_[i + 1] - inicio_[i]));
}
