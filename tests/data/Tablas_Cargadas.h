// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unidad_99.h"

#include <filesystem>
#include <string>

// The embedded tables loaded once, as the program loads them, for the figure tests.
const Unidad_99& Tablas_Cargadas();

// A committed table file, byte for byte.
std::string Leer_Archivo(const std::filesystem::path& archivo);

// The entry with these codes; fails the test when it is missing.
const TRegistro_Geografica& Entrada(uint8_t estado, uint8_t municipio, uint8_t parroquia);
