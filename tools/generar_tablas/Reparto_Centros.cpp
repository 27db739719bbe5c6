// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reparto_Centros.h"

#include "Cifras.h"
#include "Nombres_Centros.h"
#include "Objetivos.h"
#include "Perfiles_Estados.h"
#include "Proporcional.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

using Conteo_Mesas = std::array<int64_t, 7>; // centres with 1 to 6 mesas

using Codigos = Codigos_Parroquia;

// A city abroad, identified by country code and name together. The name must equal the geography's
// spelling exactly, or the entry silently matches nothing.
struct Ciudad_Ref
{
    uint8_t pais = 0;
    std::string_view ciudad;
};

constexpr int32_t Centros_Exterior = 117;
constexpr int32_t Centros_Puestos = 19;
constexpr int32_t Primer_Centro_Exterior = 99001;
constexpr int32_t Primer_Puesto = 99500;
// How many centres of the country must have results. Crear_Reconstruidos takes the published ones
// from this figure and builds the difference.
constexpr int32_t Resultados_Nacionales = cifras::Filas_Mesas - cifras::Embajadas.centros;
// The country's centres with and without results. Those abroad and the remote posts are taken off
// because Crear_Exterior and Repartir_Centros add them separately.
constexpr int32_t Centros_Nacionales = cifras::Filas_Centros - Centros_Exterior - Centros_Puestos;

// The index is the number of mesas, so position 0 stays unused: 290 centres with one mesa, 170
// with two, and so on, 541 in all. The sum must equal the capital district's centres with results,
// or Asignar_Mesas fails.
constexpr Conteo_Mesas Mesas_Capital = {0, 290, 170, 70, 9, 2, 0};
constexpr Conteo_Mesas Mesas_Achaguas = {0, 8, 2, 2, 0, 0, 0};
constexpr std::array<int32_t, 4> Mesas_Pueblo_Llano = {2, 2, 2, 1}; // in number order
constexpr Codigos Achaguas{3, 1, 1};
constexpr Codigos Pueblo_Llano{12, 15, 1};
// Remote parishes of this state whose centres sent no results.
constexpr uint8_t Estado_Remoto = 22;
constexpr std::size_t Parroquias_Sin_Resultados = 3;

constexpr int32_t Numero_Tiznao = 11446;
constexpr uint8_t Estado_Tiznao = 5;
constexpr int32_t Ultimo_Reservado = 31; // below it only the published centres 11, 20 and 30

// These cities get no centre at all, unlike those of the next two lists, whose centres exist and
// take a number but have no mesas.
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

