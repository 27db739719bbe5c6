// SPDX-License-Identifier: GPL-3.0-or-later
#include "Escritor_Csv.h"

#include "Archivo_Atomico.h"
#include "Paquete_Datos.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// Turns a table into CSV text and saves it together with an updated data package. Texto_Csv passes
// captions straight to Agregar_Campo, which does the quoting, while cells first go through
// Agregar_Celda, which adapts their text to the format. Guardar_Csv prepares both files under
// temporary names and puts them in place only after the writes have succeeded.
void Agregar_Campo(std::string& salida, std::string_view campo, char separador)
{
    // Only the separator in use forces quotes: with ';' a text such as "a,b" goes out bare. A
    // quote inside is doubled, so a"b becomes "a""b".
    const bool citar = std::ranges::any_of(campo, [separador](char c) {
        return c == separador || c == '"' || c == '\r' || c == '\n';
    });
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

// Whether a spreadsheet would take the text for a formula.
bool Parece_Formula(std::string_view texto)
{
    return !texto.empty() &&
           std::string_view("=+-@\t\r").find(texto.front()) != std::string_view::npos;
}

void Agregar_Celda(std::string& salida, const Celda_Exportada& celda, const Formato_Csv& formato)
{
    // The decimal sign is changed before quoting, so 12.50 becomes 12,50 and would still be quoted
    // if the separator were also a comma.
    if (celda.Clase == Celda_Exportada::Tipo::Porcentaje && formato.Decimal != '.') {
        std::string texto = celda.Texto;
        std::ranges::replace(texto, '.', formato.Decimal);
        // Only text cells get the apostrophe: the text =A1 becomes '=A1, while an integer cell
        // holding -5 stays a number.
        Agregar_Campo(salida, texto, formato.Separador);
    } else if (celda.Clase == Celda_Exportada::Tipo::Texto && Parece_Formula(celda.Texto)) {
        Agregar_Campo(salida, "'" + celda.Texto, formato.Separador);
    } else {
        Agregar_Campo(salida, celda.Texto, formato.Separador);
    }
}

} // namespace

std::string Texto_Csv(const Tabla_Exportada& tabla, const Formato_Csv& formato)
{
    std::string salida;
    // A rough guess of 8 bytes a cell to save reallocations; 100 rows of 5 columns reserve 4064
    // bytes, and longer text still grows the string.
    salida.reserve(64 + tabla.Filas.size() * tabla.Columnas.size() * 8);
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

    // The folder's descriptor keeps the other files an earlier save described; one the program
    // did not write is left alone.
    const std::filesystem::path carpeta = destino.parent_path();
    const std::string nombre = destino.filename().string();
    std::vector<std::string> otros;
    std::error_code error;
    if (std::filesystem::exists(carpeta / Nombre_Paquete, error)) {
        std::ifstream previo(carpeta / Nombre_Paquete, std::ios::binary);
        const std::string texto{std::istreambuf_iterator<char>(previo),
                                std::istreambuf_iterator<char>()};
        const auto previos = Recursos_Previos(texto);
        // An empty optional differs from an empty list: here the CSV goes in alone and the
        // descriptor is not touched, while an empty list leads to a new descriptor below.
        if (!previos) {
            archivo.Colocar();
            return;
        }
        for (const Recurso_Previo& p : *previos) {
            // This file's old entry is dropped because recurso describes it afresh, and so are
            // entries whose file is gone. If a.csv is saved again after b.csv was deleted, otros
            // stays empty.
            if (p.Archivo != nombre &&
                std::filesystem::is_regular_file(carpeta / p.Archivo, error)) {
                otros.push_back(p.Linea);
            }
        }
    }
    Archivo_Temporal paquete(carpeta / Nombre_Paquete);
    const Recurso_Paquete recurso{.Tabla = &tabla, .Archivo = nombre, .Formato = formato};
    paquete.Escribir(Texto_Paquete(std::span(&recurso, 1), otros));
    Archivo_Temporal* const juntos[] = {&archivo, &paquete};
    // Both files are fully written by now, so a descriptor that fails to write throws while the
    // old CSV is still in place.
    Archivo_Temporal::Colocar_Juntos(juntos);
}
