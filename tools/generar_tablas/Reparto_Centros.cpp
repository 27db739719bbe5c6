// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reparto_Centros.h"

#include "Cifras.h"
#include "Nombres_Centros.h"
#include "Perfiles_Estados.h"
#include "Proporcional.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

using Conteo_Mesas = std::array<int64_t, 7>; // centres with 1 to 6 mesas

struct Codigos
{
    uint8_t e = 0;
    uint8_t m = 0;
    uint8_t p = 0;
    bool operator==(const Codigos&) const = default;
};

struct Ciudad_Ref
{
    uint8_t pais = 0;
    std::string_view ciudad;
};

constexpr int32_t Centros_Exterior = 117;
constexpr int32_t Centros_Puestos = 19;
constexpr int32_t Primer_Centro_Exterior = 99001;
constexpr int32_t Primer_Puesto = 99500;
constexpr int32_t Resultados_Nacionales = cifras::Filas_Mesas - cifras::Embajadas.centros;
constexpr int32_t Centros_Nacionales = cifras::Filas_Centros - Centros_Exterior - Centros_Puestos;

constexpr Conteo_Mesas Mesas_Capital = {0, 290, 170, 70, 9, 2, 0};
constexpr Conteo_Mesas Mesas_Achaguas = {0, 8, 2, 2, 0, 0, 0};
constexpr std::array<int32_t, 4> Mesas_Pueblo_Llano = {2, 2, 2, 1}; // in number order
constexpr Codigos Achaguas{3, 1, 1};
constexpr Codigos Pueblo_Llano{12, 15, 1};
constexpr Codigos La_Pastora{1, 1, 4};
// Remote parishes whose centres sent no results.
constexpr std::array<Codigos, 3> Parroquias_Sin_Datos = {{{22, 1, 2}, {22, 1, 5}, {22, 6, 2}}};

constexpr int32_t Numero_Tiznao = 11446;
constexpr int32_t Ultimo_Nacional = 98000; // the country's numbers stay below the vote abroad

constexpr std::array<Ciudad_Ref, 3> Ciudades_Sin_Centro = {
    {{12, "VANCOUVER"}, {27, "SAN JUAN DE PUERTO RICO"}, {71, "GINEBRA"}}};
constexpr std::array<Ciudad_Ref, 4> Ciudades_Sin_Resultados = {
    {{1, "HAMBURGO"}, {11, "BELEM DO PARA"}, {43, "NAPOLES"}, {60, "OPORTO"}}};
constexpr std::array<uint8_t, 17> Paises_Sin_Resultados = {2,  3,  21, 23, 28, 35, 40, 41, 46,
                                                           47, 49, 50, 54, 61, 68, 73, 78};
constexpr Ciudad_Ref Ciudad_Catorce{27, "MIAMI"};
constexpr Ciudad_Ref Ciudad_Tres{26, "MADRID"};
constexpr std::array<Ciudad_Ref, 8> Ciudades_Dos = {{{15, "BOGOTA"},
                                                     {27, "NUEVA YORK"},
                                                     {27, "HOUSTON"},
                                                     {26, "BARCELONA"},
                                                     {26, "SANTA CRUZ DE TENERIFE"},
                                                     {60, "FUNCHAL"},
                                                     {12, "TORONTO"},
                                                     {56, "PANAMA"}}};
constexpr uint8_t Pais_Argentina = 4;
constexpr int32_t Numero_Argentina = 99007;

// Ordinary state whose (state, 1, 1) carries each remote post's centre, posts 80 to 98.
constexpr std::array<uint8_t, 19> Estados_Puestos = {21, 24, 15, 15, 15, 15, 24, 15, 22, 22,
                                                     6,  15, 21, 21, 3,  3,  23, 6,  98};

// Two centres write the letter N with tilde as "=".
constexpr std::array<std::string_view, 2> Nombres_Con_Igual = {"ESC BAS LA CA=ADA",
                                                               "U.E. NUESTRA SE=ORA DEL CARMEN"};

[[noreturn]] void Fallar(const std::string& motivo)
{
    throw std::runtime_error("centres: " + motivo);
}

bool Con_Resultados(const Centro& c)
{
    return !c.mesas.empty();
}

int64_t Raiz(int64_t n)
{
    int64_t r = 0;
    while ((r + 1) * (r + 1) <= n) {
        ++r;
    }
    return r;
}

Codigos Codigos_De(const Centro& c)
{
    return {c.estado, c.municipio, c.parroquia};
}

