// SPDX-License-Identifier: GPL-3.0-or-later
#include "Votos_Internos.h"

#include <algorithm>
#include <stdexcept>

namespace votos {

namespace {

// The four counts that Reparar_Recuentos steers to their targets in cifras. They are plain sums,
// so a trial change can be applied to a copy as small differences without recounting everything.
struct Recuento
{
    int64_t mesas_si = 0;
    int64_t mesas_50 = 0;
    int64_t centros_si = 0;
    int64_t centros_empate = 0;

    // Absolute gaps are added, so they cannot cancel: one count 1 too high and another 2 too low
    // give 3. Zero means all four targets are met.
    int64_t Distancia() const
    {
        const auto lejos = [](int64_t actual, int64_t meta) {
            return actual > meta ? actual - meta : meta - actual;
        };
        return lejos(mesas_si, cifras::Mesas_Gana_Si) +
               lejos(mesas_50, cifras::Mesas_No_Trunca_50) +
               lejos(centros_si, cifras::Centros_Gana_Si) +
               lejos(centros_empate, cifras::Centros_Empate);
    }
};

Recuento Contar(const std::vector<Centro>& centros)
{
    Recuento r;
    for (const Centro& c : centros) {
        // A centre without mesas has no votes to compare; equal zero sums would count as a tie.
        if (c.mesas.empty()) {
            continue;
        }
        for (const Mesa& m : c.mesas) {
            r.mesas_si += m.no < m.si;
            r.mesas_50 += Trunca_50(m.no, m.si);
        }
        const auto [no, si] = Suma_Centro(c);
        r.centros_si += no < si;
        r.centros_empate += no == si;
    }
    return r;
}

} // namespace

// Random local search: redraw one mesa's split, work out the effect on the four counts, and keep
// the change only if the distance does not grow. The candidates point into centros, so the vector
// must not be resized meanwhile.
void Reparar_Recuentos(std::vector<Centro>& centros, Aleatorio& azar)
{
    // Only mesas drawn near the middle can cross the boundaries without looking out of place.
    // A published centre's mesas trade votes with another of its mesas, so its totals stay.
    std::vector<Ref_Mesa> candidatas;
    for (Centro& c : centros) {
        // A published centre needs two free mesas, since the one drawn must trade with a different
        // free one.
        const auto libres = std::ranges::count(c.mesas, false, &Mesa::fija);
        for (std::size_t i = 0; i < c.mesas.size(); ++i) {
            const Mesa& m = c.mesas[i];
            const bool cerca = m.base_pb >= 3000 && m.base_pb <= 7000;
            if (!m.fija && c.estado <= 24 && cerca && (c.publicado == nullptr || libres > 1)) {
                candidatas.push_back({&c, i});
            }
        }
    }
    Recuento actual = Contar(centros);
    // Rejected draws count as attempts too, so the limit also ends a search in which nothing is
    // permitted.
    for (int64_t intento = 0; actual.Distancia() > 0; ++intento) {
        if (intento > 20'000'000) {
            throw std::runtime_error("votes: the mesa and centre counts do not converge");
        }
        const Ref_Mesa r = azar.Elegir(candidatas);
        Mesa& m = r.mesa();
        const int64_t total = m.no + m.si;
        const int64_t cuota = m.base_pb + azar.Entero(-1200, 1200);
        // Adding 5000 rounds to the nearest vote. With 301 votes and a cuota of 4800, no is 144
        // and si takes the other 157, so the mesa's total never changes.
        const int64_t no = (total * cuota + 5000) / 10000;
        const int64_t si = total - no;
        if (!Permitida(no, si)) {
            continue;
        }
        Recuento nuevo = actual;
        // New state minus old gives -1, 0 or 1: going from 150-150 to 144-156 adds one.
        nuevo.mesas_si += (no < si) - (m.no < m.si);
        nuevo.mesas_50 += Trunca_50(no, si) - Trunca_50(m.no, m.si);
        Mesa* pareja = nullptr;
        if (r.centro->publicado != nullptr) {
            // The partner is drawn from all the centre's mesas and absorbs the opposite change: if
            // m loses 6 no votes, the partner gains 6 no and loses 6 si. Drawing m itself or a
            // fija mesa is rejected below.
            pareja = &r.centro->mesas[static_cast<std::size_t>(
                azar.Entero(0, static_cast<int64_t>(r.centro->mesas.size()) - 1))];
            const int64_t d = no - m.no;
            const int64_t no_p = pareja->no - d;
            const int64_t si_p = pareja->si + d;
            if (pareja == &m || pareja->fija || !Permitida(no_p, si_p)) {
                continue;
            }
            nuevo.mesas_si += (no_p < si_p) - (pareja->no < pareja->si);
            nuevo.mesas_50 += Trunca_50(no_p, si_p) - Trunca_50(pareja->no, pareja->si);
        } else {
            // With no partner to compensate, the centre's own result may change, so its win and
            // tie counts are compared before and after.
            const auto [antes_no, antes_si] = Suma_Centro(*r.centro);
            const int64_t nuevo_no = antes_no - m.no + no;
            const int64_t nuevo_si = antes_si - m.si + si;
            nuevo.centros_si += (nuevo_no < nuevo_si) - (antes_no < antes_si);
            nuevo.centros_empate += (nuevo_no == nuevo_si) - (antes_no == antes_si);
        }
        const int64_t mejora = actual.Distancia() - nuevo.Distancia();
        // Accepting a quarter of the neutral moves lets the search wander off a plateau; a
        // worsening move is never kept.
        if (mejora > 0 || (mejora == 0 && azar.Probabilidad(1, 4))) {
            // The partner goes first because its change is computed from m.no, which is
            // overwritten next.
            if (pareja != nullptr) {
                pareja->no -= static_cast<int32_t>(no - m.no);
                pareja->si += static_cast<int32_t>(no - m.no);
            }
            m.no = static_cast<int32_t>(no);
            m.si = static_cast<int32_t>(si);
            actual = nuevo;
        }
    }
}

namespace {

// Signed step towards closing falta, never past zero. For -500 over 40 mesas and a mesa of 300
// votes, the limits are 500, 13 and 12, giving -12. The floor of 1 keeps mesas under 25 votes
// usable.
int64_t Paso(int64_t falta, std::size_t mesas, int64_t total_mesa)
{
    if (falta == 0) {
        return 0;
    }
    const int64_t resto = falta > 0 ? falta : -falta;
    const int64_t magnitud = std::min<int64_t>(
        {resto, resto / static_cast<int64_t>(mesas) + 1, std::max<int64_t>(1, total_mesa / 25)});
    return falta > 0 ? magnitud : -magnitud;
}

// Applies the step only if the mesa keeps its Clase_De and its centre keeps its Signo; on false
// nothing has been modified.
bool Intentar(const Ref_Mesa& r, int64_t paso_no, int64_t paso_si)
{
    Mesa& m = r.mesa();
    const int64_t no = m.no + paso_no;
    const int64_t si = m.si + paso_si;
    if ((paso_no == 0 && paso_si == 0) || !Permitida(no, si) ||
        Clase_De(no, si) != Clase_De(m.no, m.si)) {
        return false;
    }
    const auto [centro_no, centro_si] = Suma_Centro(*r.centro);
    if (Signo(centro_no + paso_no, centro_si + paso_si) != Signo(centro_no, centro_si)) {
        return false;
    }
    m.no = static_cast<int32_t>(no);
    m.si = static_cast<int32_t>(si);
    return true;
}

} // namespace

void Ajustar_Sumas(std::vector<Grupo>& grupos, Aleatorio& azar)
{
    for (Grupo& g : grupos) {
        // What is still missing from the group's target; negative when the mesas hold too many
        // votes.
        int64_t falta_no = g.objetivo_no;
        int64_t falta_si = g.objetivo_si;
        for (const Ref_Mesa& r : g.mesas) {
            falta_no -= r.mesa().no;
            falta_si -= r.mesa().si;
        }
        for (int64_t intento = 0; falta_no != 0 || falta_si != 0; ++intento) {
            if (intento > 50'000'000) {
                throw std::runtime_error("votes: " + g.nombre + " does not reach its sums");
            }
            const Ref_Mesa& r = azar.Elegir(g.mesas);
            const int64_t total = r.mesa().no + r.mesa().si;
            const int64_t paso_no = Paso(falta_no, g.mesas.size(), total);
            const int64_t paso_si = Paso(falta_si, g.mesas.size(), total);
            // Both steps together may be refused where one alone passes, so each is then tried
            // singly. Only applied steps are subtracted, which keeps the missing amounts exact
            // without summing the group again.
            if (Intentar(r, paso_no, paso_si)) {
                falta_no -= paso_no;
                falta_si -= paso_si;
            } else if (Intentar(r, paso_no, 0)) {
                falta_no -= paso_no;
            } else if (Intentar(r, 0, paso_si)) {
                falta_si -= paso_si;
            }
        }
    }
}

} // namespace votos
