// SPDX-License-Identifier: GPL-3.0-or-later
#include "Propiedades_Ayudantes.h"

#include "Propiedad_Violada.h"
#include "Unidad_99.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

// Checks two text routines against properties that must hold for arbitrary bytes, throwing
// Propiedad_Violada through Exigir at the first one that fails. Comprobar_Quitar_Prefijo compares
// the result with a trimming worked out here by Blanco and Recortado. Comprobar_Descifrar
// scrambles the decoded text again with Cifrar and expects the input back. Neither check keeps
// state between calls.
bool Blanco(char c)
{
    // Where char is signed, byte 0xD1 would be negative and count as a blank without this cast.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Recortado(std::string_view texto)
{
    while (!texto.empty() && Blanco(texto.front())) {
        texto.remove_prefix(1);
    }
    // A text of blanks alone is already empty here; the empty test keeps back() from being called
    // on it.
    while (!texto.empty() && Blanco(texto.back())) {
        texto.remove_suffix(1);
    }
    return texto;
}

// The stored texts are prepared with the same state, advancing with each scrambled byte.
std::string Cifrar(std::string_view plano, uint16_t estado)
{
    std::string cifrado(plano.size(), '\0');
    for (std::size_t i = 0; i < plano.size(); ++i) {
        // Only the high byte of the state masks the text: 0x41 under state 0x5A00 gives 0x41 ^
        // 0x5A = 0x1B.
        const auto byte = static_cast<uint8_t>(static_cast<uint8_t>(plano[i]) ^ (estado >> 8));
        cifrado[i] = static_cast<char>(byte);
        // The scrambled byte feeds the next state, wrapped to 16 bits; a decoder reads that same
        // byte, so it can follow the sequence.
        estado =
            static_cast<uint16_t>((estado + byte) * Multiplicador_Descifrado + Sumando_Descifrado);
    }
    return cifrado;
}

} // namespace

void Comprobar_Quitar_Prefijo(std::span<const uint8_t> datos)
{
    const std::string_view nombre(reinterpret_cast<const char*>(datos.data()), datos.size());
    const std::string visible = Quitar_Prefijo(nombre);

    Exigir(visible.empty() || (!Blanco(visible.front()) && !Blanco(visible.back())),
           "Quitar_Prefijo deja blancos en los extremos");
    const std::size_t guion = nombre.find('-');
    // A hyphen in last place is fine: substr at exactly the size gives an empty view.
    const std::string_view tras_guion =
        guion == std::string_view::npos ? nombre : nombre.substr(guion + 1);
    Exigir(tras_guion.find(visible) != std::string_view::npos,
           "Quitar_Prefijo da un texto que no está en la entrada tras su primer guion");

    // Without a level word in front, only the trimming applies.
    static constexpr std::array<std::string_view, 4> palabras = {"CM", "PQ", "MP", "EDO"};
    const std::string_view recortado = Recortado(tras_guion);
    const bool con_palabra = std::ranges::any_of(
        palabras, [&](std::string_view palabra) { return recortado.starts_with(palabra); });
    Exigir(con_palabra || visible == recortado, "Quitar_Prefijo cambia un nombre sin prefijo");
}

void Comprobar_Descifrar(std::span<const uint8_t> datos)
{
    if (datos.size() < 2) {
        return;
    }
    // High byte first: 0x5A, 0x00 gives 0x5A00.
    const auto estado = static_cast<uint16_t>(datos[0] << 8 | datos[1]);
    const std::string_view cifrado(reinterpret_cast<const char*>(datos.data() + 2),
                                   datos.size() - 2);
    const std::string plano = Descifrar_Texto(cifrado, estado);
    if (cifrado.size() > 255) {
        return; // beyond the routine's 8-bit count: it only has to survive it
    }
    Exigir(plano.size() == cifrado.size(), "Descifrar_Texto cambia la longitud");
    Exigir(Cifrar(plano, estado) == cifrado, "cifrar lo descifrado no devuelve la entrada");
    if (!cifrado.empty()) {
        // The first byte depends on nothing but itself and the initial state.
        Exigir(Descifrar_Texto(cifrado.substr(0, 1), estado) == plano.substr(0, 1),
               "el primer byte depende de los siguientes");
    }
}
