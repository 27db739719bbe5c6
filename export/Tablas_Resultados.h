// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Procedencia.h"
#include "Tabla_Exportada.h"
#include "Unidad_99.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A stored name as a file shows it: UTF-8, "#" (and in centre names "=") written as the Ñ it
// stands for.
std::string Nombre_Lugar(std::string_view nombre);
std::string Nombre_Centro(std::string_view nombre);

// The levels of the geography, each with its own codes and names.
enum class Nivel_Geografico
{
    Estados,
    Municipios,
    Parroquias,
};

// Where the figures come from, for the provenance line: how many centres carry the published
// totals and how much of the vote they hold, and that the rest is reconstructed.
std::string Origen_Datos(const Unidad_99& datos, const Lista_Procedencia& procedencia);

// The given mesas, in the given order: codes and names of the place, centre number and name
// on every row, mesa number, votes and percentages, and whether its centre's figures are
// published or reconstructed.
Tabla_Exportada Tabla_Mesas(const Unidad_99& datos, const Lista_Procedencia& procedencia,
                            std::span<const TRegistro_Mesas* const> mesas);

// Every centre of Lista_Centros with its mesas and votes summed; a centre without results has
// 0 mesas and no percentages. A published centre also carries its published registered voters,
// null votes, turnout and form of voting; a reconstructed one leaves them empty.
Tabla_Exportada Tabla_Centros(const Unidad_99& datos, const Lista_Procedencia& procedencia);

// The given geography entries of one level: codes, names, centres, mesas, votes and
// percentages (none when no vote was counted).
Tabla_Exportada Tabla_Geografica(const Unidad_99& datos, const Lista_Procedencia& procedencia,
                                 Nivel_Geografico nivel,
                                 std::span<const TRegistro_Geografica* const> entradas);

// The statistics page's lines: caption, counter and share (none for centres and mesas).
Tabla_Exportada Tabla_Estadisticas(const Unidad_99& datos, const Lista_Procedencia& procedencia);

// The entries of that level with results, in Clave order: state 99 with its countries and
// cities, and the remote posts that voted.
std::vector<const TRegistro_Geografica*> Entradas_Con_Datos(const Unidad_99& datos,
                                                            Nivel_Geografico nivel);

// The whole result set: mesas (in the list's current order), centros, parroquias, municipios,
// estados.
std::vector<Tabla_Exportada> Tablas_Resultados(const Unidad_99& datos,
                                               const Lista_Procedencia& procedencia);
