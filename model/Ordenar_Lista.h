// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// The lists' quicksort: middle element as pivot, Hoare-style scans, not stable. The comparison
// returns <0, 0 or >0 and need not be a strict weak ordering (the percentage keys compare with
// a tolerance), which is why std::sort must never see it: the scans are bounded by the range
// here, so any comparison keeps them inside the list and the sort always ends.
//
// It sorts small elements (an index, or a key with its index), never the records: the
// arrangement depends only on the answers of the comparison, so sorting keys gives exactly the
// order sorting the records would, ties included.
template <class E, class Comparar>
requires std::invocable<Comparar&, const E&, const E&>
void Ordenar_Rapido(std::span<E> v, Comparar comparar)
{
    if (v.size() < 2) {
        return;
    }
    auto particionar = [&](auto& self, std::ptrdiff_t izquierda, std::ptrdiff_t derecha) -> void {
        while (izquierda < derecha) {
            std::ptrdiff_t i = izquierda;
            std::ptrdiff_t j = derecha;
            // A copy: the element at the middle moves while the scans swap around it.
            const E pivote = v[static_cast<std::size_t>(izquierda + (derecha - izquierda) / 2)];
            do {
                while (i < derecha && comparar(v[static_cast<std::size_t>(i)], pivote) < 0) {
                    ++i;
                }
                while (j > izquierda && comparar(v[static_cast<std::size_t>(j)], pivote) > 0) {
                    --j;
                }
                if (i <= j) {
                    std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]);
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
    particionar(particionar, 0, static_cast<std::ptrdiff_t>(v.size()) - 1);
}

// Re-orders lista so that its entry k is the former entry orden[k], in its own storage (views of
// the list taken before stay valid). Each record moves once along its cycle.
template <class T> void Permutar(std::vector<T>& lista, const std::vector<uint32_t>& orden)
{
    if constexpr (std::is_trivially_copyable_v<T>) {
        // Plain bytes: gathered in their new order, where the reads do not wait on each other
        // (a cycle's next record is known only once the step before is read), then copied back.
        constexpr std::size_t adelanto = 8;
        std::vector<T> ordenada;
        ordenada.reserve(lista.size());
        for (std::size_t k = 0; k < orden.size(); ++k) {
            if (k + adelanto < orden.size()) {
                __builtin_prefetch(&lista[orden[k + adelanto]]);
                __builtin_prefetch(reinterpret_cast<const char*>(&lista[orden[k + adelanto]]) +
                                   sizeof(T) - 1);
            }
            ordenada.push_back(lista[orden[k]]);
        }
        std::ranges::copy(ordenada, lista.begin());
        return;
    }
    std::vector<bool> hecho(orden.size());
    for (std::size_t k = 0; k < orden.size(); ++k) {
        if (hecho[k] || orden[k] == k) {
            continue;
        }
        T guardado = std::move(lista[k]);
        std::size_t j = k;
        // The cycle is known ahead of the moves: the records a few steps on are fetched early.
        std::size_t adelante = orden[k];
        for (int paso = 0; paso < 16 && adelante != k; ++paso) {
            adelante = orden[adelante];
        }
        for (;;) {
            hecho[j] = true;
            const std::size_t origen = orden[j];
            if (adelante != k) {
                __builtin_prefetch(&lista[adelante]);
                __builtin_prefetch(reinterpret_cast<const char*>(&lista[adelante]) + sizeof(T) - 1);
                adelante = orden[adelante];
            }
            if (origen == k) {
                lista[j] = std::move(guardado);
                break;
            }
            lista[j] = std::move(lista[origen]);
            j = origen;
        }
    }
}

// The quicksort's arrangement of a list by comparar(a, b) on its records, as a permutation.
template <class T, class Comparar>
std::vector<uint32_t> Orden_Lista(std::span<const T> lista, Comparar comparar)
{
    std::vector<uint32_t> orden(lista.size());
    std::iota(orden.begin(), orden.end(), uint32_t{0});
    Ordenar_Rapido(std::span<uint32_t>(orden),
                   [&](uint32_t a, uint32_t b) { return comparar(lista[a], lista[b]); });
    return orden;
}

template <class T, class Comparar>
requires std::invocable<Comparar&, const T&, const T&>
void Ordenar_Lista(std::vector<T>& lista, Comparar comparar)
{
    if (lista.size() < 2) {
        return;
    }
    const std::vector<uint32_t> orden = Orden_Lista(std::span<const T>(lista), std::move(comparar));
    Permutar(lista, orden);
}
