// SPDX-License-Identifier: GPL-3.0-or-later
#include "Objetivos.h"

#include "Cifras.h"
#include "Perfiles_Estados.h"
#include "Proporcional.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Works out the NO and SI votes that the centres without a published result must add up to, for
// each state and for the parish (3, 1, 1). Calcular_Objetivos sums the published centres,
// subtracts them from the fixed totals and shares the rest among the states, correcting the NO
// votes so that the national sums still hold. The parish leaves state 3 last, so that state's
// target covers its other parishes only.
[[noreturn]] void Fallar(const std::string& motivo)
{
    throw std::runtime_error("targets: " + motivo);
}

bool En_Achaguas(const Centro& c)
{
    return c.estado == 3 && c.municipio == 1 && c.parroquia == 1;
}

// Splits a signed amount in proportion to positive weights.
std::vector<int64_t> Repartir_Con_Signo(int64_t total, const std::vector<int64_t>& pesos)
{
    // The sharing is done on the absolute amount and the sign put back afterwards.
    std::vector<int64_t> partes = Repartir_Proporcional(total < 0 ? -total : total, pesos);
    if (total < 0) {
        std::ranges::transform(partes, partes.begin(), [](int64_t v) { return -v; });
    }
    return partes;
}

} // namespace

Objetivos_Reconstruidos Calcular_Objetivos(const std::vector<Centro>& centros)
{
    // Indexed by state code, with index 0 unused; at() throws for a published centre whose state
    // is above 24.
    std::array<Remanente, 25> publicado{};
    Remanente achaguas_publicado;
    for (const Centro& c : centros) {
        if (c.publicado == nullptr) {
            continue;
        }
        publicado.at(c.estado).no += c.publicado->no;
        publicado.at(c.estado).si += c.publicado->si;
        if (En_Achaguas(c)) {
            achaguas_publicado.no += c.publicado->no;
            achaguas_publicado.si += c.publicado->si;
        }
    }
    Objetivos_Reconstruidos o;
    o.estados[1] = {cifras::Distrito_Capital.no - publicado[1].no,
                    cifras::Distrito_Capital.si - publicado[1].si};
    o.achaguas = {cifras::Achaguas.no - achaguas_publicado.no,
                  cifras::Achaguas.si - achaguas_publicado.si};

    // States 2 to 24 share what the nation, the capital district, the vote abroad and the
    // published centres leave. Each state's part follows what its electorate still lacks
    // (never less than a thirtieth of what it has), and its NO share is the one that brings
    // the state to its official result, within bounds a real place could show.
    int64_t votos = int64_t{cifras::Votos_No} + cifras::Votos_Si - cifras::Distrito_Capital.no -
                    cifras::Distrito_Capital.si - cifras::Embajadas.no - cifras::Embajadas.si;
    int64_t no = int64_t{cifras::Votos_No} - cifras::Distrito_Capital.no - cifras::Embajadas.no;
    std::vector<int64_t> faltan;
    for (const Perfil_Estado& p : Perfiles_Estados) {
        if (p.codigo == 1) {
            continue;
        }
        const Remanente& pub = publicado[p.codigo];
        votos -= pub.votos();
        no -= pub.no;
        // With 300 thousand expected and 290000 published, the weight is 10000; with 310000
        // published the difference is negative and the floor of 10333 applies.
        faltan.push_back(std::max(int64_t{p.votos_miles} * 1000 - pub.votos(), pub.votos() / 30));
    }
    if (votos <= 0 || no <= 0) {
        Fallar("the published centres leave nothing to reconstruct");
    }
    const std::vector<int64_t> votos_estado = Repartir_Proporcional(votos, faltan);
    std::vector<int64_t> no_estado;
    int64_t no_repartido = 0;
    for (std::size_t i = 0; i < votos_estado.size(); ++i) {
        // State 1 was left out of faltan, so i + 1 matches the right profile only while state 1 is
        // the first entry of Perfiles_Estados.
        const Perfil_Estado& p = Perfiles_Estados[i + 1];
        const Remanente& pub = publicado[p.codigo];
        // With 100000 published votes, 55000 of them NO, 50000 to add and 600 per thousand, the
        // aim is 90000 - 55000 = 35000, inside the bounds of 22500 and 42500.
        const int64_t deseado = (pub.votos() + votos_estado[i]) * p.no_por_mil / 1000 - pub.no;
        no_estado.push_back(
            std::clamp(deseado, votos_estado[i] * 45 / 100, votos_estado[i] * 85 / 100));
        no_repartido += no_estado.back();
    }
    // Clamping and rounding leave the NO sum off the national figure; the difference is spread by
    // votes, and SI absorbs the opposite change, so each state's total stays put.
    const std::vector<int64_t> ajuste = Repartir_Con_Signo(no - no_repartido, votos_estado);
    for (std::size_t i = 0; i < votos_estado.size(); ++i) {
        const int64_t n = no_estado[i] + ajuste[i];
        o.estados[Perfiles_Estados[i + 1].codigo] = {n, votos_estado[i] - n};
    }
    o.estados[3].no -= o.achaguas.no;
    o.estados[3].si -= o.achaguas.si;
    for (const Remanente& r : o.estados) {
        if (&r != &o.estados[0] && (r.no <= 0 || r.si <= 0)) {
            Fallar("a state's reconstructed centres get no votes");
        }
    }
    if (o.achaguas.no <= 0 || o.achaguas.si <= 0) {
        Fallar("the parish (3, 1, 1) leaves nothing to reconstruct");
    }
    return o;
}
