// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A TopoJSON topology read back to plain values: arcs in degrees, features as rings of arc
// references.

struct Punto_Geo
{
    double lon = 0.0;
    double lat = 0.0;
    bool operator==(const Punto_Geo&) const = default;
};

// A ring as TopoJSON writes it: arc indices, ~i (that is -i - 1) for arc i walked backwards.
using Anillo_Arcos = std::vector<int>;

struct Rasgo_Geo
{
    std::string nombre; // shapeName, repaired
    // Polygons, each its outer ring first, then its holes.
    std::vector<std::vector<Anillo_Arcos>> poligonos;
};

struct Topologia
{
    std::vector<std::vector<Punto_Geo>> arcos;
    std::vector<Rasgo_Geo> rasgos;
};

// Parses the text of a quantised TopoJSON topology with one GeometryCollection of Polygon and
// MultiPolygon features: the arcs' delta-encoded positions are summed and scaled by its
// transform. Throws std::runtime_error with the reason on anything else.
Topologia Leer_Topologia(std::string_view texto);

// A name that was UTF-8 read as Latin-1 and written again as UTF-8 ("AnzoÃ¡tegui"): encoded
// back as Latin-1 and read as UTF-8. A name that does not decode that way is returned as is.
std::string Reparar_Nombre(std::string_view nombre);
