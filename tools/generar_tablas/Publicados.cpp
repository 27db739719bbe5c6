// SPDX-License-Identifier: GPL-3.0-or-later
#include "Publicados.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::size_t Largo_Maximo = 50;

// UTF-8 to code points; nullopt when the bytes are not well formed.
std::optional<std::u32string> Decodificar(std::string_view s)
{
    std::u32string salida;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 110 means two bytes, 1110 three. A stray
        // continuation byte or the lead of a four-byte sequence gives 0 and makes the whole text
        // nullopt.
        const std::size_t largo = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 0;
        if (largo == 0 || i + largo > s.size()) {
            return std::nullopt;
        }
        // The lead byte keeps its low 5 or 4 bits and each following byte adds 6. For 0xC3 0x91
        // that is 3, then 3 * 64 + 0x11 = 0xD1, the letter N with tilde.
        char32_t cp = largo == 1 ? b : largo == 2 ? (b & 0x1F) : (b & 0x0F);
        for (std::size_t k = 1; k < largo; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 2) {
                return std::nullopt;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        salida += cp;
        i += largo;
    }
    return salida;
}

// Text that was UTF-8 read as Latin-1 and written again as UTF-8 ("Ã\u0091" for "Ñ"): its code
// points, taken as bytes, are the original UTF-8.
std::u32string Reparar_Doble_Codificacion(const std::u32string& texto)
{
    // In UTF-8 the characters U+0080 to U+00BF start with byte 0xC2 and U+00C0 to U+00FF with
    // 0xC3. Read as Latin-1, those leads show up as one of these two letters followed by a code
    // point from 0x80 to 0xBF.
    const bool sospechoso = std::ranges::adjacent_find(texto, [](char32_t a, char32_t b) {
                                return (a == U'\u00C2' || a == U'\u00C3') && b >= 0x80 && b <= 0xBF;
                            }) != texto.end();
    // A code point above 0xFF cannot stand for one byte, so such a text is returned as it came
    // instead of being truncated by the cast below.
    if (!sospechoso || std::ranges::any_of(texto, [](char32_t c) { return c > 0xFF; })) {
        return texto;
    }
    std::string bytes;
    for (const char32_t c : texto) {
        bytes += static_cast<char>(c);
    }
    // If the bytes do not form UTF-8, for instance because a properly encoded accent stands next
    // to a damaged one, the text is kept unchanged. One layer of damage is undone, not several.
    const auto reparado = Decodificar(bytes);
    return reparado ? *reparado : texto;
}

// Gives exactly one character for each code point, so the mapping never changes a name's length.
char En_Tabla(char32_t c)
{
    if (c >= U'a' && c <= U'z') {
        return static_cast<char>(c - U'a' + U'A');
    }
    if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) {
        return static_cast<char>(c);
    }
    // The range test has to come before the cast: U+012E, cut to its low byte 0x2E, would
    // otherwise pass for a full stop.
    if (c < 0x80 &&
        std::string_view(" .,'\"-/()*:=#").find(static_cast<char>(c)) != std::string_view::npos) {
        return static_cast<char>(c);
    }
    switch (c) {
    case U'Á':
    case U'À':
    case U'Â':
    case U'Ä':
    case U'á':
    case U'à':
    case U'â':
    case U'ä':
        return 'A';
    case U'É':
    case U'È':
    case U'Ê':
    case U'Ë':
    case U'é':
    case U'è':
    case U'ê':
    case U'ë':
        return 'E';
    case U'Í':
    case U'Ì':
    case U'Î':
    case U'Ï':
    case U'í':
    case U'ì':
    case U'î':
    case U'ï':
        return 'I';
    case U'Ó':
    case U'Ò':
    case U'Ô':
    case U'Ö':
    case U'ó':
    case U'ò':
    case U'ô':
    case U'ö':
        return 'O';
    case U'Ú':
    case U'Ù':
    case U'Û':
    case U'Ü':
    case U'ú':
    case U'ù':
    case U'û':
    case U'ü':
        return 'U';
    case U'Ç':
    case U'ç':
        return 'C';
    case U'Ñ':
    case U'ñ':
        return '#';
    case U'º':
    case U'ª':
    case U'°':
    case U'_': // the number sign after "N", in its several guises
        return '.';
    case U'`':
    case U'´':
    case U'‘':
    case U'’':
        return '\'';
    default:
        return ' ';
    }
}

