// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unidad_99.h"

#include <string>
#include <string_view>
#include <vector>

// Owns the rows of a test's three tables and hands them to the loader.
struct Tablas_Prueba
{
    std::vector<std::string> Geografica;
    std::vector<std::string> Centros;
    std::vector<std::string> Mesas;

    void Cargar(Unidad_99& datos, Progreso_Carga& progreso) const;
    void Cargar(Unidad_99& datos) const;
};

// Views of owned rows, as the loader takes them.
std::vector<std::string_view> Vistas(const std::vector<std::string>& filas);

// One line per entry: Clave|state|municipality|parish names|Centros|Mesas|NO|SI|Con_Datos.
std::vector<std::string> Aplanar(std::span<const TRegistro_Geografica> lista);
// One line per mesa: Clave|Nombre_Centro|E|M|P|NO|SI|Total.
std::vector<std::string> Aplanar(std::span<const TRegistro_Mesas> lista);
