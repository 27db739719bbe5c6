// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Topologia.h"

#include <cstdint>
#include <span>
#include <vector>

// Projection and simplification of the outlines, in plain values.

struct Punto_Plano
{
    double x = 0.0;
    double y = 0.0; // grows southwards, as on screen
    bool operator==(const Punto_Plano&) const = default;
};

// Equirectangular, scaled by the cosine of the central latitude: at these latitudes (0-12.5 N)
// a degree of longitude is 0.98-1 of a degree of latitude, so this keeps shapes and areas true
// within a few percent. Units: `unidades` per degree of latitude, origin at the north-west
// corner of the extent.
struct Proyeccion
{
    double longitud_oeste = 0.0;
    double latitud_norte = 0.0;
    double coseno = 1.0; // of the central latitude
    double unidades = 1.0;

    Punto_Plano operator()(Punto_Geo p) const
    {
        return {(p.lon - longitud_oeste) * coseno * unidades, (latitud_norte - p.lat) * unidades};
    }
};

// The projection whose extent's longer side is `lado` units, for every arc of the topology.
Proyeccion Proyeccion_Para(const Topologia& topologia, double lado);

// Douglas-Peucker: the fewest vertices whose polyline stays within `tolerancia` of every
// vertex left out. The ends are always kept, so arcs simplified apart still meet; a closed
// arc (first vertex equal to the last) is cut at its vertex farthest from the first and the
// two halves simplified apart, so a ring never collapses to a line while it is wider than the
// tolerance.
std::vector<Punto_Plano> Simplificar(std::span<const Punto_Plano> arco, double tolerancia);

// Vertices on an integer grid, as the program stores them.
struct Punto_Entero
{
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Punto_Entero&) const = default;
};

// A ring joined from its arcs (each already on the grid), every shared end once, no repeated
// consecutive vertex and no closing repeat of the first.
std::vector<Punto_Entero> Armar_Anillo(std::span<const std::vector<Punto_Entero>> arcos,
                                       const Anillo_Arcos& anillo);

// Twice the signed area (shoelace), in square units.
int64_t Doble_Area(std::span<const Punto_Entero> anillo);
