// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the state boundary file into the compiled-in outlines:
//   generar_mapa estados_ven.topojson Contornos_Estados.cpp
// Run by the build; the program reads no data file.
#include "Contorno.h"
#include "Topologia.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The largest the map is drawn (its longer side, in pixels: a maximised window, or a saved
// picture), the grid's fineness and the simplification's tolerance at that size.
constexpr int Lado_Referencia_Px = 1600;
constexpr int Unidades_Px = 8;
constexpr double Tolerancia_Px = 0.25;

struct Cruce
{
    int codigo;
    const char* nombre; // as the map shows it
};

// Feature name (repaired) to the electoral authority's state code.
const std::map<std::string, Cruce> Cruce_Estados{
    {"Distrito Capital", {1, "Distrito Capital"}},
    {"Anzoátegui", {2, "Anzoátegui"}},
    {"Apure", {3, "Apure"}},
    {"Aragua", {4, "Aragua"}},
    {"Barinas", {5, "Barinas"}},
    {"Bolívar", {6, "Bolívar"}},
    {"Carabobo", {7, "Carabobo"}},
    {"Cojedes", {8, "Cojedes"}},
    {"Falcón", {9, "Falcón"}},
    {"Guárico", {10, "Guárico"}},
    {"Lara", {11, "Lara"}},
    {"Mérida", {12, "Mérida"}},
    {"Miranda", {13, "Miranda"}},
    {"Monagas", {14, "Monagas"}},
    {"Nueva Esparta", {15, "Nueva Esparta"}},
    {"Portuguesa", {16, "Portuguesa"}},
    {"Sucre", {17, "Sucre"}},
    {"Táchira", {18, "Táchira"}},
    {"Trujillo", {19, "Trujillo"}},
    {"Yaracuy", {20, "Yaracuy"}},
    {"Zulia", {21, "Zulia"}},
    {"Amazonas", {22, "Amazonas"}},
    {"Delta Amacuro", {23, "Delta Amacuro"}},
    // Vargas in 2004, renamed since.
    {"La Guaira", {24, "Vargas"}},
    {"Dependencias Federales", {0, "Dependencias Federales"}},
};

// A C++ literal of a UTF-8 text, every byte outside printable ASCII as a three-digit octal
// escape (which, unlike \x, cannot run into the letters after it).
std::string Literal(const std::string& texto)
{
    std::string salida = "\"";
    for (const char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F || c == '"' || c == '\\') {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", b);
            salida += escape;
        } else {
            salida += c;
        }
    }
    return salida + "\"";
}

std::string Leer(const char* ruta)
{
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) {
        throw std::runtime_error(std::string("cannot read ") + ruta);
    }
    std::ostringstream texto;
    texto << archivo.rdbuf();
    return texto.str();
}

