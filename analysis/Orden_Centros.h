// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Centros_Analisis.h"

#include <cstdint>
#include <span>
#include <vector>

// The columns of the centre table, in the order it shows them.
enum class Columna_Centro : int
{
    Estado = 0,
    Municipio,
    Parroquia,
    Numero,
    Nombre,
    Mesas,
    Votos_No,
    Votos_Si,
    Validos,
    Porc_No,
    Porc_Si,
    Registrados,
    Nulos,
    Participacion,
    Forma,
    Procedencia,
    Cuenta
};

// Whether a column holds a name, which sorts in the collation of the user's locale: the
// window gives the rank of each centre's text in it.
bool Columna_De_Texto(Columna_Centro columna);

// Re-orders orden (indices into tabla.Centros) by the column, stably: rows with equal keys
// keep the order they had. Centres without the figure (turnout, registered voters, null votes,
// form of voting of a reconstructed centre) go last in either direction. For a text column,
// rangos[i] is the place of centre i's text in the collation (equal texts, equal ranks); without
// them (or of the wrong size) the bytes are compared.
void Ordenar_Centros(const Tabla_Analisis& tabla, std::vector<int>& orden, Columna_Centro columna,
                     bool descendente, std::span<const int32_t> rangos = {});
