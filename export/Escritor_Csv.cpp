// SPDX-License-Identifier: GPL-3.0-or-later
#include "Escritor_Csv.h"

#include "Archivo_Atomico.h"

#include <algorithm>

namespace {

// Builds the whole CSV text in memory, then saves it through a temporary file that replaces the
// destination. Texto_Csv lays out the lines, sending captions straight to Agregar_Campo and data
// cells through Agregar_Celda, which first adapts the decimal mark. Agregar_Campo quotes a field
// that holds the separator, a quote or a line break, and doubles the quotes inside.
void Agregar_Campo(std::string& salida, std::string_view campo, char separador)
{
    const bool citar =
        campo.find_first_of(std::string{separador, '"', '\r', '\n'}) != std::string_view::npos;
    if (!citar) {
        salida += campo;
        return;
    }
    salida += '"';
    for (const char c : campo) {
        if (c == '"') {
            salida += '"';
        }
        salida += c;
    }
    salida += '"';
}

void Agregar_Celda(std::string& salida, const Celda_Exportada& celda, const Formato_Csv& formato)
{
    if (celda.Clase == Celda_Exportada::Tipo::Porcentaje && formato.Decimal != '.') {
        // Replaced before quoting, so the quoting test sees the final text: 12.50 becomes 12,50
        // and is quoted if the separator is also a comma.
        std::string texto = celda.Texto;
        std::ranges::replace(texto, '.', formato.Decimal);
        Agregar_Campo(salida, texto, formato.Separador);
    } else {
        Agregar_Campo(salida, celda.Texto, formato.Separador);
    }
}

} // namespace

std::string Texto_Csv(const Tabla_Exportada& tabla, const Formato_Csv& formato)
{
    std::string salida;
    salida.reserve(64 + tabla.Filas.size() * tabla.Columnas.size() * 8);
    Agregar_Campo(salida, Procedencia(tabla), formato.Separador);
    salida += "\r\n";
    for (std::size_t i = 0; i < tabla.Columnas.size(); ++i) {
        if (i > 0) {
            salida += formato.Separador;
        }
        Agregar_Campo(salida, tabla.Columnas[i], formato.Separador);
    }
    salida += "\r\n";
    for (const auto& fila : tabla.Filas) {
        for (std::size_t i = 0; i < fila.size(); ++i) {
            if (i > 0) {
                salida += formato.Separador;
            }
            Agregar_Celda(salida, fila[i], formato);
        }
        salida += "\r\n";
    }
    return salida;
}

void Guardar_Csv(const std::filesystem::path& destino, const Tabla_Exportada& tabla,
                 const Formato_Csv& formato)
{
    Archivo_Temporal archivo(destino);
    archivo.Escribir(Texto_Csv(tabla, formato));
    // Reached only if all was written; an earlier exception leaves the destination untouched.
    archivo.Colocar();
}
