// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Padron.h"

#include <filesystem>
#include <string>
#include <vector>

// The three tables as rows of text, every field followed by a backslash.
struct Tablas_Texto
{
    std::vector<std::string> geografica;
    std::vector<std::string> centros;
    std::vector<std::string> mesas;
};

Tablas_Texto Escribir_Filas(const Padron& padron);

// Writes Tabla_Geografica.txt, Tabla_Centros.txt and Tabla_Mesas.txt into the folder, one row
// per line with LF endings.
void Guardar_Tablas(const Tablas_Texto& tablas, const std::filesystem::path& carpeta);
