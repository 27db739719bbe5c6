// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lista_Parroquias.h"

#include "Publicados.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Loads the parish list into a map keyed by code, and separately decides whether two spellings
// name the same place. For the comparison each name is cut into words, loses its leading level
// words and its joining words, and has known abbreviations written out; the two word lists must
// then agree position by position. Loading works line by line and throws at the first malformed
// one, so a caller gets a complete map or none.
struct Palabra
{
    std::string texto;
    bool abreviada = false; // written with a dot after it: stands for any word it begins
};

// Matched against the whole word, with or without a dot after it, and replaced once: the result is
// not looked up again.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> Abreviaturas = {{
    {"SN", "SAN"},         {"STA", "SANTA"},         {"STO", "SANTO"},       {"FCO", "FRANCISCO"},
    {"GRL", "GENERAL"},    {"BLVNO", "BOLIVARIANO"}, {"MA", "MARIA"},        {"PDTE", "PRESIDENTE"},
    {"PTE", "PRESIDENTE"}, {"MONS", "MONSE#OR"},     {"QDA", "QUEBRADA"},    {"QBDA", "QUEBRADA"},
    {"ANT", "ANTONIO"},    {"MCL", "MARISCAL"},      {"NVA", "NUEVA"},       {"ESP", "ESPIRITU"},
    {"CARD", "CARDENAL"},  {"ALM", "ALMIRANTE"},     {"ARIST", "ARISTIDES"}, {"OB", "OBISPO"},
}};

// Compared after the dots are gone, so "C.M." arrives as two words, "C" and "M", and Palabras
// handles that pair itself.
constexpr std::array<std::string_view, 7> Niveles = {"PQ", "CM", "MP", "MPO", "EDO", "ED", "DTTO"};
constexpr std::array<std::string_view, 6> Enlaces = {"DE", "DEL", "LA", "LAS", "LOS", "EL"};

bool Es(std::string_view palabra, const auto& lista)
{
    return std::ranges::find(lista, palabra) != lista.end();
}

std::vector<Palabra> Palabras(std::string_view nombre)
{
    std::vector<Palabra> palabras;
    std::string actual;
    // Ends the current word and records whether a dot closed it. The empty check keeps a run of
    // separators, as in ". ", from adding empty words.
    const auto cerrar = [&](bool punto) {
        if (!actual.empty()) {
            palabras.push_back({std::move(actual), punto});
            actual.clear();
        }
    };
    for (const char c : nombre) {
        if (c == '.') {
            cerrar(true);
        } else if (c == ' ' || c == '/' || c == '(' || c == ')') {
            cerrar(false);
        } else {
            actual += c;
        }
    }
    // The last word has no separator after it to close it.
    cerrar(false);

    // Level words lead, sometimes twice ("PQ. PQ AUGUSTO MIJARES", "C.M. MATURIN"); the list
    // marks some urban parishes with "U" or "URB" after them.
    std::size_t inicio = 0;
    for (;;) {
        if (inicio < palabras.size() && Es(palabras[inicio].texto, Niveles)) {
            ++inicio;
        } else if (inicio + 1 < palabras.size() && palabras[inicio].texto == "C" &&
                   palabras[inicio + 1].texto == "M") {
            inicio += 2;
        } else {
            break;
        }
    }
    if (inicio < palabras.size() &&
        (palabras[inicio].texto == "U" || palabras[inicio].texto == "URB")) {
        ++inicio;
    }
    std::vector<Palabra> limpias;
    for (std::size_t i = inicio; i < palabras.size(); ++i) {
        Palabra p = palabras[i];
        // Dropped wherever they stand, so "PQ. LA PASTORA" comes down to the single word PASTORA.
        if (Es(p.texto, Enlaces)) {
            continue;
        }
        const auto it = std::ranges::find(Abreviaturas, p.texto,
                                          &std::pair<std::string_view, std::string_view>::first);
        if (it != Abreviaturas.end()) {
            // Now a full word, so the dot mark is cleared and it no longer stands for longer
            // words: "STA." becomes SANTA, undotted.
            p = {std::string(it->second), false};
        }
        limpias.push_back(std::move(p));
    }
    return limpias;
}

// a stands for b: the same word, an initial of it, or a dotted cut of it.
bool Representa(const Palabra& a, const Palabra& b)
{
    // Works one way only, from the shorter form to the longer; Mismo_Nombre tries both directions.
    return a.texto == b.texto ||
           ((a.texto.size() == 1 || a.abreviada) && b.texto.starts_with(a.texto));
}

} // namespace

bool Mismo_Nombre(std::string_view tabla, std::string_view lista)
{
    const std::vector<Palabra> t = Palabras(tabla);
    const std::vector<Palabra> l = Palabras(lista);
    // A name left with no words matches nothing, not even an identical one.
    if (t.size() != l.size() || t.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A cut without a dot is accepted only in the list's last word: a final "MIJAR" in the
        // list fits MIJARES in the tables, but not the reverse.
        const bool cortada = i + 1 == l.size() && t[i].texto.starts_with(l[i].texto);
        if (!Representa(t[i], l[i]) && !Representa(l[i], t[i]) && !cortada) {
            return false;
        }
    }
    return true;
}

Lista_Parroquias Leer_Lista_Parroquias(const std::filesystem::path& archivo)
{
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada) {
        throw std::runtime_error("cannot read " + archivo.string());
    }
    Lista_Parroquias lista;
    std::string linea;
    for (int numero = 1; std::getline(entrada, linea); ++numero) {
        // Always throws, so the code after a failed check never runs with bad data.
        const auto fallar = [&](const std::string& motivo) {
            throw std::runtime_error(archivo.filename().string() + ", line " +
                                     std::to_string(numero) + ": " + motivo);
        };
        std::vector<std::string> campos;
        for (std::size_t i = 0;;) {
            const auto tab = linea.find('\t', i);
            // Without a further tab the count is far past the end and substr stops at the end of
            // the line. A trailing tab yields an empty last field.
            campos.push_back(linea.substr(i, tab - i));
            if (tab == std::string::npos) {
                break;
            }
            i = tab + 1;
        }
        // A blank line has one empty field and is rejected here too. The seventh field is counted
        // but not read.
        if (campos.size() != 7) {
            fallar("expected 7 tab-separated fields");
        }
        if (numero == 1) {
            if (campos[0] != "cod_estado" || campos[5] != "parroquia") {
                fallar("unexpected header");
            }
            continue;
        }
        std::array<int, 3> codigos{};
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string& t = campos[k];
            const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), codigos[k]);
            // Parsing must use up the whole field, so "12a" fails as well as an empty one. The
            // range 1 to 99 also makes the casts to uint8_t below lossless.
            if (error != std::errc{} || fin != t.data() + t.size() || codigos[k] < 1 ||
                codigos[k] > 99) {
                fallar("bad code '" + t + "'");
            }
        }
        // Skipped only after its codes have been checked, so a malformed row is reported even if
        // its state is left out.
        if (codigos[0] > 24) {
            continue;
        }
        const Codigos_Parroquia clave{static_cast<uint8_t>(codigos[0]),
                                      static_cast<uint8_t>(codigos[1]),
                                      static_cast<uint8_t>(codigos[2])};
        Nombres_Lista nombres{Nombre_En_Tabla(campos[3]), Nombre_En_Tabla(campos[4]),
                              Nombre_En_Tabla(campos[5])};
        // emplace keeps the first entry and reports false when the code is already there.
        if (!lista.emplace(clave, std::move(nombres)).second) {
            fallar("code repeated");
        }
    }
    return lista;
}
