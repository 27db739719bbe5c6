// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

// The lists' quicksort: middle element as pivot, Hoare-style scans, not stable. The comparison
// returns <0, 0 or >0 and need not be a strict weak ordering (the percentage keys compare with
// a tolerance), which is why std::sort must never see it: the scans are bounded by the range
// here, so any comparison keeps them inside the list and the sort always ends.
template <class T, class Comparar>
requires std::invocable<Comparar&, const T&, const T&>
void Ordenar_Lista(std::vector<T>& lista, Comparar comparar)
{
    if (lista.size() < 2) {
        return;
    }
    // Sort pointers so the pivot record stays put while the scans swap entries around it.
    std::vector<T*> orden;
    orden.reserve(lista.size());
    for (T& registro : lista) {
        orden.push_back(&registro);
    }

    auto particionar = [&](auto& self, std::ptrdiff_t izquierda, std::ptrdiff_t derecha) -> void {
        while (izquierda < derecha) {
            std::ptrdiff_t i = izquierda;
            std::ptrdiff_t j = derecha;
            const T& pivote =
                *orden[static_cast<std::size_t>(izquierda + (derecha - izquierda) / 2)];
            do {
                while (i < derecha && comparar(*orden[static_cast<std::size_t>(i)], pivote) < 0) {
                    ++i;
                }
                while (j > izquierda && comparar(*orden[static_cast<std::size_t>(j)], pivote) > 0) {
                    --j;
                }
                if (i <= j) {
                    std::swap(orden[static_cast<std::size_t>(i)],
                              orden[static_cast<std::size_t>(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            // The two parts are disjoint, so which one goes first does not change the result;
            // recursing into the smaller keeps the depth logarithmic.
            if (j - izquierda < derecha - i) {
                if (izquierda < j) {
                    self(self, izquierda, j);
                }
                izquierda = i;
            } else {
                if (i < derecha) {
                    self(self, i, derecha);
                }
                derecha = j;
            }
        }
    };
    particionar(particionar, 0, static_cast<std::ptrdiff_t>(lista.size()) - 1);

    std::vector<T> ordenada;
    ordenada.reserve(lista.size());
    for (T* registro : orden) {
        ordenada.push_back(std::move(*registro));
    }
    // Back into the same storage, so views of the list taken before stay valid.
    std::ranges::move(ordenada, lista.begin());
}
