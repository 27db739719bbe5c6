// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tabla_Exportada.h"

#include <filesystem>
#include <span>

// One workbook with a sheet per table, named as the table: a bold frozen header row, figures
// as numbers with a thousands format, columns as wide as their texts, the provenance in the
// workbook's properties. Written through a temporary file in the destination's folder, where
// the library also keeps its working files; throws Error_Exportacion.
void Guardar_Xlsx(const std::filesystem::path& destino, std::span<const Tabla_Exportada> tablas);
