// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tablas_Cargadas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// Loads the embedded tables on the first call and hands out the same object afterwards, with
// helpers that read a file whole and look up one geographic entry.
const Unidad_99& Tablas_Cargadas()
{
    static Unidad_99 datos;
    [[maybe_unused]] static const bool cargados = [] {
        Progreso_Nulo progreso;
        datos.Cargar_Tablas(progreso);
        return true;
    }();
    return datos;
}

std::string Leer_Archivo(const std::filesystem::path& archivo)
{
    std::ifstream entrada(archivo, std::ios::binary);
    EXPECT_TRUE(entrada) << archivo;
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

const TRegistro_Geografica& Entrada(uint8_t estado, uint8_t municipio, uint8_t parroquia)
{
    static const TRegistro_Geografica ninguna;
    const int32_t i = Tablas_Cargadas().Buscar_Geografica(estado, municipio, parroquia);
    EXPECT_NE(i, -1) << int{estado} << "," << int{municipio} << "," << int{parroquia};
    // The failed expectation does not stop the test, so a missing entry yields a blank static
    // record and the caller still holds a valid reference.
    return i == -1 ? ninguna : Tablas_Cargadas().Lista_Geografica()[static_cast<std::size_t>(i)];
}