bool Es(const Ciudad_Ref& ref, uint8_t pais, const Ciudad_Fuente& ciudad)
{
    return ref.pais == pais && ref.ciudad == ciudad.nombre;
}

template <std::size_t N>
bool Alguna(const std::array<Ciudad_Ref, N>& refs, uint8_t pais, const Ciudad_Fuente& ciudad)
{
    return std::ranges::any_of(refs, [&](const Ciudad_Ref& r) { return Es(r, pais, ciudad); });
}

struct Parroquia_Ref
{
    Codigos codigos;
    bool capital = false; // first parish of a municipality with several
    bool ciudad = false;  // in a municipality of five parishes or more
    std::string lugar;
};

std::vector<Parroquia_Ref> Parroquias_De(const Estado_Fuente& e)
{
    std::vector<Parroquia_Ref> lista;
    for (const Municipio_Fuente& m : e.municipios) {
        for (const Parroquia_Fuente& p : m.parroquias) {
            lista.push_back({{e.codigo, m.codigo, p.codigo},
                             p.codigo == 1 && m.parroquias.size() > 1,
                             m.parroquias.size() >= 5,
                             Lugar_De_Parroquia(p.nombre)});
        }
    }
    return lista;
}

// Sizes go to the most urban centres first: a group's largest centres are its busiest.
void Asignar_Mesas(std::vector<Centro*> grupo, Conteo_Mesas conteo)
{
    if (static_cast<int64_t>(grupo.size()) !=
        std::accumulate(conteo.begin(), conteo.end(), int64_t{0})) {
        Fallar("size pool does not match its centres");
    }
    std::ranges::stable_sort(
        grupo, [](const Centro* a, const Centro* b) { return a->puntaje > b->puntaje; });
    std::size_t i = 0;
    for (std::size_t k = conteo.size() - 1; k >= 1; --k) {
        for (int64_t n = 0; n < conteo[k]; ++n) {
            grupo[i++]->mesas.resize(k);
        }
    }
}

// The country's centres with their parish and, for those with results, their size.
std::vector<Centro> Crear_Nacionales(const Geografia& geografia, Aleatorio& azar)
{
    std::vector<int64_t> pesos;
    int64_t votos = 0;
    int64_t parroquias = 0;
    for (const Estado_Fuente& e : geografia.estados) {
        if (e.codigo != 1) {
            votos += Perfil(e.codigo).votos_miles;
            parroquias += static_cast<int64_t>(Parroquias_De(e).size());
        }
    }
    for (const Estado_Fuente& e : geografia.estados) {
        pesos.push_back(e.codigo == 1 ? 0
                                      : Perfil(e.codigo).votos_miles * parroquias +
                                            static_cast<int64_t>(Parroquias_De(e).size()) * votos);
    }
    std::vector<int64_t> con =
        Repartir_Proporcional(Resultados_Nacionales - cifras::Distrito_Capital.centros, pesos);
    con.front() = cifras::Distrito_Capital.centros;
    const std::vector<int64_t> sin =
        Repartir_Proporcional(Centros_Nacionales - Resultados_Nacionales, con);

    std::vector<Centro> centros;
    for (std::size_t s = 0; s < geografia.estados.size(); ++s) {
        const Estado_Fuente& estado = geografia.estados[s];
        const std::vector<Parroquia_Ref> lista = Parroquias_De(estado);
        std::vector<int64_t> fijos(lista.size(), 1);
        std::vector<int64_t> peso_parroquia(lista.size(), 0);
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const Codigos c = lista[i].codigos;
            if (c == Achaguas) {
                fijos[i] = cifras::Achaguas.centros;
            } else if (c == Pueblo_Llano) {
                fijos[i] = static_cast<int64_t>(Mesas_Pueblo_Llano.size());
            } else if (std::ranges::find(Parroquias_Sin_Datos, c) != Parroquias_Sin_Datos.end()) {
                fijos[i] = 0;
            } else {
                peso_parroquia[i] = (lista[i].capital ? 3 : 1) * azar.Entero(1, 4);
            }
        }
        const int64_t extra = con[s] - std::accumulate(fijos.begin(), fijos.end(), int64_t{0});
        if (extra < 0) {
            Fallar("state " + std::to_string(estado.codigo) + " has too few centres");
        }
        const std::vector<int64_t> extras = Repartir_Proporcional(extra, peso_parroquia);
        int64_t sin_estado = sin[s];
        std::vector<int64_t> pesos_sin = peso_parroquia;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            if (fijos[i] == 0) {
                pesos_sin[i] = 0;
                --sin_estado; // its one centre without results is added below
            }
        }
        const std::vector<int64_t> sin_parroquia = Repartir_Proporcional(sin_estado, pesos_sin);
        // Voters per centre set the state's weight in the draw for large centres, softened so
        // that every state's towns still get some.
        const int64_t por_centro = Raiz(Perfil(estado.codigo).votos_miles * 1'000'000 / con[s]);
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const Codigos c = lista[i].codigos;
            const int64_t vacios = sin_parroquia[i] + (fijos[i] == 0 ? 1 : 0);
            for (int64_t n = 0; n < fijos[i] + extras[i] + vacios; ++n) {
                Centro centro{.numero = 0,
                              .estado = c.e,
                              .municipio = c.m,
                              .parroquia = c.p,
                              .nombre = {},
                              .mesas = {},
                              .puntaje = 0};
                if (n < fijos[i] + extras[i]) {
                    centro.mesas.resize(1);
                    centro.puntaje =
                        static_cast<int32_t>(por_centro * (lista[i].capital ? 3 : 2) *
                                             (lista[i].ciudad ? 2 : 1) * azar.Entero(300, 1700));
                }
                centros.push_back(std::move(centro));
            }
        }
    }
    return centros;
}