std::string Recortar(std::string s)
{
    // For a string of blanks the search gives npos, which as a count erases everything; the second
    // search then finds nothing and erases from 0.
    s.erase(0, s.find_first_not_of(' '));
    const auto fin = s.find_last_not_of(' ');
    s.erase(fin == std::string::npos ? 0 : fin + 1);
    return s;
}

// Splits one CSV line into its fields: comma separated, each in double quotes, a doubled quote
// standing for one.
std::optional<std::vector<std::string>> Campos_Csv(std::string_view linea)
{
    // Each turn reads one field and must then meet the end of the line or a comma. A comma at the
    // very end therefore yields a last empty field, and an empty line yields one empty field.
    // Unquoted fields are accepted too, up to the next comma.
    std::vector<std::string> campos;
    std::size_t i = 0;
    for (;;) {
        std::string campo;
        if (i < linea.size() && linea[i] == '"') {
            for (++i;; ++i) {
                // The line ended inside quotes. As the caller reads line by line, a quoted field
                // cannot contain a line break.
                if (i >= linea.size()) {
                    return std::nullopt;
                }
                if (linea[i] == '"') {
                    // A doubled quote adds one quote and stays in the field; a single one closes
                    // it. "A ""B""" gives A "B".
                    if (i + 1 < linea.size() && linea[i + 1] == '"') {
                        campo += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    campo += linea[i];
                }
            }
        } else {
            while (i < linea.size() && linea[i] != ',') {
                campo += linea[i++];
            }
        }
        campos.push_back(std::move(campo));
        if (i == linea.size()) {
            return campos;
        }
        if (linea[i] != ',') {
            return std::nullopt;
        }
        ++i;
    }
}

// Compared as a whole, so a renamed, added or moved column stops the reading before a position
// from Columna is used.
constexpr std::string_view Cabecera =
    "\"codigo_centro\",\"codigo_cne_nuevo\",\"codigo_viejo\",\"codigo_cne_viejo\","
    "\"nombre_centro\",\"rep_2004\",\"votos_validos\",\"votos_gobierno\",\"votos_oposicion\","
    "\"votos_otros\",\"votos_nulos\",\"total_votos\",\"pct_gobierno\",\"pct_oposicion\","
    "\"participacion\",\"tipo_centro\",\"fuente_url\"";

// Positions of the fields in the order of Cabecera, counted from 0. The centre type, at 15, has no
// name here and is read as Columnas - 2.
enum Columna : std::size_t
{
    Codigo_Centro,
    Codigo_Nuevo,
    Codigo_Viejo,
    Codigo_Cne_Viejo,
    Nombre,
    Registrados,
    Validos,
    No,
    Si,
    Otros,
    Nulos,
    Total,
    Columnas = 17,
};

} // namespace

std::string Nombre_En_Tabla(std::string_view utf8)
{
    const auto decodificado = Decodificar(utf8);
    if (!decodificado) {
        throw std::runtime_error("name is not UTF-8: " + std::string(utf8));
    }
    std::string nombre;
    for (const char32_t c : Reparar_Doble_Codificacion(*decodificado)) {
        nombre += En_Tabla(c);
    }
    nombre = Recortar(std::move(nombre));
    if (nombre.size() > Largo_Maximo) {
        // The search starts at index 50, one past the limit, so a word that ends exactly at the
        // 50th character is kept whole. With no blank to cut at, the name is cut at 50 characters.
        const auto blanco = nombre.rfind(' ', Largo_Maximo);
        nombre = Recortar(nombre.substr(0, blanco == std::string::npos ? Largo_Maximo : blanco));
    }
    return nombre;
}

