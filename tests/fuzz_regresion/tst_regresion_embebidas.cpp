// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded tables, joined the way the loader fuzz target splits its input, hold every
// invariant the target asserts.
#include "Propiedad_Carga.h"
#include "Tablas_Embebidas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void Agregar_Tabla(std::string& datos, std::span<const std::string_view> filas)
{
    for (const std::string_view fila : filas) {
        datos += fila;
        datos += '\n';
    }
}

TEST(Tablas_Embebidas_Fuzz, Cumplen_Las_Propiedades_Del_Cargador)
{
    std::string datos;
    Agregar_Tabla(datos, Tabla_Geografica_Embebida());
    datos += "%%\n";
    Agregar_Tabla(datos, Tabla_Centros_Embebida());
    datos += "%%\n";
    Agregar_Tabla(datos, Tabla_Mesas_Embebida());
    ASSERT_EQ(Partir_Tablas(datos).Filas[2].size(), Tabla_Mesas_Embebida().size());
    Comprobar_Carga({reinterpret_cast<const uint8_t*>(datos.data()), datos.size()});
}

} // namespace
