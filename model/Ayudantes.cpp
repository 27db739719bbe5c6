// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ayudantes.h"

#include <array>

namespace {

std::string_view Recortar(std::string_view texto)
{
    // Blanks and control characters; bytes from 128 up are letters of the code page.
    const auto espacio = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!texto.empty() && espacio(texto.front())) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && espacio(texto.back())) {
        texto.remove_suffix(1);
    }
    return texto;
}

} // namespace

std::string Quitar_Prefijo(std::string_view nombre)
{
    if (const std::size_t guion = nombre.find('-'); guion != std::string_view::npos) {
        nombre.remove_prefix(guion + 1);
    }
    nombre = Recortar(nombre);
    // Each test sees what the earlier ones left, untrimmed: "PQ. PQUIRA" keeps its second "PQ".
    static constexpr std::array<std::string_view, 10> prefijos = {
        "CM.", "CM", "PQ.", "PQ", "MPO.", "MPO", "MP.", "MP", "EDO.", "EDO"};
    for (const std::string_view prefijo : prefijos) {
        if (nombre.starts_with(prefijo)) {
            nombre.remove_prefix(prefijo.size());
        }
    }
    return std::string(Recortar(nombre));
}

std::string Descifrar_Texto(std::string_view cifrado, uint16_t estado_inicial)
{
    std::string plano(cifrado.size(), '\0');
    uint32_t estado = estado_inicial;
    for (std::size_t i = 0; i < cifrado.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cifrado[i]);
        plano[i] = static_cast<char>(byte ^ (estado >> 8));
        estado = ((estado + byte) * Multiplicador_Descifrado + Sumando_Descifrado) & 0xFFFFu;
    }
    return plano;
}
