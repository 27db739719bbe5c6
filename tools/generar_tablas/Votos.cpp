// SPDX-License-Identifier: GPL-3.0-or-later
#include "Votos.h"

#include "Objetivos.h"
#include "Proporcional.h"
#include "Votos_Internos.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

using namespace votos;

namespace {

constexpr int32_t Numero_Tiznao = 11446;
constexpr int32_t Ultimo_Centro = 99121;

[[noreturn]] void Fallar(const std::string& motivo)
{
    throw std::runtime_error("votes: " + motivo);
}

bool Es_Achaguas(const Centro& c)
{
    return c.estado == 3 && c.municipio == 1 && c.parroquia == 1;
}
bool Es_Pueblo_Llano(const Centro& c)
{
    return c.estado == 12 && c.municipio == 15 && c.parroquia == 1;
}

Centro& Por_Numero(std::vector<Centro>& centros, int32_t numero)
{
    const auto it = std::ranges::find(centros, numero, &Centro::numero);
    if (it == centros.end() || it->mesas.empty()) {
        Fallar("no centre with results numbered " + std::to_string(numero));
    }
    return *it;
}

Centro& Primero_Que(std::vector<Centro>& centros,
                    const std::function<bool(const Centro&)>& condicion)
{
    const auto it = std::ranges::find_if(
        centros, [&](const Centro& c) { return !c.mesas.empty() && condicion(c); });
    if (it == centros.end()) {
        Fallar("a named centre is missing");
    }
    return *it;
}

void Fijar(Mesa& m, int32_t no, int32_t si)
{
    m = {.no = no, .si = si, .fija = true, .base_pb = 0};
}

// Plants the published figures on mesas drawn from the centres the condition admits.
class Plantador final
{
public:
    Plantador(std::vector<Centro>& centros, Aleatorio& azar) : centros_(centros), azar_(azar) {}

    // A free mesa of a centre that admits it; with solo true, the centre's only mesa.
    Mesa& Tomar(const std::function<bool(const Centro&)>& admite, bool solo = false)
    {
        std::vector<Ref_Mesa> opciones;
        for (Centro& c : centros_) {
            if (c.mesas.empty() || c.publicado != nullptr || Es_Achaguas(c) || Es_Pueblo_Llano(c) ||
                c.estado == 1 || !admite(c) || (solo && c.mesas.size() != 1)) {
                continue;
            }
            for (std::size_t i = 0; i < c.mesas.size(); ++i) {
                if (!c.mesas[i].fija && !usados_.contains(&c.mesas[i])) {
                    opciones.push_back({&c, i});
                }
            }
        }
        if (opciones.empty()) {
            Fallar("no mesa left to plant on");
        }
        Mesa& m = azar_.Elegir(opciones).mesa();
        usados_.insert(&m);
        return m;
    }

    int32_t Entero(int64_t minimo, int64_t maximo)
    {
        return static_cast<int32_t>(azar_.Entero(minimo, maximo));
    }

