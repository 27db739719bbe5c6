// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Publicados.h"

#include <cstdint>
#include <string>
#include <vector>

// What the generator builds before writing the rows.

struct Fila_Geografica
{
    uint8_t estado = 0;
    std::string nombre_estado;
    uint8_t municipio = 0;
    std::string nombre_municipio;
    uint8_t parroquia = 0;
    std::string nombre_parroquia;
};

struct Mesa
{
    int32_t no = 0;
    int32_t si = 0;
    bool fija = false;   // planted for a published figure; never changed afterwards
    int32_t base_pb = 0; // the NO share it was drawn with, in hundredths of a percent
};

struct Centro
{
    int32_t numero = 0;
    uint8_t estado = 0;
    uint8_t municipio = 0;
    uint8_t parroquia = 0;
    std::string nombre;
    std::vector<Mesa> mesas; // empty: the centre has no tally row
    int32_t puntaje = 0;     // its size: registered voters, or as drawn; decides its mesas
    const Centro_Publicado* publicado = nullptr; // its published totals; null: reconstructed
};

struct Padron
{
    std::vector<Fila_Geografica> geografia; // in table order
    std::vector<Centro> centros;            // ascending by number once numbered
};
