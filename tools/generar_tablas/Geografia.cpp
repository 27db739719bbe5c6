// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geografia.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace {

// Parses geografia.txt line by line into a Geografia and answers lookups over the result.
// Leer_Geografia makes a Lector for each line, so that errors carry its number, and splits the
// line into a kind letter, a code and names, except for folds, which Lector parses whole. A
// municipality joins the state read last, so its line must come after that state's. Parish and
// city codes are not written in their entries: they are the position of the name on the line,
// counted from 1, and Tiene_Parroquia relies on that.
std::string_view Recortar(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// Splits at each bar that has a space on both sides: "A | B" gives "A" and "B", while "A|B" stays
// whole. An empty text still gives one empty part, so callers may use front() without a check.
std::vector<std::string> Partir(std::string_view s)
{
    std::vector<std::string> partes;
    for (;;) {
        const auto corte = s.find(" | ");
        partes.emplace_back(Recortar(s.substr(0, corte)));
        if (corte == std::string_view::npos) {
            return partes;
        }
        s.remove_prefix(corte + 3);
    }
}

// Parses the pieces of one line; the line number is its only state and serves the error messages.
class Lector final
{
public:
    explicit Lector(int linea) : linea_(linea) {}

    [[noreturn]] void Fallar(const std::string& motivo) const
    {
        throw std::runtime_error("geografia.txt, line " + std::to_string(linea_) + ": " + motivo);
    }

    uint8_t Codigo(std::string_view texto) const
    {
        int valor = 0;
        const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        // Testing fin refuses trailing characters, as in "12a", and the range makes the cast to
        // uint8_t lossless. An empty text fails as well, because from_chars finds no digits.
        if (error != std::errc{} || fin != texto.data() + texto.size() || valor < 1 || valor > 99) {
            Fallar("bad code '" + std::string(texto) + "'");
        }
        return static_cast<uint8_t>(valor);
    }

    // A parish entry with its optional one-row spellings: "PQ. X {E=...}" or "{M=...}".
    Parroquia_Fuente Parroquia(uint8_t codigo, std::string_view texto) const
    {
        Parroquia_Fuente p{
            .codigo = codigo, .nombre = {}, .estado_propio = {}, .municipio_propio = {}};
        const auto llave = texto.find(" {");
        if (llave != std::string_view::npos) {
            const std::string_view nota = texto.substr(llave + 2);
            // The shortest valid note is four characters long: the letter, '=', one character of
            // spelling and '}'.
            if (nota.size() < 4 || nota.back() != '}' || nota[1] != '=') {
                Fallar("bad note in '" + std::string(texto) + "'");
            }
            // Drops the two leading characters and the closing brace: "E=AB}" has 5, so 2 are kept
            // from index 2, giving "AB".
            const std::string valor(nota.substr(2, nota.size() - 3));
            if (nota[0] == 'E') {
                p.estado_propio = valor;
            } else if (nota[0] == 'M') {
                p.municipio_propio = valor;
            } else {
                Fallar("bad note in '" + std::string(texto) + "'");
            }
            // Cut the note off only now, since the error messages above quote the whole entry.
            texto = texto.substr(0, llave);
        }
        p.nombre = std::string(texto);
        return p;
    }

    // "e m p = e m p": the published code and the parish it is filed under.
    std::pair<Codigos_Parroquia, Codigos_Parroquia> Pliegue(std::string_view texto) const
    {
        std::vector<uint8_t> v;
        for (std::size_t i = 0; i < texto.size();) {
            const auto fin = texto.find(' ', i);
            // On the last word fin is npos, and substr clips the oversized count to the end of the
            // text. Two spaces in a row give an empty word, which Codigo refuses.
            const std::string_view palabra = texto.substr(i, fin - i);
            if (palabra != "=") {
                v.push_back(Codigo(palabra));
            } else if (v.size() != 3) {
                Fallar("a fold needs three codes on each side of '='");
            }
            i = fin == std::string_view::npos ? texto.size() : fin + 1;
        }
        if (v.size() != 6) {
            Fallar("a fold needs three codes on each side of '='");
        }
        return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}};
    }

private:
    int linea_;
};

} // namespace

// The reference points into the vector, so it holds only while the Geografia lives and its states
// are not added to or removed. An unknown code throws; use Tiene_Parroquia to ask without an
// exception.
const Estado_Fuente& Geografia::Estado(uint8_t codigo) const
{
    const auto it = std::ranges::find(estados, codigo, &Estado_Fuente::codigo);
    if (it == estados.end()) {
        throw std::runtime_error("no state " + std::to_string(codigo));
    }
    return *it;
}

