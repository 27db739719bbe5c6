// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Registros.h"

#include <cstdint>
#include <span>

// Fingerprint of a list of records that ignores their order: the same records in any order
// give the same one, while a changed, lost or doubled record changes it (short of a 64-bit
// collision). The sort re-orders Lista_Mesas, so only its contents can be compared.
struct Huella final
{
    std::size_t Cantidad = 0;
    std::uint64_t Suma = 0;
    std::uint64_t Suma_Mezclada = 0;

    bool operator==(const Huella&) const = default;
};

// The key, codes and figures of every mesa: cheap enough to take after every action.
Huella Huella_Mesas_Rapida(std::span<const TRegistro_Mesas> mesas);
// Every field, the centre name included.
Huella Huella_Mesas_Completa(std::span<const TRegistro_Mesas> mesas);
// Every field of every geography entry.
Huella Huella_Geografica(std::span<const TRegistro_Geografica> entradas);
