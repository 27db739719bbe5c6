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

    // Whether what remains of the row still holds a backslash.
    bool Quedan_Campos() const { return resto_.find('\\') != std::string_view::npos; }

    std::string_view Texto();
    // A field of decimal digits that fits in 32 bits.
    int32_t Entero();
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
