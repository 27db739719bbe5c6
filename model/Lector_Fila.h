// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Error_Carga.h"

#include <cstdint>
#include <string_view>

// Takes one table row apart field by field, each field ending at the next backslash. Every
// failure throws Error_Carga naming the table, the row and the field being read.
class Lector_Fila final
{
public:
    Lector_Fila(Tabla_Carga tabla, int fila, std::string_view texto)
        : tabla_(tabla), fila_(fila), resto_(texto)
    {
    }

    // Whether what remains of the row still holds a backslash. A row ends with one, so the
    // search is needed only for a malformed tail.
    bool Quedan_Campos() const
    {
        return !resto_.empty() &&
               (resto_.back() == '\\' || resto_.find('\\') != std::string_view::npos);
    }

    std::string_view Texto();
    // A field of decimal digits that fits in 32 bits. Read in place: digits up to the
    // backslash; anything else takes the checked way, which reports it.
    int32_t Entero()
    {
        uint32_t valor = 0;
        std::size_t i = 0;
        // Nine digits never pass 32 bits; longer fields go the checked way.
        while (i < resto_.size() && i < 9 && static_cast<unsigned char>(resto_[i] - '0') <= 9) {
            valor = valor * 10 + static_cast<uint32_t>(resto_[i] - '0');
            ++i;
        }
        if (i == 0 || i >= resto_.size() || resto_[i] != '\\') {
            return Entero(Texto());
        }
        ++campo_;
        resto_.remove_prefix(i + 1);
        return static_cast<int32_t>(valor);
    }
    // A numeric field stored in 8 bits.
    uint8_t Codigo();
    // Converts a field already taken with Texto(), as Entero() does.
    int32_t Entero(std::string_view campo) const;

    // Number (from 1) of the last field read.
    int Campo() const { return campo_; }
    [[noreturn]] void Fallar(std::string_view motivo) const;

private:
    Tabla_Carga tabla_;
    int fila_;
    std::string_view resto_;
    int campo_ = 0;
};
