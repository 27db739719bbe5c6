// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filtro_Centros.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// Names and search text must both be folded here to be comparable. Each byte is replaced by
// exactly one byte, so the length and the positions do not change. Bytes that no branch names,
// such as digits and spaces, pass as they are.
std::string Plegar_Texto(std::string_view texto, bool nombre_centro)
{
    std::string plegado(texto);
    for (char& c : plegado) {
        // char may be signed, which would make accented letters negative. As unsigned bytes,
        // 0xC0..0xFF become the table indices 0..63.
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
            // Only centre names have this second spelling folded: with the flag, "PE=A" and "PEÑA"
            // both become "pe#a".
            c = 'y';
        } else if (nombre_centro && c == '=') {
            c = '#';
        }
    }
    return plegado;
}

// Searches all names in one pass over the joined buffer and returns one flag per centre, in table
// order.
std::vector<uint8_t> Nombres_Que_Contienen(const Tabla_Analisis& tabla, std::string_view texto)
{
    std::vector<uint8_t> contienen(tabla.Centros.size(), 0);
    const std::string buscado = Plegar_Texto(texto);
    const std::string& nombres = tabla.Nombres_Plegados;
    const std::vector<uint32_t>& inicio = tabla.Inicio_Nombre;
    // A line feed in the search text could match across the end of one name and the start of the
    // next. Starts that do not number one per centre could not lead a hit back to its row. In both
    // cases no centre matches.
    if (buscado.find('\n') != std::string::npos || inicio.size() != contienen.size()) {
        return contienen;
    }
    // Every name contains the empty text.
    if (buscado.empty()) {
        contienen.assign(contienen.size(), 1);
        return contienen;
    }
    const char* const base = nombres.data();
    const char* const fin = base + nombres.size();
    const char* desde = base;
    std::size_t i = 0; // the centre whose name holds the last hit: hits only move forward
    while (desde < fin) {
        const auto* hallado = static_cast<const char*>(
            memmem(desde, static_cast<std::size_t>(fin - desde), buscado.data(), buscado.size()));
        if (hallado == nullptr) {
            break;
        }
        const auto posicion = static_cast<uint32_t>(hallado - base);
        // Moves i to the last name that starts at or before the hit. With names starting at 0, 4
        // and 10, a hit at 6 gives i = 1 and the search resumes at 10. Since i never goes back,
        // the starts are walked only once.
        while (i + 1 < inicio.size() && inicio[i + 1] <= posicion) {
            ++i;
        }
        contienen[i] = 1;
        // On after that name: one hit per centre is enough.
        desde = i + 1 < inicio.size() ? base + inicio[i + 1] : fin;
    }
    return contienen;
}

Criterio_Centros::Criterio_Centros(const Tabla_Analisis& tabla, const Filtro_Centros& filtro)
    : tabla_(tabla), filtro_(filtro)
{
    // The search runs once here, so that Cumple only reads a flag for each row. Without a name
    // filter nombres_ stays empty, which Cumple takes as no restriction.
    if (!filtro_.Nombre.empty()) {
        nombres_ = Nombres_Que_Contienen(tabla_, filtro_.Nombre);
    }
}

// All criteria must hold, and the first that fails rejects the row. The index is not checked here:
// it must be a row of the table, as Filtrar_Centros makes sure.
bool Criterio_Centros::Cumple(std::size_t i) const
{
    // The names first: that flag is at hand, the row may not be.
    if (!nombres_.empty() && nombres_[i] == 0) {
        return false;
    }
    const Tabla_Analisis& tabla = tabla_;
    const Centro_Analisis& c = tabla.Centros[i];
    const Filtro_Centros& f = filtro_;
    // A code of 0 leaves its level open, and a level counts only when those above it are set: a
    // Parroquia without a Municipio is ignored, as is a Municipio without an Estado.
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
    // A row that is not published keeps the default Forma, Desconocida. Without the Publicada test
    // it would pass a filter for that value.
    if (f.Forma && (!c.Publicada || c.Forma != *f.Forma)) {
        return false;
    }
    switch (f.Ganador) {
    case Filtro_Ganador::No:
        // The comparison is strict, so a tie is neither a NO nor a SI win.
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
        // A centre with 0 votes on each side passes as a tie.
        if (c.Votos_No != c.Votos_Si) {
            return false;
        }
        break;
    case Filtro_Ganador::Todos:
        break;
    }
    // The share is compared as rounded, so limits agree with the figure on display: 49.996 % is
    // held as 5000 and meets a minimum of 50.00. A centre without votes is judged as 0.
    if (!f.Porc_No.Contiene(c.Centesimas_No) || !f.Validos.Contiene(c.Validos()) ||
        !f.Mesas.Contiene(c.Mesas)) {
        return false;
    }
    // An active range drops rows without a turnout, whose -1 is a marker and not a figure. An
    // inactive one must let them through, so it is tested first.
    if (f.Participacion.Activo() &&
        (!c.Con_Participacion() || !f.Participacion.Contiene(c.Centesimas_Participacion))) {
        return false;
    }
    return true;
}

// The result keeps the sequence of orden, so a sorted grid stays sorted after filtering. An index
// that appears twice there is also returned twice.
std::vector<int> Filtrar_Centros(const Tabla_Analisis& tabla, const Filtro_Centros& filtro,
                                 std::span<const int> orden, const std::vector<bool>* solo)
{
    const Criterio_Centros criterio(tabla, filtro);
    std::vector<int> filas;
    filas.reserve(orden.size());
    for (const int i : orden) {
        const auto k = static_cast<std::size_t>(i);
        // A negative index turns into a huge unsigned value and fails the size test. When solo is
        // given, rows beyond its end count as not selected.
        if (k >= tabla.Centros.size() || (solo != nullptr && (k >= solo->size() || !(*solo)[k]))) {
            continue;
        }
        if (criterio.Cumple(k)) {
            filas.push_back(i);
        }
    }
    return filas;
}

// Lists the choices of one level: the states when estado is 0, the municipalities of that state
// when municipio is 0, and otherwise the parishes of that municipality. Only places in the table
// appear, so each choice has at least one centre behind it.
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
    // A state with three parishes in the table has been added three times by now. unique removes
    // only neighbours, so equal codes must first be brought together. The stable sort keeps table
    // order among them, so the name that remains is that of the first place.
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