// The centres abroad, in number order: country by country, the embassy city first.
std::vector<Centro> Crear_Exterior(const Geografia& geografia)
{
    std::vector<Centro> centros;
    for (const Pais_Fuente& pais : geografia.paises) {
        std::vector<const Ciudad_Fuente*> orden;
        for (const Ciudad_Fuente& c : pais.ciudades) {
            if (c.embajada) {
                orden.insert(orden.begin(), &c);
            } else if (!Alguna(Ciudades_Sin_Centro, pais.codigo, c)) {
                orden.push_back(&c);
            }
        }
        const bool pais_con_votos =
            std::ranges::find(Paises_Sin_Resultados, pais.codigo) == Paises_Sin_Resultados.end();
        for (const Ciudad_Fuente* c : orden) {
            Centro centro{.numero = 0,
                          .estado = 99,
                          .municipio = pais.codigo,
                          .parroquia = c->codigo,
                          .nombre = pais.nombre,
                          .mesas = {},
                          .puntaje = 0};
            if (pais_con_votos && !Alguna(Ciudades_Sin_Resultados, pais.codigo, *c)) {
                std::size_t k = 1;
                if (Es(Ciudad_Catorce, pais.codigo, *c)) {
                    k = 14;
                } else if (Es(Ciudad_Tres, pais.codigo, *c)) {
                    k = 3;
                } else if (Alguna(Ciudades_Dos, pais.codigo, *c)) {
                    k = 2;
                }
                centro.mesas.resize(k);
            }
            centros.push_back(std::move(centro));
        }
    }
    if (centros.size() != Centros_Exterior) {
        Fallar("expected 117 centres abroad, built " + std::to_string(centros.size()));
    }
    return centros;
}

// 99001 to 99121 with four numbers unused: one before ARGENTINA's 99007, three before the
// 14-mesa centre 99057, none after it.
void Numerar_Exterior(std::vector<Centro>& exterior, Aleatorio& azar)
{
    const auto indice = [&](auto condicion) {
        const auto it = std::ranges::find_if(exterior, condicion);
        return static_cast<int64_t>(it - exterior.begin());
    };
    const int64_t argentina = indice([](const Centro& c) { return c.municipio == Pais_Argentina; });
    const int64_t catorce = indice([](const Centro& c) { return c.mesas.size() == 14; });
    if (Primer_Centro_Exterior + argentina + 1 != Numero_Argentina ||
        Primer_Centro_Exterior + catorce + 4 != cifras::Centro_Catorce_Mesas) {
        Fallar("the centres abroad do not reach 99007 and 99057");
    }
    std::set<int64_t> saltos = {azar.Entero(1, argentina)};
    while (saltos.size() < 4) {
        saltos.insert(azar.Entero(argentina + 1, catorce));
    }
    int32_t numero = Primer_Centro_Exterior;
    for (int64_t i = 0; i < static_cast<int64_t>(exterior.size()); ++i) {
        numero += saltos.contains(i) ? 2 : (i == 0 ? 0 : 1);
        exterior[static_cast<std::size_t>(i)].numero = numero;
    }
}

