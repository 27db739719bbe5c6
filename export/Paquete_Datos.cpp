// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paquete_Datos.h"

#include <cstdio>
#include <map>

namespace {

// The first lines of every descriptor this program writes: how a later save knows its own.
constexpr std::string_view Cabecera = "{\n  \"profile\": \"tabular-data-package\",\n"
                                      "  \"name\": \"resultados-velmora-15-8-2004\",\n";
// Texto_Paquete writes these marks and Recursos_Previos looks for them byte for byte. Changing a
// character here, even a space, makes descriptors already on disk unrecognised.
constexpr std::string_view Inicio_Recursos = "  \"resources\": [\n";
constexpr std::string_view Fin_Recursos = "  ]\n}\n";
constexpr std::string_view Inicio_Recurso = "    {\"name\": ";

// Appends the text with its quotes. Bytes from 0x80 up pass unchanged, so UTF-8 text stays UTF-8.
// Since line breaks are escaped, a value can never split the line it is written on.
void Agregar_Json(std::string& salida, std::string_view texto)
{
    salida += '"';
    for (const char c : texto) {
        switch (c) {
        case '"':
            salida += "\\\"";
            break;
        case '\\':
            salida += "\\\\";
            break;
        case '\n':
            salida += "\\n";
            break;
        case '\r':
            salida += "\\r";
            break;
        case '\t':
            salida += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                salida += escape;
            } else {
                salida += c;
            }
        }
    }
    salida += '"';
}

std::string Json(std::string_view texto)
{
    std::string salida;
    Agregar_Json(salida, texto);
    return salida;
}

// The JSON string that starts at texto[desde] ('"'), unescaped; nullopt when it is none.
std::optional<std::string> Leer_Json(std::string_view texto, std::size_t desde)
{
    if (desde >= texto.size() || texto[desde] != '"') {
        return std::nullopt;
    }
    std::string valor;
    for (std::size_t i = desde + 1; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '"') {
            return valor;
        }
        if (c != '\\') {
            valor += c;
            continue;
        }
        // A backslash at the very end has nothing to escape; without this test the switch would
        // read past the text.
        if (++i >= texto.size()) {
            return std::nullopt;
        }
        switch (texto[i]) {
        case '"':
        case '\\':
        case '/':
            valor += texto[i];
            break;
        case 'n':
            valor += '\n';
            break;
        case 'r':
            valor += '\r';
            break;
        case 't':
            valor += '\t';
            break;
        default:
            // The program writes no other escape in a file name.
            return std::nullopt;
        }
    }
    // The text ended before a closing quote.
    return std::nullopt;
}

// Joins the parts as sentences: description D, filter F and origin O give "D; F. O.", and D alone
// gives "D.".
std::string Descripcion_Recurso(const Tabla_Exportada& tabla)
{
    std::string texto = tabla.Descripcion;
    if (!tabla.Filtro.empty()) {
        texto += "; " + tabla.Filtro;
    }
    texto += ".";
    if (!tabla.Origen.empty()) {
        texto += " " + tabla.Origen + ".";
    }
    return texto;
}

// Builds the resource as a single line with no line break or trailing comma. Recursos_Previos
// relies on its shape: it starts with Inicio_Recurso, has the path right after the name and ends
// in "}}". r.Tabla must not be null.
std::string Linea_Recurso(const Recurso_Paquete& r)
{
    const Tabla_Exportada& t = *r.Tabla;
    // A terminated array, because Json takes a string_view and a lone char does not convert to
    // one.
    const char separador[] = {r.Formato.Separador, '\0'};
    std::string linea(Inicio_Recurso);
    Agregar_Json(linea, Nombre_Recurso(r.Archivo));
    linea += ", \"path\": " + Json(r.Archivo);
    linea += ", \"profile\": \"tabular-data-resource\", \"title\": " + Json(t.Descripcion);
    linea += ", \"description\": " + Json(Descripcion_Recurso(t));
    linea += ", \"format\": \"csv\", \"mediatype\": \"text/csv\", \"encoding\": \"utf-8\"";
    linea += ", \"dialect\": {\"delimiter\": " + Json(separador) +
             ", \"lineTerminator\": \"\\r\\n\", \"quoteChar\": \"\\\"\", \"doubleQuote\": true, "
             "\"header\": true}";
    linea += ", \"schema\": {\"fields\": [";
    const std::vector<std::string_view> tipos = Tipos_Columnas(t);
    for (std::size_t c = 0; c < t.Columnas.size(); ++c) {
        const std::string_view tipo = tipos[c];
        linea += c > 0 ? ", " : "";
        linea += "{\"name\": " + Json(t.Columnas[c]) + ", \"title\": " + Json(t.Columnas[c]) +
                 ", \"type\": " + Json(tipo);
        // Integers and texts have no decimal sign to declare. The sign comes from the format the
        // resource carries, so with a decimal comma 12,34 is described as one figure.
        if (tipo == "number") {
            const char decimal[] = {r.Formato.Decimal, '\0'};
            linea += ", \"decimalChar\": " + Json(decimal);
        }
        if (const std::string_view d = Descripcion_Columna(t.Columnas[c]); !d.empty()) {
            linea += ", \"description\": " + Json(d);
        }
        linea += "}";
    }
    // An empty cell is declared as missing, so a reader does not take it for a malformed number.
    // The two closing braces end the schema and the resource.
    linea += "], \"missingValues\": [\"\"]}}";
    return linea;
}

