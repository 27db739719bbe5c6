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

// The column captions as the first line, then the rows; what the file holds and where it comes
// from go to the data package beside it. A text that a spreadsheet would take for a formula
// (it begins with =, +, -, @, a tab or a carriage return) gets a leading apostrophe.
std::string Texto_Csv(const Tabla_Exportada& tabla, const Formato_Csv& formato = {});

// Writes the file, and datapackage.json describing it beside it, each through a temporary file
// in the folder, the two put in place together; throws Error_Exportacion.
void Guardar_Csv(const std::filesystem::path& destino, const Tabla_Exportada& tabla,
                 const Formato_Csv& formato = {});
