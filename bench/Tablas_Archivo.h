// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unidad_99.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The three result tables read from Tabla_Geografica.txt, Tabla_Centros.txt and
// Tabla_Mesas.txt in one folder, one row per line, as the data folder holds them. Only the
// benchmarks read tables from files (the larger data sets); the program embeds its own.
class Tablas_Archivo final
{
public:
    explicit Tablas_Archivo(const std::filesystem::path& carpeta);
    Tablas_Archivo(const Tablas_Archivo&) = delete;
    Tablas_Archivo& operator=(const Tablas_Archivo&) = delete;

    // Views into this object: valid while it lives.
    Tablas_Carga Tablas() const;
    std::size_t Filas_Mesas() const { return tablas_[2].filas.size(); }

private:
    struct Tabla
    {
        std::string texto;
        std::vector<std::string_view> filas;
    };
    Tabla tablas_[3];
};
