// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

// Splits total into whole parts proportional to the weights (largest remainder; ties go to
// the earlier weight), so the parts always add up to total exactly.
inline std::vector<int64_t> Repartir_Proporcional(int64_t total, const std::vector<int64_t>& pesos)
{
    const int64_t suma = std::accumulate(pesos.begin(), pesos.end(), int64_t{0});
    if (suma <= 0 || total < 0) {
        throw std::logic_error("proportional split needs positive weights");
    }
    std::vector<int64_t> partes(pesos.size());
    std::vector<std::pair<int64_t, std::size_t>> restos;
    int64_t repartido = 0;
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        // total * peso can reach 10^15 here at most, well inside 64 bits.
        partes[i] = total * pesos[i] / suma;
        repartido += partes[i];
        restos.emplace_back(total * pesos[i] % suma, i);
    }
    std::ranges::stable_sort(restos,
                             [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t k = 0; repartido < total; ++k, ++repartido) {
        ++partes[restos[k].second];
    }
    return partes;
}
