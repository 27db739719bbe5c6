// SPDX-License-Identifier: GPL-3.0-or-later
#include "Topologia.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

using nlohmann::json;

// Turns TopoJSON text into arcs in degrees and features whose rings refer to those arcs by index.
// Leer_Topologia checks the header, decodes the arcs, and only then reads the features, so that
// each reference can be checked against the number of arcs. Feature names pass through
// Reparar_Nombre, which uses the UTF-8 decoder twice: to get the code points, then to test whether
// those points, taken as bytes, are UTF-8 themselves.
std::vector<Anillo_Arcos> Leer_Anillos(const json& anillos)
{
    std::vector<Anillo_Arcos> salida;
    for (const json& anillo : anillos) {
        salida.push_back(anillo.get<Anillo_Arcos>());
    }
    return salida;
}

// The code points of a UTF-8 text; empty when it is not valid UTF-8.
bool Decodificar_Utf8(std::string_view texto, std::vector<char32_t>& puntos)
{
    puntos.clear();
    for (size_t i = 0; i < texto.size();) {
        const auto b = static_cast<unsigned char>(texto[i]);
        // The leading bits give the sequence's length; a continuation byte in this place matches
        // no case and gives 0.
        int largo = b < 0x80           ? 1
                    : (b >> 5) == 0x6  ? 2
                    : (b >> 4) == 0xE  ? 3
                    : (b >> 3) == 0x1E ? 4
                                       : 0;
        if (largo == 0 || i + largo > texto.size()) {
            return false;
        }
        // The mask drops the length bits and the rest adds six bits per byte: C3 A1 starts as 3
        // and becomes (3 << 6) | 0x21 = 0xE1, the letter á.
        char32_t punto = largo == 1 ? b : b & (0x7F >> largo);
        for (int k = 1; k < largo; ++k) {
            const auto c = static_cast<unsigned char>(texto[i + k]);
            if ((c >> 6) != 0x2) {
                return false;
            }
            punto = (punto << 6) | (c & 0x3F);
        }
        puntos.push_back(punto);
        i += largo;
    }
    return true;
}

} // namespace

Topologia Leer_Topologia(std::string_view texto)
{
    // With exceptions off, bad JSON comes back as a discarded value and gets the same error as a
    // wrong type.
    const json raiz = json::parse(texto.begin(), texto.end(), nullptr, false);
    if (raiz.is_discarded() || !raiz.is_object() || raiz.value("type", "") != "Topology") {
        throw std::runtime_error("not a TopoJSON topology");
    }
    if (!raiz.contains("transform")) {
        throw std::runtime_error("the topology is not quantised (no transform)");
    }
    const json& transformacion = raiz.at("transform");
    const double escala_x = transformacion.at("scale").at(0).get<double>();
    const double escala_y = transformacion.at("scale").at(1).get<double>();
    const double origen_x = transformacion.at("translate").at(0).get<double>();
    const double origen_y = transformacion.at("translate").at(1).get<double>();

    Topologia topologia;
    for (const json& arco : raiz.at("arcs")) {
        std::vector<Punto_Geo> puntos;
        puntos.reserve(arco.size());
        // The sums restart with each arc, whose first position is absolute. They stay integers so
        // that no rounding builds up: with scale 0.5 and origin -70, deltas 4 and 3 give -68 and
        // -66.5.
        int64_t x = 0;
        int64_t y = 0;
        for (const json& delta : arco) {
            x += delta.at(0).get<int64_t>();
            y += delta.at(1).get<int64_t>();
            puntos.push_back({origen_x + static_cast<double>(x) * escala_x,
                              origen_y + static_cast<double>(y) * escala_y});
        }
        if (puntos.size() < 2) {
            throw std::runtime_error("an arc with fewer than two positions");
        }
        topologia.arcos.push_back(std::move(puntos));
    }

    const json& objetos = raiz.at("objects");
    if (objetos.size() != 1) {
        throw std::runtime_error("expected one object in the topology");
    }
    // The size check above makes begin() valid; the object is taken whatever its key.
    const json& coleccion = objetos.begin().value();
    if (coleccion.value("type", "") != "GeometryCollection") {
        throw std::runtime_error("the object is not a GeometryCollection");
    }
    const auto arcos = static_cast<int>(topologia.arcos.size());
    for (const json& geometria : coleccion.at("geometries")) {
        Rasgo_Geo rasgo;
        rasgo.nombre =
            Reparar_Nombre(geometria.at("properties").at("shapeName").get<std::string>());
        const std::string tipo = geometria.at("type").get<std::string>();
        if (tipo == "Polygon") {
            rasgo.poligonos.push_back(Leer_Anillos(geometria.at("arcs")));
        } else if (tipo == "MultiPolygon") {
            // A MultiPolygon nests its arcs one level deeper than a Polygon; both end up as a list
            // of polygons.
            for (const json& poligono : geometria.at("arcs")) {
                rasgo.poligonos.push_back(Leer_Anillos(poligono));
            }
        } else {
            throw std::runtime_error("feature " + rasgo.nombre + " is a " + tipo);
        }
        for (const auto& poligono : rasgo.poligonos) {
            for (const Anillo_Arcos& anillo : poligono) {
                for (const int a : anillo) {
                    // ~a is never negative for a negative a, so one bound covers both directions:
                    // with 5 arcs, -5 to 4 pass and -6 becomes 5 and is refused. Armar_Anillo
                    // indexes without a check and relies on this.
                    if ((a < 0 ? ~a : a) >= arcos) {
                        throw std::runtime_error("feature " + rasgo.nombre +
                                                 " names a missing arc");
                    }
                }
            }
        }
        topologia.rasgos.push_back(std::move(rasgo));
    }
    return topologia;
}

std::string Reparar_Nombre(std::string_view nombre)
{
    std::vector<char32_t> puntos;
    if (!Decodificar_Utf8(nombre, puntos)) {
        return std::string(nombre);
    }
    std::string latin1;
    bool cambia = false;
    for (const char32_t p : puntos) {
        // A code point above 0xFF has no Latin-1 byte, so the name was not garbled in this way.
        if (p > 0xFF) {
            return std::string(nombre);
        }
        cambia = cambia || p >= 0x80;
        latin1.push_back(static_cast<char>(p));
    }
    std::vector<char32_t> de_nuevo;
    // A correct name fails here and stays as it is: the á of "Anzoátegui" becomes byte E1, which
    // calls for two continuation bytes, but a plain t follows. Pure ASCII reads the same both ways
    // and needs no second decoding.
    if (!cambia || !Decodificar_Utf8(latin1, de_nuevo)) {
        return std::string(nombre);
    }
    return latin1;
}
