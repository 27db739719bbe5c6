// SPDX-License-Identifier: GPL-3.0-or-later
#include "Escritor_Xlsx.h"

#include "Archivo_Atomico.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Sheet names: at most 31 characters, none of []:*?/\.
std::string Nombre_Hoja(std::string nombre)
{
    std::ranges::replace_if(
        nombre, [](char c) { return std::strchr("[]:*?/\\", c) != nullptr; }, '-');
    if (nombre.size() > 31) {
        nombre.resize(31);
        // Do not cut a UTF-8 sequence.
        while (!nombre.empty() && (static_cast<unsigned char>(nombre.back()) & 0xC0) == 0x80) {
            nombre.pop_back();
        }
        if (!nombre.empty() && static_cast<unsigned char>(nombre.back()) >= 0xC0) {
            nombre.pop_back();
        }
    }
    return nombre.empty() ? "Hoja" : nombre;
}

// Characters, not bytes, of a UTF-8 text.
std::size_t Largo(std::string_view texto)
{
    return static_cast<std::size_t>(std::ranges::count_if(
        texto, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// What a figure takes on screen with its thousands separators.
std::size_t Largo_Cifra(const Celda_Exportada& celda)
{
    const std::size_t n = celda.Texto.size();
    const std::size_t enteros = celda.Clase == Celda_Exportada::Tipo::Porcentaje ? n - 3 : n;
    return n + (enteros > 0 ? (enteros - 1) / 3 : 0);
}

struct Cerrar_Libro
{
    void operator()(lxw_workbook* libro) const { lxw_workbook_free(libro); }
};

void Escribir_Hoja(lxw_worksheet* hoja, const Tabla_Exportada& tabla, lxw_format* cabecera,
                   lxw_format* entero, lxw_format* decimal)
{
    std::vector<std::size_t> anchos(tabla.Columnas.size());
    for (std::size_t c = 0; c < tabla.Columnas.size(); ++c) {
        worksheet_write_string(hoja, 0, static_cast<lxw_col_t>(c), tabla.Columnas[c].c_str(),
                               cabecera);
        anchos[c] = Largo(tabla.Columnas[c]);
    }
    for (std::size_t f = 0; f < tabla.Filas.size(); ++f) {
        const auto fila = static_cast<lxw_row_t>(f + 1);
        const auto& celdas = tabla.Filas[f];
        for (std::size_t c = 0; c < celdas.size() && c < anchos.size(); ++c) {
            const Celda_Exportada& celda = celdas[c];
            const auto columna = static_cast<lxw_col_t>(c);
            switch (celda.Clase) {
            case Celda_Exportada::Tipo::Vacia:
                break;
            case Celda_Exportada::Tipo::Texto:
                worksheet_write_string(hoja, fila, columna, celda.Texto.c_str(), nullptr);
                anchos[c] = std::max(anchos[c], Largo(celda.Texto));
                break;
            case Celda_Exportada::Tipo::Entero:
            case Celda_Exportada::Tipo::Porcentaje:
                worksheet_write_number(hoja, fila, columna, celda.Numero,
                                       celda.Clase == Celda_Exportada::Tipo::Entero ? entero
                                                                                    : decimal);
                anchos[c] = std::max(anchos[c], Largo_Cifra(celda));
                break;
            }
        }
    }
    for (std::size_t c = 0; c < anchos.size(); ++c) {
        const double ancho = static_cast<double>(std::min<std::size_t>(anchos[c], 60)) + 2;
        worksheet_set_column(hoja, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), ancho,
                             nullptr);
    }
    worksheet_freeze_panes(hoja, 1, 0);
}

} // namespace

void Guardar_Xlsx(const std::filesystem::path& destino, std::span<const Tabla_Exportada> tablas)
{
    Archivo_Temporal archivo(destino);
    archivo.Cerrar();
    std::string carpeta = archivo.Ruta().parent_path().string();
    lxw_workbook_options opciones{};
    opciones.tmpdir = carpeta.empty() ? nullptr : carpeta.data();
    std::unique_ptr<lxw_workbook, Cerrar_Libro> libro(
        workbook_new_opt(archivo.Ruta().c_str(), &opciones));
    if (!libro) {
        throw Error_Exportacion(destino, std::strerror(errno != 0 ? errno : ENOMEM));
    }

    lxw_format* cabecera = workbook_add_format(libro.get());
    format_set_bold(cabecera);
    lxw_format* entero = workbook_add_format(libro.get());
    format_set_num_format(entero, "#,##0");
    lxw_format* decimal = workbook_add_format(libro.get());
    format_set_num_format(decimal, "#,##0.00");

    std::string titulo = Nombre_Programa();
    std::string asunto;
    std::string comentarios;
    for (const Tabla_Exportada& tabla : tablas) {
        asunto += (asunto.empty() ? "" : ", ") + tabla.Descripcion;
        lxw_worksheet* hoja =
            workbook_add_worksheet(libro.get(), Nombre_Hoja(tabla.Nombre).c_str());
        if (hoja == nullptr) {
            throw Error_Exportacion(destino, "hoja «" + tabla.Nombre + "» no válida");
        }
        Escribir_Hoja(hoja, tabla, cabecera, entero, decimal);
    }
    comentarios = asunto + ".";
    // The tables of one workbook come from the same data.
    if (!tablas.empty() && !tablas.front().Origen.empty()) {
        comentarios += " " + tablas.front().Origen + ".";
    }
    std::string autor = "Resultados Velmora";
    std::string claves = "referendo, 15/8/2004, resultados, mesas";
    lxw_doc_properties propiedades{};
    propiedades.title = titulo.data();
    propiedades.subject = asunto.data();
    propiedades.author = autor.data();
    propiedades.keywords = claves.data();
    propiedades.comments = comentarios.data();
    workbook_set_properties(libro.get(), &propiedades);

    // workbook_close writes the file and frees the workbook, whatever its outcome.
    errno = 0;
    const lxw_error resultado = workbook_close(libro.release());
    if (resultado != LXW_NO_ERROR) {
        const int error = errno;
        throw Error_Exportacion(destino,
                                error != 0 ? std::strerror(error) : lxw_strerror(resultado));
    }
    archivo.Colocar();
}