// Numbers from primero on, in the block's order, with gaps of 1 to salto_maximo; returns the
// last number given.
int32_t Numerar_Bloque(std::vector<Centro*>& bloque, int32_t primero, Aleatorio& azar,
                       int32_t salto_maximo)
{
    int32_t numero = primero;
    for (std::size_t i = 0; i < bloque.size(); ++i) {
        if (i > 0) {
            numero += static_cast<int32_t>(azar.Entero(1, salto_maximo));
        }
        bloque[i]->numero = numero;
    }
    return numero;
}

// The capital district opens the table: 11, a centre at 19, one without results at 24, then
// 30 with two mesas and 31, the urban clinic of LA PASTORA.
int32_t Numerar_Capital(std::vector<Centro*> bloque, Aleatorio& azar)
{
    const auto tomar = [&](auto condicion, int32_t numero) {
        const auto it = std::ranges::find_if(bloque, condicion);
        if (it == bloque.end()) {
            Fallar("capital district lacks a centre for " + std::to_string(numero));
        }
        (*it)->numero = numero;
        bloque.erase(it);
    };
    tomar([](const Centro* c) { return c->mesas.size() == 1 && Codigos_De(*c) == La_Pastora; }, 31);
    tomar([](const Centro* c) { return c->mesas.size() == 1; }, 11);
    tomar([](const Centro* c) { return c->mesas.size() == 1; }, 19);
    tomar([](const Centro* c) { return c->mesas.empty(); }, 24);
    tomar([](const Centro* c) { return c->mesas.size() == 2; }, 30);
    return Numerar_Bloque(bloque, 32 + static_cast<int32_t>(azar.Entero(0, 3)), azar, 8);
}

// Each state numbers its centres in one block, in no geographic order within it. States 2 to
// 4 follow the capital closely; Barinas is placed so that ESC BAS UNIT TIZNAO is 11446; the
// later states start at round thousands and spread over the rest of the range.
void Numerar_Nacionales(std::vector<Centro>& centros, Aleatorio& azar)
{
    std::map<uint8_t, std::vector<Centro*>> por_estado;
    for (Centro& c : centros) {
        por_estado[c.estado].push_back(&c);
    }
    int32_t quedan = 0;
    int32_t estados_tardios = 0;
    for (const auto& [estado, bloque] : por_estado) {
        quedan += estado > 5 ? static_cast<int32_t>(bloque.size()) : 0;
        estados_tardios += estado > 5;
    }
    int32_t ultimo = 0;
    int32_t salto_tardio = 0;
    for (auto& [estado, bloque] : por_estado) {
        azar.Barajar(bloque);
        if (estado == 1) {
            ultimo = Numerar_Capital(bloque, azar);
        } else if (estado < 5) {
            ultimo = Numerar_Bloque(bloque, (ultimo / 100 + 1) * 100 + 1, azar, 9);
        } else if (estado == 5) {
            const auto tiznao =
                std::ranges::find_if(bloque, [](const Centro* c) { return c->mesas.size() == 1; });
            const int32_t fin = Numerar_Bloque(bloque, 0, azar, 9);
            const int32_t desplazamiento = Numero_Tiznao - (*tiznao)->numero;
            if (desplazamiento <= ultimo) {
                Fallar("Barinas cannot hold 11446");
            }
            for (Centro* c : bloque) {
                c->numero += desplazamiento;
            }
            (*tiznao)->nombre = "ESC BAS UNIT TIZNAO";
            ultimo = fin + desplazamiento;
            // Each later block may lose up to a thousand numbers to its round start.
            salto_tardio = 2 * (Ultimo_Nacional - ultimo - 1000 * estados_tardios) / quedan - 1;
        } else {
            ultimo = Numerar_Bloque(bloque, (ultimo / 1000 + 1) * 1000 + 1, azar, salto_tardio);
        }
    }
    if (ultimo >= Primer_Centro_Exterior) {
        Fallar("the country's centres run into the numbers abroad");
    }
}

