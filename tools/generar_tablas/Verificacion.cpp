// SPDX-License-Identifier: GPL-3.0-or-later
#include "Verificacion.h"

#include "Cifras.h"
#include "Perfiles_Estados.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

using Clave = std::tuple<int, int, int>;

// One geography row, which is also the node that collects totals. The codes mark the level: m and
// p both zero is a state, p alone zero a municipality, both set a parish. The counters t and the
// flag con_datos stay at their defaults while parsing; Cargar fills them, and only in the copies
// held by lista_.
struct Entrada
{
    int e = 0, m = 0, p = 0;
    std::string ne, nm, np;
    bool con_datos = false;
    cifras::Totales t;
    // The tuple compares state, then municipality, then parish, so after sorting a state row
    // precedes its municipalities and each municipality row precedes its parishes: (3,0,0),
    // (3,1,0), (3,1,1). Cargar and Agregados depend on this order.
    Clave clave() const { return {e, m, p}; }
};

struct Centro_Leido
{
    int numero = 0, e = 0, m = 0, p = 0;
    std::string nombre;
};

// One mesa, flattened by Cargar out of a tally row, with the codes and name of its centre copied
// in so that the searches need no further lookup. The ordinal counts from 1 within the centre.
struct Mesa_Leida
{
    int centro = 0, ordinal = 0, e = 0, m = 0, p = 0, no = 0, si = 0;
    std::string nombre;
};

// Ejecutar drives the work: Leer turns the text rows into typed ones, the next steps check rows
// and cross-references, Cargar adds the tallies up through parish, municipality and state, and the
// later steps compare the results with the expected figures. Intermediate results stay in the
// members, which ties each step to the ones before it. Findings gather in fallos_ as text instead
// of ending the run at the first one, so a single run can report several.
class Verificador final
{
public:
    // Only references are kept, so the three arguments must outlive the object.
    Verificador(const Tablas_Texto& t, const std::vector<Centro_Publicado>& publicados,
                const ::Geografia& geografia)
        : t_(t), publicados_(publicados), geografia_(geografia)
    {
    }

