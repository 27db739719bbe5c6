// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"
#include "Cifras.h"
#include "Padron.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Shared by the steps that give the mesas their votes.
namespace votos {

struct Ref_Mesa
{
    Centro* centro = nullptr;
    std::size_t indice = 0;

    Mesa& mesa() const { return centro->mesas[indice]; }
};

// Free mesas whose NO and SI sums must reach the group's targets.
struct Grupo
{
    std::string nombre;
    std::vector<Ref_Mesa> mesas;
    int64_t objetivo_no = 0;
    int64_t objetivo_si = 0;
    int32_t dispersion_pb = 0; // spread of the centres' NO share around the group's
};

inline int Signo(int64_t a, int64_t b)
{
    return (a > b) - (a < b);
}

// NO share in [50, 51): what a search for 50 without decimals finds.
inline bool Trunca_50(int64_t no, int64_t si)
{
    const int64_t total = no + si;
    return 100 * no >= 50 * total && 100 * no < 51 * total;
}

// A free mesa never lands on a figure that only planted mesas may give: a tie, 100 votes,
// no SI votes, exactly 62.5 %, a share below 1 %, or the top vote figures.
inline bool Permitida(int64_t no, int64_t si)
{
    const int64_t total = no + si;
    return no >= 1 && si >= 1 && no != si && no != 100 && si != 100 && 3 * no != 5 * si &&
           100 * si >= total && 100 * no >= total && no < cifras::Max_No && si < cifras::Max_Si;
}

// What a free mesa keeps while its figures are adjusted: its winner and its 50 % bucket.
struct Clase
{
    int signo = 0;
    bool trunca_50 = false;
    bool operator==(const Clase&) const = default;
};

inline Clase Clase_De(int64_t no, int64_t si)
{
    return {Signo(no, si), Trunca_50(no, si)};
}

inline std::pair<int64_t, int64_t> Suma_Centro(const Centro& c)
{
    int64_t no = 0;
    int64_t si = 0;
    for (const Mesa& m : c.mesas) {
        no += m.no;
        si += m.si;
    }
    return {no, si};
}

// Moves free mesas across the winner and 50 % boundaries until the national counts of mesas
// and centres by winner, and of mesas at 50 %, are the published ones.
void Reparar_Recuentos(std::vector<Centro>& centros, Aleatorio& azar);

// Brings every group's sums to its targets by small steps that keep each mesa's class and
// each centre's winner, so the counts reached before stay as they are.
void Ajustar_Sumas(std::vector<Grupo>& grupos, Aleatorio& azar);

} // namespace votos
