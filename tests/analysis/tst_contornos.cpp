// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled-in outlines (the crosswalk to the state codes, the grid, shared borders) and the
// generator's steps on small hand-made inputs.
#include "Contorno.h"
#include "Contornos_Estados.h"
#include "Topologia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// Each code maps to a pair, the name used for the state and the name in the source. They differ
// only for code 24, Vargas against La Guaira, so a swap of the two members would show there.
TEST(Contornos_Estados, Every_State_Code_Has_Exactly_One_Feature)
{
    const std::map<int, std::pair<std::string, std::string>> esperados{
        {1, {"Distrito Capital", "Distrito Capital"}},
        {2, {"Anzoátegui", "Anzoátegui"}},
        {3, {"Apure", "Apure"}},
        {4, {"Aragua", "Aragua"}},
        {5, {"Barinas", "Barinas"}},
        {6, {"Bolívar", "Bolívar"}},
        {7, {"Carabobo", "Carabobo"}},
        {8, {"Cojedes", "Cojedes"}},
        {9, {"Falcón", "Falcón"}},
        {10, {"Guárico", "Guárico"}},
        {11, {"Lara", "Lara"}},
        {12, {"Mérida", "Mérida"}},
        {13, {"Miranda", "Miranda"}},
        {14, {"Monagas", "Monagas"}},
        {15, {"Nueva Esparta", "Nueva Esparta"}},
        {16, {"Portuguesa", "Portuguesa"}},
        {17, {"Sucre", "Sucre"}},
        {18, {"Táchira", "Táchira"}},
        {19, {"Trujillo", "Trujillo"}},
        {20, {"Yaracuy", "Yaracuy"}},
        {21, {"Zulia", "Zulia"}},
        {22, {"Amazonas", "Amazonas"}},
        {23, {"Delta Amacuro", "Delta Amacuro"}},
        {24, {"Vargas", "La Guaira"}},
    };
    std::map<int, std::pair<std::string, std::string>> vistos;
    // Code 0 marks an outline that belongs to no state code. It is kept out of vistos and counted
    // here, and exactly one is allowed.
    int sin_codigo = 0;
    for (const Contorno_Estado& e : Contornos_Estados().Estados) {
        if (e.Codigo == 0) {
            ++sin_codigo;
            EXPECT_EQ(e.Nombre_Fuente, "Dependencias Federales");
            continue;
        }
        // A map keeps the first entry for a repeated key and drops the next one silently; the flag
        // returned by emplace is what reveals the duplicate.
        EXPECT_TRUE(
            vistos.emplace(e.Codigo, std::pair(std::string(e.Nombre), std::string(e.Nombre_Fuente)))
                .second)
            << "code " << int{e.Codigo} << " twice";
    }
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(sin_codigo, 1);
}

TEST(Contornos_Estados, Rings_Lie_On_The_Grid_And_Neighbours_Share_Their_Border)
{
    const Mapa_Contornos& mapa = Contornos_Estados();
    // The longer side of the map spans exactly eight grid steps per unit of Lado_Referencia.
    EXPECT_EQ(std::max(mapa.Ancho, mapa.Alto), mapa.Lado_Referencia * 8);
    EXPECT_LT(mapa.Vertices_Simplificados, mapa.Vertices_Fuente / 5);
    // Sets of points are kept in sorted order, which std::set_intersection below requires.
    std::map<int, std::set<std::pair<int, int>>> vertices;
    for (const Contorno_Estado& e : mapa.Estados) {
        // ASSERT rather than EXPECT in these loops: the values checked are used as ranges and
        // indices right after, so the test has to stop if they are wrong.
        ASSERT_GT(e.Anillos, 0);
        // A state's rings are a contiguous run in mapa.Anillos, starting at Primer_Anillo.
        for (int a = e.Primer_Anillo; a < e.Primer_Anillo + e.Anillos; ++a) {
            const Anillo_Contorno& anillo = mapa.Anillos[a];
            ASSERT_GE(anillo.Vertices, 3u);
            for (uint32_t v = 0; v < anillo.Vertices; ++v) {
                // Puntos is a flat list of alternating x and y, while Primero counts vertices,
                // hence the factor 2. With Primero 5 and v 2 the point is at 14 and 15.
                const int x = mapa.Puntos[2 * (anillo.Primero + v)];
                const int y = mapa.Puntos[2 * (anillo.Primero + v) + 1];
                ASSERT_TRUE(x >= 0 && x <= mapa.Ancho && y >= 0 && y <= mapa.Alto);
                vertices[e.Codigo].emplace(x, y);
            }
        }
    }
    // Pairs of states with a land border, and two that only meet at sea.
    const std::pair<int, int> vecinos[] = {{4, 7}, {1, 13}, {1, 24}, {9, 21}, {6, 22}, {14, 23}};
    // The points must match exactly on the grid. Neighbours that had their common border
    // simplified separately would keep different points and leave gaps or overlaps between them.
    for (const auto& [a, b] : vecinos) {
        std::vector<std::pair<int, int>> comunes;
        std::set_intersection(vertices[a].begin(), vertices[a].end(), vertices[b].begin(),
                              vertices[b].end(), std::back_inserter(comunes));
        EXPECT_GE(comunes.size(), 5u) << a << " and " << b;
    }
    for (const auto& [a, b] : {std::pair(15, 22), std::pair(21, 23)}) {
        std::vector<std::pair<int, int>> comunes;
        std::set_intersection(vertices[a].begin(), vertices[a].end(), vertices[b].begin(),
                              vertices[b].end(), std::back_inserter(comunes));
        EXPECT_TRUE(comunes.empty()) << a << " and " << b;
    }
}

