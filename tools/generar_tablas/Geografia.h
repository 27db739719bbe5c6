// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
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

struct Codigos_Parroquia
{
    uint8_t e = 0;
    uint8_t m = 0;
    uint8_t p = 0;
    auto operator<=>(const Codigos_Parroquia&) const = default;
};

struct Geografia
{
    std::vector<Estado_Fuente> estados;
    std::vector<Puesto_Fuente> puestos;
    std::vector<Pais_Fuente> paises;
    // Parishes the published results code but the 2004 geography has not: each is filed under
    // the parish it came from.
    std::map<Codigos_Parroquia, Codigos_Parroquia> pliegues;

    const Estado_Fuente& Estado(uint8_t codigo) const;
    const Pais_Fuente& Pais(uint8_t codigo) const;
    // The parish a centre coded so is filed under: its own, or where a fold sends it.
    Codigos_Parroquia Plegar(Codigos_Parroquia codigos) const;
    bool Tiene_Parroquia(Codigos_Parroquia codigos) const;
};

// Reads the file; throws std::runtime_error naming the line of any malformed entry.
Geografia Leer_Geografia(const std::filesystem::path& archivo);
