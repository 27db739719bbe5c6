// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tabla_Exportada.h"

#include <filesystem>
#include <span>

// One workbook with a sheet per table, named as the table: a bold frozen header row, figures
// as numbers with a thousands format, texts as text cells (never formulas), columns as wide as
// their texts; then a "Fuente" sheet with the program, licence, sources, provenance, filter and
// every column's type and meaning, which the properties also summarise. Written in a private
// folder made in the destination's folder, where the library also keeps its working files,
// and put in place in one step; throws Error_Exportacion.
void Guardar_Xlsx(const std::filesystem::path& destino, std::span<const Tabla_Exportada> tablas);