// Two unit squares side by side sharing arc 0 (the middle edge, drawn upwards), quantised with
// a scale of 0.5 and delta-encoded.
constexpr std::string_view Dos_Cuadrados = R"({"type":"Topology",
  "transform":{"scale":[0.5,0.5],"translate":[-70,5]},
  "arcs":[[[2,0],[0,2]], [[2,2],[-2,0],[0,-2],[2,0]], [[2,0],[2,0],[0,2],[-2,0]]],
  "objects":{"estados":{"type":"GeometryCollection","geometries":[
    {"type":"Polygon","arcs":[[0,1]],"properties":{"shapeName":"Oeste"}},
    {"type":"MultiPolygon","arcs":[[[2,-1]]],"properties":{"shapeName":"M\u00c3\u00a9rida"}}]}}})";

TEST(Generador_Mapa, Reads_Quantised_Arcs_And_Joins_Rings)
{
    // Each arc begins with an absolute position and continues with differences, all in grid units.
    // Arc 0 starts at 2 x 0.5 - 70 = -69 and 0 x 0.5 + 5 = 5; the step [0,2] then raises the
    // latitude by 1, to 6.
    const Topologia t = Leer_Topologia(Dos_Cuadrados);
    ASSERT_EQ(t.arcos.size(), 3u);
    EXPECT_EQ(t.arcos[0], (std::vector<Punto_Geo>{{-69, 5}, {-69, 6}}));
    EXPECT_EQ(t.arcos[2].back(), (Punto_Geo{-69, 6}));
    ASSERT_EQ(t.rasgos.size(), 2u);
    // The source text holds this name encoded twice, so the reader must repair names as it loads
    // them.
    EXPECT_EQ(t.rasgos[1].nombre, "Mérida");
    // A negative index in TopoJSON is the one's complement of an arc walked backwards, so -1 is
    // arc 0 reversed. The reader keeps the index as it stands and leaves it to Armar_Anillo to
    // turn the arc round.
    EXPECT_EQ(t.rasgos[1].poligonos, (std::vector<std::vector<Anillo_Arcos>>{{{2, -1}}}));

    std::vector<std::vector<Punto_Entero>> arcos;
    for (const auto& arco : t.arcos) {
        std::vector<Punto_Entero> entero;
        for (const Punto_Geo& p : arco) {
            // Taking off the translation gives whole numbers from 0 to 2 here, because each point
            // of the example lies on an even grid step; the casts lose nothing.
            entero.push_back({static_cast<int>(p.lon + 70), static_cast<int>(p.lat - 5)});
        }
        arcos.push_back(entero);
    }
    // The east square walks the shared edge backwards; every shared end appears once.
    EXPECT_EQ(Armar_Anillo(arcos, {2, -1}),
              (std::vector<Punto_Entero>{{1, 0}, {2, 0}, {2, 1}, {1, 1}}));
    // Arc 0 ends at (1,1), where arc 1 begins, and arc 1 ends at (1,0), where the ring began. Both
    // repeats are dropped, leaving four corners and no closing point.
    EXPECT_EQ(Armar_Anillo(arcos, {0, 1}),
              (std::vector<Punto_Entero>{{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    // Twice the area stays an integer for integer corners, so no half is lost. The unit square
    // gives 2.
    EXPECT_EQ(Doble_Area(Armar_Anillo(arcos, {0, 1})), 2);
}

TEST(Generador_Mapa, Bad_Topologies_Are_Refused)
{
    const std::string_view malas[] = {
        R"({"type":"FeatureCollection"})",
        R"({"type":"Topology","arcs":[],"objects":{}})",                          // not quantised
        R"({"type":"Topology","transform":{"scale":[1,1],"translate":[0,0]},"arcs":[[[0,0],[1,1]]],
            "objects":{"a":{"type":"GeometryCollection","geometries":[
            {"type":"Polygon","arcs":[[3]],"properties":{"shapeName":"X"}}]}}})", // missing arc
        R"({"type":"Topology","transform":{"scale":[1,1],"translate":[0,0]},"arcs":[],
            "objects":{"a":{"type":"GeometryCollection","geometries":[
            {"type":"Point","coordinates":[0,0],"properties":{"shapeName":"X"}}]}}})",
        "{not json",
    };
    for (const std::string_view texto : malas) {
        // Any exception derived from std::exception will do; the test requires a refusal, not a
        // particular error type or message.
        EXPECT_THROW(Leer_Topologia(texto), std::exception) << texto;
    }
}

