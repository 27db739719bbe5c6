// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// Quitar_Prefijo of arbitrary bytes: no leading or trailing byte <= 32, and the result stands
// in the input after its first hyphen.
void Comprobar_Quitar_Prefijo(std::span<const uint8_t> datos);

// Descifrar_Texto with the first two bytes as initial state and the rest (at most 255 bytes)
// as text: same length, and scrambling the result again gives the input back.
void Comprobar_Descifrar(std::span<const uint8_t> datos);
