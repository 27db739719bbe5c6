// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The state outlines compiled into the program (generated from estados_ven.topojson by
// tools/generar_mapa at build time): projected, simplified and on an integer grid.

// A closed ring of Puntos, its last vertex joined back to its first.
struct Anillo_Contorno
{
    uint32_t Primero = 0; // index of its first vertex (an x, y pair) in Puntos
    uint32_t Vertices = 0;
};

// One feature of the boundary file: a state by the electoral authority's code, or the Federal
// Dependencies (code 0), which have no code and no results.
struct Contorno_Estado
{
    uint8_t Codigo = 0;
    std::string_view Nombre;        // UTF-8, the name the map shows
    std::string_view Nombre_Fuente; // the feature's name in the file, repaired
    uint16_t Primer_Anillo = 0;
    uint16_t Anillos = 0;
};

struct Mapa_Contornos
{
    // Extent in grid units; y grows southwards.
    int32_t Ancho = 0;
    int32_t Alto = 0;
    // The projection: x = (lon - Longitud_Oeste) * Coseno * Unidades_Grado,
    // y = (Latitud_Norte - lat) * Unidades_Grado.
    double Longitud_Oeste = 0.0;
    double Latitud_Norte = 0.0;
    double Coseno = 1.0;
    double Unidades_Grado = 1.0;
    // The simplification: at most Tolerancia units off the source outline, which is a quarter
    // of a pixel when the extent's longer side is drawn Lado_Referencia pixels long.
    double Tolerancia = 0.0;
    int32_t Lado_Referencia = 0;
    // Vertices of the source arcs and of the simplified ones (each shared border counted once).
    int32_t Vertices_Fuente = 0;
    int32_t Vertices_Simplificados = 0;
    std::span<const Contorno_Estado> Estados;
    std::span<const Anillo_Contorno> Anillos;
    std::span<const int16_t> Puntos; // x, y, x, y, ...
};

const Mapa_Contornos& Contornos_Estados();
