// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tabla_Exportada.h"

#include <filesystem>
#include <string>

// RFC 4180 text in UTF-8 with CRLF line ends. The usual form is comma separated with "."
// decimals; spreadsheets set to a "," decimal locale read ";" with "," decimals.
struct Formato_Csv
{
    char Separador = ',';
    char Decimal = '.';

    static Formato_Csv Coma_Decimal() { return {.Separador = ';', .Decimal = ','}; }
};

// The provenance as a first one-field line, the column captions, then the rows.
std::string Texto_Csv(const Tabla_Exportada& tabla, const Formato_Csv& formato = {});

// Writes the file through a temporary file in its folder; throws Error_Exportacion.
void Guardar_Csv(const std::filesystem::path& destino, const Tabla_Exportada& tabla,
                 const Formato_Csv& formato = {});
