// SPDX-License-Identifier: GPL-3.0-or-later
#include "Orden_Mesas.h"

#include "Ordenar_Lista.h"

#include <algorithm>

namespace {

// A sort key beside the position its mesa had in the input. The quicksort swaps these small pairs,
// so the position travels with the key and remains as the permutation once the keys are dropped.
template <class Llave> struct Llave_Indice
{
    Llave llave;
    uint32_t indice;
};

// Sorts the keys extraer() takes from the mesas with comparar on two keys (swapped when
// descending, as Comparar_Mesas swaps the records).
template <class Llave, class Extraer, class Comparar>
std::vector<uint32_t> Orden_Por_Llave(std::span<const TRegistro_Mesas> mesas, bool descendente,
                                      Extraer extraer, Comparar comparar)
{
    std::vector<Llave_Indice<Llave>> llaves(mesas.size());
    for (std::size_t i = 0; i < mesas.size(); ++i) {
        // Positions are held in 32 bits, so the list must stay below 2^32 mesas.
        llaves[i] = {extraer(mesas[i]), static_cast<uint32_t>(i)};
    }
    using Elemento = Llave_Indice<Llave>;
    // Descending swaps the arguments instead of reversing an ascending result: the sort is not
    // stable, and a reversal could leave tied mesas in another order.
    if (descendente) {
        Ordenar_Rapido(std::span<Elemento>(llaves), [&](const Elemento& a, const Elemento& b) {
            return comparar(b.llave, a.llave);
        });
    } else {
        Ordenar_Rapido(std::span<Elemento>(llaves), [&](const Elemento& a, const Elemento& b) {
            return comparar(a.llave, b.llave);
        });
    }
    // Keys 30, 10, 20 sorted ascending become (10,1), (20,2), (30,0), which gives orden = 1, 2, 0.
    std::vector<uint32_t> orden(mesas.size());
    for (std::size_t k = 0; k < llaves.size(); ++k) {
        orden[k] = llaves[k].indice;
    }
    return orden;
}

// An eight-byte Clave read first byte most significant: integer order is its byte order.
uint64_t Clave_Numerica(std::string_view clave)
{
    uint64_t valor = 0;
    for (const char c : clave) {
        // "12" becomes 0x3132. The cast keeps a byte from 0x80 up from sign-extending over the
        // bytes already gathered. A ninth byte would push the first one out.
        valor = valor << 8 | static_cast<unsigned char>(c);
    }
    return valor;
}

} // namespace

std::vector<uint32_t> Orden_Mesas(std::span<const TRegistro_Mesas> mesas, Clave_Orden clave,
                                  bool descendente)
{
    const auto enteros = [](int32_t x, int32_t y) { return Comparar_Enteros(x, y); };
    const auto porcentajes = [](double x, double y) { return Comparar_Porcentajes(x, y); };
    switch (clave) {
    case Clave_Orden::Votos_No:
        return Orden_Por_Llave<int32_t>(
            mesas, descendente, [](const TRegistro_Mesas& m) { return m.Votos_No; }, enteros);
    case Clave_Orden::Votos_Si:
        return Orden_Por_Llave<int32_t>(
            mesas, descendente, [](const TRegistro_Mesas& m) { return m.Votos_Si; }, enteros);
    case Clave_Orden::Votos_Total:
        return Orden_Por_Llave<int32_t>(
            mesas, descendente, [](const TRegistro_Mesas& m) { return m.Votos_Total; }, enteros);
    case Clave_Orden::Porcentaje_No:
        return Orden_Por_Llave<double>(
            mesas, descendente, [](const TRegistro_Mesas& m) { return m.Porc_No; }, porcentajes);
    case Clave_Orden::Porcentaje_Si:
        return Orden_Por_Llave<double>(
            mesas, descendente, [](const TRegistro_Mesas& m) { return m.Porc_Si; }, porcentajes);
    // Which key serves for Centro depends on the data, so it is chosen after the switch.
    case Clave_Orden::Centro:
        break;
    }
    // Eight bytes each, as every Clave the loader writes: one integer compares them. Any other
    // length goes through the byte comparison itself.
    const bool ocho = std::ranges::all_of(
        mesas, [](const TRegistro_Mesas& m) { return std::string_view(m.Clave).size() == 8; });
    // An empty list also passes the check and yields an empty permutation.
    if (ocho) {
        // Two comparisons give the sign; an unsigned difference would wrap and never be negative.
        return Orden_Por_Llave<uint64_t>(
            mesas, descendente, [](const TRegistro_Mesas& m) { return Clave_Numerica(m.Clave); },
            [](uint64_t x, uint64_t y) { return (x > y) - (x < y); });
    }
    // Comparar_Mesas receives descendente itself, so the arguments are not swapped here; a second
    // swap would cancel the first.
    return Orden_Lista(mesas, [descendente](const TRegistro_Mesas& a, const TRegistro_Mesas& b) {
        return Comparar_Mesas(Clave_Orden::Centro, descendente, a, b);
    });
}