// A name encoded twice had its UTF-8 bytes read as Latin-1 characters and encoded again: é is the
// bytes c3 a9, which then became the two characters Ã and ©. The repair turns characters back into
// single bytes and is right only if those bytes form valid UTF-8, which is why correct names must
// pass unchanged.
TEST(Generador_Mapa, Names_Decoded_Twice_Are_Repaired)
{
    const std::pair<std::string, std::string> casos[] = {
        {"AnzoÃ¡tegui", "Anzoátegui"},
        {"Bol\xc3\x83\xc2\xadvar", "Bolívar"}, // the second byte is a soft hyphen
        {"Mérida", "Mérida"},                  // already right: Latin-1 é is no UTF-8
        {"Zulia", "Zulia"},
        {"Č", "Č"}, // beyond Latin-1: left alone
    };
    for (const auto& [fuente, reparado] : casos) {
        EXPECT_EQ(Reparar_Nombre(fuente), reparado) << fuente;
    }
}

// The shortest distance from p to any segment of the line. A line of fewer than two points has no
// segment and gives infinity, which fails any tolerance.
double Distancia_Polilinea(Punto_Plano p, const std::vector<Punto_Plano>& linea)
{
    double menor = INFINITY;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // line.
    for (size_t i = 0; i + 1 < linea.size(); ++i) {
        const Punto_Plano a = linea[i];
        const Punto_Plano b = linea[i + 1];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        // The position of the nearest point along the segment, clamped so that it cannot leave its
        // ends. For p (5,1) and a segment from (0,0) to (4,0) it is 20 / 16 = 1.25, cut to 1, and
        // the distance is taken to (4,0). Consecutive points must differ, or the division is by
        // zero.
        const double t =
            std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        menor = std::min(menor, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return menor;
}

TEST(Generador_Mapa, Simplification_Stays_Within_Tolerance_And_Keeps_Ends)
{
    // A wavy coast and a closed island, each sampled finely.
    std::vector<Punto_Plano> costa;
    // The fine ripple of height 0.3 lies between the tolerances 0.1 and 0.5, so the runs differ in
    // whether it may be smoothed away.
    for (int i = 0; i <= 400; ++i) {
        costa.push_back({i * 0.25, 3.0 * std::sin(i * 0.05) + 0.3 * std::sin(i * 0.9)});
    }
    std::vector<Punto_Plano> isla;
    for (int i = 0; i < 200; ++i) {
        isla.push_back({10 * std::cos(i * 0.0314159), 6 * std::sin(i * 0.0314159)});
    }
    // Repeats the first point exactly. The 200 steps make one turn only approximately, and a
    // computed last point would not compare equal to the first.
    isla.push_back(isla.front());
    for (const auto* arco : {&costa, &isla}) {
        for (const double tolerancia : {0.1, 0.5, 2.0}) {
            const std::vector<Punto_Plano> s = Simplificar(*arco, tolerancia);
            EXPECT_EQ(s.front(), arco->front());
            EXPECT_EQ(s.back(), arco->back());
            EXPECT_LT(s.size(), arco->size());
            // The first and last points of the island coincide, so four points are a triangle, the
            // smallest ring with an area. An open line may shrink to its two ends.
            EXPECT_GE(s.size(), arco == &isla ? 4u : 2u); // an island keeps an area
            for (const Punto_Plano& p : *arco) {
                // Measures each original point against the simplified line, so the tolerance
                // covers the points dropped as well as those kept. The 1e-9 only absorbs rounding.
                EXPECT_LE(Distancia_Polilinea(p, s), tolerancia + 1e-9);
            }
        }
    }
}

} // namespace