// Built at the first call and kept until the program ends. Keys and values are views of literals,
// so those handed out stay valid. A key must equal the column's caption exactly, accents and
// spaces included; otherwise Linea_Recurso leaves the description out.
const std::map<std::string_view, std::string_view>& Descripciones()
{
    static const std::map<std::string_view, std::string_view> mapa = {
        {"Código Estado", "Código del estado en la geografía electoral; 99 es el voto en el "
                          "exterior"},
        {"Código Municipio", "Código del municipio dentro de su estado (en el exterior, del "
                             "país)"},
        {"Código Parroquia", "Código de la parroquia dentro de su municipio (en el exterior, de "
                             "la ciudad)"},
        {"Estado", "Nombre del estado"},
        {"Municipio", "Nombre del municipio (en el exterior, del país)"},
        {"Parroquia", "Nombre de la parroquia (en el exterior, de la ciudad)"},
        {"Centro", "Número del centro de votación"},
        {"Nombre Centro", "Nombre del centro de votación"},
        {"Mesa", "Número de la mesa dentro de su centro"},
        {"Mesas", "Número de mesas con resultados"},
        {"Centros", "Número de centros con resultados"},
        {"Votos No", "Votos por el NO"},
        {"Votos Si", "Votos por el SI"},
        {"Votos Total", "Votos válidos: NO más SI"},
        {"% No", "Votos por el NO sobre los votos válidos, en por ciento, con dos decimales"},
        {"% Si", "Votos por el SI sobre los votos válidos, en por ciento, con dos decimales"},
        {"Cifras del centro", "«publicadas» si los totales del centro son los publicados por la "
                              "autoridad electoral, «reconstruidas» si no; vacío para un centro "
                              "sin resultados. Las cifras de una mesa son siempre un reparto "
                              "reconstruido de las de su centro"},
        {"Electores publicados", "Electores inscritos publicados del centro; vacío en los "
                                 "centros reconstruidos"},
        {"Votos nulos publicados", "Votos nulos publicados del centro; vacío en los centros "
                                   "reconstruidos"},
        {"% Participación", "Votos válidos y nulos sobre los electores publicados, en por "
                            "ciento, con dos decimales"},
        {"Forma de votación", "«electrónica», «manual», «electrónica, no transmitida» o "
                              "«desconocida»; vacío en los centros reconstruidos"},
        {"Rubro", "Qué cuenta la línea"},
        {"Valor", "La cifra"},
        {"Porcentaje %", "Su parte, en por ciento, con dos decimales"},
    };
    return mapa;
}

} // namespace

std::string_view Descripcion_Columna(std::string_view columna)
{
    const auto& mapa = Descripciones();
    const auto d = mapa.find(columna);
    return d == mapa.end() ? std::string_view{} : d->second;
}

std::vector<std::string_view> Tipos_Columnas(const Tabla_Exportada& tabla)
{
    // What a column's cells hold, in one pass over the rows.
    std::vector<uint8_t> clases(tabla.Columnas.size());
    for (const auto& fila : tabla.Filas) {
        // Tolerates rows of another length: missing cells add nothing, and cells beyond the
        // captions are ignored.
        for (std::size_t c = 0; c < fila.size() && c < clases.size(); ++c) {
            // Sets one bit per kind of cell, at the position of its enumerator, so the byte
            // gathers every kind seen in the column. Enumerators must stay below 8 to fit.
            clases[c] |= static_cast<uint8_t>(1u << static_cast<unsigned>(fila[c].Clase));
        }
    }
    std::vector<std::string_view> tipos;
    for (const uint8_t clase : clases) {
        const auto tiene = [clase](Celda_Exportada::Tipo t) {
            return (clase & (1u << static_cast<unsigned>(t))) != 0;
        };
        // The most general kind wins. Integers mixed with percentages give "number", and a single
        // text among them gives "string". A column with none of the three kinds, as in a table
        // without rows, is "string" too.
        tipos.push_back(tiene(Celda_Exportada::Tipo::Texto)        ? "string"
                        : tiene(Celda_Exportada::Tipo::Porcentaje) ? "number"
                        : tiene(Celda_Exportada::Tipo::Entero)     ? "integer"
                                                                   : "string");
    }
    return tipos;
}