// An empty mesas vector is the only mark of a centre without results. That is why the creating
// functions give the others one provisional mesa long before their real size is known.
bool Con_Resultados(const Centro& c)
{
    return !c.mesas.empty();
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

// Keeps the geography's order, on which Crear_Reconstruidos relies to match parishes with their
// counts and weights by index.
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

// The mesas a centre's totals need at least: no free mesa reaches the top figures.
std::size_t Mesas_Necesarias(int64_t no, int64_t si)
{
    // Division rounded up. With a cap of 400, 801 votes give (801 + 399) / 400 = 3 mesas. Zero
    // votes give 0, hence the 1 in the maximum below. NO and SI are capped separately and the
    // larger need decides.
    const auto techo = [](int64_t v, int64_t tope) { return (v + tope - 1) / tope; };
    return static_cast<std::size_t>(
        std::max<int64_t>({1, techo(no, cifras::Max_No - 1), techo(si, cifras::Max_Si - 1)}));
}

std::size_t Mesas_Necesarias(const Centro& c)
{
    // A reconstructed centre has no fixed totals to hold, so one mesa is enough for it.
    return c.publicado == nullptr ? 1 : Mesas_Necesarias(c.publicado->no, c.publicado->si);
}

// Sizes go to the largest centres first, then any centre left below what its published totals
// need trades sizes with a smaller centre that can spare them.
void Asignar_Mesas(std::vector<Centro*> grupo, Conteo_Mesas conteo)
{
    // The loop below advances through grupo without a bound of its own; equal sums keep it inside
    // and leave no centre unsized.
    if (static_cast<int64_t>(grupo.size()) !=
        std::accumulate(conteo.begin(), conteo.end(), int64_t{0})) {
        Fallar("size pool does not match its centres");
    }
    // The group is a copy of the pointers, so sorting leaves the caller's order alone. Centres of
    // equal size keep their order, which keeps the result repeatable.
    std::ranges::stable_sort(
        grupo, [](const Centro* a, const Centro* b) { return a->puntaje > b->puntaje; });
    std::size_t i = 0;
    // Hands out six mesas first and one last. In the capital district, the two largest centres of
    // the group get five mesas and the next nine get four.
    for (std::size_t k = conteo.size() - 1; k >= 1; --k) {
        for (int64_t n = 0; n < conteo[k]; ++n) {
            grupo[i++]->mesas.resize(k);
        }
    }
    for (Centro* corto : grupo) {
        const std::size_t necesita = Mesas_Necesarias(*corto);
        if (corto->mesas.size() >= necesita) {
            continue;
        }
        // Searched from the smallest centre up. The donor must have enough mesas for this centre
        // and manage with what it gets back: a centre with 2 that needs 3 can trade with one that
        // has 3 and needs at most 2. A trade thus never leaves the donor short, and centres
        // already passed stay satisfied.
        const auto donante = std::ranges::find_if(grupo | std::views::reverse, [&](Centro* c) {
            return c->mesas.size() >= necesita && Mesas_Necesarias(*c) <= corto->mesas.size();
        });
        if (donante == (grupo | std::views::reverse).end()) {
            Fallar("no size left for centre " + std::to_string(corto->numero));
        }
        std::swap(corto->mesas, (*donante)->mesas);
    }
}

// A total no mesa drawn freely may show: the published figures that only named mesas have.
bool Figura_Especial(int64_t no, int64_t si)
{
    // The products replace divisions, so the comparisons are exact. 3 * no == 5 * si picks out a
    // NO share of exactly 62.5 percent, such as 500 to 300. The last two tests catch a side below
    // one percent: 5 SI of 605 votes, as 500 < 605.
    const int64_t total = no + si;
    return no == si || no == 100 || si == 100 || si == 0 || 3 * no == 5 * si || 100 * si < total ||
           100 * no < total;
}

// The published centres, filed in the geography.
std::vector<Centro> Crear_Publicados(const Geografia& geografia,
                                     const std::vector<Centro_Publicado>& publicados)
{
    std::vector<Centro> centros;
    for (const Centro_Publicado& p : publicados) {
        // The centre is filed under the codes Plegar returns, not under those of the published
        // row, so later lookups by parish agree with the geography.
        const Codigos c = geografia.Plegar({p.estado, p.municipio, p.parroquia});
        if (!geografia.Tiene_Parroquia(c)) {
            Fallar("published centre " + std::to_string(p.numero) + " lies outside the geography");
        }
        // publicado points into the caller's list. That list must stay alive and must not be
        // reallocated while the centres are in use.
        centros.push_back({.numero = p.numero,
                           .estado = c.e,
                           .municipio = c.m,
                           .parroquia = c.p,
                           .nombre = p.nombre,
                           .mesas = {},
                           .puntaje = p.registrados,
                           .publicado = &p});
        centros.back().mesas.resize(1); // sized later
    }
    return centros;
}

// The parishes of remote state 22 without published centres whose centres sent no results.
std::vector<Codigos> Parroquias_Sin_Datos(const Geografia& geografia,
                                          const std::set<Codigos>& publicadas)
{
    std::vector<Codigos> sin;
    for (const Parroquia_Ref& p : Parroquias_De(geografia.Estado(Estado_Remoto))) {
        // Takes the first three such parishes in the geography's order. Further parishes of the
        // state without published centres are treated like those elsewhere and get a centre with
        // results.
        if (!publicadas.contains(p.codigos) && sin.size() < Parroquias_Sin_Resultados) {
            sin.push_back(p.codigos);
        }
    }
    if (sin.size() != Parroquias_Sin_Resultados) {
        Fallar("state 22 lacks parishes without published centres");
    }
    return sin;
}

// The reconstructed centres of the country: enough with results that every parish has some,
// the parish (3, 1, 1) and PUEBLO LLANO their counts, each state a number in proportion to
// the votes its published centres leave; then those without results.
void Crear_Reconstruidos(const Geografia& geografia, const Objetivos_Reconstruidos& objetivos,
                         std::vector<Centro>& centros, Aleatorio& azar)
{
    // Taken before anything is added, while centros still holds the published centres alone.
    std::set<Codigos> publicadas;
    std::map<Codigos, int64_t> publicados_en;
    std::map<uint8_t, int64_t> publicados_estado;
    for (const Centro& c : centros) {
        publicadas.insert(Codigos_De(c));
        ++publicados_en[Codigos_De(c)];
        ++publicados_estado[c.estado];
    }
    const std::vector<Codigos> sin_datos = Parroquias_Sin_Datos(geografia, publicadas);
    const auto es_sin_datos = [&](Codigos c) {
        return std::ranges::find(sin_datos, c) != sin_datos.end();
    };

    // Per state: parishes, centres each parish must get, weights for the rest.
    struct Plan
    {
        // lista, fijos and pesos run in parallel, one entry per parish. fijos are centres with
        // results the parish gets in any case; pesos share out both the extra ones and those
        // without results.
        std::vector<Parroquia_Ref> lista;
        std::vector<int64_t> fijos;
        std::vector<int64_t> pesos;
        int64_t extra = 0;
        int64_t sin = 0;
    };
    std::vector<Plan> planes;
    int64_t fijos_total = 0;
    std::vector<int64_t> votos;
    for (const Estado_Fuente& e : geografia.estados) {
        Plan plan{.lista = Parroquias_De(e), .fijos = {}, .pesos = {}, .extra = 0, .sin = 0};
        for (const Parroquia_Ref& p : plan.lista) {
            const Codigos c = p.codigos;
            // A parish that has a published centre already has results, so it needs none
            // guaranteed.
            int64_t fijo = publicadas.contains(c) || es_sin_datos(c) ? 0 : 1;
            // Drawn before the special cases are looked at, so each parish uses one draw whichever
            // branch follows. The first parish of a divided municipality weighs three times its
            // draw.
            int64_t peso = (p.capital ? 3 : 1) * azar.Entero(1, 4);
            if (c == Achaguas) {
                // The fixed count less the published centres already there. Weight 0 then keeps
                // the parish out of both later splits, since the largest remainder method gives
                // nothing to a zero weight.
                fijo = cifras::Achaguas.centros - publicados_en[c];
                peso = 0;
            } else if (c == Pueblo_Llano) {
                fijo = static_cast<int64_t>(Mesas_Pueblo_Llano.size()) - publicados_en[c];
                peso = 0;
            } else if (es_sin_datos(c)) {
                // With neither a fixed centre nor a weight, such a parish ends up with just the
                // one empty centre added further down.
                peso = 0;
            }
            if (fijo < 0) {
                Fallar("too many published centres in a parish of fixed size");
            }
            plan.fijos.push_back(fijo);
            plan.pesos.push_back(peso);
        }
        const int64_t fijos = std::accumulate(plan.fijos.begin(), plan.fijos.end(), int64_t{0});
        // The capital district's number of centres is fixed, so its extra ones follow by
        // subtraction. The other states' guaranteed centres are summed to be taken from the common
        // pool.
        if (e.codigo == 1) {
            plan.extra = cifras::Distrito_Capital.centros - publicados_estado[1] - fijos;
        } else {
            fijos_total += fijos;
        }
        // Votes 0 for the capital district keep it out of the split among the states while
        // preserving one weight per plan.
        votos.push_back(e.codigo == 1 ? 0 : objetivos.estados.at(e.codigo).votos());
        planes.push_back(std::move(plan));
    }
    // planes.front() is taken to be the capital district, so state 1 must come first in the
    // geography. If 1000 centres are to be built, the capital takes 100 extra and 20 guaranteed,
    // and the others have 400 guaranteed, 480 are left to split.
    const int64_t reconstruidos = Resultados_Nacionales - static_cast<int64_t>(centros.size());
    const int64_t extra =
        reconstruidos - planes.front().extra -
        std::accumulate(planes.front().fijos.begin(), planes.front().fijos.end(), int64_t{0}) -
        fijos_total;
    if (planes.front().extra < 0 || extra < 0) {
        Fallar("the published centres leave too few to reconstruct");
    }
    const std::vector<int64_t> extras = Repartir_Proporcional(extra, votos);
    std::vector<int64_t> con;
    for (std::size_t s = 0; s < planes.size(); ++s) {
        if (s > 0) {
            planes[s].extra = extras[s];
        }
        // Centres with results per state, published ones included; they are the weights for
        // sharing out the centres without results.
        con.push_back(publicados_estado[geografia.estados[s].codigo] + planes[s].extra +
                      std::accumulate(planes[s].fijos.begin(), planes[s].fijos.end(), int64_t{0}));
    }
    // The remote parishes' centres without results come on top of each state's share.
    const std::vector<int64_t> sin = Repartir_Proporcional(
        Centros_Nacionales - Resultados_Nacionales - static_cast<int64_t>(sin_datos.size()), con);

    for (std::size_t s = 0; s < planes.size(); ++s) {
        const Plan& plan = planes[s];
        // The split throws when all weights are zero, so every state needs at least one parish
        // outside the special cases.
        const std::vector<int64_t> mas = Repartir_Proporcional(plan.extra, plan.pesos);
        const std::vector<int64_t> sin_parroquia = Repartir_Proporcional(sin[s], plan.pesos);
        for (std::size_t i = 0; i < plan.lista.size(); ++i) {
            const Codigos c = plan.lista[i].codigos;
            const int64_t con_resultados = plan.fijos[i] + mas[i];
            // The parishes without results get their single centre here; those centres were
            // deducted from the national number before the split.
            const int64_t vacios = sin_parroquia[i] + (es_sin_datos(c) ? 1 : 0);
            for (int64_t n = 0; n < con_resultados + vacios; ++n) {
                Centro centro{.numero = 0,
                              .estado = c.e,
                              .municipio = c.m,
                              .parroquia = c.p,
                              .nombre = {},
                              .mesas = {},
                              .puntaje = 0,
                              .publicado = nullptr};
                // The first con_resultados centres of the parish get a provisional mesa and a
                // size; the rest keep an empty vector and use no draw.
                if (n < con_resultados) {
                    centro.mesas.resize(1);
                    // Registered voters as drawn: the centres left without published figures
                    // are the small ones.
                    centro.puntaje = static_cast<int32_t>(azar.Entero(250, 1100));
                }
                centros.push_back(std::move(centro));
            }
        }
    }
}

// The centres abroad, in number order: country by country, the embassy city first.
std::vector<Centro> Crear_Exterior(const Geografia& geografia)
{
    std::vector<Centro> centros;
    for (const Pais_Fuente& pais : geografia.paises) {
        std::vector<const Ciudad_Fuente*> orden;
        for (const Ciudad_Fuente& c : pais.ciudades) {
            // The embassy city goes to the front wherever the geography lists it, and is not
            // checked against the cities without a centre. The order built here becomes the
            // numbering.
            if (c.embajada) {
                orden.insert(orden.begin(), &c);
            } else if (!Alguna(Ciudades_Sin_Centro, pais.codigo, c)) {
                orden.push_back(&c);
            }
        }
        const bool pais_con_votos =
            std::ranges::find(Paises_Sin_Resultados, pais.codigo) == Paises_Sin_Resultados.end();
        for (const Ciudad_Fuente* c : orden) {
            // Abroad the fields are reused: state 99, the country as municipality and the city as
            // parish. The centre bears the country's name, not the city's.
            Centro centro{.numero = 0,
                          .estado = 99,
                          .municipio = pais.codigo,
                          .parroquia = c->codigo,
                          .nombre = pais.nombre,
                          .mesas = {},
                          .puntaje = 0};
            // Sizes abroad are final here, whereas the country's wait for Dimensionar, which
            // subtracts these from the national counts. A centre in a country or city without
            // results is still created, without mesas.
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
    // Gives the vector's size when nothing matches.
    const auto indice = [&](auto condicion) {
        const auto it = std::ranges::find_if(exterior, condicion);
        return static_cast<int64_t>(it - exterior.begin());
    };
    const int64_t argentina = indice([](const Centro& c) { return c.municipio == Pais_Argentina; });
    const int64_t catorce = indice([](const Centro& c) { return c.mesas.size() == 14; });
    // The position alone would give 99001 + index. One unused number before ARGENTINA requires
    // index 5, and four before the 14-mesa centre require index 52 to reach 99057.
    if (Primer_Centro_Exterior + argentina + 1 != Numero_Argentina ||
        Primer_Centro_Exterior + catorce + 4 != cifras::Centro_Catorce_Mesas) {
        Fallar("the centres abroad do not reach 99007 and 99057");
    }
    // Holds the positions that skip a number. One falls no later than ARGENTINA and the other
    // three after it, up to the 14-mesa centre; the set discards repeated draws, so the loop goes
    // on until there are four.
    std::set<int64_t> saltos = {azar.Entero(1, argentina)};
    while (saltos.size() < 4) {
        saltos.insert(azar.Entero(argentina + 1, catorce));
    }
    int32_t numero = Primer_Centro_Exterior;
    for (int64_t i = 0; i < static_cast<int64_t>(exterior.size()); ++i) {
        // With a skip at position 3 the first centres get 99001, 99002, 99003 and 99005. The 117
        // centres with four skips end at 99001 + 116 + 4 = 99121.
        numero += saltos.contains(i) ? 2 : (i == 0 ? 0 : 1);
        exterior[static_cast<std::size_t>(i)].numero = numero;
    }
}

// Numbers for the reconstructed centres of the country, in the gaps of the published
// numbering: each takes the first free number after a published centre of its parish (of its
// municipality, or state, where its parish has none), so it stands among its neighbours.
// The numbers up to 31 stay the published ones'; ESC BAS UNIT TIZNAO is 11446 in Barinas and
// UNIDAD EDUCATIVA MUTUS the second centre of PUEBLO LLANO.
void Numerar_Reconstruidos(std::vector<Centro>& centros, Aleatorio& azar)
{
    std::set<int32_t> usados;
    std::map<Codigos, std::vector<int32_t>> por_parroquia;
    std::map<std::pair<uint8_t, uint8_t>, std::vector<int32_t>> por_municipio;
    std::map<uint8_t, std::vector<int32_t>> por_estado;
    for (const Centro& c : centros) {
        if (c.publicado != nullptr) {
            usados.insert(c.numero);
            por_parroquia[Codigos_De(c)].push_back(c.numero);
            por_municipio[{c.estado, c.municipio}].push_back(c.numero);
            por_estado[c.estado].push_back(c.numero);
        }
    }
    for (int32_t n = 1; n <= Ultimo_Reservado; ++n) {
        usados.insert(n);
    }
    // Reserved before any number is given out, so that libre_tras cannot hand it to another
    // centre.
    if (!usados.insert(Numero_Tiznao).second) {
        Fallar("11446 is a published centre");
    }
    // Returns the first unused number above desde and marks it at once, so no two calls give the
    // same one. With 501 and 502 taken, 500 leads to 503.
    const auto libre_tras = [&](int32_t desde) {
        int32_t n = desde + 1;
        while (usados.contains(n)) {
            ++n;
        }
        if (n >= Primer_Centro_Exterior) {
            Fallar("the country's centres run into the numbers abroad");
        }
        usados.insert(n);
        return n;
    };

    // Pointers into centros, which must not grow or be reordered while they are in use.
    std::vector<Centro*> nuevos;
    for (Centro& c : centros) {
        if (c.publicado == nullptr) {
            nuevos.push_back(&c);
        }
    }
    // The order decides which centre gets the nearer number, and it makes the two named centres
    // below random choices among those that qualify.
    azar.Barajar(nuevos);

    // MUTUS: between the first two published centres of its parish.
    const auto llano = std::ranges::find_if(nuevos, [](const Centro* c) {
        return Codigos_De(*c) == Pueblo_Llano && Con_Resultados(*c);
    });
    std::vector<int32_t> vecinos = por_parroquia[Pueblo_Llano];
    std::ranges::sort(vecinos);
    // A difference of at least 2 means there is a number between the two neighbours. The size is
    // tested first because the other tests read both elements.
    if (llano == nuevos.end() || vecinos.size() < 2 || vecinos[1] - vecinos[0] < 2) {
        Fallar("PUEBLO LLANO has no room for UNIDAD EDUCATIVA MUTUS");
    }
    (*llano)->numero = libre_tras(static_cast<int32_t>(azar.Entero(vecinos[0], vecinos[1] - 2)));
    (*llano)->nombre = "UNIDAD EDUCATIVA MUTUS";

    // TIZNAO: a one-mesa centre of Barinas, in the parish of the published centre before it.
    const auto antes = std::ranges::max_element(centros, {}, [](const Centro& c) {
        return c.publicado != nullptr && c.estado == Estado_Tiznao && c.numero < Numero_Tiznao
                   ? c.numero
                   : 0;
    });
    // Number 0 means not numbered yet, which leaves out MUTUS. The centre is sought in the
    // municipality of the one found above, or anywhere in the state if that one is not from
    // Barinas.
    const auto tiznao = std::ranges::find_if(nuevos, [&](const Centro* c) {
        return c->numero == 0 && Con_Resultados(*c) && c->estado == Estado_Tiznao &&
               (antes->estado != Estado_Tiznao || c->municipio == antes->municipio);
    });
    if (tiznao == nuevos.end()) {
        Fallar("Barinas has no centre for 11446");
    }
    (*tiznao)->numero = Numero_Tiznao;
    (*tiznao)->nombre = "ESC BAS UNIT TIZNAO";

    for (Centro* c : nuevos) {
        if (c->numero != 0) {
            continue;
        }
        // The map lookup creates an empty list for a parish without published centres, and
        // emptiness then leads on to the municipality and the state. Entries of a std::map do not
        // move on insertion, so the pointer stays valid.
        const std::vector<int32_t>* vecinos_c = &por_parroquia[Codigos_De(*c)];
        if (vecinos_c->empty()) {
            vecinos_c = &por_municipio[{c->estado, c->municipio}];
        }
        if (vecinos_c->empty()) {
            vecinos_c = &por_estado[c->estado];
        }
        if (vecinos_c->empty()) {
            Fallar("state " + std::to_string(c->estado) + " has no published centre");
        }
        c->numero = libre_tras(azar.Elegir(*vecinos_c));
    }
}

// Mesas per centre: the published national counts, the capital district's, those of the
// parish (3, 1, 1) and of PUEBLO LLANO; the sample centres and every centre whose totals are a
// figure only named mesas may show keep one mesa.
void Dimensionar(std::vector<Centro>& centros, const std::vector<Centro>& exterior)
{
    // What remains of the national counts after the groups sized apart. PUEBLO LLANO takes three
    // centres of two mesas and one of one mesa. The 14-mesa centre abroad lies beyond the index
    // and is not counted here.
    Conteo_Mesas resto{};
    for (std::size_t k = 1; k < resto.size(); ++k) {
        resto[k] =
            cifras::Centros_Por_Mesas[k] - Mesas_Capital[k] - Mesas_Achaguas[k] -
            std::ranges::count(Mesas_Pueblo_Llano, static_cast<int32_t>(k)) -
            std::ranges::count_if(exterior, [k](const Centro& c) { return c.mesas.size() == k; });
    }
    Conteo_Mesas capital = Mesas_Capital;
    Conteo_Mesas achaguas = Mesas_Achaguas;
    std::vector<Centro*> llano;
    std::vector<Centro*> grupo_capital;
    std::vector<Centro*> grupo_achaguas;
    std::vector<Centro*> grupo_resto;
    for (Centro& c : centros) {
        if (!Con_Resultados(c)) {
            continue;
        }
        // Kept apart because its sizes follow the number order and not the size of each centre.
        if (Codigos_De(c) == Pueblo_Llano) {
            llano.push_back(&c);
            continue;
        }
        // A reference, so that a centre of fixed size is deducted from the very counts later given
        // to Asignar_Mesas.
        Conteo_Mesas& conteo = c.estado == 1               ? capital
                               : Codigos_De(c) == Achaguas ? achaguas
                                                           : resto;
        std::size_t fijo = 0;
        if (c.numero == 30) {
            fijo = 2;
        } else if (c.numero == 11 || c.numero == 20 || c.numero == 31 ||
                   c.numero == Numero_Tiznao) {
            // These centres are known by number, so numbering must be finished before this
            // function runs.
            fijo = 1;
        } else if (c.publicado != nullptr && Mesas_Necesarias(c) == 1 &&
                   Figura_Especial(c.publicado->no, c.publicado->si)) {
            // One mesa lets such totals stand as a single mesa's figures. The condition on
            // Mesas_Necesarias leaves out totals too large for one mesa.
            fijo = 1;
        }
        if (fijo == 0) {
            (c.estado == 1               ? grupo_capital
             : Codigos_De(c) == Achaguas ? grupo_achaguas
                                         : grupo_resto)
                .push_back(&c);
            continue;
        }
        // Each fixed centre uses up one place of its size. Since it also stays out of its group,
        // the counts still add up to the centres left.
        if (--conteo[fijo] < 0) {
            Fallar("too many centres of " + std::to_string(fijo) + " mesas");
        }
        c.mesas.resize(fijo);
    }
    std::ranges::sort(llano, {}, &Centro::numero);
    if (llano.size() != Mesas_Pueblo_Llano.size()) {
        Fallar("PUEBLO LLANO needs four centres with results");
    }
    for (std::size_t i = 0; i < llano.size(); ++i) {
        llano[i]->mesas.resize(static_cast<std::size_t>(Mesas_Pueblo_Llano[i]));
    }
    // Each group is dealt separately, so trades of sizes cannot cross between the capital
    // district, the parish (3, 1, 1) and the rest, and their counts hold.
    Asignar_Mesas(grupo_capital, capital);
    Asignar_Mesas(grupo_achaguas, achaguas);
    Asignar_Mesas(grupo_resto, resto);
}

void Nombrar(std::vector<Centro>& centros, const Geografia& geografia, Aleatorio& azar)
{
    std::map<Codigos, std::string> lugares;
    for (const Estado_Fuente& e : geografia.estados) {
        for (const Parroquia_Ref& p : Parroquias_De(e)) {
            lugares[p.codigos] = p.lugar;
        }
    }
    std::map<Codigos, std::set<std::string>> usados;
    // Published names and the two given while numbering are entered first, so the names made up
    // for a parish are chosen knowing them.
    for (const Centro& c : centros) {
        usados[Codigos_De(c)].insert(c.nombre);
    }
    std::vector<Centro*> comunes;
    for (Centro& c : centros) {
        if (c.estado > 24 || !c.nombre.empty()) {
            continue;
        }
        c.nombre = Nombre_Centro(azar, lugares.at(Codigos_De(c)), usados[Codigos_De(c)]);
        comunes.push_back(&c);
    }
    // Sorting by number gives the shuffle a starting order that does not depend on how the centres
    // were built.
    std::ranges::sort(comunes, {}, &Centro::numero);
    azar.Barajar(comunes);
    // The shuffled list makes its first two centres a random pick; the next six go to the loop
    // below. Access with at() throws if fewer than eight centres were named here.
    for (std::size_t i = 0; i < Nombres_Con_Igual.size(); ++i) {
        comunes.at(i)->nombre = Nombres_Con_Igual[i];
    }
    // A few names were typed with a doubled blank.
    for (std::size_t i = Nombres_Con_Igual.size(); i < Nombres_Con_Igual.size() + 6; ++i) {
        std::string& nombre = comunes.at(i)->nombre;
        const auto blanco = nombre.find(' ');
        // The extra blank goes beside the first one, and only into a name below 50 characters, so
        // the limit holds. Names that are full or have no blank stay as they are, so fewer than
        // six may change.
        if (blanco != std::string::npos && nombre.size() < 50) {
            nombre.insert(blanco, " ");
        }
    }
}

} // namespace

// Starts from the published centres, adds and numbers the reconstructed ones, builds those abroad,
// then sizes and names the country's. Sizing needs the numbers, because some centres are fixed by
// number, and the sizes abroad, which it subtracts. Several steps draw from azar in turn, so
// reordering them changes the outcome. The returned centres still point into publicados, which
// must outlive them.
std::vector<Centro> Repartir_Centros(const Geografia& geografia,
                                     const std::vector<Centro_Publicado>& publicados,
                                     Aleatorio& azar)
{
    std::vector<Centro> centros = Crear_Publicados(geografia, publicados);
    // The targets are computed as an argument, before the call adds anything, so they see the
    // published centres alone.
    Crear_Reconstruidos(geografia, Calcular_Objetivos(centros), centros, azar);
    Numerar_Reconstruidos(centros, azar);
    std::vector<Centro> exterior = Crear_Exterior(geografia);
    Numerar_Exterior(exterior, azar);
    Dimensionar(centros, exterior);
    Nombrar(centros, geografia, azar);

    // The posts are added after sizing and naming because they have no mesas and bring their own
    // names. Their numbers start at 99500, above the last one abroad, 99121. More posts than
    // Estados_Puestos has entries make at() throw.
    for (std::size_t i = 0; i < geografia.puestos.size(); ++i) {
        const uint8_t estado = Estados_Puestos.at(i);
        centros.push_back({.numero = Primer_Puesto + static_cast<int32_t>(i),
                           .estado = estado,
                           .municipio = 1,
                           .parroquia = 1,
                           .nombre = geografia.puestos[i].nombre,
                           .mesas = {},
                           .puntaje = 0,
                           .publicado = nullptr});
    }
    centros.insert(centros.end(), std::make_move_iterator(exterior.begin()),
                   std::make_move_iterator(exterior.end()));
    std::ranges::sort(centros, {}, &Centro::numero);
    // Sorted numbers must rise strictly. This also catches a number repeated among the published
    // centres, which the set used for numbering accepts without notice.
    for (std::size_t i = 1; i < centros.size(); ++i) {
        if (centros[i].numero <= centros[i - 1].numero) {
            Fallar("centre numbers collide at " + std::to_string(centros[i].numero));
        }
    }
    return centros;
}
