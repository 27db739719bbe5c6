// SPDX-License-Identifier: GPL-3.0-or-later
#include "Propiedades_Ayudantes.h"

#include <cstddef>
#include <cstdint>

// Hands each fuzzer input, as raw bytes, to the Quitar_Prefijo property check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    Comprobar_Quitar_Prefijo({datos, tamano});
    return 0;
}
