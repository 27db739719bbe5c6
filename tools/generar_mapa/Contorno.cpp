// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contorno.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// Places arcs on a plane, thins them and joins the thinned arcs into rings whose area can be
// measured. Proyeccion_Para scans the whole topology first, so that one scale serves every arc,
// while Simplificar works on one arc at a time. Armar_Anillo looks arcs up by index, so its list
// must keep the topology's order. No state is held between calls.
double Distancia_Segmento(Punto_Plano p, Punto_Plano a, Punto_Plano b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double largo2 = dx * dx + dy * dy;
    double t = largo2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / largo2 : 0.0;
    // Clamping measures to the segment, not to its endless line: from (0,0)-(10,0), the point
    // (13,4) has t = 1.3, cut to 1, and lies 5 away rather than 4.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Marks the vertices Douglas-Peucker keeps between first and last (both kept by the caller).
void Marcar(std::span<const Punto_Plano> arco, size_t primero, size_t ultimo, double tolerancia,
            std::vector<bool>& queda)
{
    std::vector<std::pair<size_t, size_t>> pendientes{{primero, ultimo}};
    while (!pendientes.empty()) {
        const auto [a, b] = pendientes.back();
        pendientes.pop_back();
        // A range with no inner vertex keeps -1, which no tolerance of zero or more lets through,
        // so it is not split again.
        double mayor = -1.0;
        size_t lejano = a;
        for (size_t i = a + 1; i < b; ++i) {
            const double d = Distancia_Segmento(arco[i], arco[a], arco[b]);
            if (d > mayor) {
                mayor = d;
                lejano = i;
            }
        }
        if (mayor > tolerancia) {
            queda[lejano] = true;
            pendientes.emplace_back(a, lejano);
            pendientes.emplace_back(lejano, b);
        }
    }
}

} // namespace

Proyeccion Proyeccion_Para(const Topologia& topologia, double lado)
{
    double oeste = std::numeric_limits<double>::max();
    // lowest(), since min() is the smallest positive double and would stay the maximum where all
    // longitudes are negative.
    double este = std::numeric_limits<double>::lowest();
    double sur = oeste;
    double norte = este;
    for (const auto& arco : topologia.arcos) {
        for (const Punto_Geo& p : arco) {
            oeste = std::min(oeste, p.lon);
            este = std::max(este, p.lon);
            sur = std::min(sur, p.lat);
            norte = std::max(norte, p.lat);
        }
    }
    Proyeccion proyeccion;
    proyeccion.longitud_oeste = oeste;
    proyeccion.latitud_norte = norte;
    proyeccion.coseno = std::cos((sur + norte) / 2.0 * std::numbers::pi / 180.0);
    const double ancho = (este - oeste) * proyeccion.coseno;
    // Both axes share this scale: with lado 12800, an extent 10 wide and 8 high gets 1280 units
    // per degree and fills 12800 by 10240.
    proyeccion.unidades = lado / std::max(ancho, norte - sur);
    return proyeccion;
}

std::vector<Punto_Plano> Simplificar(std::span<const Punto_Plano> arco, double tolerancia)
{
    // Also keeps size() - 1 below from wrapping round on an empty arc.
    if (arco.size() <= 2) {
        return {arco.begin(), arco.end()};
    }
    const size_t ultimo = arco.size() - 1;
    std::vector<bool> queda(arco.size(), false);
    queda[0] = queda[ultimo] = true;
    if (arco.front() == arco.back()) {
        size_t lejano = 0;
        double mayor = -1.0;
        for (size_t i = 1; i < ultimo; ++i) {
            const double d = std::hypot(arco[i].x - arco[0].x, arco[i].y - arco[0].y);
            if (d > mayor) {
                mayor = d;
                lejano = i;
            }
        }
        // Kept whatever the tolerance, so a closed arc leaves with at least three vertices, and
        // Marcar finds both ends of each half already marked.
        queda[lejano] = true;
        Marcar(arco, 0, lejano, tolerancia, queda);
        Marcar(arco, lejano, ultimo, tolerancia, queda);
    } else {
        Marcar(arco, 0, ultimo, tolerancia, queda);
    }
    std::vector<Punto_Plano> salida;
    for (size_t i = 0; i < arco.size(); ++i) {
        if (queda[i]) {
            salida.push_back(arco[i]);
        }
    }
    return salida;
}

std::vector<Punto_Entero> Armar_Anillo(std::span<const std::vector<Punto_Entero>> arcos,
                                       const Anillo_Arcos& anillo)
{
    std::vector<Punto_Entero> salida;
    auto agregar = [&salida](Punto_Entero p) {
        if (salida.empty() || !(salida.back() == p)) {
            salida.push_back(p);
        }
    };
    for (const int referencia : anillo) {
        // ~ undoes the backward mark: -1 is arc 0 and -3 is arc 2.
        const auto& arco = arcos[static_cast<size_t>(referencia < 0 ? ~referencia : referencia)];
        if (referencia < 0) {
            std::for_each(arco.rbegin(), arco.rend(), agregar);
        } else {
            std::for_each(arco.begin(), arco.end(), agregar);
        }
    }
    while (salida.size() > 1 && salida.front() == salida.back()) {
        salida.pop_back();
    }
    return salida;
}

int64_t Doble_Area(std::span<const Punto_Entero> anillo)
{
    int64_t suma = 0;
    for (size_t i = 0; i < anillo.size(); ++i) {
        const Punto_Entero& a = anillo[i];
        // The modulo supplies the closing edge, as the ring does not repeat its first vertex. With
        // y growing downwards, a ring clockwise on screen gives a positive sum: (0,0), (1,0),
        // (1,1), (0,1) gives 2.
        const Punto_Entero& b = anillo[(i + 1) % anillo.size()];
        suma += static_cast<int64_t>(a.x) * b.y - static_cast<int64_t>(b.x) * a.y;
    }
    return suma;
}
