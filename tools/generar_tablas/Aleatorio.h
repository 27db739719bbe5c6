// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// A small deterministic random source (xoshiro256** seeded through splitmix64). Only integer
// arithmetic, so every machine draws exactly the same sequence from the same seed.
class Aleatorio final
{
public:
    explicit Aleatorio(uint64_t semilla)
    {
        for (uint64_t& s : estado_) {
            semilla += 0x9E3779B97F4A7C15ull;
            uint64_t z = semilla;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            s = z ^ (z >> 31);
        }
    }

    uint64_t Siguiente()
    {
        const uint64_t resultado = Rotar(estado_[1] * 5, 7) * 9;
        const uint64_t t = estado_[1] << 17;
        estado_[2] ^= estado_[0];
        estado_[3] ^= estado_[1];
        estado_[1] ^= estado_[2];
        estado_[0] ^= estado_[3];
        estado_[2] ^= t;
        estado_[3] = Rotar(estado_[3], 45);
        return resultado;
    }

    // Uniform in [minimo, maximo], both included; rejection keeps it unbiased.
    int64_t Entero(int64_t minimo, int64_t maximo)
    {
        const uint64_t rango = static_cast<uint64_t>(maximo - minimo) + 1;
        const uint64_t limite = UINT64_MAX - UINT64_MAX % rango;
        uint64_t x = Siguiente();
        while (x >= limite) {
            x = Siguiente();
        }
        return minimo + static_cast<int64_t>(x % rango);
    }

    // True with probability numerador / denominador.
    bool Probabilidad(int64_t numerador, int64_t denominador)
    {
        return Entero(0, denominador - 1) < numerador;
    }

    // Roughly standard normal, in thousandths (Irwin-Hall sum of twelve uniforms).
    int64_t Normal_Milesimas()
    {
        int64_t suma = 0;
        for (int i = 0; i < 12; ++i) {
            suma += Entero(0, 1000);
        }
        return suma - 6000;
    }

    template <class T> void Barajar(std::vector<T>& v)
    {
        for (std::size_t i = v.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Entero(0, static_cast<int64_t>(i) - 1));
            std::swap(v[i - 1], v[j]);
        }
    }

    template <class T> const T& Elegir(const std::vector<T>& v)
    {
        return v[static_cast<std::size_t>(Entero(0, static_cast<int64_t>(v.size()) - 1))];
    }

private:
    static uint64_t Rotar(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t estado_[4] = {};
};
