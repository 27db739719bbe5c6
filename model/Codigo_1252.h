// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

// Unicode of the Windows-1252 bytes 0x80..0x9F; the five bytes the code page leaves undefined
// keep their value (a C1 control). Outside this range a byte is its own Latin-1 character.
inline constexpr std::array<char16_t, 32> Tabla_1252_80_9F{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The data core's texts as UTF-8, for files written outside the windows.
std::string Utf8_Desde_1252(std::string_view bytes);
