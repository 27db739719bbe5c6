// SPDX-License-Identifier: GPL-3.0-or-later
#include "Votos.h"

#include "Perfiles_Estados.h"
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
            if (c.mesas.empty() || Es_Achaguas(c) || Es_Pueblo_Llano(c) || c.estado == 1 ||
                !admite(c) || (solo && c.mesas.size() != 1)) {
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

void Plantar(std::vector<Centro>& centros, Aleatorio& azar)
{
    // The sample rows.
    Fijar(Por_Numero(centros, 11).mesas.at(0), 538, 498);
    Centro& treinta = Por_Numero(centros, 30);
    Fijar(treinta.mesas.at(0), 646, 599);
    Fijar(treinta.mesas.at(1), 197, 220);
    Fijar(Por_Numero(centros, 31).mesas.at(0), 246, 275);
    Fijar(Primero_Que(centros, Es_Pueblo_Llano).mesas.at(0), 912, 514);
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
    for (int i = 1; i < cifras::Mesas_Si_Cero; ++i) {
        const int32_t no = plantar.Entero_Salvo(25, 260, {100});
        Fijar(plantar.Tomar(lejanos), no, 0);
    }
    // SI below 1 % with some SI votes.
    for (int i = 0; i < cifras::Mesas_Si_Bajo_1 - cifras::Mesas_Si_Cero; ++i) {
        const int32_t no = plantar.Entero(200, 700);
        const int32_t si = plantar.Entero(1, std::min(5, (no - 1) / 99));
        Fijar(plantar.Tomar(En_Estados({3, 8, 10, 16, 22, 23})), no, si);
    }
    // Ties: 16 make their single-mesa centre a tie, 6 sit in larger centres.
    const auto nacional = [](const Centro& c) { return c.estado <= 24; };
    for (int i = 0; i < cifras::Mesas_Empate; ++i) {
        const int32_t v = plantar.Entero_Salvo(60, 700, {100});
        Mesa& m = i < cifras::Centros_Empate ? plantar.Tomar(nacional, true)
                                             : plantar.Tomar([](const Centro& c) {
                                                   return c.estado <= 24 && c.mesas.size() > 1;
                                               });
        Fijar(m, v, v);
    }
    // Exactly 62.5 % NO.
    for (int i = 0; i < cifras::Mesas_No_62_5; ++i) {
        const int32_t k = plantar.Entero(30, 140);
        Fijar(plantar.Tomar(En_Estados({3, 4, 5, 6, 8, 10, 11, 14, 16, 17, 19, 24})), 5 * k, 3 * k);
    }
    // Exactly 100 NO votes, and exactly 100 SI votes: small mesas, either winner.
    for (int i = 0; i < cifras::Mesas_No_Cien_Votos; ++i) {
        const int32_t si = i < 11 ? plantar.Entero_Salvo(15, 95, {60}) : plantar.Entero(105, 300);
        Fijar(plantar.Tomar(nacional), 100, si);
    }
    for (int i = 0; i < cifras::Mesas_Si_Cien_Votos; ++i) {
        const int32_t no = i < 20 ? plantar.Entero(110, 600) : plantar.Entero(30, 95);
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

std::map<int, std::pair<int64_t, int64_t>> Objetivos()
{
    std::map<int, std::pair<int64_t, int64_t>> objetivos;
    objetivos[1] = {cifras::Distrito_Capital.no, cifras::Distrito_Capital.si};
    objetivos[Achaguas] = {cifras::Achaguas.no, cifras::Achaguas.si};
    objetivos[Brasil] = {cifras::Brasil.no, cifras::Brasil.si};
    objetivos[Exterior] = {cifras::Embajadas.no - cifras::Brasil.no,
                           cifras::Embajadas.si - cifras::Brasil.si};

    // States 2 to 24 share the rest in proportion to their electorate, each at its official
    // share; what rounding leaves goes out in proportion too.
    const int64_t votos = int64_t{cifras::Votos_No} + cifras::Votos_Si -
                          cifras::Distrito_Capital.no - cifras::Distrito_Capital.si -
                          cifras::Embajadas.no - cifras::Embajadas.si;
    const int64_t no =
        int64_t{cifras::Votos_No} - cifras::Distrito_Capital.no - cifras::Embajadas.no;
    std::vector<int64_t> electorado;
    for (const Perfil_Estado& p : Perfiles_Estados) {
        if (p.codigo != 1) {
            electorado.push_back(p.votos_miles);
        }
    }
    const std::vector<int64_t> total = Repartir_Proporcional(votos, electorado);
    std::vector<int64_t> no_estado;
    int64_t no_base = 0;
    for (std::size_t i = 0; i < total.size(); ++i) {
        no_estado.push_back(total[i] * Perfiles_Estados[i + 1].no_por_mil / 1000);
        no_base += no_estado.back();
    }
    if (no_base > no) {
        Fallar("the official shares overshoot the national NO total");
    }
    const std::vector<int64_t> resto = Repartir_Proporcional(no - no_base, total);
    for (std::size_t i = 0; i < total.size(); ++i) {
        const int64_t n = no_estado[i] + resto[i];
        objetivos[Perfiles_Estados[i + 1].codigo] = {n, total[i] - n};
    }
    objetivos[3].first -= cifras::Achaguas.no;
    objetivos[3].second -= cifras::Achaguas.si;
    return objetivos;
}

std::vector<Grupo> Formar_Grupos(std::vector<Centro>& centros)
{
    std::map<int, Grupo> grupos;
    for (const auto& [ambito, objetivo] : Objetivos()) {
        grupos[ambito] = {.nombre = "group " + std::to_string(ambito),
                          .mesas = {},
                          .objetivo_no = objetivo.first,
                          .objetivo_si = objetivo.second,
                          .dispersion_pb = ambito >= Brasil ? 500 : 900};
    }
    for (Centro& c : centros) {
        if (c.mesas.empty()) {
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
        if (c.mesas.empty() || no != si || (c.mesas.size() == 1 && c.mesas[0].fija)) {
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
