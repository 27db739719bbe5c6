// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texto_1252.h"

#include "Codigo_1252.h"

#include <algorithm>
#include <array>

namespace {

// Converts between Windows-1252 bytes and UTF-16, one unit per byte in both directions. One table
// serves both ways for 0x80 to 0x9F: decoding indexes it and encoding searches it, so a match at
// index 5 becomes byte 0x85.
char Byte_1252(char16_t c)
{
    const auto en_tabla = std::find(Tabla_1252_80_9F.begin(), Tabla_1252_80_9F.end(), c);
    if (en_tabla != Tabla_1252_80_9F.end()) {
        return static_cast<char>(0x80 + (en_tabla - Tabla_1252_80_9F.begin()));
    }
    // Latin-1 outside 0x80..0x9F is the code page itself.
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? static_cast<char>(c) : '?';
}

} // namespace

QString Texto_Desde_1252(std::string_view bytes)
{
    QString texto(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char c : bytes) {
        // Plain char may be signed; without the cast a byte such as 0xE9 could turn negative and
        // miss the range test.
        const auto b = static_cast<unsigned char>(c);
        *destino++ = QChar(b >= 0x80 && b <= 0x9F ? Tabla_1252_80_9F[b - 0x80] : char16_t{b});
    }
    return texto;
}

std::string Texto_A_1252(QStringView texto)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(texto.size()));
    for (const QChar c : texto) {
        bytes.push_back(Byte_1252(c.unicode()));
    }
    return bytes;
}