    // Draws from [minimo, maximo] avoiding the values given.
    int32_t Entero_Salvo(int64_t minimo, int64_t maximo, std::initializer_list<int32_t> salvo)
    {
        for (;;) {
            const int32_t v = Entero(minimo, maximo);
            if (std::ranges::find(salvo, v) == salvo.end()) {
                return v;
            }
        }
    }

private:
    std::vector<Centro>& centros_;
    Aleatorio& azar_;
    std::set<const Mesa*> usados_;
};

std::function<bool(const Centro&)> En_Estados(std::set<uint8_t> estados)
{
    return [estados = std::move(estados)](const Centro& c) { return estados.contains(c.estado); };
}

// Moves d votes of one side from mesa b to mesa a of the same centre, if both stay allowed.
bool Compensar(Mesa& a, Mesa& b, int32_t d_no, int32_t d_si)
{
    if (!Permitida(a.no + d_no, a.si + d_si) || !Permitida(b.no - d_no, b.si - d_si)) {
        return false;
    }
    a.no += d_no;
    a.si += d_si;
    b.no -= d_no;
    b.si -= d_si;
    return true;
}

// Splits a published centre's totals over its mesas exactly: sizes and NO shares drawn around
// the centre's, then any mesa on a figure only named mesas may show trades votes with another.
// The first mesas may be given already (fijas); the others share what they leave.
void Repartir_Publicado(Centro& c, Aleatorio& azar)
{
    int64_t no = c.publicado->no;
    int64_t si = c.publicado->si;
    std::vector<std::size_t> libres;
    for (std::size_t i = 0; i < c.mesas.size(); ++i) {
        if (c.mesas[i].fija) {
            no -= c.mesas[i].no;
            si -= c.mesas[i].si;
        } else {
            libres.push_back(i);
        }
    }
    if (no < 0 || si < 0 || (libres.empty() && (no != 0 || si != 0))) {
        Fallar("the given mesas of centre " + std::to_string(c.numero) + " miss its totals");
    }
    if (libres.empty()) {
        return;
    }
    if (libres.size() == 1) {
        c.mesas[libres[0]] = {.no = static_cast<int32_t>(no),
                              .si = static_cast<int32_t>(si),
                              .fija = true,
                              .base_pb = 0};
        return;
    }
    const int64_t cuota = no * 10000 / std::max<int64_t>(1, no + si);
    std::vector<int64_t> pesos_no;
    std::vector<int64_t> pesos_si;
    for (const std::size_t i : libres) {
        const int64_t tamano =
            std::clamp<int64_t>(1000 + 150 * azar.Normal_Milesimas() / 1000, 500, 1500);
        const int64_t cuota_mesa =
            std::clamp<int64_t>(cuota + 250 * azar.Normal_Milesimas() / 1000, 100, 9900);
        pesos_no.push_back(tamano * cuota_mesa + 1);
        pesos_si.push_back(tamano * (10000 - cuota_mesa) + 1);
        c.mesas[i].base_pb = static_cast<int32_t>(cuota_mesa);
    }
    const std::vector<int64_t> partes_no = Repartir_Proporcional(no, pesos_no);
    const std::vector<int64_t> partes_si = Repartir_Proporcional(si, pesos_si);
    for (std::size_t k = 0; k < libres.size(); ++k) {
        c.mesas[libres[k]].no = static_cast<int32_t>(partes_no[k]);
        c.mesas[libres[k]].si = static_cast<int32_t>(partes_si[k]);
    }
    for (const std::size_t i : libres) {
        Mesa& m = c.mesas[i];
        for (int32_t paso = 1; !Permitida(m.no, m.si); ++paso) {
            if (paso > 1600) {
                Fallar("published centre " + std::to_string(c.numero) + " cannot be split");
            }
            bool hecho = false;
            for (const std::size_t j : libres) {
                if (j == i) {
                    continue;
                }
                for (const int32_t d : {paso, -paso}) {
                    hecho =
                        hecho || Compensar(m, c.mesas[j], d, 0) || Compensar(m, c.mesas[j], 0, d);
                }
            }
            if (hecho) {
                break;
            }
        }
    }
}

// Published centres: one mesa shows the centre's totals; larger ones are split, the sample
// centre 30 and the first mesa of PUEBLO LLANO as published.
void Repartir_Publicados(std::vector<Centro>& centros, Aleatorio& azar)
{
    Centro& treinta = Por_Numero(centros, 30);
    Fijar(treinta.mesas.at(0), 646, 599);
    Fijar(treinta.mesas.at(1), 197, 220);
    Fijar(Primero_Que(centros, Es_Pueblo_Llano).mesas.at(0), 912, 514);
    for (Centro& c : centros) {
        if (c.publicado != nullptr) {
            Repartir_Publicado(c, azar);
        }
    }
}

// How many mesas of the published centres already show each figure the planted mesas give.
struct Especiales
{
    int32_t si_cero = 0;
    int32_t si_bajo_1 = 0; // with some SI votes
    int32_t mesas_empate = 0;
    int32_t centros_empate = 0;
    int32_t no_62_5 = 0;
    int32_t no_cien = 0;
    int32_t si_cien = 0;
};

Especiales Contar_Especiales(const std::vector<Centro>& centros)
{
    Especiales e;
    for (const Centro& c : centros) {
        if (c.publicado == nullptr) {
            continue;
        }
        for (const Mesa& m : c.mesas) {
            const int64_t total = m.no + m.si;
            e.si_cero += m.si == 0;
            e.si_bajo_1 += m.si > 0 && 100 * m.si < total;
            e.mesas_empate += m.no == m.si;
            e.no_62_5 += 3 * m.no == 5 * m.si;
            e.no_cien += m.no == 100;
            e.si_cien += m.si == 100;
        }
        e.centros_empate += c.publicado->no == c.publicado->si;
    }
    return e;
}

int32_t Faltan(int32_t meta, int32_t hay, const char* que)
{
    if (hay > meta) {
        Fallar(std::string("the published centres hold too many mesas with ") + que);
    }
    return meta - hay;
}

void Plantar(std::vector<Centro>& centros, Aleatorio& azar)
{
    Repartir_Publicados(centros, azar);
    const Especiales hay = Contar_Especiales(centros);
    const int32_t si_cero = Faltan(cifras::Mesas_Si_Cero - 1, hay.si_cero, "no SI votes");
    const int32_t si_bajo_1 =
        Faltan(cifras::Mesas_Si_Bajo_1 - cifras::Mesas_Si_Cero, hay.si_bajo_1, "SI below 1 %");
    const int32_t centros_empate =
        Faltan(cifras::Centros_Empate, hay.centros_empate, "a tied centre");
    const int32_t mesas_empate =
        Faltan(cifras::Mesas_Empate - centros_empate, hay.mesas_empate, "a tie");
    const int32_t no_62_5 = Faltan(cifras::Mesas_No_62_5, hay.no_62_5, "62.5 % NO");
    const int32_t no_cien = Faltan(cifras::Mesas_No_Cien_Votos, hay.no_cien, "100 NO votes");
    const int32_t si_cien = Faltan(cifras::Mesas_Si_Cien_Votos, hay.si_cien, "100 SI votes");

    // The sample rows the published file does not hold.
    Fijar(Por_Numero(centros, Numero_Tiznao).mesas.at(0), 56, 0);
    Fijar(Primero_Que(centros, [](const Centro& c) { return c.estado == 99 && c.municipio == 4; })
              .mesas.at(0),
          cifras::Argentina.no, cifras::Argentina.si);
    Fijar(Primero_Que(centros, [](const Centro& c) { return c.estado == 99 && c.municipio == 11; })
              .mesas.at(0),
          cifras::Brasilia.no, cifras::Brasilia.si);
    Fijar(Por_Numero(centros, Ultimo_Centro).mesas.at(0), 31, 40);

    // Every draw gets its own statement: argument evaluation order differs between compilers,
    // and the tables must not.
    Plantador plantar(centros, azar);
    // No SI votes: remote places of strong NO states, all after 11446 in number order.
    const auto lejanos = [](const Centro& c) {
        return c.numero > Numero_Tiznao &&
               std::set<uint8_t>{5, 6, 8, 10, 14, 16, 17, 19, 22, 23}.contains(c.estado);
    };
    for (int i = 0; i < si_cero; ++i) {
        const int32_t no = plantar.Entero_Salvo(25, 260, {100});
        Fijar(plantar.Tomar(lejanos), no, 0);
    }
    // SI below 1 % with some SI votes.
    for (int i = 0; i < si_bajo_1; ++i) {
        const int32_t no = plantar.Entero(200, 700);
        const int32_t si = plantar.Entero(1, std::min(5, (no - 1) / 99));
        Fijar(plantar.Tomar(En_Estados({3, 8, 10, 16, 22, 23})), no, si);
    }
    // Ties: some make their single-mesa centre a tie, the rest sit in larger published centres
    // that came out near even, whose other mesas then share what the tie leaves.
    const auto nacional = [](const Centro& c) { return c.estado <= 24; };
    for (int i = 0; i < centros_empate; ++i) {
        const int32_t v = plantar.Entero_Salvo(60, 700, {100});
        Fijar(plantar.Tomar(nacional, true), v, v);
    }
    std::vector<Centro*> parejos;
    for (Centro& c : centros) {
        const Centro_Publicado* p = c.publicado;
        if (p != nullptr && c.estado > 1 && c.mesas.size() > 1 && c.numero != 30 &&
            !Es_Pueblo_Llano(c) && 100 * std::abs(p->no - p->si) < 4 * (p->no + p->si)) {
            parejos.push_back(&c);
        }
    }
    for (int i = 0; i < mesas_empate; ++i) {
        if (parejos.empty()) {
            Fallar("no published centre near even is left for a tie");
        }
        const auto j =
            static_cast<std::size_t>(azar.Entero(0, static_cast<int64_t>(parejos.size()) - 1));
        Centro& c = *parejos[j];
        parejos.erase(parejos.begin() + static_cast<std::ptrdiff_t>(j));
        const int32_t media =
            (c.publicado->no + c.publicado->si) / static_cast<int32_t>(c.mesas.size()) / 2;
        const int32_t v = static_cast<int32_t>(azar.Entero(media * 8 / 10, media));
        for (Mesa& m : c.mesas) {
            m.fija = false;
        }
        Fijar(c.mesas[static_cast<std::size_t>(
                  azar.Entero(0, static_cast<int64_t>(c.mesas.size()) - 1))],
              v == 100 ? 101 : v, v == 100 ? 101 : v);
        Repartir_Publicado(c, azar);
    }
    // Exactly 62.5 % NO.
    for (int i = 0; i < no_62_5; ++i) {
        const int32_t k = plantar.Entero(30, 140);
        Fijar(plantar.Tomar(En_Estados({3, 4, 5, 6, 8, 10, 11, 14, 16, 17, 19, 24})), 5 * k, 3 * k);
    }
    // Exactly 100 NO votes, and exactly 100 SI votes: small mesas, either winner.
    for (int i = 0; i < no_cien; ++i) {
        const int32_t si =
            i < no_cien * 11 / 16 ? plantar.Entero_Salvo(15, 95, {60}) : plantar.Entero(105, 300);
        Fijar(plantar.Tomar(nacional), 100, si);
    }
    for (int i = 0; i < si_cien; ++i) {
        const int32_t no =
            i < si_cien * 20 / 28 ? plantar.Entero(110, 600) : plantar.Entero(30, 95);
        Fijar(plantar.Tomar(nacional), no, 100);
    }
    // The top NO and SI figures and the lowest NO figure.
    const int32_t si_max_no = plantar.Entero(250, 450);
    Fijar(plantar.Tomar(En_Estados({21})), cifras::Max_No, si_max_no);
    const int32_t no_max_si = plantar.Entero(300, 450);
    Fijar(plantar.Tomar(En_Estados({13})), no_max_si, cifras::Max_Si);
    const int32_t si_min_no = plantar.Entero(30, 80);
    Fijar(plantar.Tomar([](const Centro& c) {
        return c.estado == 99 && c.municipio != 11 && c.mesas.size() == 1;
    }),
          1, si_min_no);
}

// The groups of free mesas and the sums each must reach.
constexpr int Achaguas = 25;
constexpr int Brasil = 26;
constexpr int Exterior = 27;

int Ambito_De(const Centro& c)
{
    if (c.estado == 99) {
        return c.municipio == 11 ? Brasil : Exterior;
    }
    return Es_Achaguas(c) ? Achaguas : c.estado;
}

// What each group of reconstructed mesas must add up to.
std::map<int, std::pair<int64_t, int64_t>> Objetivos(const std::vector<Centro>& centros)
{
    const Objetivos_Reconstruidos o = Calcular_Objetivos(centros);
    std::map<int, std::pair<int64_t, int64_t>> objetivos;
    for (uint8_t e = 1; e <= 24; ++e) {
        objetivos[e] = {o.estados.at(e).no, o.estados.at(e).si};
    }
    objetivos[Achaguas] = {o.achaguas.no, o.achaguas.si};
    objetivos[Brasil] = {cifras::Brasil.no, cifras::Brasil.si};
    objetivos[Exterior] = {cifras::Embajadas.no - cifras::Brasil.no,
                           cifras::Embajadas.si - cifras::Brasil.si};
    return objetivos;
}

std::vector<Grupo> Formar_Grupos(std::vector<Centro>& centros)
{
    std::map<int, Grupo> grupos;
    for (const auto& [ambito, objetivo] : Objetivos(centros)) {
        grupos[ambito] = {.nombre = "group " + std::to_string(ambito),
                          .mesas = {},
                          .objetivo_no = objetivo.first,
                          .objetivo_si = objetivo.second,
                          .dispersion_pb = ambito >= Brasil ? 500 : 900};
    }
    for (Centro& c : centros) {
        if (c.mesas.empty() || c.publicado != nullptr) {
            continue;
        }
        Grupo& g = grupos.at(Ambito_De(c));
        for (std::size_t i = 0; i < c.mesas.size(); ++i) {
            if (c.mesas[i].fija) {
                g.objetivo_no -= c.mesas[i].no;
                g.objetivo_si -= c.mesas[i].si;
            } else {
                g.mesas.push_back({&c, i});
            }
        }
    }
    std::vector<Grupo> lista;
    for (auto& [ambito, g] : grupos) {
        if (g.mesas.empty() || g.objetivo_no <= 0 || g.objetivo_si <= 0) {
            Fallar(g.nombre + " cannot reach its targets");
        }
        lista.push_back(std::move(g));
    }
    return lista;
}

// Moves NO by the smallest step that makes the figures allowed, keeping the total.
void Permitir(Mesa& m)
{
    const int32_t total = m.no + m.si;
    for (int32_t paso = 0; paso <= total; ++paso) {
        for (const int32_t no : {m.no + paso, m.no - paso}) {
            if (no >= 0 && no <= total && Permitida(no, total - no)) {
                m.no = no;
                m.si = total - no;
                return;
            }
        }
    }
    Fallar("a mesa of " + std::to_string(total) + " votes cannot avoid the planted figures");
}

// Draws the group's mesas: a share per centre around the group's, a little spread per mesa,
// larger mesas in larger centres; then totals and shares are scaled to the group's targets.
void Generar_Grupo(Grupo& g, Aleatorio& azar)
{
    const int64_t votos = g.objetivo_no + g.objetivo_si;
    const int64_t cuota_pb = g.objetivo_no * 10000 / votos;
    const int64_t media = votos / static_cast<int64_t>(g.mesas.size());
    std::map<const Centro*, int64_t> cuota_centro;
    std::vector<int64_t> totales;
    std::vector<int64_t> cuotas;
    for (const Ref_Mesa& r : g.mesas) {
        const std::size_t k = r.centro->mesas.size();
        if (!cuota_centro.contains(r.centro)) {
            // Busier centres lean a little further to SI, as the cities did.
            const int64_t sesgo = 150 * (static_cast<int64_t>(std::min<std::size_t>(k, 6)) - 2);
            cuota_centro[r.centro] =
                cuota_pb - sesgo + g.dispersion_pb * azar.Normal_Milesimas() / 1000;
        }
        const int64_t tamano = k == 1 ? 780 : k == 2 ? 1050 : k == 3 ? 1150 : k < 10 ? 1200 : 2600;
        const int64_t total =
            media * tamano / 1000 * (1000 + 280 * azar.Normal_Milesimas() / 1000) / 1000;
        totales.push_back(std::clamp<int64_t>(total, 40, 2300));
        cuotas.push_back(cuota_centro[r.centro] + 250 * azar.Normal_Milesimas() / 1000);
    }
    // Scale the totals to the group's votes exactly.
    std::vector<int64_t> pesos = totales;
    totales = Repartir_Proporcional(votos, pesos);
    // Shift the shares so the NO sum lands close to its target.
    int64_t ponderado = 0;
    for (std::size_t i = 0; i < totales.size(); ++i) {
        ponderado += totales[i] * std::clamp<int64_t>(cuotas[i], 300, 9700);
    }
    const int64_t desvio = (g.objetivo_no * 10000 - ponderado) / votos;
    for (std::size_t i = 0; i < g.mesas.size(); ++i) {
        const int64_t cuota = std::clamp<int64_t>(cuotas[i] + desvio, 300, 9700);
        Mesa& m = g.mesas[i].mesa();
        m.no = static_cast<int32_t>((totales[i] * cuota + 5000) / 10000);
        m.si = static_cast<int32_t>(totales[i]) - m.no;
        m.base_pb = static_cast<int32_t>(cuota);
        Permitir(m);
    }
}

// No centre may tie by chance: only the 16 planted single-mesa ties do.
void Deshacer_Empates(std::vector<Centro>& centros)
{
    for (Centro& c : centros) {
        const auto [no, si] = Suma_Centro(c);
        if (c.mesas.empty() || c.publicado != nullptr || no != si ||
            (c.mesas.size() == 1 && c.mesas[0].fija)) {
            continue;
        }
        const auto libre = std::ranges::find_if(c.mesas, [](const Mesa& m) {
            return !m.fija && Permitida(m.no + 1, m.si - 1) &&
                   Clase_De(m.no + 1, m.si - 1) == Clase_De(m.no, m.si);
        });
        if (libre == c.mesas.end()) {
            Fallar("centre " + std::to_string(c.numero) + " ties and cannot be moved");
        }
        ++libre->no;
        --libre->si;
    }
}

} // namespace

void Generar_Votos(std::vector<Centro>& centros, Aleatorio& azar)
{
    Plantar(centros, azar);
    std::vector<Grupo> grupos = Formar_Grupos(centros);
    for (Grupo& g : grupos) {
        Generar_Grupo(g, azar);
    }
    Deshacer_Empates(centros);
    Reparar_Recuentos(centros, azar);
    Ajustar_Sumas(grupos, azar);
}
