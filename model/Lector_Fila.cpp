// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lector_Fila.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Quotes a field for a message, cut short so a runaway row stays readable.
std::string Citar(std::string_view campo)
{
    constexpr std::size_t maximo = 40;
    std::string cita = "\"";
    cita += campo.substr(0, maximo);
    if (campo.size() > maximo) {
        cita += "...";
    }
    cita += '"';
    return cita;
}

} // namespace

std::string_view Lector_Fila::Texto()
{
    ++campo_;
    const std::size_t fin = resto_.find('\\');
    if (fin == std::string_view::npos) {
        Fallar("falta el campo");
    }
    const std::string_view campo = resto_.substr(0, fin);
    resto_.remove_prefix(fin + 1);
    return campo;
}

uint8_t Lector_Fila::Codigo()
{
    const std::string_view antes = resto_;
    const int32_t valor = Entero();
    // Keys hold two digits per code: a longer code would sort out of place and never be found.
    if (valor > 99) {
        Fallar(Citar(antes.substr(0, antes.size() - resto_.size() - 1)) + " excede 99");
    }
    return static_cast<uint8_t>(valor);
}

int32_t Lector_Fila::Entero(std::string_view campo) const
{
    // Up to nine digits, the common case, need no range check.
    if (!campo.empty() && campo.size() <= 9) {
        uint32_t valor = 0;
        bool digitos = true;
        for (const char c : campo) {
            const auto digito = static_cast<unsigned char>(c - '0');
            digitos = digitos && digito <= 9;
            valor = valor * 10 + digito;
        }
        if (digitos) {
            return static_cast<int32_t>(valor);
        }
    }
    // Digits only: from_chars alone would also take a minus sign.
    const bool decimal =
        !campo.empty() && std::ranges::all_of(campo, [](char c) { return c >= '0' && c <= '9'; });
    if (!decimal) {
        Fallar(Citar(campo) + " no es un entero decimal");
    }
    int32_t valor = 0;
    if (std::from_chars(campo.data(), campo.data() + campo.size(), valor).ec != std::errc()) {
        Fallar(Citar(campo) + " excede 2147483647");
    }
    return valor;
}

void Lector_Fila::Fallar(std::string_view motivo) const
{
    throw Error_Carga(tabla_, fila_, campo_, motivo);
}