    std::vector<std::string> Ejecutar()
    {
        Leer();
        if (!fallos_.empty()) {
            return fallos_; // the figures mean nothing on rows that do not parse
        }
        // The order is fixed from here on. Centros looks codes up in por_clave_, which Geografia
        // fills; Agregados, Busquedas and Resumen read lista_ and mesas_, which Cargar builds; and
        // Cargar finds centres by binary search, which relies on the ascending order that Centros
        // checks.
        Geografia();
        Centros();
        Mesas();
        Cargar();
        Agregados();
        Busquedas();
        Publicados();
        Resumen();
        return fallos_;
    }

private:
    // Both values are streamed into the message, so their types need an output operator. The
    // totals structs are compared with == and handed to Cierto instead.
    template <class A, class B>
    void Igual(const std::string& que, const A& obtenido, const B& esperado)
    {
        if (!Iguales(obtenido, esperado)) {
            std::ostringstream s;
            s << que << ": got " << obtenido << ", expected " << esperado;
            fallos_.push_back(s.str());
        }
    }
    template <class A, class B> static bool Iguales(const A& a, const B& b)
    {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
            // Table sizes are unsigned and counts may be wider than int, while most expected
            // figures are plain int. cmp_equal compares the mathematical values, so a negative
            // number cannot match a large unsigned one through conversion.
            return std::cmp_equal(a, b);
        } else {
            return a == b;
        }
    }
    // The text is recorded when valor is false and is the whole message, which is why many of the
    // texts passed in describe the fault ("centre 12 exists") and not the condition being tested.
    void Cierto(const std::string& que, bool valor)
    {
        if (!valor) {
            fallos_.push_back(que);
        }
    }

    // Grammar: fields each ending in a backslash; numbers without sign or leading zero; texts
    // of the allowed characters without outer blanks; lengths within range.
    std::optional<std::vector<std::string>> Campos(const std::string& tabla, std::size_t fila,
                                                   const std::string& texto)
    {
        std::vector<std::string> campos;
        std::size_t inicio = 0;
        for (std::size_t i = 0; i < texto.size(); ++i) {
            if (texto[i] == '\\') {
                campos.push_back(texto.substr(inicio, i - inicio));
                inicio = i + 1;
            }
        }
        // Anything after the last backslash would otherwise be dropped silently, because the loop
        // stores a field only when it meets its end mark.
        if (texto.empty() || texto.back() != '\\') {
            fallos_.push_back(tabla + " row " + std::to_string(fila) +
                              " does not end in a backslash");
            return std::nullopt;
        }
        return campos;
    }
    bool Numero(const std::string& c, int& valor, int minimo, int maximo)
    {
        // A single 0 is a valid code, while 07 is refused: a leading zero is allowed only when it
        // is the whole field.
        if (c.empty() || (c.size() > 1 && c[0] == '0')) {
            return false;
        }
        const auto [fin, error] = std::from_chars(c.data(), c.data() + c.size(), valor);
        // from_chars stops at the first character it cannot use and still reports success, so the
        // end pointer has to be compared as well; without that, 12X would pass as 12.
        return error == std::errc{} && fin == c.data() + c.size() && valor >= minimo &&
               valor <= maximo;
    }
    // An empty text is decided by vacio alone; minimo applies only once there is something to
    // measure. A municipality name may thus be empty or 3 to 20 characters long, but not 2.
    static bool Texto(const std::string& c, std::size_t minimo, std::size_t maximo, bool vacio)
    {
        if (c.empty()) {
            return vacio;
        }
        const bool caracteres = std::ranges::all_of(c, [](char ch) {
            return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                   std::string_view(" .,'\"-/()*:=#").find(ch) != std::string_view::npos;
        });
        return caracteres && c.front() != ' ' && c.back() != ' ' && c.size() >= minimo &&
               c.size() <= maximo;
    }
    void Mal(const std::string& tabla, std::size_t fila, const std::string& campo)
    {
        fallos_.push_back(tabla + " row " + std::to_string(fila) + ": bad " + campo);
    }

    // Fills filas_geo_, centros_ and tallas_ in table order. A row with the wrong number of fields
    // is skipped, because its positions mean nothing; a row with a bad field is reported and still
    // stored. Either way fallos_ is no longer empty and Ejecutar stops before the stored rows are
    // used. Row numbers in the messages count from 1.
    void Leer()
    {
        for (std::size_t i = 0; i < t_.geografica.size(); ++i) {
            const auto c = Campos("geography", i + 1, t_.geografica[i]);
            Entrada g;
            if (!c || c->size() != 6) {
                Mal("geography", i + 1, "field count");
                continue;
            }
            // Codes and names alternate: fields 0, 2 and 4 are the state, municipality and parish
            // codes, and 1, 3 and 5 their names. Zero is allowed for the last two codes because it
            // marks a row of a higher level.
            if (!Numero((*c)[0], g.e, 1, 99))
                Mal("geography", i + 1, "state");
            if (!Numero((*c)[2], g.m, 0, 79))
                Mal("geography", i + 1, "municipality");
            if (!Numero((*c)[4], g.p, 0, 22))
                Mal("geography", i + 1, "parish");
            if (!Texto((*c)[1], 4, 15, false))
                Mal("geography", i + 1, "state name");
            if (!Texto((*c)[3], 3, 20, true))
                Mal("geography", i + 1, "municipality name");
            if (!Texto((*c)[5], 4, 25, true))
                Mal("geography", i + 1, "parish name");
            g.ne = (*c)[1];
            g.nm = (*c)[3];
            g.np = (*c)[5];
            filas_geo_.push_back(g);
        }
        for (std::size_t i = 0; i < t_.centros.size(); ++i) {
            const auto c = Campos("centres", i + 1, t_.centros[i]);
            Centro_Leido r;
            if (!c || c->size() != 5) {
                Mal("centres", i + 1, "field count");
                continue;
            }
            if (!Numero((*c)[0], r.numero, 11, 99518))
                Mal("centres", i + 1, "number");
            if (!Numero((*c)[1], r.e, 1, 99))
                Mal("centres", i + 1, "state");
            // Unlike in the geography table, zero is refused here: a centre belongs to a parish,
            // never to a bare state or municipality.
            if (!Numero((*c)[2], r.m, 1, 79))
                Mal("centres", i + 1, "municipality");
            if (!Numero((*c)[3], r.p, 1, 22))
                Mal("centres", i + 1, "parish");
            if (!Texto((*c)[4], 4, 50, false))
                Mal("centres", i + 1, "name");
            r.nombre = (*c)[4];
            centros_.push_back(r);
        }
        for (std::size_t i = 0; i < t_.mesas.size(); ++i) {
            const auto c = Campos("tallies", i + 1, t_.mesas[i]);
            // A tally row is a centre number followed by pairs of NO and SI votes, so its length
            // is odd and at least 3: one mesa gives 3 fields, two give 5.
            if (!c || c->size() < 3 || c->size() % 2 == 0) {
                Mal("tallies", i + 1, "field count");
                continue;
            }
            std::vector<int> v(c->size());
            for (std::size_t k = 0; k < c->size(); ++k) {
                // One range serves the centre number and the votes alike; its upper end is the
                // highest centre number.
                if (!Numero((*c)[k], v[k], 0, 99518))
                    Mal("tallies", i + 1, "number");
            }
            tallas_.push_back(v);
        }
    }

    // Counts the rows by level and spelling in one pass while building the index by code, then
    // uses the finished index for the checks that need two rows at once. The index passes to
    // por_clave_ at the end, for Centros.
    void Geografia()
    {
        Igual("geography rows", filas_geo_.size(), cifras::Filas_Geografica);
        int estados = 0, municipios = 0, parroquias = 0, nacionales = 0, pq = 0, cm = 0, ed = 0,
            mpo = 0;
        int exterior = 0, mun_12 = 0;
        std::set<int> mun_sin_palabra;
        std::map<Clave, const Entrada*> por_clave;
        std::map<int, std::set<std::string>> grafias;
        for (const Entrada& g : filas_geo_) {
            // emplace does the insertion as well as the check: its second result is false when the
            // key was already present, and the first row keeps the place.
            Cierto("duplicate geography key", por_clave.emplace(g.clave(), &g).second);
            grafias[g.e].insert(g.ne);
            Cierto("parish without municipality code", !(g.m == 0 && g.p != 0));
            if (g.m == 0) {
                ++estados;
            } else if (g.p == 0) {
                ++municipios;
                Cierto("municipality row outside states 1 to 24", g.e <= 24);
                Cierto("municipality row with a parish name", g.np.empty());
                // The comparison yields 0 or 1, which is added to the counter; the other counters
                // fed by a condition work the same way.
                mun_12 += g.e == 12;
            } else {
                ++parroquias;
            }
            if (g.e <= 24) {
                if (g.p > 0) {
                    ++nacionales;
                    pq += g.np.starts_with("PQ");
                    cm += g.np.starts_with("CM");
                }
                if (g.m > 0) {
                    mpo += g.nm.starts_with("MPO.");
                    // A set of codes, not a row count, because the municipality name is repeated
                    // on each of its parish rows. Municipality 15 of state 12 becomes 1215 however
                    // many rows it has; the code stays below 100, so two municipalities cannot
                    // share a value.
                    if (!g.nm.starts_with("MP")) {
                        mun_sin_palabra.insert(g.e * 100 + g.m);
                    }
                }
                ed += g.ne.starts_with("ED.");
                if (g.e == 1) {
                    Igual("state 1 name", g.ne, "DTTO. CAPITAL");
                } else {
                    Cierto("state name without level word: " + g.ne, g.ne.starts_with("EDO") ||
                                                                         g.ne.starts_with("ED.") ||
                                                                         g.ne == "NUEVA ESPARTA");
                }
                if (g.m == 0) {
                    Cierto("state row with names below it", g.nm.empty() && g.np.empty());
                }
            }
            if (g.e == 99 && g.p > 0) {
                ++exterior;
                Igual("state name abroad", g.ne, "EMBAJADA");
            }
        }
        // The 44 are the 24 ordinary states plus the 20 codes from 80 to 99, whose presence is
        // checked one by one further down.
        Igual("state rows", estados, 44);
        Igual("municipality rows", municipios, 335);
        // 1134 national parishes and 120 cities abroad make 1254; the one left over is (88,1,1),
        // looked up below.
        Igual("parish rows", parroquias, 1255);
        Igual("parish rows in states 1 to 24", nacionales, 1134);
        Igual("parish rows abroad", exterior, 120);
        Igual("municipality rows of state 12", mun_12, 23);
        // PQ. and CM. together give 1133 of the 1134 national parishes, so exactly one of them
        // carries neither word.
        Igual("PQ. parishes", pq, 985);
        Igual("CM. parishes", cm, 148);
        Igual("rows spelling ED.", ed, 1);
        Igual("rows spelling MPO.", mpo, 1);
        Cierto("a few municipalities without level word",
               mun_sin_palabra.size() >= 2 && mun_sin_palabra.size() <= 8);
        int varias = 0;
        // Spellings are gathered per state over all its rows, parishes included, so a state counts
        // here as soon as one of its rows writes the name differently.
        for (const auto& [e, nombres] : grafias) {
            varias += e <= 24 && nombres.size() > 1;
        }
        Igual("ordinary states spelled several ways", varias, 10);
        Cierto("state 15 spellings",
               grafias[15] ==
                   std::set<std::string>{"EDO.NVA ESPARTA", "EDO.NVA.ESPARTA", "NUEVA ESPARTA"});
        // This needs a second pass: a parish may come before its municipality row in the table,
        // which opens with a parish, so the index must be complete before it is asked.
        for (const Entrada& g : filas_geo_) {
            if (g.e <= 24 && g.p > 0) {
                Cierto("parish without its municipality row", por_clave.contains({g.e, g.m, 0}));
            }
            if (g.e == 99 && g.p > 0) {
                Cierto("country code out of range", g.m >= 1 && g.m <= 79);
            }
        }
        for (int e = 1; e <= 24; ++e) {
            Cierto("missing state row", por_clave.contains({e, 0, 0}));
        }
        for (int e = 80; e <= 99; ++e) {
            Cierto("missing post row", por_clave.contains({e, 0, 0}));
        }
        const auto nombres = [&](int e, int m, int p) {
            const auto it = por_clave.find({e, m, p});
            return it == por_clave.end()
                       ? std::string("<none>")
                       : it->second->ne + "|" + it->second->nm + "|" + it->second->np;
        };
        Igual("(3,0,0)", nombres(3, 0, 0), "EDO. APURE||");
        Igual("(3,1,0)", nombres(3, 1, 0), "EDO. APURE|MP. ACHAGUAS|");
        Igual("(3,1,1)", nombres(3, 1, 1), "EDO. APURE|MP. ACHAGUAS|PQ. ACHAGUAS");
        Igual("(91,0,0)", nombres(91, 0, 0), "ISLA DE AVES|DEP. FEDERAL|ARMADA");
        // Row (88,1,1) must repeat the three names of post 80, so the expected value is read from
        // the table itself.
        Igual("(88,1,1)", nombres(88, 1, 1), nombres(80, 0, 0));
        Igual("(2,0,0)", nombres(2, 0, 0), "EDO ANZOATEGUI||");
        Igual("(12,0,0)", nombres(12, 0, 0), "EDO. MERIDA||");
        Igual("(24,0,0)", nombres(24, 0, 0), "EDO. VARGAS||");
        Igual("state 5 as shown", Mostrado(por_clave.at({5, 0, 0})->ne), "BARINAS");
        Igual("state 6 as shown", Mostrado(por_clave.at({6, 0, 0})->ne), "BOLIVAR");
        Igual("(1,1,4)", nombres(1, 1, 4), "DTTO. CAPITAL|MP. LIBERTADOR|PQ. LA PASTORA");
        Igual("(12,15,1)", nombres(12, 15, 1), "EDO. MERIDA|MP. PUEBLO LLANO|CM. PUEBLO LLANO");
        Igual("(12,15,0)", nombres(12, 15, 0), "EDO. MERIDA|MP. PUEBLO LLANO|");
        Igual("(99,0,0)", nombres(99, 0, 0), "EMBAJADAS||");
        Igual("(99,4,1)", nombres(99, 4, 1), "EMBAJADA|ARGENTINA|BUENOS AIRES");
        Igual("(99,11,1)", nombres(99, 11, 1), "EMBAJADA|BRASIL|BELEM DO PARA");
        Igual("(99,11,4)", nombres(99, 11, 4), "EMBAJADA|BRASIL|RIO DE JANEIRO");
        Igual("(99,11,6)", nombres(99, 11, 6), "EMBAJADA|BRASIL|BRASILIA");
        Cierto("first geography row is a parish of state 12",
               filas_geo_.front().e == 12 && filas_geo_.front().p > 0);
        Cierto("last geography row is post 98",
               filas_geo_.back().e == 98 && filas_geo_.back().m == 0);
        // The map points into filas_geo_, so that vector must not grow or be reordered from here
        // on. Cargar therefore sorts and extends a copy.
        por_clave_ = std::move(por_clave);
    }

    // A name as the program shows it: cut at the first hyphen, level words stripped in order.
    static std::string Mostrado(std::string nombre)
    {
        // The part kept is the one after the hyphen; the hyphen and everything before it go.
        if (const auto guion = nombre.find('-'); guion != std::string::npos) {
            nombre.erase(0, guion + 1);
        }
        // Handles a text of blanks too: the first erase then empties it, and in the second npos +
        // 1 wraps to 0, which erases nothing more.
        const auto recortar = [](std::string& s) {
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
        };
        recortar(nombre);
        // The forms with a dot come before those without, and MPO before MP; the other way round,
        // "MPO. X" would lose only MP and keep "O. X". The loop goes on after a match, so words of
        // different levels can be stripped one after another, each entry at most once.
        for (const std::string_view palabra :
             {"CM.", "CM", "PQ.", "PQ", "MPO.", "MPO", "MP.", "MP", "EDO.", "EDO"}) {
            if (nombre.starts_with(palabra)) {
                nombre.erase(0, palabra.size());
            }
        }
        recortar(nombre);
        return nombre;
    }

    // Sorts the centres into three kinds by number alone (abroad, remote posts, the rest of the
    // country) and checks each kind against the geography rows its codes must point to.
    void Centros()
    {
        Igual("centre rows", centros_.size(), cifras::Filas_Centros);
        int exterior = 0, puestos = 0, con_igual = 0, con_numeral = 0;
        for (std::size_t i = 0; i < centros_.size(); ++i) {
            const Centro_Leido& c = centros_[i];
            // Strictly ascending also rules out duplicates. The binary searches over centros_ in
            // Cargar, Nombre and Publicados depend on it.
            if (i > 0) {
                Cierto("centres not strictly ascending at " + std::to_string(c.numero),
                       c.numero > centros_[i - 1].numero);
            }
            Cierto("centre 12 exists", c.numero != 12);
            con_igual += c.nombre.find('=') != std::string::npos;
            con_numeral += c.nombre.find('#') != std::string::npos;
            const bool tiene_parroquia = por_clave_.contains({c.e, c.m, c.p});
            const bool tiene_municipio = por_clave_.contains({c.e, c.m, 0});
            if (c.numero >= 99001 && c.numero <= 99121) {
                ++exterior;
                Igual("state of a centre abroad", c.e, 99);
                Cierto("centre abroad without its city", tiene_parroquia);
                if (tiene_parroquia) {
                    // A centre abroad is named after its country, not its city: 99007 has codes
                    // (99,4,1) and is called ARGENTINA, the municipality name of that row,
                    // although the parish there is BUENOS AIRES.
                    Igual("name of centre " + std::to_string(c.numero), c.nombre,
                          por_clave_.at({c.e, c.m, c.p})->nm);
                }
            } else if (c.numero >= 99500) {
                // The number encodes the post: 99500 stands for post 80 and 99518 for post 98. The
                // centre itself lies at (1,1) of an ordinary state, except the one of post 98,
                // which has state code 98.
                const int puesto = 80 + (c.numero - 99500);
                ++puestos;
                // Both codes are packed into one figure, where 101 can only mean municipality 1
                // and parish 1, since parish codes stay below 100.
                Igual("codes of post centre " + std::to_string(c.numero), c.m * 100 + c.p, 101);
                Cierto("post centre state",
                       (puesto == 98 && c.e == 98) || (puesto != 98 && c.e <= 24));
                if (por_clave_.contains({puesto, 0, 0})) {
                    Igual("name of post centre", c.nombre, por_clave_.at({puesto, 0, 0})->ne);
                }
                if (puesto != 98) {
                    Cierto("post centre without rows", tiene_parroquia && tiene_municipio);
                }
            } else {
                Cierto("country centre outside states 1 to 24", c.e <= 24);
                Cierto("centre " + std::to_string(c.numero) + " without its rows",
                       tiene_parroquia && tiene_municipio);
            }
        }
        Igual("first centre", centros_.front().numero, 11);
        Igual("last centre", centros_.back().numero, 99518);
        Igual("last centre codes",
              centros_.back().e * 10000 + centros_.back().m * 100 + centros_.back().p, 980101);
        Igual("centres abroad", exterior, 117);
        // The 19 are the numbers 99500 to 99518 without a gap, as the numbers are ascending and
        // Leer admits none above 99518.
        Igual("post centres", puestos, 19);
        Igual("names with =", con_igual, 2);
        Cierto("some names with #", con_numeral >= 5);
        Cierto("row of centre 31",
               std::ranges::find(t_.centros, "31\\1\\1\\4\\CENTRO AMBULATORIO URBANO\\") !=
                   t_.centros.end());
        Cierto("row of centre 99007",
               std::ranges::find(t_.centros, "99007\\99\\4\\1\\ARGENTINA\\") != t_.centros.end());
        const auto tiznao = std::ranges::find(centros_, 11446, &Centro_Leido::numero);
        Cierto("centre 11446", tiznao != centros_.end() &&
                                   tiznao->nombre == "ESC BAS UNIT TIZNAO" && tiznao->e == 5);
    }

    // Checks the shape of the tally table before anything is added up: its order, how many centres
    // have each number of mesas, and which centres have no row at all.
    void Mesas()
    {
        Igual("tally rows", tallas_.size(), cifras::Filas_Mesas);
        Igual("first tally row", t_.mesas.front(), "11\\538\\498\\");
        Igual("last tally row", t_.mesas.back(), "99121\\31\\40\\");
        Cierto("tally row of 31", std::ranges::find(t_.mesas, "31\\246\\275\\") != t_.mesas.end());
        Cierto("tally row of 30",
               std::ranges::find(t_.mesas, "30\\646\\599\\197\\220\\") != t_.mesas.end());
        std::array<int, 15> tamanos{};
        std::set<int> con_tally;
        for (std::size_t i = 0; i < tallas_.size(); ++i) {
            const std::vector<int>& v = tallas_[i];
            // Half the length, rounded down, is the number of mesas, as the leading centre number
            // makes the length odd: 5 fields give 2. The cap at 14 keeps a longer row inside the
            // array.
            ++tamanos[std::min<std::size_t>(v.size() / 2, 14)];
            con_tally.insert(v[0]);
            if (i > 0) {
                Cierto("tallies not ascending", v[0] > tallas_[i - 1][0]);
            }
            if (v.size() / 2 == 14) {
                Igual("centre with 14 mesas", v[0], cifras::Centro_Catorce_Mesas);
            }
        }
        for (std::size_t k = 1; k <= 6; ++k) {
            Igual("centres with " + std::to_string(k) + " mesas", tamanos[k],
                  cifras::Centros_Por_Mesas[k]);
        }
        Igual("centres with 14 mesas", tamanos[14], 1);
        int sin = 0;
        for (const Centro_Leido& c : centros_) {
            if (!con_tally.contains(c.numero)) {
                ++sin;
            } else {
                // Posts belong to the centres without results, so a number from 99500 up must not
                // appear in the tally table.
                Cierto("post centre with a tally", c.numero < 99500);
            }
        }
        Igual("centres without results", sin, cifras::Centros_Sin_Resultados);
    }

    // The loader: sorted geography, centre lookups, municipality insertion, counting, sums.
    void Cargar()
    {
        lista_ = filas_geo_;
        std::ranges::sort(lista_, {}, &Entrada::clave);
        // Returns a position and not an iterator, because the insertion below can move the whole
        // vector. -1 stands for no such row.
        const auto buscar = [&](int e, int m, int p) -> int {
            const auto it = std::ranges::lower_bound(lista_, Clave{e, m, p}, {}, &Entrada::clave);
            return it != lista_.end() && it->clave() == Clave{e, m, p}
                       ? static_cast<int>(it - lista_.begin())
                       : -1;
        };
        for (const std::vector<int>& v : tallas_) {
            const auto c = std::ranges::lower_bound(centros_, v[0], {}, &Centro_Leido::numero);
            if (c == centros_.end() || c->numero != v[0]) {
                fallos_.push_back("tally of unknown centre " + std::to_string(v[0]));
                continue;
            }
            int ip = buscar(c->e, c->m, c->p);
            int im = buscar(c->e, c->m, 0);
            const int ie = buscar(c->e, 0, 0);
            if (ip != -1) {
                lista_[ip].t.centros++;
                lista_[ip].con_datos = true;
            }
            // Outside states 1 to 24 the table has no municipality rows, so a country gets its
            // entry when the first of its centres with votes is loaded. It takes its names from
            // the first city row; later centres of the same country find it through buscar.
            if (im == -1) {
                const auto primera = std::ranges::find_if(
                    lista_, [&](const Entrada& g) { return g.e == c->e && g.m == c->m; });
                if (primera != lista_.end()) {
                    Entrada nueva{.e = c->e,
                                  .m = c->m,
                                  .p = 0,
                                  .ne = primera->ne,
                                  .nm = primera->nm,
                                  .np = {},
                                  .con_datos = false,
                                  .t = {}};
                    // The position is taken before the insertion, which invalidates primera.
                    // Placing the new entry just before the first city keeps lista_ sorted, since
                    // parish 0 precedes every other, and the later binary searches need that.
                    im = static_cast<int>(primera - lista_.begin());
                    lista_.insert(primera, nueva);
                    // The insertion pushes the parish back one place: if the city was at 700, the
                    // new country entry now has 700 and the city 701. The state entry sorts before
                    // both, so ie needs no correction.
                    if (ip != -1 && ip >= im) {
                        ++ip;
                    }
                }
            }
            // The centre is counted here for municipality and state, after a missing municipality
            // has been added; the parish was counted above, while ip still held its first
            // position.
            for (const int i : {im, ie}) {
                if (i != -1) {
                    lista_[i].t.centros++;
                    lista_[i].con_datos = true;
                }
            }
            int suma_no = 0, suma_si = 0;
            for (std::size_t k = 1; k + 1 < v.size(); k += 2) {
                const int no = v[k], si = v[k + 1];
                mesas_.push_back(
                    {v[0], static_cast<int>(k / 2 + 1), c->e, c->m, c->p, no, si, c->nombre});
                for (const int i : {ip, im, ie}) {
                    if (i != -1) {
                        lista_[i].t.mesas++;
                        lista_[i].t.no += no;
                        lista_[i].t.si += si;
                    }
                }
                suma_no += no;
                suma_si += si;
                (no > si ? mesas_no_ : no < si ? mesas_si_ : mesas_empate_)++;
            }
            (suma_no > suma_si ? centros_no_ : suma_no < suma_si ? centros_si_ : centros_empate_)++;
        }
    }

    // A missing entry yields -1 in the fields, which cannot be mistaken for an entry that exists
    // and has no votes. The check on BELEM DO PARA depends on that difference.
    cifras::Totales De(int e, int m, int p)
    {
        const auto it = std::ranges::find(lista_, Clave{e, m, p}, &Entrada::clave);
        return it == lista_.end() ? cifras::Totales{-1, -1, -1, -1} : it->t;
    }

    // Walks the sorted entries once, adding each level separately and counting the nodes a tree
    // built from them would have, then compares both with the expected figures and checks the
    // winners and state shares.
    void Agregados()
    {
        Igual("entries after loading", lista_.size(), cifras::Entradas_Tras_Carga);
        int con_datos = 0, municipios = 0, nodos_estado = 0, nodos_municipio = 0,
            nodos_parroquia = 0;
        std::array<cifras::Totales, 3> niveles{};
        int s = 0, t = 0;
        for (const Entrada& g : lista_) {
            con_datos += g.con_datos;
            municipios += g.e <= 24 && g.m > 0 && g.p == 0 && g.con_datos;
            // Slot 0 sums the state entries, 1 the municipalities and 2 the parishes. Each centre
            // was added once at each level, so all three sums must equal the nation; a centre
            // lacking a row at one level leaves that sum short.
            cifras::Totales& n = niveles[g.m == 0 ? 0 : g.p == 0 ? 1 : 2];
            n.centros += g.t.centros;
            n.mesas += g.t.mesas;
            n.no += g.t.no;
            n.si += g.t.si;
            // The tree: state 98 and entries without data stay out.
            if (g.e == 98 || !g.con_datos) {
                continue;
            }
            // A node opens when the code changes from the entry before, which works only because
            // the list is sorted. State codes start at 1, so the initial 0 makes the first entry
            // open a node.
            if (g.e != s) {
                s = g.e;
                t = g.m;
                ++nodos_estado;
            }
            if (g.m > 0 && g.m != t) {
                t = g.m;
                ++nodos_municipio;
            }
            nodos_parroquia += g.p > 0;
        }
        Igual("entries with data", con_datos, cifras::Entradas_Con_Datos);
        Igual("municipalities with data", municipios, 335);
        Igual("tree state nodes", nodos_estado, 25);
        // The 335 national municipalities plus 62 countries with votes make 397.
        Igual("tree municipality nodes", nodos_municipio, 397);
        Igual("tree parish nodes", nodos_parroquia, 1227);
        const cifras::Totales nacion{cifras::Filas_Mesas, cifras::Mesas, cifras::Votos_No,
                                     cifras::Votos_Si};
        for (const cifras::Totales& n : niveles) {
            Cierto("a level does not add up to the nation", n == nacion);
        }
        Cierto("(3,1,1) totals", De(3, 1, 1) == cifras::Achaguas);
        Cierto("state 1 totals", De(1, 0, 0) == cifras::Distrito_Capital);
        Cierto("state 99 totals", De(99, 0, 0) == cifras::Embajadas);
        Cierto("(99,4,0) totals", De(99, 4, 0) == cifras::Argentina);
        Cierto("(99,4,1) totals", De(99, 4, 1) == cifras::Argentina);
        Cierto("(99,11,0) totals", De(99, 11, 0) == cifras::Brasil);
        Cierto("(99,11,6) totals", De(99, 11, 6) == cifras::Brasilia);
        Cierto("BELEM DO PARA without data", De(99, 11, 1) == cifras::Totales{});
        int paises = 0;
        for (const Entrada& g : lista_) {
            paises += g.e == 99 && g.m > 0 && g.p == 0;
        }
        Igual("countries inserted", paises, cifras::Paises_Con_Votos);
        const auto brasil = std::ranges::find_if(
            mesas_, [](const Mesa_Leida& m) { return m.e == 99 && m.m == 11; });
        Cierto("first BRASIL centre in BRASILIA", brasil != mesas_.end() && brasil->p == 6);
        // The parish lists its mesas in load order, centre after centre.
        std::vector<std::pair<int, int>> llano; // centre, mesas
        for (const Mesa_Leida& m : mesas_) {
            if (m.e == 12 && m.m == 15 && m.p == 1) {
                // A centre's mesas stand together in mesas_, so looking at the last pair is enough
                // to tell whether a new centre begins.
                if (llano.empty() || llano.back().first != m.centro) {
                    llano.emplace_back(m.centro, 0);
                }
                ++llano.back().second;
            }
        }
        std::string tamanos;
        for (const auto& [centro, k] : llano) {
            tamanos += std::to_string(k);
        }
        // One digit per centre in load order: "2221" means four centres, the first three with two
        // mesas and the last with one.
        Igual("mesas per centre in (12,15,1)", tamanos, "2221");
        Cierto("second centre of (12,15,1)",
               llano.size() > 1 && Nombre(llano[1].first) == "UNIDAD EDUCATIVA MUTUS");
        const auto primera_llano = std::ranges::find_if(
            mesas_, [](const Mesa_Leida& m) { return m.e == 12 && m.m == 15 && m.p == 1; });
        Cierto("first mesa of (12,15,1)", primera_llano != mesas_.end() &&
                                              primera_llano->no == 912 && primera_llano->si == 514);

        Igual("mesas", mesas_.size(), cifras::Mesas);
        Igual("mesas won by NO", mesas_no_, cifras::Mesas_Gana_No);
        Igual("mesas won by SI", mesas_si_, cifras::Mesas_Gana_Si);
        Igual("tied mesas", mesas_empate_, cifras::Mesas_Empate);
        Igual("centres won by NO", centros_no_, cifras::Centros_Gana_No);
        Igual("centres won by SI", centros_si_, cifras::Centros_Gana_Si);
        Igual("tied centres", centros_empate_, cifras::Centros_Empate);
        for (const Perfil_Estado& p : Perfiles_Estados) {
            const cifras::Totales e = De(p.codigo, 0, 0);
            // The share is in thousandths, rounded down. The product needs 64 bits, since 1000
            // times more than 2,147,483 votes no longer fits in an int.
            const int64_t por_mil = int64_t{1000} * e.no / (int64_t{e.no} + e.si);
            // The tolerance is 15 thousandths, or 1.5 percentage points, either way: an official
            // 600 accepts 585 to 615.
            Cierto("NO share of state " + std::to_string(p.codigo) + " far from the official one",
                   std::abs(por_mil - p.no_por_mil) <= 15);
        }
    }

    // The search stops at the first centre numbered numero or higher, so the name is the right one
    // only for a number that exists. The caller passes one taken from mesas_, which Cargar fills
    // only for centres it has found.
    std::string Nombre(int numero) const
    {
        const auto c = std::ranges::lower_bound(centros_, numero, {}, &Centro_Leido::numero);
        return c == centros_.end() ? std::string{} : c->nombre;
    }

    // The share of a in both together, with 0 for a mesa without votes. Multiplying by 100 before
    // the single division keeps round shares exact, so they can be compared with ==: 5 against 3
    // is 500 / 8, exactly 62.5.
    static double Porcentaje(int a, int b)
    {
        return a + b == 0 ? 0.0 : static_cast<double>(int64_t{a} * 100) / (a + b);
    }

    // Repeats over mesas_ the kinds of search a user can make, by votes and by percentage, and
    // compares the number of hits. Several checks also depend on load order, such as the first
    // five mesas and the first one without SI.
    void Busquedas()
    {
        const auto contar = [&](auto condicion) {
            return std::ranges::count_if(mesas_, condicion);
        };
        // The number of the second centre is not fixed, so the expected text takes it from the
        // data, and the check after it confines it to between 12 and 30.
        std::string cinco = "11/1 ";
        cinco += std::to_string(mesas_[1].centro);
        cinco += "/1 30/1 30/2 31/1";
        Igual("first five mesas", Claves(5), cinco);
        Cierto("second mesa's centre lies between 12 and 30",
               mesas_[1].centro > 12 && mesas_[1].centro < 30);
        Igual("SI 0 votes", contar([](const Mesa_Leida& m) { return m.si == 0; }),
              cifras::Mesas_Si_Cero);
        Igual("NO 0 votes", contar([](const Mesa_Leida& m) { return m.no == 0; }), 0);
        Igual("mesas with no votes", contar([](const Mesa_Leida& m) { return m.no + m.si == 0; }),
              0);
        const auto cero =
            std::ranges::find_if(mesas_, [](const Mesa_Leida& m) { return m.si == 0; });
        Cierto("first mesa without SI is 11446/01 with 56 NO",
               cero != mesas_.end() && cero->centro == 11446 && cero->ordinal == 1 &&
                   cero->no == 56);
        Igual("NO 100 votes", contar([](const Mesa_Leida& m) { return m.no == 100; }),
              cifras::Mesas_No_Cien_Votos);
        Igual("SI 100 votes", contar([](const Mesa_Leida& m) { return m.si == 100; }),
              cifras::Mesas_Si_Cien_Votos);
        Igual("NO exactly 50 %",
              contar([](const Mesa_Leida& m) { return Porcentaje(m.no, m.si) == 50.0; }), 22);
        // Same count as for NO: exactly half is a tie, and a tie looks the same from both sides.
        Igual("SI exactly 50 %",
              contar([](const Mesa_Leida& m) { return Porcentaje(m.si, m.no) == 50.0; }), 22);
        // Truncation takes in shares from 50 up to but not including 51, so 101 NO against 100 SI,
        // about 50.2 %, counts along with the true ties.
        Igual("NO truncated to 50", contar([](const Mesa_Leida& m) {
                  return static_cast<int64_t>(Porcentaje(m.no, m.si)) == 50;
              }),
              cifras::Mesas_No_Trunca_50);
        Igual("NO exactly 100 %",
              contar([](const Mesa_Leida& m) { return Porcentaje(m.no, m.si) == 100.0; }), 24);
        Igual("SI exactly 100 %",
              contar([](const Mesa_Leida& m) { return Porcentaje(m.si, m.no) == 100.0; }), 0);
        Igual("NO exactly 62.5 %",
              contar([](const Mesa_Leida& m) { return Porcentaje(m.no, m.si) == 62.5; }),
              cifras::Mesas_No_62_5);
        // A truncated 0 covers mesas without a single SI vote as well as those with a share above
        // zero but under 1 %.
        Igual("SI below 1 %", contar([](const Mesa_Leida& m) {
                  return static_cast<int64_t>(Porcentaje(m.si, m.no)) == 0;
              }),
              cifras::Mesas_Si_Bajo_1);
        Igual("NO below 1 %", contar([](const Mesa_Leida& m) {
                  return static_cast<int64_t>(Porcentaje(m.no, m.si)) == 0;
              }),
              0);
        Igual("lowest NO", std::ranges::min(mesas_, {}, &Mesa_Leida::no).no, 1);
        Igual("highest NO", std::ranges::max(mesas_, {}, &Mesa_Leida::no).no, cifras::Max_No);
        Igual("highest SI", std::ranges::max(mesas_, {}, &Mesa_Leida::si).si, cifras::Max_Si);
    }

    // Every published centre as published; the provenance rows exactly those centres.
    void Publicados()
    {
        std::map<int, std::pair<int, int>> sumas;
        for (const std::vector<int>& v : tallas_) {
            // The first access creates the pair with both sums at zero, so the additions can start
            // at once.
            auto& [no, si] = sumas[v[0]];
            for (std::size_t k = 1; k + 1 < v.size(); k += 2) {
                no += v[k];
                si += v[k + 1];
            }
        }
        std::vector<std::string> esperadas;
        std::vector<const Centro_Publicado*> en_orden;
        for (const Centro_Publicado& p : publicados_) {
            en_orden.push_back(&p);
        }
        // The published list may come in any order, while the provenance rows are compared one by
        // one by ascending number. Sorting pointers leaves the caller's list untouched and copies
        // no records.
        std::ranges::sort(en_orden, {}, &Centro_Publicado::numero);
        int64_t votos = 0;
        for (const Centro_Publicado* p : en_orden) {
            const std::string que = "published centre " + std::to_string(p->numero);
            const auto c = std::ranges::lower_bound(centros_, p->numero, {}, &Centro_Leido::numero);
            if (c == centros_.end() || c->numero != p->numero) {
                fallos_.push_back(que + " missing");
                continue;
            }
            // The published codes pass through Plegar before the comparison, because the centre
            // table holds the codes that result from it. The three are then packed into one
            // figure, so a difference takes one message: (12,15,1) reads 121501.
            const Codigos_Parroquia codigos =
                geografia_.Plegar({p->estado, p->municipio, p->parroquia});
            Igual(que + " codes", c->e * 10000 + c->m * 100 + c->p,
                  codigos.e * 10000 + codigos.m * 100 + codigos.p);
            Igual(que + " name", c->nombre, p->nombre);
            const auto s = sumas.find(p->numero);
            Cierto(que + " totals", s != sumas.end() && s->second == std::pair{p->no, p->si});
            // Builds the provenance row as the table must hold it (number, registered, null votes,
            // form), each field closed by a backslash. The comparison after the loop covers
            // content, order and count together.
            esperadas.push_back(std::to_string(p->numero) + "\\" + std::to_string(p->registrados) +
                                "\\" + std::to_string(p->nulos) + "\\" + p->forma + "\\");
            votos += p->no + p->si;
        }
        Cierto("provenance rows are the published centres", t_.procedencia == esperadas);
        std::printf("published centres: %zu of %d with results, %.1f %% of the valid votes\n",
                    en_orden.size(), cifras::Filas_Mesas,
                    100.0 * static_cast<double>(votos) / (cifras::Votos_No + cifras::Votos_Si));
    }

    // Lists the first n mesas as centre/ordinal separated by blanks, such as "30/1 30/2", or fewer
    // when there are not that many.
    std::string Claves(std::size_t n) const
    {
        std::string s;
        for (std::size_t i = 0; i < n && i < mesas_.size(); ++i) {
            if (i > 0) {
                s += ' ';
            }
            s += std::to_string(mesas_[i].centro);
            s += '/';
            s += std::to_string(mesas_[i].ordinal);
        }
        return s;
    }

    // Prints figures for a person to judge and adds nothing to fallos_. It also runs when earlier
    // checks have failed, which helps to see how far off the tables are.
    void Resumen() const
    {
        std::vector<int> totales;
        for (const Mesa_Leida& m : mesas_) {
            totales.push_back(m.no + m.si);
        }
        std::ranges::sort(totales);
        const auto q = [&](int por_cien) {
            // Picks the value at that fraction of the sorted list without interpolating: with 1000
            // mesas, q(95) reads index 950. Percentages below 100 keep the index inside the list.
            return totales[totales.size() * static_cast<std::size_t>(por_cien) / 100];
        };
        std::printf("mesa totals: min %d, 5%% %d, 25%% %d, median %d, 75%% %d, 95%% %d, max %d\n",
                    totales.front(), q(5), q(25), q(50), q(75), q(95), totales.back());
        std::printf("state  centres  mesas      NO      SI   NO%%  official\n");
        for (const Entrada& g : lista_) {
            if (g.m == 0 && g.t.centros > 0) {
                std::printf("%5d %8d %6d %8d %7d %5.1f", g.e, g.t.centros, g.t.mesas, g.t.no,
                            g.t.si, 100.0 * g.t.no / (g.t.no + g.t.si));
                // Only states 1 to 24 have an official share to set beside the computed one; for
                // the embassies the column stays empty.
                if (g.e <= 24) {
                    std::printf("  %5.1f", Perfil(static_cast<uint8_t>(g.e)).no_por_mil / 10.0);
                }
                std::printf("\n");
            }
        }
    }

    const Tablas_Texto& t_;
    const std::vector<Centro_Publicado>& publicados_;
    // Inside this class the plain name Geografia means the method, so the type needs the leading
    // ::.
    const ::Geografia& geografia_;
    std::vector<std::string> fallos_;
    // In table order, which the checks on the first and last row need; lista_ is the sorted copy
    // that carries the totals.
    std::vector<Entrada> filas_geo_;
    std::vector<Centro_Leido> centros_;
    // Each row as read: the centre number, then NO and SI for each mesa in turn.
    std::vector<std::vector<int>> tallas_;
    std::map<Clave, const Entrada*> por_clave_;
    std::vector<Entrada> lista_;
    std::vector<Mesa_Leida> mesas_;
    int mesas_no_ = 0, mesas_si_ = 0, mesas_empate_ = 0, centros_no_ = 0, centros_si_ = 0,
        centros_empate_ = 0;
};

} // namespace

// An empty result means that no check failed. The figures Publicados and Resumen print go to
// standard output and are not part of it.
std::vector<std::string> Verificar_Tablas(const Tablas_Texto& tablas,
                                          const std::vector<Centro_Publicado>& publicados,
                                          const Geografia& geografia)
{
    return Verificador(tablas, publicados, geografia).Ejecutar();
}