struct Rasgo_Salida
{
    int codigo = 0;
    std::string nombre;
    std::string nombre_fuente;
    size_t primer_anillo = 0;
    size_t anillos = 0;
};

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3) {
        std::cerr << "usage: generar_mapa TOPOJSON OUTPUT.cpp\n";
        return 2;
    }
    const Topologia topologia = Leer_Topologia(Leer(argv[1]));
    const Proyeccion proyeccion = Proyeccion_Para(topologia, Lado_Referencia_Px * Unidades_Px);
    const double tolerancia = Tolerancia_Px * Unidades_Px;

    // Each arc simplified once, so the two states it divides keep the same border.
    size_t vertices_fuente = 0;
    size_t vertices_simplificados = 0;
    std::vector<std::vector<Punto_Entero>> arcos;
    for (const auto& arco : topologia.arcos) {
        std::vector<Punto_Plano> plano;
        for (const Punto_Geo& p : arco) {
            plano.push_back(proyeccion(p));
        }
        std::vector<Punto_Entero> entero;
        for (const Punto_Plano& p : Simplificar(plano, tolerancia)) {
            const Punto_Entero q{static_cast<int32_t>(std::lround(p.x)),
                                 static_cast<int32_t>(std::lround(p.y))};
            if (entero.empty() || !(entero.back() == q)) {
                entero.push_back(q);
            }
        }
        vertices_fuente += arco.size();
        vertices_simplificados += entero.size();
        arcos.push_back(std::move(entero));
    }

    // Rings of less than a quarter of a square pixel at the largest size (rocks of the Federal
    // Dependencies) would draw nothing; they are left out.
    const int64_t doble_area_minima = 2 * Unidades_Px * Unidades_Px / 4;
    std::vector<Rasgo_Salida> rasgos;
    std::vector<std::pair<size_t, size_t>> anillos;
    std::vector<Punto_Entero> puntos;
    int anillos_omitidos = 0;
    int32_t ancho = 0;
    int32_t alto = 0;
    for (const Rasgo_Geo& rasgo : topologia.rasgos) {
        const auto cruce = Cruce_Estados.find(rasgo.nombre);
        if (cruce == Cruce_Estados.end()) {
            throw std::runtime_error("feature without a state code: " + rasgo.nombre);
        }
        Rasgo_Salida salida{cruce->second.codigo, cruce->second.nombre, rasgo.nombre,
                            anillos.size(), 0};
        for (const auto& poligono : rasgo.poligonos) {
            for (const Anillo_Arcos& referencias : poligono) {
                const std::vector<Punto_Entero> anillo = Armar_Anillo(arcos, referencias);
                if (anillo.size() < 3 || std::llabs(Doble_Area(anillo)) < doble_area_minima) {
                    ++anillos_omitidos;
                    continue;
                }
                anillos.emplace_back(puntos.size(), anillo.size());
                for (const Punto_Entero& p : anillo) {
                    ancho = std::max(ancho, p.x);
                    alto = std::max(alto, p.y);
                }
                puntos.insert(puntos.end(), anillo.begin(), anillo.end());
            }
        }
        salida.anillos = anillos.size() - salida.primer_anillo;
        if (salida.anillos == 0) {
            throw std::runtime_error("feature with no ring left: " + rasgo.nombre);
        }
        rasgos.push_back(std::move(salida));
    }
    if (ancho > INT16_MAX || alto > INT16_MAX) {
        throw std::runtime_error("the grid does not fit 16 bits");
    }

    std::ostringstream fuente;
    fuente << "// Generated by generar_mapa from estados_ven.topojson: do not edit.\n"
           << "// Source vertices " << vertices_fuente << ", after simplification "
           << vertices_simplificados << "; " << anillos.size() << " rings drawn, "
           << anillos_omitidos << " too small to draw left out; " << puntos.size()
           << " vertices stored.\n"
           << "#include \"Contornos_Estados.h\"\n\nnamespace {\n\n"
           << "constexpr int16_t Puntos[] = {\n";
    for (size_t i = 0; i < puntos.size(); ++i) {
        fuente << puntos[i].x << ',' << puntos[i].y << (i % 8 == 7 ? ",\n" : ",");
    }
    fuente << "\n};\n\nconstexpr Anillo_Contorno Anillos[] = {\n";
    for (const auto& [primero, vertices] : anillos) {
        fuente << "    {" << primero << ", " << vertices << "},\n";
    }
    fuente << "};\n\nconstexpr Contorno_Estado Estados[] = {\n";
    for (const Rasgo_Salida& r : rasgos) {
        fuente << "    {" << r.codigo << ", " << Literal(r.nombre) << ", "
               << Literal(r.nombre_fuente) << ", " << r.primer_anillo << ", " << r.anillos
               << "},\n";
    }
    fuente.precision(17);
    fuente << "};\n\n} // namespace\n\nconst Mapa_Contornos& Contornos_Estados()\n{\n"
           << "    static constexpr Mapa_Contornos mapa{" << ancho << ", " << alto << ", "
           << proyeccion.longitud_oeste << ", " << proyeccion.latitud_norte << ", "
           << proyeccion.coseno << ", " << proyeccion.unidades << ", " << tolerancia << ", "
           << Lado_Referencia_Px << ", " << vertices_fuente << ", " << vertices_simplificados
           << ", Estados, Anillos, Puntos};\n    return mapa;\n}\n";

    std::ofstream salida(argv[2], std::ios::binary);
    salida << fuente.str();
    if (!salida.flush()) {
        throw std::runtime_error(std::string("cannot write ") + argv[2]);
    }
    std::cout << "state outlines: " << vertices_fuente << " source vertices, "
              << vertices_simplificados << " after simplification (" << Tolerancia_Px << " px at "
              << Lado_Referencia_Px << " px), " << anillos.size() << " rings, " << anillos_omitidos
              << " left out\n";
    return 0;
} catch (const std::exception& e) {
    std::cerr << "generar_mapa: " << e.what() << '\n';
    return 1;
}
