// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One cell of a saved table: a text, a whole number or a percentage shown with two decimals.
// Files get the figures themselves, never the texts a grid shows.
struct Celda_Exportada
{
    enum class Tipo : uint8_t
    {
        Vacia,
        Texto,
        Entero,
        Porcentaje,
    };

    Tipo Clase = Tipo::Vacia;
    std::string Texto; // UTF-8; for a percentage its two-decimal digits, as in "47.22"
    double Numero = 0.0;

    static Celda_Exportada De_Texto(std::string texto);
    static Celda_Exportada De_Entero(int64_t valor);
    // Rounded to hundredths the way the grids' mask rounds.
    static Celda_Exportada De_Porcentaje(double valor);

    bool operator==(const Celda_Exportada&) const = default;
};

// A table as it goes into a file: a name for the file or sheet ("mesas"), a description of
// what it holds and where its figures come from, the column captions and the rows, and, when
// the rows are a choice out of a list, what chose them ("filas 2 a 4 de la lista").
struct Tabla_Exportada
{
    std::string Nombre;
    std::string Descripcion;
    std::string Origen;
    std::vector<std::string> Columnas;
    std::vector<std::vector<Celda_Exportada>> Filas;
    std::string Filtro = {};
};

// "Resultados Velmora 15/8/2004 <version>. <description>; <filter>. <origin>.": what made the
// file, what it holds and where its figures come from.
std::string Procedencia(const Tabla_Exportada& tabla);
std::string Nombre_Programa();
