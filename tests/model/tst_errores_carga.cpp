// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progreso_Grabado.h"
#include "Tablas_Prueba.h"
#include "Unidad_99.h"

#include <gtest/gtest.h>

namespace {

// A valid base; each case appends one malformed row to one table.
Tablas_Prueba Tablas_Base()
{
    // Four geography rows, two centres and one tally row: the row a case appends is therefore row
    // 5, 3 or 2 in the messages, which count from 1. The 2000000000 NO votes lie close below the
    // limit of 2147483647, so that a second large tally in the same state overflows its sum.
    return {.Geografica = {R"(1\EDO. UNO\0\\0\\)", R"(1\EDO. UNO\1\MP. UNO\0\\)",
                           R"(1\EDO. UNO\1\MP. UNO\1\PQ. UNO\)",
                           R"(99\LIMITE\0\\0\\)"}, // the largest code that fits
            .Centros = {R"(30\1\1\1\A\)", R"(31\1\1\1\B\)"},
            .Mesas = {R"(30\2000000000\2\)"}};
}

// One case: the row to append, the table it goes to, and what the failed load must report and
// leave behind.
struct Fila_Mala
{
    Tabla_Carga tabla;
    std::string fila;
    // Compared whole with what(), so a change of wording in the loader has to be made here too.
    std::string mensaje;
    std::size_t mesas_hechas; // mesas appended before the load stopped
};

const Fila_Mala Filas_Malas[] = {
    {Tabla_Carga::Geografica, R"(3\EDO\x\\0\\)",
     R"(Tabla_Geografica, fila 5, campo 3: "x" no es un entero decimal)", 0},
    {Tabla_Carga::Geografica, R"(\EDO\0\\0\\)",
     R"(Tabla_Geografica, fila 5, campo 1: "" no es un entero decimal)", 0},
    {Tabla_Carga::Geografica, R"(100\EDO\0\\0\\)",
     R"(Tabla_Geografica, fila 5, campo 1: "100" excede 99)", 0},
    {Tabla_Carga::Centros, R"(40\1\1\256\X\)", R"(Tabla_Centros, fila 3, campo 4: "256" excede 99)",
     0},
    {Tabla_Carga::Geografica, R"(3\EDO. APURE\0\\0\)",
     "Tabla_Geografica, fila 5, campo 6: falta el campo", 0},
    {Tabla_Carga::Centros, R"(2147483648\1\1\1\X\)",
     R"(Tabla_Centros, fila 3, campo 1: "2147483648" excede 2147483647)", 0},
    {Tabla_Carga::Centros, R"(-5\1\1\1\X\)",
     R"(Tabla_Centros, fila 3, campo 1: "-5" no es un entero decimal)", 0},
    {Tabla_Carga::Centros, R"(40\1\1\ 1\X\)",
     R"(Tabla_Centros, fila 3, campo 4: " 1" no es un entero decimal)", 0},
    {Tabla_Carga::Mesas, R"(12\1\2\)", "Tabla_Mesas, fila 2, campo 1: centro desconocido 12", 1},
    {Tabla_Carga::Mesas, R"(31\24a\275\)",
     R"(Tabla_Mesas, fila 2, campo 2: "24a" no es un entero decimal)", 1},
    {Tabla_Carga::Mesas, R"(31\246\275\10\)", "Tabla_Mesas, fila 2, campo 5: falta el campo", 2},
    {Tabla_Carga::Mesas, R"(31\2147483647\1\)",
     "Tabla_Mesas, fila 2, campo 3: la suma de votos excede 2147483647", 1},
    // Each mesa fits, but the state entry's NO sum would not.
    {Tabla_Carga::Mesas, R"(31\2000000000\0\)",
     "Tabla_Mesas, fila 2, campo 3: la suma de votos excede 2147483647", 1},
};

TEST(Errores_Carga, MalformedRowThrowsAndKeepsTheListsBuiltSoFar)
{
    for (const Fila_Mala& caso : Filas_Malas) {
        SCOPED_TRACE(caso.fila);
        Tablas_Prueba tablas = Tablas_Base();
        // Sizes are taken before the bad row is added, so they count the good rows that must
        // remain.
        const std::size_t geograficas = tablas.Geografica.size();
        const std::size_t centros = tablas.Centros.size();
        switch (caso.tabla) {
        case Tabla_Carga::Geografica:
            tablas.Geografica.push_back(caso.fila);
            break;
        case Tabla_Carga::Centros:
            tablas.Centros.push_back(caso.fila);
            break;
        case Tabla_Carga::Mesas:
            tablas.Mesas.push_back(caso.fila);
            break;
        case Tabla_Carga::Procedencia: // loaded apart; see Procedencia_Test
            break;
        }
        Unidad_99 datos;
        Progreso_Grabado progreso;
        try {
            tablas.Cargar(datos, progreso);
            // Reached only if the load returned normally.
            ADD_FAILURE() << "no exception";
        } catch (const Error_Carga& error) {
            // The prefix check below ends in a colon, so a wrong field number cannot pass as the
            // beginning of a longer one.
            EXPECT_EQ(error.what(), caso.mensaje);
            // The accessors say what the message says.
            EXPECT_TRUE(caso.mensaje.starts_with(std::string(Nombre_Tabla(error.Tabla())) +
                                                 ", fila " + std::to_string(error.Fila()) +
                                                 ", campo " + std::to_string(error.Campo()) + ":"));
        }
        // Nothing after the failing step ran: no end of load, the wait notice stays.
        EXPECT_EQ(progreso.llamadas,
                  std::vector<std::string>{"Mostrar_Espera(Cargando Tablas. Favor esperar...)"});
        // The geography counts as loaded even when one of its own rows failed: the flag tells that
        // a list was begun, not that it is complete.
        EXPECT_TRUE(datos.Geografica_Cargada());
        // The municipality entry is in the base, so none is inserted during the load and the count
        // stays at four.
        EXPECT_EQ(datos.Lista_Geografica().size(), geograficas);
        // Tables load in the order geography, centres, mesas, and an error stops the sequence: a
        // geography error leaves the centres untouched, a centre error leaves the mesas untouched.
        EXPECT_EQ(datos.Centros_Cargados(), caso.tabla != Tabla_Carga::Geografica);
        EXPECT_EQ(datos.Lista_Centros().size(),
                  caso.tabla == Tabla_Carga::Geografica ? 0 : centros);
        EXPECT_EQ(datos.Mesas_Cargadas(), caso.tabla == Tabla_Carga::Mesas);
        // The mesa whose votes overflow a sum is not appended either.
        EXPECT_EQ(datos.Lista_Mesas().size(), caso.mesas_hechas);
    }
}

} // namespace
