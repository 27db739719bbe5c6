// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The geography as written in geografia.txt: states with their municipalities and parishes,
// the remote posts, and the countries and cities of the vote abroad.

struct Parroquia_Fuente
{
    uint8_t codigo = 0;
    std::string nombre;
    std::string estado_propio;    // spelling of the state in this row alone; empty: the usual
    std::string municipio_propio; // likewise for the municipality
};

struct Municipio_Fuente
{
    uint8_t codigo = 0;
    std::string nombre;
    std::vector<Parroquia_Fuente> parroquias;
};

struct Estado_Fuente
{
    uint8_t codigo = 0;
    std::vector<std::string> nombres; // the state row's spelling first, then the other ones
    std::vector<Municipio_Fuente> municipios;
};

struct Puesto_Fuente
{
    uint8_t codigo = 0;
    std::string nombre;
    std::string ciudad;
    std::string servicio;
};

struct Ciudad_Fuente
{
    uint8_t codigo = 0;
    std::string nombre;
    bool embajada = false;
};

struct Pais_Fuente
{
    uint8_t codigo = 0;
    std::string nombre;
    std::vector<Ciudad_Fuente> ciudades;
};

struct Geografia
{
    std::vector<Estado_Fuente> estados;
    std::vector<Puesto_Fuente> puestos;
    std::vector<Pais_Fuente> paises;

    const Estado_Fuente& Estado(uint8_t codigo) const;
    const Pais_Fuente& Pais(uint8_t codigo) const;
};

// Reads the file; throws std::runtime_error naming the line of any malformed entry.
Geografia Leer_Geografia(const std::filesystem::path& archivo);