// Runs of other characters become one hyphen, so "Centros (2).csv" gives "centros-2-". The test
// goes byte by byte: the two UTF-8 bytes of "ñ" also give one hyphen, and "Año.csv" becomes "a-o".
std::string Nombre_Recurso(std::string_view archivo)
{
    // A dot in first place is no extension, so ".csv" keeps its whole name.
    if (const auto punto = archivo.rfind('.'); punto != std::string_view::npos && punto > 0) {
        archivo = archivo.substr(0, punto);
    }
    std::string nombre;
    for (const char c : archivo) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.') {
            nombre += c;
        } else if (c >= 'A' && c <= 'Z') {
            nombre += static_cast<char>(c - 'A' + 'a');
        } else if (nombre.empty() || nombre.back() != '-') {
            nombre += '-';
        }
    }
    // Only an empty input gets here with nothing, as any first character adds a letter, digit,
    // sign or hyphen.
    return nombre.empty() ? "tabla" : nombre;
}

std::string Fuentes_Datos()
{
    return "Totales por centro de votación del referendo del 15 de agosto de 2004 publicados "
           "por el Consejo Nacional Electoral, leídos de las copias de sus páginas guardadas "
           "por el Internet Archive";
}

// Lines in otros are copied as they are, so they must have the form Recursos_Previos returns,
// without a trailing comma. A file described in both lists would appear twice, as nothing here
// compares them.
std::string Texto_Paquete(std::span<const Recurso_Paquete> recursos,
                          std::span<const std::string> otros)
{
    std::string texto(Cabecera);
    texto += "  \"title\": " + Json(Nombre_Programa()) + ",\n";
    // Only the first table's origin is used; with no tables or an empty origin the key is left
    // out.
    if (!recursos.empty() && !recursos.front().Tabla->Origen.empty()) {
        texto += "  \"description\": " + Json(recursos.front().Tabla->Origen + ".") + ",\n";
    }
    texto += "  \"licenses\": [{\"name\": " + Json(Licencia_Datos) +
             ", \"title\": \"GNU General Public License, versión 3 o posterior\", \"path\": "
             "\"https://www.gnu.org/licenses/gpl-3.0.html\"}],\n";
    texto += "  \"sources\": [{\"title\": " + Json(Fuentes_Datos()) + "}],\n";
    texto += Inicio_Recursos;
    std::size_t n = 0;
    // The count runs through both loops, so a comma precedes each line but the very first,
    // whichever list it comes from.
    const auto agregar = [&](const std::string& linea) {
        texto += n++ > 0 ? ",\n" : "";
        texto += linea;
    };
    for (const std::string& linea : otros) {
        agregar(linea);
    }
    for (const Recurso_Paquete& r : recursos) {
        agregar(Linea_Recurso(r));
    }
    texto += "\n";
    texto += Fin_Recursos;
    return texto;
}

// Reads back what Texto_Paquete wrote by its fixed layout, not as general JSON. It is all or
// nothing: one line of another shape gives nullopt, even if the rest would match.
std::optional<std::vector<Recurso_Previo>> Recursos_Previos(std::string_view texto)
{
    const std::size_t inicio = texto.find(Inicio_Recursos);
    if (!texto.starts_with(Cabecera) || inicio == std::string_view::npos ||
        !texto.ends_with(Fin_Recursos)) {
        return std::nullopt;
    }
    std::vector<Recurso_Previo> previos;
    std::string_view resto = texto.substr(inicio + Inicio_Recursos.size());
    // Always has room: the two marks cannot overlap, as no ending of Inicio_Recursos begins
    // Fin_Recursos.
    resto.remove_suffix(Fin_Recursos.size());
    while (!resto.empty()) {
        const std::size_t fin = resto.find('\n');
        std::string_view linea = resto.substr(0, fin);
        // Without a further line break the rest is the last line, and emptying it ends the loop.
        resto.remove_prefix(fin == std::string_view::npos ? resto.size() : fin + 1);
        // Drops the separator, so the stored line is as Linea_Recurso made it and can be joined
        // again in any position.
        if (linea.ends_with(',')) {
            linea.remove_suffix(1);
        }
        if (!linea.starts_with(Inicio_Recurso) || !linea.ends_with("}}")) {
            return std::nullopt;
        }
        // The first match is the key itself: the name before it went through Nombre_Recurso, which
        // lets no quote, comma or space through.
        const std::size_t ruta = linea.find(", \"path\": ");
        if (ruta == std::string_view::npos) {
            return std::nullopt;
        }
        // 10 is the length of the text just searched for, so reading starts at the value's opening
        // quote.
        const auto archivo = Leer_Json(linea, ruta + 10);
        if (!archivo) {
            return std::nullopt;
        }
        previos.push_back({*archivo, std::string(linea)});
    }
    return previos;
}
