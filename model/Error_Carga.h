// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

enum class Tabla_Carga
{
    Geografica,
    Centros,
    Mesas,
    Procedencia
};

// "Tabla_Geografica", "Tabla_Centros", "Tabla_Mesas" or "Tabla_Procedencia".
std::string_view Nombre_Tabla(Tabla_Carga tabla);

// A row that cannot be loaded: a field missing, not a decimal number, out of range, a tally of
// an unknown centre, or a vote sum beyond 32 bits. what() is a readable message naming all three.
class Error_Carga final : public std::runtime_error
{
public:
    // fila and campo count from 1; motivo says what is wrong with the field.
    Error_Carga(Tabla_Carga tabla, int fila, int campo, std::string_view motivo);

    Tabla_Carga Tabla() const noexcept { return tabla_; }
    int Fila() const noexcept { return fila_; }
    int Campo() const noexcept { return campo_; }

private:
    Tabla_Carga tabla_;
    int fila_;
    int campo_;
};
