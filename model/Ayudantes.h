// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Display form of a geography name or of a tree-node text "code-name": drops everything up to
// the first hyphen and the level words "CM.", "PQ.", "MPO.", "MP.", "EDO." (dot optional).
std::string Quitar_Prefijo(std::string_view nombre);

// The program's version "major.minor.release.build", fixed at build time; empty without one.
std::string Version_Programa();

// Fixed constants of the running-key scrambling; tools that prepare scrambled texts use them.
inline constexpr uint16_t Multiplicador_Descifrado = 30157;
inline constexpr uint16_t Sumando_Descifrado = 11423;

// Unscrambles a text: each byte is xor-ed with the high byte of a 16-bit state that then
// advances with the scrambled byte: state = (state + byte) * multiplier + addend.
std::string Descifrar_Texto(std::string_view cifrado, uint16_t estado_inicial);