const Pais_Fuente& Geografia::Pais(uint8_t codigo) const
{
    const auto it = std::ranges::find(paises, codigo, &Pais_Fuente::codigo);
    if (it == paises.end()) {
        throw std::runtime_error("no country " + std::to_string(codigo));
    }
    return *it;
}

// Follows a single fold: the result is not looked up again, so a fold must name its final parish
// directly.
Codigos_Parroquia Geografia::Plegar(Codigos_Parroquia codigos) const
{
    const auto it = pliegues.find(codigos);
    return it == pliegues.end() ? codigos : it->second;
}

bool Geografia::Tiene_Parroquia(Codigos_Parroquia codigos) const
{
    const auto e = std::ranges::find(estados, codigos.e, &Estado_Fuente::codigo);
    if (e == estados.end()) {
        return false;
    }
    const auto m = std::ranges::find(e->municipios, codigos.m, &Municipio_Fuente::codigo);
    // Codes run from 1 without gaps, so comparing with the count is enough: with 4 parishes, 4 is
    // found, while 0 and 5 are not.
    return m != e->municipios.end() && codigos.p >= 1 && codigos.p <= m->parroquias.size();
}

Geografia Leer_Geografia(const std::filesystem::path& archivo)
{
    std::ifstream entrada(archivo);
    if (!entrada) {
        throw std::runtime_error("cannot read " + archivo.string());
    }
    Geografia geografia;
    std::string texto;
    for (int numero = 1; std::getline(entrada, texto); ++numero) {
        const Lector lector(numero);
        // Blank lines and lines starting with '#' are skipped but still counted, which keeps the
        // numbers in error messages equal to those an editor shows.
        if (texto.empty() || texto.front() == '#') {
            continue;
        }
        const auto primer = texto.find(' ');
        const auto segundo = texto.find(' ', primer + 1);
        // The first space must be at index 1, which limits the kind to one character. With no
        // space at all primer is npos, and this test fails the line before any substr is taken.
        if (primer != 1 || segundo == std::string::npos) {
            lector.Fallar("expected '<kind> <code> <names>'");
        }
        const char clase = texto.front();
        if (clase == 'F') {
            // Folds have codes on both sides and no names, so they leave before the common parsing
            // below. insert keeps the first fold when a published code appears twice.
            geografia.pliegues.insert(lector.Pliegue(std::string_view(texto).substr(2)));
            continue;
        }
        const uint8_t codigo = lector.Codigo(std::string_view(texto).substr(2, segundo - 2));
        const std::vector<std::string> partes = Partir(std::string_view(texto).substr(segundo + 1));
        switch (clase) {
        case 'E':
            geografia.estados.push_back({.codigo = codigo, .nombres = partes, .municipios = {}});
            break;
        case 'M': {
            if (geografia.estados.empty()) {
                lector.Fallar("municipality before any state");
            }
            Municipio_Fuente m{.codigo = codigo, .nombre = partes.front(), .parroquias = {}};
            for (std::size_t i = 1; i < partes.size(); ++i) {
                // Part 0 is the municipality's name, so the index of each later part is its parish
                // code. Inserting a parish in the middle of a line renumbers those after it.
                m.parroquias.push_back(lector.Parroquia(static_cast<uint8_t>(i), partes[i]));
            }
            if (m.parroquias.empty()) {
                lector.Fallar("municipality without parishes");
            }
            geografia.estados.back().municipios.push_back(std::move(m));
            break;
        }
        case 'P':
            if (partes.size() != 3) {
                lector.Fallar("a post needs name, city and service");
            }
            geografia.puestos.push_back({codigo, partes[0], partes[1], partes[2]});
            break;
        case 'X': {
            Pais_Fuente p{.codigo = codigo, .nombre = partes.front(), .ciudades = {}};
            for (std::size_t i = 1; i < partes.size(); ++i) {
                // A leading '*' marks the embassy city and is removed from the stored name.
                const bool embajada = partes[i].starts_with('*');
                p.ciudades.push_back({static_cast<uint8_t>(i),
                                      embajada ? partes[i].substr(1) : partes[i], embajada});
            }
            if (std::ranges::count(p.ciudades, true, &Ciudad_Fuente::embajada) != 1) {
                lector.Fallar("a country needs exactly one embassy city");
            }
            geografia.paises.push_back(std::move(p));
            break;
        }
        default:
            lector.Fallar("unknown kind");
        }
    }
    return geografia;
}
