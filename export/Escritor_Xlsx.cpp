// SPDX-License-Identifier: GPL-3.0-or-later
#include "Escritor_Xlsx.h"

#include "Archivo_Atomico.h"
#include "Comprobar_Libro.h"
#include "Paquete_Datos.h"

// The header for the types only: the library is opened at the first workbook written.
#include <xlsxwriter.h>

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// Linked, libxlsxwriter and the crypto and zip libraries it needs would cost every start about
// 1.5 MiB, for a feature few runs use.
constexpr const char* Biblioteca = "libxlsxwriter.so." LXW_SOVERSION;

// Addresses of the library functions used here, filled in by Cargar_Funciones. decltype takes each
// type from the library's header without referring to the symbol at link time, and the fields keep
// the C names so that calls read as usual.
struct Funciones_Xlsx
{
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_set_properties) workbook_set_properties;
    decltype(&::workbook_close) workbook_close;
    decltype(&::lxw_workbook_free) lxw_workbook_free;
    decltype(&::lxw_strerror) lxw_strerror;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::format_set_bold) format_set_bold;
};

// Closes the library again if a lookup throws before the table is complete.
struct Cerrar_Biblioteca
{
    void operator()(void* biblioteca) const { dlclose(biblioteca); }
};

// The function type is deduced from the field passed in, so name and field must match: the
// compiler cannot check the string against the pointer. Throwing on a null address means a
// returned table has no empty entries.
template <typename Funcion> void Buscar(void* biblioteca, const char* nombre, Funcion*& funcion)
{
    funcion = reinterpret_cast<Funcion*>(dlsym(biblioteca, nombre));
    if (funcion == nullptr) {
        throw std::runtime_error("la biblioteca de Excel instalada (" + std::string(Biblioteca) +
                                 ") no tiene " + nombre);
    }
}

// Throws std::runtime_error with the reason when the library is missing or lacks a function.
Funciones_Xlsx Cargar_Funciones()
{
    // RTLD_NOW resolves the library's undefined symbols here, so an incomplete installation fails
    // at loading and not halfway through a workbook. RTLD_LOCAL keeps its symbols out of later
    // lookups by other libraries.
    std::unique_ptr<void, Cerrar_Biblioteca> biblioteca(dlopen(Biblioteca, RTLD_NOW | RTLD_LOCAL));
    if (!biblioteca) {
        const char* razon = dlerror();
        throw std::runtime_error("la biblioteca de Excel no está instalada o no se puede cargar (" +
                                 std::string(razon != nullptr ? razon : Biblioteca) + ")");
    }
    Funciones_Xlsx f{};
    void* b = biblioteca.get();
    Buscar(b, "workbook_new_opt", f.workbook_new_opt);
    Buscar(b, "workbook_add_worksheet", f.workbook_add_worksheet);
    Buscar(b, "workbook_add_format", f.workbook_add_format);
    Buscar(b, "workbook_set_properties", f.workbook_set_properties);
    Buscar(b, "workbook_close", f.workbook_close);
    Buscar(b, "lxw_workbook_free", f.lxw_workbook_free);
    Buscar(b, "lxw_strerror", f.lxw_strerror);
    Buscar(b, "worksheet_write_string", f.worksheet_write_string);
    Buscar(b, "worksheet_write_number", f.worksheet_write_number);
    Buscar(b, "worksheet_set_column", f.worksheet_set_column);
    Buscar(b, "worksheet_freeze_panes", f.worksheet_freeze_panes);
    Buscar(b, "format_set_num_format", f.format_set_num_format);
    Buscar(b, "format_set_bold", f.format_set_bold);
    // Kept open for the rest of the run.
    static_cast<void>(biblioteca.release());
    // The pointers are valid only while the library stays loaded, hence the release of ownership
    // before this return.
    return f;
}

// Loaded once; a failed load is tried again at the next workbook.
const Funciones_Xlsx& Xlsx(const std::filesystem::path& destino)
{
    try {
        static const Funciones_Xlsx funciones = Cargar_Funciones();
        return funciones;
    } catch (const std::runtime_error& e) {
        // The loader knows only the reason; this adds the destination, so callers get the same
        // exception type as for a failed write.
        throw Error_Exportacion(destino, e.what());
    }
}

// Sheet names: at most 31 characters, none of []:*?/\.
std::string Nombre_Hoja(std::string nombre)
{
    std::ranges::replace_if(
        nombre, [](char c) { return std::strchr("[]:*?/\\", c) != nullptr; }, '-');
    // The limit is applied to bytes, so a name with accents may end up shorter than 31 characters
    // but never longer.
    if (nombre.size() > 31) {
        nombre.resize(31);
        // Do not cut a UTF-8 sequence.
        while (!nombre.empty() && (static_cast<unsigned char>(nombre.back()) & 0xC0) == 0x80) {
            nombre.pop_back();
        }
        // The loop above has removed trailing continuation bytes; this removes the lead byte they
        // belonged to. With 30 ASCII letters followed by "ñ", the cut leaves only its first byte,
        // which goes too, and 30 letters remain.
        if (!nombre.empty() && static_cast<unsigned char>(nombre.back()) >= 0xC0) {
            nombre.pop_back();
        }
    }
    return nombre.empty() ? "Hoja" : nombre;
}

