// SPDX-License-Identifier: GPL-3.0-or-later
#include "Centros_Distribucion.h"

#include "Reglas.h"

#include <algorithm>
#include <unordered_map>

// Sums the mesas into one entry per centre, sorts the entries by number and then adds the
// published figures. The mesas of a centre need not stand together, since posicion finds its entry
// again. Cifras_De keeps the order, so an index into its result also addresses the centre it came
// from.
std::vector<Centro_Pais> Centros_Del_Pais(const Unidad_99& datos,
                                          const Lista_Procedencia& procedencia)
{
    std::vector<Centro_Pais> centros;
    std::unordered_map<int32_t, std::size_t> posicion;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        const int32_t numero = Centro_De_Mesa(m);
        // centros.size() is the index the push_back below will fill; for a number already seen,
        // try_emplace keeps the old index.
        const auto [it, nuevo] = posicion.try_emplace(numero, centros.size());
        if (nuevo) {
            centros.push_back({.Numero = numero, .Estado = m.Estado, .Cifras = {}});
        }
        Centro_Distribucion& c = centros[it->second].Cifras;
        c.Votos_No += m.Votos_No;
        c.Votos_Si += m.Votos_Si;
    }
    // Sorting moves the entries, so the indices in posicion hold only up to here.
    std::ranges::sort(centros, {}, &Centro_Pais::Numero);
    for (Centro_Pais& c : centros) {
        if (const TRegistro_Procedencia* p = procedencia.Buscar(c.Numero)) {
            c.Cifras.Registrados = p->Registrados;
            c.Cifras.Nulos = p->Nulos;
            c.Cifras.Publicado = true;
        }
    }
    return centros;
}

std::vector<Centro_Distribucion> Cifras_De(const std::vector<Centro_Pais>& centros)
{
    std::vector<Centro_Distribucion> cifras;
    cifras.reserve(centros.size());
    for (const Centro_Pais& c : centros) {
        cifras.push_back(c.Cifras);
    }
    return cifras;
}
