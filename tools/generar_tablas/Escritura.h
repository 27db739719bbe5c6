// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Padron.h"

#include <filesystem>
#include <string>
#include <vector>

// The tables as rows of text, every field followed by a backslash: the three result tables
// and, per published centre, where its figures come from
// (number\registered voters\null votes\how it voted\).
struct Tablas_Texto
{
    std::vector<std::string> geografica;
    std::vector<std::string> centros;
    std::vector<std::string> mesas;
    std::vector<std::string> procedencia;
};

Tablas_Texto Escribir_Filas(const Padron& padron);

// Writes Tabla_Geografica.txt, Tabla_Centros.txt, Tabla_Mesas.txt and Tabla_Procedencia.txt
// into the folder, one row per line with LF endings.
void Guardar_Tablas(const Tablas_Texto& tablas, const std::filesystem::path& carpeta);
