// SPDX-License-Identifier: GPL-3.0-or-later
#include "Codigo_1252.h"

// Maps each byte to its code point and writes that as one to three UTF-8 bytes: 0xF1 becomes C3
// B1, and 0x80, which the table maps to U+20AC, becomes E2 82 AC.
std::string Utf8_Desde_1252(std::string_view bytes)
{
    std::string texto;
    texto.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const char32_t u = b >= 0x80 && b <= 0x9F ? Tabla_1252_80_9F[b - 0x80] : char32_t{b};
        if (u < 0x80) {
            texto.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            texto.push_back(static_cast<char>(0xC0 | (u >> 6)));
            texto.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            // Three bytes always suffice, since the table's entries are 16-bit values.
            texto.push_back(static_cast<char>(0xE0 | (u >> 12)));
            texto.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            texto.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return texto;
}
