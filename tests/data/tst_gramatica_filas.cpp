// SPDX-License-Identifier: GPL-3.0-or-later
// Every committed row keeps the grammar of the tables, and the program embeds exactly the
// committed rows.

#include "Tablas_Cargadas.h"
#include "Tablas_Embebidas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks the committed tables in three passes over one list of descriptors: the raw text is
// printable lines, the lines equal the embedded rows, and each field fits its rule. A descriptor
// ties a file to its embedded rows and its field rules. Lineas cuts the text into rows for the
// last two passes, and Revisar judges one field, giving back an empty string when it is good.
const std::filesystem::path Carpeta = DIR_TABLAS;

// What one field may hold: a number within a range, or a text of a length range.
struct Campo
{
    const char* nombre;
    bool numerico;
    // Both bounds are inclusive. They limit the value when numerico is set and the number of
    // characters otherwise.
    int minimo;
    int maximo;
    bool puede_faltar = false; // an empty text
};

struct Tabla
{
    const char* archivo;
    std::span<const std::string_view> (*embebida)();
    std::vector<Campo> campos; // empty: the tally layout, a number and then pairs of numbers
};

// The order matters: tally rows borrow the rule for their centre number from Tablas[1].campos[0],
// so the centres table must stay second.
const Tabla Tablas[] = {
    {"Tabla_Geografica.txt",
     Tabla_Geografica_Embebida,
     {{"state", true, 1, 99},
      {"state name", false, 4, 15},
      {"municipality", true, 0, 79},
      {"municipality name", false, 3, 20, true},
      {"parish", true, 0, 22},
      {"parish name", false, 4, 25, true}}},
    {"Tabla_Centros.txt",
     Tabla_Centros_Embebida,
     {{"number", true, 11, 99518},
      {"state", true, 1, 99},
      {"municipality", true, 1, 79},
      {"parish", true, 1, 22},
      {"name", false, 4, 50}}},
    {"Tabla_Mesas.txt", Tabla_Mesas_Embebida, {}},
};

// Only lines closed by '\n' are kept: "a\nb" gives just "a". The final-newline check in the first
// test is what catches such a tail.
std::vector<std::string> Lineas(const std::string& texto)
{
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    for (auto fin = texto.find('\n'); fin != std::string::npos; fin = texto.find('\n', inicio)) {
        lineas.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return lineas;
}

// Empty when the field is well formed, else what is wrong with it.
std::string Revisar(std::string_view valor, const Campo& c)
{
    if (c.numerico) {
        if (valor.empty() ||
            !std::ranges::all_of(valor, [](char ch) { return ch >= '0' && ch <= '9'; })) {
            return "not digits";
        }
        if (valor.size() > 1 && valor.front() == '0') {
            return "leading zero";
        }
        // Text of more than six digits skips stoi, which throws on values past int, and takes a
        // value just over the bound: "1234567" against 99518 becomes 99519 and is out of range.
        const int n = valor.size() > 6 ? c.maximo + 1 : std::stoi(std::string(valor));
        return n < c.minimo || n > c.maximo ? "out of range" : "";
    }
    if (valor.empty()) {
        return c.puede_faltar ? "" : "empty";
    }
    constexpr std::string_view Signos = " .,'\"-/()*:=#";
    // Neither lower case nor the backslash passes, as the latter separates the fields.
    if (!std::ranges::all_of(valor, [&](char ch) {
            return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                   Signos.find(ch) != std::string_view::npos;
        })) {
        return "character outside the allowed set";
    }
    if (valor.front() == ' ' || valor.back() == ' ') {
        return "outer blank";
    }
    const auto largo = static_cast<int>(valor.size());
    return largo < c.minimo || largo > c.maximo ? "length out of range" : "";
}

TEST(Gramatica_Filas, CommittedFilesAreLfTerminatedPrintableAscii)
{
    for (const Tabla& t : Tablas) {
        const std::string texto = Leer_Archivo(Carpeta / t.archivo);
        ASSERT_FALSE(texto.empty()) << t.archivo;
        EXPECT_EQ(texto.back(), '\n') << t.archivo;
        EXPECT_TRUE(std::ranges::all_of(texto, [](char ch) {
            return ch == '\n' || (ch >= ' ' && ch <= '~');
        })) << t.archivo;
    }
}

TEST(Gramatica_Filas, ProgramEmbedsTheCommittedRows)
{
    for (const Tabla& t : Tablas) {
        const std::vector<std::string> lineas = Lineas(Leer_Archivo(Carpeta / t.archivo));
        const auto filas = t.embebida();
        EXPECT_TRUE(std::ranges::equal(lineas, filas)) << t.archivo;
    }
}

TEST(Gramatica_Filas, EveryFieldOfEveryRow)
{
    const Campo voto{"votes", true, 0, 99999};
    for (const Tabla& t : Tablas) {
        const std::vector<std::string> lineas = Lineas(Leer_Archivo(Carpeta / t.archivo));
        int errores = 0;
        // The limit of ten is tested between rows, so a row with several bad fields is still
        // reported in full.
        for (std::size_t i = 0; i < lineas.size() && errores < 10; ++i) {
            std::string_view fila = lineas[i];
            const auto donde = [&] {
                return std::string(t.archivo) + " row " + std::to_string(i + 1);
            };
            // Checked before cutting, because the loop below only takes fields that a backslash
            // closes. Text after the last one would be dropped unseen.
            if (fila.empty() || fila.back() != '\\') {
                ADD_FAILURE() << donde() << ": does not end in a backslash";
                ++errores;
                continue;
            }
            std::vector<std::string_view> campos;
            // Each backslash ends a field, so "3\A\\" gives "3", "A" and an empty third field.
            for (auto fin = fila.find('\\'); fin != std::string_view::npos; fin = fila.find('\\')) {
                campos.push_back(fila.substr(0, fin));
                fila.remove_prefix(fin + 1);
            }
            const bool talla = t.campos.empty();
            // A tally row is a number and at least one pair of votes, hence an odd count from
            // three up: "30\646\599\0\0\" has five fields and passes, while four fields fail.
            if (talla ? campos.size() < 3 || campos.size() % 2 == 0
                      : campos.size() != t.campos.size()) {
                ADD_FAILURE() << donde() << ": " << campos.size() << " fields";
                ++errores;
                continue;
            }
            for (std::size_t k = 0; k < campos.size(); ++k) {
                const Campo& c = talla ? (k == 0 ? Tablas[1].campos[0] : voto) : t.campos[k];
                const std::string problema = Revisar(campos[k], c);
                if (!problema.empty()) {
                    ADD_FAILURE() << donde() << ", " << c.nombre << " '" << campos[k]
                                  << "': " << problema;
                    ++errores;
                }
            }
        }
    }
}

} // namespace