std::vector<Centro_Publicado> Leer_Publicados(const std::filesystem::path& archivo)
{
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada) {
        throw std::runtime_error("cannot read " + archivo.string());
    }
    std::vector<Centro_Publicado> centros;
    std::string linea;
    for (int numero = 1; std::getline(entrada, linea); ++numero) {
        // The file is opened in binary mode, so a carriage return before the line feed reaches
        // this point and would spoil both the header comparison and the last field.
        if (!linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        // Does not return. The code after each call relies on that, as where campos is
        // dereferenced once its check has passed.
        const auto fallar = [&](const std::string& motivo) {
            throw std::runtime_error(archivo.filename().string() + ", line " +
                                     std::to_string(numero) + ": " + motivo);
        };
        if (numero == 1) {
            if (linea != Cabecera) {
                fallar("unexpected header");
            }
            continue;
        }
        const auto campos = Campos_Csv(linea);
        if (!campos || campos->size() != Columnas) {
            fallar("expected 17 quoted fields");
        }
        // The number must fill the field: blanks, a plus sign, trailing text, a negative value or
        // one beyond 32 bits are refused. Leading zeros are fine, "00011" being 11.
        const auto entero = [&](Columna col) {
            const std::string& t = (*campos)[col];
            int32_t valor = 0;
            const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), valor);
            if (t.empty() || error != std::errc{} || fin != t.data() + t.size() || valor < 0) {
                fallar("bad number '" + t + "'");
            }
            return valor;
        };
        const std::string& codigo = (*campos)[Codigo_Centro];
        // Must precede digitos, whose arithmetic holds for decimal digits alone.
        if (codigo.size() != 9 ||
            !std::ranges::all_of(codigo, [](char c) { return c >= '0' && c <= '9'; }) ||
            codigo != (*campos)[Codigo_Nuevo] ||
            (*campos)[Codigo_Viejo] != (*campos)[Codigo_Cne_Viejo]) {
            fallar("bad centre codes");
        }
        // Reads two digits of the code: 121501003 gives state 12, municipality 15 and parish 1.
        // The last three digits are not used; the centre's number comes from the old code.
        const auto digitos = [&](std::size_t desde) {
            return static_cast<uint8_t>((codigo[desde] - '0') * 10 + (codigo[desde + 1] - '0'));
        };
        Centro_Publicado c;
        c.numero = entero(Codigo_Viejo);
        c.estado = digitos(0);
        c.municipio = digitos(2);
        c.parroquia = digitos(4);
        c.nombre = Nombre_En_Tabla((*campos)[Nombre]);
        c.registrados = entero(Registrados);
        c.no = entero(No);
        c.si = entero(Si);
        c.nulos = entero(Nulos);
        if (entero(Otros) != 0 || c.no + c.si != entero(Validos) ||
            entero(Validos) + c.nulos != entero(Total)) {
            fallar("figures do not add up");
        }
        const std::string tipo = Nombre_En_Tabla((*campos)[Columnas - 2]);
        // The type goes through the same mapping as names, so case and accents do not matter in
        // the comparisons. An unknown type becomes '?', which the next check refuses, so it never
        // reaches the caller.
        c.forma = tipo.empty()                                            ? '0'
                  : tipo == "MANUAL"                                      ? '2'
                  : tipo == "COMPUTARIZADO"                               ? '1'
                  : tipo.starts_with("COMPUTARIZADO, PERO NO TRANSMITIO") ? '3'
                                                                          : '?';
        if (c.forma == '?' || c.nombre.size() < 4 || c.estado < 1 || c.estado > 24 ||
            c.municipio < 1 || c.parroquia < 1) {
            fallar("bad centre '" + c.nombre + "'");
        }
        centros.push_back(std::move(c));
    }
    return centros;
}
