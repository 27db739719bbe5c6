// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Escritor_Csv.h"
#include "Tabla_Exportada.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The sidecar that tools of the Frictionless Data ecosystem (and people) read beside CSV files:
// a Tabular Data Package naming the program and version, the licence and the sources, and per
// file what it holds, where its figures come from, what chose its rows, how it is written and
// a Table Schema with each column's name, title, type and description.
inline constexpr const char* Nombre_Paquete = "datapackage.json";

struct Recurso_Paquete
{
    const Tabla_Exportada* Tabla = nullptr;
    std::string Archivo; // the CSV's file name, beside the descriptor
    Formato_Csv Formato;
};

// One line per resource, so that a later save into the same folder can keep the others.
// Otros are such lines of an earlier descriptor, written first.
std::string Texto_Paquete(std::span<const Recurso_Paquete> recursos,
                          std::span<const std::string> otros = {});

// A resource line of a descriptor this program wrote, with the file it describes.
struct Recurso_Previo
{
    std::string Archivo;
    std::string Linea;
};

// The resources of a descriptor this program wrote; empty when the text is another's.
std::optional<std::vector<Recurso_Previo>> Recursos_Previos(std::string_view texto);

// A resource name as the Table Schema wants it (lower case letters, digits, "-", "_", ".").
std::string Nombre_Recurso(std::string_view archivo);

// What a column of the result tables holds, for the schema and the workbook's "Fuente" sheet;
// empty for a caption the tables do not have.
std::string_view Descripcion_Columna(std::string_view columna);

// The Table Schema type of each column: "integer", "number" or "string".
std::vector<std::string_view> Tipos_Columnas(const Tabla_Exportada& tabla);

// What every file says of its figures' licence and sources.
inline constexpr const char* Licencia_Datos = "GPL-3.0-or-later";
std::string Fuentes_Datos();
