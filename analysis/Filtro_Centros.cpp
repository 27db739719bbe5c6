// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filtro_Centros.h"

#include <algorithm>
#include <array>

namespace {

// Windows-1252 0xC0..0xFF without accents, lower case; Ñ and ñ become '#'.
constexpr std::array<char, 64> Sin_Acento{
    'a', 'a', 'a', 'a',    'a',    'a',    '\xE6', 'c', 'e', 'e',    'e',    'e',    'i',
    'i', 'i', 'i', '\xF0', '#',    'o',    'o',    'o', 'o', 'o',    '\xD7', '\xF8', 'u',
    'u', 'u', 'u', 'y',    '\xFE', '\xDF', 'a',    'a', 'a', 'a',    'a',    'a',    '\xE6',
    'c', 'e', 'e', 'e',    'e',    'i',    'i',    'i', 'i', '\xF0', '#',    'o',    'o',
    'o', 'o', 'o', '\xF7', '\xF8', 'u',    'u',    'u', 'u', 'y',    '\xFE', 'y',
};

} // namespace

std::string Plegar_Texto(std::string_view texto, bool nombre_centro)
{
    std::string plegado(texto);
    for (char& c : plegado) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 'A' && b <= 'Z') {
            c = static_cast<char>(b - 'A' + 'a');
        } else if (b >= 0xC0) {
            c = Sin_Acento[b - 0xC0];
        } else if (b == 0x8A || b == 0x9A) { // Š š
            c = 's';
        } else if (b == 0x8E || b == 0x9E) { // Ž ž
            c = 'z';
        } else if (b == 0x9F) { // Ÿ
            c = 'y';
        } else if (nombre_centro && c == '=') {
            c = '#';
        }
    }
    return plegado;
}

Criterio_Centros::Criterio_Centros(const Filtro_Centros& filtro)
    : filtro_(filtro), nombre_(Plegar_Texto(filtro.Nombre))
{
}

bool Criterio_Centros::Cumple(const Tabla_Analisis& tabla, const Centro_Analisis& c) const
{
    const Filtro_Centros& f = filtro_;
    if (f.Estado != 0) {
        const Lugar_Analisis& l = tabla.Lugar_De(c);
        if (l.Estado != f.Estado || (f.Municipio != 0 && l.Municipio != f.Municipio) ||
            (f.Municipio != 0 && f.Parroquia != 0 && l.Parroquia != f.Parroquia)) {
            return false;
        }
    }
    switch (f.Procedencia) {
    case Filtro_Procedencia::Publicadas:
        if (!c.Publicada) {
            return false;
        }
        break;
    case Filtro_Procedencia::Reconstruidas:
        if (c.Publicada) {
            return false;
        }
        break;
    case Filtro_Procedencia::Todas:
        break;
    }
    if (f.Forma && (!c.Publicada || c.Forma != *f.Forma)) {
        return false;
    }
    switch (f.Ganador) {
    case Filtro_Ganador::No:
        if (c.Votos_No <= c.Votos_Si) {
            return false;
        }
        break;
    case Filtro_Ganador::Si:
        if (c.Votos_Si <= c.Votos_No) {
            return false;
        }
        break;
    case Filtro_Ganador::Empate:
        if (c.Votos_No != c.Votos_Si) {
            return false;
        }
        break;
    case Filtro_Ganador::Todos:
        break;
    }
    if (!f.Porc_No.Contiene(c.Centesimas_No) || !f.Validos.Contiene(c.Validos()) ||
        !f.Mesas.Contiene(c.Mesas)) {
        return false;
    }
    if (f.Participacion.Activo() &&
        (!c.Con_Participacion() || !f.Participacion.Contiene(c.Centesimas_Participacion))) {
        return false;
    }
    return nombre_.empty() ||
           std::string_view(c.Nombre_Plegado).find(nombre_) != std::string_view::npos;
}

std::vector<int> Filtrar_Centros(const Tabla_Analisis& tabla, const Filtro_Centros& filtro,
                                 std::span<const int> orden, const std::vector<bool>* solo)
{
    const Criterio_Centros criterio(filtro);
    std::vector<int> filas;
    filas.reserve(orden.size());
    for (const int i : orden) {
        const auto k = static_cast<std::size_t>(i);
        if (k >= tabla.Centros.size() || (solo != nullptr && (k >= solo->size() || !(*solo)[k]))) {
            continue;
        }
        if (criterio.Cumple(tabla, tabla.Centros[k])) {
            filas.push_back(i);
        }
    }
    return filas;
}

std::vector<Opcion_Lugar> Opciones_Lugar(const Tabla_Analisis& tabla, uint8_t estado,
                                         uint8_t municipio)
{
    std::vector<Opcion_Lugar> opciones;
    for (const Lugar_Analisis& l : tabla.Lugares) {
        Opcion_Lugar o;
        if (estado == 0) {
            o = {l.Estado, l.Nombre_Estado};
        } else if (l.Estado != estado) {
            continue;
        } else if (municipio == 0) {
            o = {l.Municipio, l.Nombre_Municipio};
        } else if (l.Municipio != municipio) {
            continue;
        } else {
            o = {l.Parroquia, l.Nombre_Parroquia};
        }
        opciones.push_back(std::move(o));
    }
    std::stable_sort(
        opciones.begin(), opciones.end(),
        [](const Opcion_Lugar& a, const Opcion_Lugar& b) { return a.Codigo < b.Codigo; });
    opciones.erase(std::unique(opciones.begin(), opciones.end(),
                               [](const Opcion_Lugar& a, const Opcion_Lugar& b) {
                                   return a.Codigo == b.Codigo;
                               }),
                   opciones.end());
    return opciones;
}
