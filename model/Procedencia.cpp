// SPDX-License-Identifier: GPL-3.0-or-later
#include "Procedencia.h"

#include "Filas_Texto.h"
#include "Lector_Fila.h"
#include "Reglas.h"

#include <algorithm>

// Keeps the published centres sorted by number, the order that both the binary search and the vote
// summing depend on. Loading parses the rows, then adds each mesa's votes to its centre, and the
// coverage figures are read from those sums. The sums are taken once, during loading, so the mesas
// must be loaded first.
const TRegistro_Procedencia* Lista_Procedencia::Buscar(int32_t numero) const
{
    const auto it =
        std::ranges::lower_bound(registros_, numero, {}, &TRegistro_Procedencia::Numero);
    return it != registros_.end() && it->Numero == numero ? &*it : nullptr;
}

void Lista_Procedencia::Cargar(std::span<const std::string_view> filas, const Unidad_99& datos)
{
    Leer(filas, datos);
}

template <class Filas> void Lista_Procedencia::Leer(const Filas& filas, const Unidad_99& datos)
{
    // Releasing first and filling a local vector means a row that throws leaves no partial list
    // behind.
    Liberar();
    std::vector<TRegistro_Procedencia> registros;
    registros.reserve(filas.size());
    int numero_fila = 0;
    for (const std::string_view fila : filas) {
        Lector_Fila lector(Tabla_Carga::Procedencia, ++numero_fila, fila);
        TRegistro_Procedencia r;
        r.Numero = lector.Entero();
        // Equality fails too, so a repeated number is rejected and Buscar has at most one match.
        if (!registros.empty() && r.Numero <= registros.back().Numero) {
            lector.Fallar("los centros no van en orden ascendente");
        }
        r.Registrados = lector.Entero();
        r.Nulos = lector.Entero();
        const int32_t forma = lector.Entero();
        if (forma > static_cast<int32_t>(Forma_Votacion::No_Transmitida)) {
            lector.Fallar("forma de votación desconocida");
        }
        r.Forma = static_cast<Forma_Votacion>(forma);
        if (lector.Quedan_Campos()) {
            lector.Fallar("sobran campos");
        }
        registros.push_back(r);
    }
    registros_ = std::move(registros);
    // In load order the mesas ascend by centre, as the records do: one walk over both finds
    // every centre; a mesa out of that order is searched for.
    auto it = registros_.begin();
    int32_t anterior = 0;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        const int32_t centro = Centro_De_Mesa(m);
        // With mesas of centres 10, 20, 10, the third is below 20, so the iterator is set back to
        // 10 instead of missing it. Equal numbers leave it in place for a centre's further mesas.
        if (centro < anterior) {
            it = std::ranges::lower_bound(registros_, centro, {}, &TRegistro_Procedencia::Numero);
        }
        anterior = centro;
        while (it != registros_.end() && it->Numero < centro) {
            ++it;
        }
        if (it != registros_.end() && it->Numero == centro) {
            it->Validos += m.Votos_No + m.Votos_Si;
        }
    }
    cargada_ = true;
}

void Lista_Procedencia::Liberar()
{
    registros_.clear();
    registros_.shrink_to_fit();
    cargada_ = false;
}

Cobertura_Publicada Calcular_Cobertura(const Unidad_99& datos, const Lista_Procedencia& lista)
{
    Cobertura_Publicada c;
    c.Centros = datos.Estadisticas().Total_Centros;
    c.Votos = int64_t{datos.Estadisticas().Total_No} + datos.Estadisticas().Total_Si;
    for (const TRegistro_Procedencia& r : lista.Registros()) {
        // Adds 1 only for a published centre with valid votes.
        c.Centros_Publicados += r.Validos > 0;
        c.Votos_Publicados += r.Validos;
    }
    return c;
}

Lista_Procedencia& Procedencia()
{
    static Lista_Procedencia lista;
    return lista;
}

// The template is defined here, so calls from other translation units link only for these row
// types.
template void Lista_Procedencia::Leer(const std::span<const std::string_view>&, const Unidad_99&);
template void Lista_Procedencia::Leer(const Filas_Texto&, const Unidad_99&);