// Characters, not bytes, of a UTF-8 text.
std::size_t Largo(std::string_view texto)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "Mérida" takes 7 bytes and
    // counts 6.
    return static_cast<std::size_t>(std::ranges::count_if(
        texto, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// What a figure takes on screen with its thousands separators.
std::size_t Largo_Cifra(const Celda_Exportada& celda)
{
    const std::size_t n = celda.Texto.size();
    // A percentage text must end in a point and two decimals, the 3 characters taken off here.
    // "45.67" has 2 whole digits and needs no separator, so it stays at 5; the integer "12258"
    // gets (5 - 1) / 3 = 1 separator and takes 6.
    const std::size_t enteros = celda.Clase == Celda_Exportada::Tipo::Porcentaje ? n - 3 : n;
    return n + (enteros > 0 ? (enteros - 1) / 3 : 0);
}

// Puts the captions in row 0 and table row f in sheet row f + 1, keeping the widest text seen per
// column for the widths set at the end. The formats belong to the workbook and are shared by its
// sheets.
void Escribir_Hoja(const Funciones_Xlsx& xlsx, lxw_worksheet* hoja, const Tabla_Exportada& tabla,
                   lxw_format* cabecera, lxw_format* entero, lxw_format* decimal)
{
    std::vector<std::size_t> anchos(tabla.Columnas.size());
    for (std::size_t c = 0; c < tabla.Columnas.size(); ++c) {
        xlsx.worksheet_write_string(hoja, 0, static_cast<lxw_col_t>(c), tabla.Columnas[c].c_str(),
                                    cabecera);
        anchos[c] = Largo(tabla.Columnas[c]);
    }
    for (std::size_t f = 0; f < tabla.Filas.size(); ++f) {
        const auto fila = static_cast<lxw_row_t>(f + 1);
        const auto& celdas = tabla.Filas[f];
        // Cells beyond the last caption are left out, since anchos has no entry for them; a short
        // row leaves its remaining columns blank.
        for (std::size_t c = 0; c < celdas.size() && c < anchos.size(); ++c) {
            const Celda_Exportada& celda = celdas[c];
            const auto columna = static_cast<lxw_col_t>(c);
            switch (celda.Clase) {
            case Celda_Exportada::Tipo::Vacia:
                break;
            case Celda_Exportada::Tipo::Texto:
                xlsx.worksheet_write_string(hoja, fila, columna, celda.Texto.c_str(), nullptr);
                anchos[c] = std::max(anchos[c], Largo(celda.Texto));
                break;
            case Celda_Exportada::Tipo::Entero:
            case Celda_Exportada::Tipo::Porcentaje:
                // Figures are stored as numbers, so the spreadsheet can sort and add them; their
                // text serves only to measure the width.
                xlsx.worksheet_write_number(hoja, fila, columna, celda.Numero,
                                            celda.Clase == Celda_Exportada::Tipo::Entero ? entero
                                                                                         : decimal);
                anchos[c] = std::max(anchos[c], Largo_Cifra(celda));
                break;
            }
        }
    }
    for (std::size_t c = 0; c < anchos.size(); ++c) {
        // Two characters of margin, with the text part capped at 60: a longest text of 6 gives
        // width 8, one of 100 gives 62.
        const double ancho = static_cast<double>(std::min<std::size_t>(anchos[c], 60)) + 2;
        xlsx.worksheet_set_column(hoja, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), ancho,
                                  nullptr);
    }
    // Keeps the caption row in view while the data scroll.
    xlsx.worksheet_freeze_panes(hoja, 1, 0);
}

// What the CSV export keeps in datapackage.json: the program, licence and sources, where the
// figures come from, what each sheet holds and what chose its rows, and every column's type and
// meaning.
void Escribir_Fuente(const Funciones_Xlsx& xlsx, lxw_worksheet* hoja,
                     std::span<const Tabla_Exportada> tablas, lxw_format* cabecera)
{
    lxw_row_t fila = 0;
    const auto linea = [&](std::initializer_list<std::string_view> textos, lxw_format* formato) {
        lxw_col_t columna = 0;
        for (const std::string_view t : textos) {
            const std::string texto(t);
            xlsx.worksheet_write_string(hoja, fila, columna++, texto.c_str(), formato);
        }
        ++fila;
    };
    linea({"Programa", Nombre_Programa()}, nullptr);
    linea({"Licencia", Licencia_Datos}, nullptr);
    linea({"Fuentes", Fuentes_Datos()}, nullptr);
    if (!tablas.empty() && !tablas.front().Origen.empty()) {
        linea({"Origen de las cifras", tablas.front().Origen}, nullptr);
    }
    ++fila;
    linea({"Hoja", "Contenido", "Filtro"}, cabecera);
    for (const Tabla_Exportada& t : tablas) {
        linea({Nombre_Hoja(t.Nombre), t.Descripcion, t.Filtro}, nullptr);
    }
    ++fila;
    linea({"Hoja", "Columna", "Tipo", "Descripción"}, cabecera);
    for (const Tabla_Exportada& t : tablas) {
        const std::vector<std::string_view> tipos = Tipos_Columnas(t);
        for (std::size_t c = 0; c < t.Columnas.size(); ++c) {
            linea({Nombre_Hoja(t.Nombre), t.Columnas[c], tipos[c],
                   Descripcion_Columna(t.Columnas[c])},
                  nullptr);
        }
    }
    xlsx.worksheet_set_column(hoja, 0, 0, 22, nullptr);
    xlsx.worksheet_set_column(hoja, 1, 1, 40, nullptr);
    xlsx.worksheet_set_column(hoja, 2, 2, 24, nullptr);
    xlsx.worksheet_set_column(hoja, 3, 3, 80, nullptr);
}

} // namespace