void Nombrar(std::vector<Centro>& centros, const Geografia& geografia, Aleatorio& azar)
{
    std::map<std::tuple<uint8_t, uint8_t, uint8_t>, std::string> lugares;
    for (const Estado_Fuente& e : geografia.estados) {
        for (const Parroquia_Ref& p : Parroquias_De(e)) {
            lugares[{p.codigos.e, p.codigos.m, p.codigos.p}] = p.lugar;
        }
    }
    std::map<std::tuple<uint8_t, uint8_t, uint8_t>, std::set<std::string>> usados;
    std::vector<Centro*> pueblo_llano;
    for (Centro& c : centros) {
        if (c.estado > 24 || !c.nombre.empty()) {
            continue;
        }
        const std::tuple clave{c.estado, c.municipio, c.parroquia};
        if (c.numero == 31) {
            c.nombre = "CENTRO AMBULATORIO URBANO";
        } else {
            c.nombre = Nombre_Centro(azar, lugares.at(clave), usados[clave]);
        }
        if (Codigos_De(c) == Pueblo_Llano && Con_Resultados(c)) {
            pueblo_llano.push_back(&c);
        }
    }
    // The registry's own list shows UNIDAD EDUCATIVA MUTUS second in PUEBLO LLANO.
    std::ranges::sort(pueblo_llano, {}, &Centro::numero);
    for (std::size_t i = 0; i < pueblo_llano.size(); ++i) {
        pueblo_llano[i]->mesas.resize(static_cast<std::size_t>(Mesas_Pueblo_Llano[i]));
    }
    pueblo_llano.at(1)->nombre = "UNIDAD EDUCATIVA MUTUS";

    std::vector<Centro*> comunes;
    for (Centro& c : centros) {
        if (c.estado <= 24 && c.numero > 31 && c.numero != Numero_Tiznao &&
            Codigos_De(c) != Pueblo_Llano) {
            comunes.push_back(&c);
        }
    }
    azar.Barajar(comunes);
    for (std::size_t i = 0; i < Nombres_Con_Igual.size(); ++i) {
        comunes[i]->nombre = Nombres_Con_Igual[i];
    }
    // A few names were typed with a doubled blank.
    for (std::size_t i = Nombres_Con_Igual.size(); i < Nombres_Con_Igual.size() + 6; ++i) {
        std::string& nombre = comunes[i]->nombre;
        const auto blanco = nombre.find(' ');
        if (blanco != std::string::npos && nombre.size() < 50) {
            nombre.insert(blanco, " ");
        }
    }
}

} // namespace

std::vector<Centro> Repartir_Centros(const Geografia& geografia, Aleatorio& azar)
{
    std::vector<Centro> centros = Crear_Nacionales(geografia, azar);
    std::vector<Centro> exterior = Crear_Exterior(geografia);

    Conteo_Mesas resto{};
    for (std::size_t k = 1; k < resto.size(); ++k) {
        resto[k] = cifras::Centros_Por_Mesas[k] - Mesas_Capital[k] - Mesas_Achaguas[k] -
                   std::ranges::count(Mesas_Pueblo_Llano, static_cast<int32_t>(k));
        resto[k] -=
            std::ranges::count_if(exterior, [k](const Centro& c) { return c.mesas.size() == k; });
    }
    std::vector<Centro*> capital;
    std::vector<Centro*> achaguas;
    std::vector<Centro*> otros;
    for (Centro& c : centros) {
        if (!Con_Resultados(c) || Codigos_De(c) == Pueblo_Llano) {
            continue;
        }
        (c.estado == 1 ? capital : Codigos_De(c) == Achaguas ? achaguas : otros).push_back(&c);
    }
    Asignar_Mesas(capital, Mesas_Capital);
    Asignar_Mesas(achaguas, Mesas_Achaguas);
    Asignar_Mesas(otros, resto);

    Numerar_Nacionales(centros, azar);
    Numerar_Exterior(exterior, azar);
    Nombrar(centros, geografia, azar);

    for (std::size_t i = 0; i < geografia.puestos.size(); ++i) {
        const uint8_t estado = Estados_Puestos.at(i);
        centros.push_back({.numero = Primer_Puesto + static_cast<int32_t>(i),
                           .estado = estado,
                           .municipio = 1,
                           .parroquia = 1,
                           .nombre = geografia.puestos[i].nombre,
                           .mesas = {},
                           .puntaje = 0});
    }
    centros.insert(centros.end(), std::make_move_iterator(exterior.begin()),
                   std::make_move_iterator(exterior.end()));
    std::ranges::sort(centros, {}, &Centro::numero);
    for (std::size_t i = 1; i < centros.size(); ++i) {
        if (centros[i].numero <= centros[i - 1].numero) {
            Fallar("centre numbers collide at " + std::to_string(centros[i].numero));
        }
    }
    return centros;
}
