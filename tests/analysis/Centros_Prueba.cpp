// SPDX-License-Identifier: GPL-3.0-or-later
#include "Centros_Prueba.h"

#include <string_view>

namespace {

// The views point into the strings of filas, so that vector must stay alive and unchanged while
// they are in use.
std::vector<std::string_view> Vistas(const std::vector<std::string>& filas)
{
    return {filas.begin(), filas.end()};
}

} // namespace

Pais_Prueba::Pais_Prueba()
{
    // Raw strings, so each backslash is a field separator and not an escape. A code of 0 with an
    // empty name marks the row of the level above: the first row is the state itself, the second a
    // municipality.
    const std::vector<std::string> geografica = {
        R"(3\EDO. APURE\0\\0\\)",
        R"(3\EDO. APURE\1\MP. ACHAGUAS\0\\)",
        R"(3\EDO. APURE\1\MP. ACHAGUAS\1\PQ. ACHAGUAS\)",
        R"(3\EDO. APURE\1\MP. ACHAGUAS\2\PQ. APURITO\)",
        R"(3\EDO. APURE\2\MP. BIRUACA\0\\)",
        R"(3\EDO. APURE\2\MP. BIRUACA\1\PQ. BIRUACA\)",
        R"(21\EDO. ZULIA\0\\0\\)",
        R"(21\EDO. ZULIA\9\MP. MARACAIBO\0\\)",
        R"(21\EDO. ZULIA\9\MP. MARACAIBO\1\PQ. BOLIVAR\)",
        R"(99\EMBAJADAS\0\\0\\)",
        R"(99\EMBAJADAS\5\ESPA#A\1\MADRID\)",
    };
    const std::vector<std::string> centros = {
        R"(30\3\1\1\ESCUELA NI#A BONITA\)", R"(31\3\1\1\LICEO SAN JOSE\)",
        R"(32\3\1\1\SIN MESAS\)",           R"(40\3\1\2\U.E. APURITO\)",
        R"(50\3\2\1\CASA=BLANCA\)",         R"(60\21\9\1\ESC. BAS. BOLIVAR\)",
        R"(70\99\5\1\EMBAJADA EN MADRID\)",
    };
    // The centre number, then one NO and SI pair per mesa: centre 30 has 400/100 twice, so 800/200
    // in total.
    const std::vector<std::string> mesas = {
        R"(30\400\100\400\100\)", R"(31\50\50\)",       R"(40\10\90\10\90\10\90\)",
        R"(50\799\201\)",         R"(60\300\700\0\0\)", R"(70\20\80\)",
    };
    const std::vector<std::string> publicados = {R"(30\1250\20\1\)", R"(31\200\4\2\)",
                                                 R"(50\2000\0\3\)", R"(60\0\7\1\)"};
    const auto g = Vistas(geografica);
    const auto c = Vistas(centros);
    const auto m = Vistas(mesas);
    Progreso_Nulo nulo;
    // The order matters: the provenance is loaded against Datos, and the table is built from both.
    Datos.Cargar_Tablas(nulo, {.Geografica = g, .Centros = c, .Mesas = m});
    Procedencia.Cargar(Vistas(publicados), Datos);
    Tabla = Construir_Tabla_Analisis(Datos, Procedencia);
}

// A row is an index into Tabla.Centros, not a centre number; centre 32 has no mesas, so it gives
// -1.
int Pais_Prueba::Fila(int32_t numero) const
{
    for (std::size_t i = 0; i < Tabla.Centros.size(); ++i) {
        if (Tabla.Centros[i].Numero == numero) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The rows must be valid indices, as they are not checked here; a -1 from Fila must not be passed
// in.
std::vector<int32_t> Pais_Prueba::Numeros(const std::vector<int>& filas) const
{
    std::vector<int32_t> numeros;
    for (const int i : filas) {
        numeros.push_back(Tabla.Centros[static_cast<std::size_t>(i)].Numero);
    }
    return numeros;
}