void Guardar_Xlsx(const std::filesystem::path& destino, std::span<const Tabla_Exportada> tablas)
{
    // Before the temporary file, so a missing library leaves nothing behind.
    const Funciones_Xlsx& xlsx = Xlsx(destino);
    // The library opens the file by name: a name in a private folder, not one another user of
    // the destination's folder could replace.
    Archivo_Temporal archivo(destino, Archivo_Temporal::Forma::Carpeta_Privada);
    const std::string ruta = archivo.Ruta_Biblioteca();
    std::string carpeta = archivo.Carpeta_Biblioteca();
    lxw_workbook_options opciones{};
    opciones.tmpdir = carpeta.data();
    opciones.constant_memory = LXW_TRUE;
    errno = 0;
    std::unique_ptr<lxw_workbook, decltype(xlsx.lxw_workbook_free)> libro(
        xlsx.workbook_new_opt(ruta.c_str(), &opciones), xlsx.lxw_workbook_free);
    if (!libro) {
        throw Error_Exportacion(destino, errno != 0 ? errno : ENOMEM);
    }

    lxw_format* cabecera = xlsx.workbook_add_format(libro.get());
    xlsx.format_set_bold(cabecera);
    lxw_format* entero = xlsx.workbook_add_format(libro.get());
    xlsx.format_set_num_format(entero, "#,##0");
    lxw_format* decimal = xlsx.workbook_add_format(libro.get());
    xlsx.format_set_num_format(decimal, "#,##0.00");

    std::string titulo = Nombre_Programa();
    std::string asunto;
    std::string comentarios;
    for (const Tabla_Exportada& tabla : tablas) {
        asunto += (asunto.empty() ? "" : ", ") + tabla.Descripcion;
        lxw_worksheet* hoja =
            xlsx.workbook_add_worksheet(libro.get(), Nombre_Hoja(tabla.Nombre).c_str());
        if (hoja == nullptr) {
            throw Error_Exportacion(destino, "hoja «" + tabla.Nombre + "» no válida");
        }
        Escribir_Hoja(xlsx, hoja, tabla, cabecera, entero, decimal);
    }
    lxw_worksheet* fuente = xlsx.workbook_add_worksheet(libro.get(), "Fuente");
    if (fuente == nullptr) {
        throw Error_Exportacion(destino, "hoja «Fuente» no válida");
    }
    Escribir_Fuente(xlsx, fuente, tablas, cabecera);
    comentarios = asunto;
    if (tablas.size() == 1 && !tablas.front().Filtro.empty()) {
        comentarios += "; " + tablas.front().Filtro;
    }
    comentarios += ".";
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
    xlsx.workbook_set_properties(libro.get(), &propiedades);

    // workbook_close writes the file and frees the workbook, whatever its outcome.
    errno = 0;
    const lxw_error resultado = xlsx.workbook_close(libro.release());
    if (resultado != LXW_NO_ERROR) {
        const int error = errno;
        if (error != 0) {
            throw Error_Exportacion(destino, error);
        }
        throw Error_Exportacion(destino, xlsx.lxw_strerror(resultado));
    }
    // The library does not check its writes to its working files: a full disk or a file size
    // limit gives a workbook whose sheets are cut short, and no error.
    if (const auto defecto = Defecto_Libro(ruta)) {
        throw Error_Exportacion(destino, *defecto);
    }
    archivo.Colocar();
}
