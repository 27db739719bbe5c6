// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <span>

// Exit statuses of the command line.
inline constexpr int Salida_Bien = 0;
inline constexpr int Salida_Error_Escritura = 1;
inline constexpr int Salida_Uso = 2;

// The program's own options, read before any window exists: --help, --version and the export
// of the whole result set. Returns the exit status when the program should end there; empty
// when the windows should start. Arguments that do not begin with "--" are left to Qt
// (its -platform, -style ...), except in an export, which takes no other argument.
std::optional<int> Ejecutar_Linea_Comandos(std::span<char* const> argumentos, std::ostream& salida,
                                           std::ostream& errores);

// Whether the windows start with "Análisis de centros" open (--analisis); for arguments that
// Ejecutar_Linea_Comandos left to the windows.
bool Pide_Analisis(std::span<char* const> argumentos);
