// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unidad_99.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

TEST(Quitar_Prefijo, GivesTheDisplayForm)
{
    const std::pair<std::string, std::string> casos[] = {
        {"EDO. APURE", "APURE"},
        {"EDO.NVA ESPARTA", "NVA ESPARTA"},
        {"MP. ACHAGUAS", "ACHAGUAS"},
        {"PQ. ACHAGUAS", "ACHAGUAS"},
        {"CM. CAICARA", "CAICARA"},
        {"MPO.SUCRE", "SUCRE"},
        {"ED. ZULIA", "ED. ZULIA"},
        {"DTTO. CAPITAL", "DTTO. CAPITAL"},
        {"EMBAJADAS", "EMBAJADAS"},
        {"BUENOS AIRES", "BUENOS AIRES"},
        {"3-EDO. APURE", "APURE"},           // a tree-node text
        {"12 - PQ.  SAN JOSE ", "SAN JOSE"}, // trimmed before and after
        {"T-62 ESEQUIBO", "62 ESEQUIBO"},    // any hyphen cuts
        {"1-A-B", "A-B"},                    // only the first
        {"PQ. PQUIRA", "PQUIRA"},            // the blank left in front stops later tests
        {"PQPQ. X", "PQ. X"},                // each prefix is tried once, in order
        {"CMPQ.MPMPOEDO. Y", "MPOEDO. Y"},
        {"MPIRIMA", "IRIMA"}, // no word boundary
        {"EDO", ""},
        {"\t\x01 EDO. X\r\n", "X"},   // control characters count as blanks
        {"\xD1OS\xD1", "\xD1OS\xD1"}, // code-page letters are not blanks
        {"", ""},
        {"-", ""},
    };
    for (const auto& [nombre, esperado] : casos) {
        EXPECT_EQ(Quitar_Prefijo(nombre), esperado) << '"' << nombre << '"';
    }
}

// The scrambling the stored texts were prepared with, written here from its description.
std::string Cifrar(std::string_view plano, uint16_t estado)
{
    std::string cifrado;
    for (const char c : plano) {
        const auto byte = static_cast<uint8_t>(static_cast<uint8_t>(c) ^ (estado >> 8));
        cifrado.push_back(static_cast<char>(byte));
        estado =
            static_cast<uint16_t>((estado + byte) * Multiplicador_Descifrado + Sumando_Descifrado);
    }
    return cifrado;
}

TEST(Descifrar_Texto, UndoesTheScramblingForAnyTextAndState)
{
    std::mt19937 azar(20040815);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const uint16_t estado :
         {uint16_t{0}, uint16_t{1}, uint16_t{0x8000}, uint16_t{0xFFFF}, uint16_t{12345}}) {
        for (const std::size_t largo : {0u, 1u, 2u, 31u, 255u}) {
            std::string plano;
            for (std::size_t i = 0; i < largo; ++i) {
                plano.push_back(static_cast<char>(byte(azar)));
            }
            const std::string cifrado = Cifrar(plano, estado);
            EXPECT_EQ(Descifrar_Texto(cifrado, estado), plano) << estado << " " << largo;
        }
    }
}

TEST(Descifrar_Texto, FirstByteDependsOnlyOnFirstInputByteAndState)
{
    const std::string uno = Descifrar_Texto("\x41\x00\x7F", 0x5A00);
    const std::string otro = Descifrar_Texto("\x41\xFF", 0x5A00);
    EXPECT_EQ(uno[0], otro[0]);
    EXPECT_EQ(uno[0], static_cast<char>(0x41 ^ 0x5A));
}

TEST(Version_Programa, ComesFromTheBuildVersion)
{
    EXPECT_EQ(Version_Programa(), "1.0.0.218");
}

TEST(Porcentaje, ShareOfTheFirstFigureInTheSum)
{
    const std::tuple<int32_t, int32_t, double> casos[] = {
        {0, 0, 0.0},
        {1, 1, 50.0},
        {0, 5, 0.0},
        {5, 0, 100.0},
        {246, 275, 47.216890595009595},
        {275, 246, 52.783109404990405},
        {21474836, 0, 100.0},       // the largest a whose 32-bit product a x 100 fitted
        {21474837, 21474837, 50.0}, // beyond it the 64-bit product still holds
        {INT32_MAX, INT32_MAX, 50.0},
        {INT32_MAX, 0, 100.0},
    };
    for (const auto& [a, b, esperado] : casos) {
        EXPECT_EQ(Porcentaje(a, b), esperado) << a << ", " << b;
    }
}

} // namespace
