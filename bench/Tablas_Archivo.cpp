// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tablas_Archivo.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// Reads each table file whole into memory and cuts it into rows that are views of that text,
// skipping empty lines; a file that cannot be opened throws.
Tablas_Archivo::Tablas_Archivo(const std::filesystem::path& carpeta)
{
    const char* nombres[] = {"Tabla_Geografica.txt", "Tabla_Centros.txt", "Tabla_Mesas.txt"};
    for (int t = 0; t < 3; ++t) {
        const std::filesystem::path ruta = carpeta / nombres[t];
        std::ifstream archivo(ruta, std::ios::binary);
        if (!archivo) {
            throw std::runtime_error("cannot read " + ruta.string());
        }
        std::ostringstream contenido;
        contenido << archivo.rdbuf();
        Tabla& tabla = tablas_[t];
        // The text must be in its final place before the rows are cut, since a later move or
        // change could leave them dangling.
        tabla.texto = std::move(contenido).str();
        std::string_view resto = tabla.texto;
        while (!resto.empty()) {
            const std::size_t fin = resto.find('\n');
            const std::string_view fila = resto.substr(0, fin);
            if (!fila.empty()) {
                tabla.filas.push_back(fila);
            }
            // A last line without a newline still counts as a row, and then ends the loop.
            resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
        }
    }
}

Tablas_Carga Tablas_Archivo::Tablas() const
{
    return {tablas_[0].filas, tablas_[1].filas, tablas_[2].filas};
}
