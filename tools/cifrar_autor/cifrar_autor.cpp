// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the header with the About page's six author texts in scrambled form. The scrambling is
// the inverse of Descifrar_Texto: the same running state, advanced with each scrambled byte
// once that byte is produced.

#include "Ayudantes.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Cifrar and the check through Descifrar_Texto both start from this value, and the same constant
// is written into the generated header, so the three cannot drift apart.
constexpr std::uint16_t Estado_Inicial = 0x1508;

struct Texto
{
    const char* nombre;
    std::string_view plano; // Windows-1252
};

// The project's own makers. The project has no mail address of its own, so the mail text is
// empty (the page says so); the web address is the archived copy of the results site the
// published figures were read from. The postal address and telephones are fictional.
constexpr Texto Textos[] = {
    {"Autor", "Equipo Resultados Velmora"},
    {"Correo", ""},
    {"Web", "https://web.archive.org/web/2007/http://www.esdata.info/"},
    {"Direccion_1", "Calle Inventada 123, Edificio Ficticio, Piso 0"},
    {"Direccion_2", "Ciudad Imaginaria 0000, Velmora"},
    {"Telefonos", "(000) 555-0100 / (000) 555-0199"},
};

// Each byte is XORed with the high byte of the state. With 0x1508 that is 0x15, so a leading 'E'
// (0x45) becomes 0x50.
std::string Cifrar(std::string_view plano, std::uint16_t estado)
{
    std::string cifrado(plano.size(), '\0');
    for (std::size_t i = 0; i < plano.size(); ++i) {
        // The inner cast stops a signed char above 0x7F from being sign-extended before the XOR.
        const auto byte =
            static_cast<std::uint8_t>(static_cast<std::uint8_t>(plano[i]) ^ (estado >> 8));
        cifrado[i] = static_cast<char>(byte);
        estado = static_cast<std::uint16_t>((estado + byte) * Multiplicador_Descifrado +
                                            Sumando_Descifrado);
    }
    return cifrado;
}

// Hexadecimal escapes, 16 bytes a line.
std::string Literal(std::string_view bytes)
{
    std::string literal = "    \"";
    // Room for the backslash, the x, two digits and the terminating zero.
    char hex[5];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % 16 == 0) {
            literal += "\"\n    \"";
        }
        // Without the uint8_t cast a negative char would print as eight digits and be cut short by
        // the buffer.
        std::snprintf(hex, sizeof hex, "\\x%02X",
                      static_cast<unsigned>(static_cast<std::uint8_t>(bytes[i])));
        literal += hex;
    }
    return literal + "\"";
}

} // namespace

int main(int argc, char* argv[])
{
    std::ostringstream salida;
    salida << "// SPDX-License-Identifier: GPL-3.0-or-later\n#pragma once\n\n"
              "// The About page's author texts, scrambled; made by tools/cifrar_autor, do not "
              "edit.\n\n"
              "#include <cstdint>\n#include <string_view>\n\nnamespace Datos_Autor {\n\n"
              "inline constexpr std::uint16_t Estado_Inicial = 0x"
           << std::hex << Estado_Inicial << std::dec << ";\n\n";
    for (const Texto& texto : Textos) {
        if (texto.plano.size() > 255) {
            std::cerr << texto.nombre << ": more than 255 bytes\n";
            return 1;
        }
        const std::string cifrado = Cifrar(texto.plano, Estado_Inicial);
        if (Descifrar_Texto(cifrado, Estado_Inicial) != texto.plano) {
            std::cerr << texto.nombre << ": does not unscramble to itself\n";
            return 1;
        }
        salida << "inline constexpr std::string_view " << texto.nombre;
        if (cifrado.empty()) {
            salida << "{\"\", 0};\n"; // on one line, as clang-format has it
        } else {
            salida << "{\n" << Literal(cifrado) << ",\n    " << cifrado.size() << "};\n";
        }
    }
    salida << "\n} // namespace Datos_Autor\n";

    if (argc < 2) {
        std::cout << salida.str();
        return 0;
    }
    std::ofstream archivo(argv[1], std::ios::binary);
    archivo << salida.str();
    return archivo ? 0 : 1;
}
