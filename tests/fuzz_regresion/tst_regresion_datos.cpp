// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the seeds and every once-failing input of the data-core fuzz targets through the
// same invariants the targets assert.
#include "Propiedad_Carga.h"
#include "Propiedades_Ayudantes.h"
#include "Reproducir.h"

#include <gtest/gtest.h>

namespace {

// Turns each stored fuzz input into a test case of its own. Entradas lists the files of a target,
// one test per file is registered under the name Nombre_Entrada takes from it, and the test body
// reads the bytes and passes them to the property check. A check reports a broken invariant by
// throwing, so the bodies need no assertions.
class Cargador_Fuzz : public testing::TestWithParam<Entrada_Fuzz>
{
};
class Quitar_Prefijo_Fuzz : public testing::TestWithParam<Entrada_Fuzz>
{
};
class Descifrar_Fuzz : public testing::TestWithParam<Entrada_Fuzz>
{
};

TEST_P(Cargador_Fuzz, Carga_O_Lanza_Error_Carga)
{
    Comprobar_Carga(Leer_Bytes(GetParam().Ruta));
}

TEST_P(Quitar_Prefijo_Fuzz, Recorta_Dentro_De_La_Entrada)
{
    Comprobar_Quitar_Prefijo(Leer_Bytes(GetParam().Ruta));
}

TEST_P(Descifrar_Fuzz, Conserva_Longitud_Y_Se_Invierte)
{
    Comprobar_Descifrar(Leer_Bytes(GetParam().Ruta));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Cargador_Fuzz, testing::ValuesIn(Entradas("cargador")),
                         Nombre_Entrada());
INSTANTIATE_TEST_SUITE_P(Fuzz, Quitar_Prefijo_Fuzz, testing::ValuesIn(Entradas("quitar_prefijo")),
                         Nombre_Entrada());
INSTANTIATE_TEST_SUITE_P(Fuzz, Descifrar_Fuzz, testing::ValuesIn(Entradas("descifrar")),
                         Nombre_Entrada());

} // namespace
