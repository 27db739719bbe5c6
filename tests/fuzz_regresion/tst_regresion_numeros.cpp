// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the seeds and every once-failing input of the number fuzz target through the
// invariants it asserts.
#include "Propiedad_Numeros.h"
#include "Reproducir.h"

#include <gtest/gtest.h>

namespace {

class Numeros_Fuzz : public testing::TestWithParam<Entrada_Fuzz>
{
};

TEST_P(Numeros_Fuzz, Conversion_Y_Mascaras_Ida_Y_Vuelta)
{
    Comprobar_Numeros(Leer_Bytes(GetParam().Ruta));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Numeros_Fuzz, testing::ValuesIn(Entradas("numeros")),
                         Nombre_Entrada());

} // namespace
