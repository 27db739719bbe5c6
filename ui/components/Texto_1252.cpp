// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texto_1252.h"

#include <algorithm>
#include <array>

namespace {

// 0x80..0x9F; the five bytes the code page leaves undefined keep their value.
constexpr std::array<char16_t, 32> Tabla_80_9F{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char Byte_1252(char16_t c)
{
    const auto en_tabla = std::find(Tabla_80_9F.begin(), Tabla_80_9F.end(), c);
    if (en_tabla != Tabla_80_9F.end()) {
        return static_cast<char>(0x80 + (en_tabla - Tabla_80_9F.begin()));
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
        const auto b = static_cast<unsigned char>(c);
        *destino++ = QChar(b >= 0x80 && b <= 0x9F ? Tabla_80_9F[b - 0x80] : char16_t{b});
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
