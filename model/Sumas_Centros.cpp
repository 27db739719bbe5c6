// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sumas_Centros.h"

#include "Reglas.h"
#include "Unidad_99.h"

// Adds each mesa to the slot of its centre, found by binary search, so mesas may come in any
// order; those whose centre is not listed are skipped.
std::vector<Suma_Centro> Sumas_Por_Centro(const Unidad_99& datos)
{
    std::vector<Suma_Centro> sumas(datos.Lista_Centros().size());
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        const int32_t i = datos.Buscar_Centro(Centro_De_Mesa(m));
        if (i != -1) {
            Suma_Centro& suma = sumas[static_cast<std::size_t>(i)];
            ++suma.Mesas;
            suma.No += m.Votos_No;
            suma.Si += m.Votos_Si;
        }
    }
    return sumas;
}
