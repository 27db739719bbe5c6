// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reproducir.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// Lists the stored inputs of a fuzz target as test parameters and reads their bytes. Entradas
// calls Agregar for the corpus folder and then the regression folder; Agregar builds each test
// name from the origin and the file name cleaned by Identificador.
std::string Identificador(const std::string& texto)
{
    std::string nombre;
    for (const char c : texto) {
        const bool alfanumerico =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        nombre += alfanumerico ? c : '_';
    }
    return nombre;
}

void Agregar(std::vector<Entrada_Fuzz>& entradas, const std::filesystem::path& carpeta,
             const std::string& origen)
{
    // A target without this folder adds nothing; directory_iterator would throw on a missing one.
    if (!std::filesystem::is_directory(carpeta)) {
        return;
    }
    std::vector<std::filesystem::path> rutas;
    for (const auto& archivo : std::filesystem::directory_iterator(carpeta)) {
        if (archivo.is_regular_file()) {
            rutas.push_back(archivo.path());
        }
    }
    // Directory iteration has no specified order; sorting keeps the test order stable.
    std::ranges::sort(rutas);
    for (const auto& ruta : rutas) {
        entradas.push_back({origen + "_" + Identificador(ruta.filename().string()), ruta});
    }
}

} // namespace

std::vector<Entrada_Fuzz> Entradas(const std::string& objetivo)
{
    std::vector<Entrada_Fuzz> entradas;
    Agregar(entradas, std::filesystem::path(RESULTADOS_CORPUS) / objetivo, "semilla");
    Agregar(entradas, std::filesystem::path(RESULTADOS_REGRESION) / objetivo, "regresion");
    return entradas;
}

std::vector<uint8_t> Leer_Bytes(const std::filesystem::path& ruta)
{
    std::ifstream archivo(ruta, std::ios::binary);
    // Stream-buffer iterators skip no whitespace, so every byte arrives; a file that cannot be
    // opened gives an empty vector.
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}
