// SPDX-License-Identifier: GPL-3.0-or-later
#include "Escala.h"

#include <stdexcept>

// Copies the geography whole and gives the repeats of each centre consecutive numbers.
Padron Escalar(const Padron& padron, int factor)
{
    // The product is taken in long long so that a large factor cannot overflow: 8583 centres allow
    // a factor of 116 (995628), while 117 (1004211) throws.
    if (factor < 1 || static_cast<long long>(padron.centros.size()) * factor > 999999) {
        throw std::invalid_argument("the scale factor must be at least 1 and keep centre numbers "
                                    "within six digits");
    }
    Padron escalado;
    escalado.geografia = padron.geografia;
    escalado.centros.reserve(padron.centros.size() * static_cast<std::size_t>(factor));
    int32_t numero = 0;
    for (const Centro& centro : padron.centros) {
        for (int copia = 0; copia < factor; ++copia) {
            Centro otro = centro;
            otro.numero = ++numero;
            escalado.centros.push_back(std::move(otro));
        }
    }
    return escalado;
}
