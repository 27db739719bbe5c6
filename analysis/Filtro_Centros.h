// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Centros_Analisis.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A closed range of a figure; either end may be open. Percentages are in hundredths.
struct Rango_Filtro
{
    std::optional<int64_t> Desde;
    std::optional<int64_t> Hasta;

    bool Activo() const { return Desde.has_value() || Hasta.has_value(); }
    bool Contiene(int64_t valor) const
    {
        return (!Desde || valor >= *Desde) && (!Hasta || valor <= *Hasta);
    }
    bool operator==(const Rango_Filtro&) const = default;
};

enum class Filtro_Procedencia : uint8_t
{
    Todas,
    Publicadas,
    Reconstruidas,
};

enum class Filtro_Ganador : uint8_t
{
    Todos,
    No,
    Si,
    Empate,
};

// Which centres the table shows. Every condition left at its default lets every centre through;
// the conditions combine. A place code of 0 means any.
struct Filtro_Centros
{
    uint8_t Estado = 0;
    uint8_t Municipio = 0;      // only with Estado
    uint8_t Parroquia = 0;      // only with Municipio
    std::string Nombre;         // contained in the centre's name, as Windows-1252 bytes, literal
    Rango_Filtro Porc_No;       // hundredths
    Rango_Filtro Participacion; // hundredths; a centre without turnout never passes
    Rango_Filtro Validos;
    Rango_Filtro Mesas;
    Filtro_Procedencia Procedencia = Filtro_Procedencia::Todas;
    std::optional<Forma_Votacion> Forma; // a reconstructed centre has none and never passes
    Filtro_Ganador Ganador = Filtro_Ganador::Todos;

    bool Vacio() const { return *this == Filtro_Centros{}; }
    bool operator==(const Filtro_Centros&) const = default;
};

// Case- and accent-free form of a Windows-1252 text for "contains": ASCII letters in lower
// case, accented Latin letters without their accent, Ñ and ñ as the "#" the tables write for
// them (and "=" too in a centre's name, where two tables' rows write it so).
std::string Plegar_Texto(std::string_view texto, bool nombre_centro = false);

// Which centres' names contain the text (Windows-1252, folded here): one flag per centre of
// tabla.Centros (1 when it does). A text with a line feed matches none.
std::vector<uint8_t> Nombres_Que_Contienen(const Tabla_Analisis& tabla, std::string_view texto);

// A filter ready to test rows against: the names searched once.
class Criterio_Centros final
{
public:
    Criterio_Centros(const Tabla_Analisis& tabla, const Filtro_Centros& filtro);
    // Whether centre i of the table passes.
    bool Cumple(std::size_t i) const;

private:
    const Tabla_Analisis& tabla_;
    Filtro_Centros filtro_;
    std::vector<uint8_t> nombres_; // empty without a name filter
};

// The rows of orden (indices into tabla.Centros) that pass, in that order; with solo, only
// those rows that it also marks (a restriction to a given set of centres).
std::vector<int> Filtrar_Centros(const Tabla_Analisis& tabla, const Filtro_Centros& filtro,
                                 std::span<const int> orden,
                                 const std::vector<bool>* solo = nullptr);

// The places with results one level below the given codes, ascending by code: the states
// (estado 0), a state's municipalities (municipio 0) or a municipality's parishes.
struct Opcion_Lugar
{
    uint8_t Codigo = 0;
    std::string Nombre;
    bool operator==(const Opcion_Lugar&) const = default;
};
std::vector<Opcion_Lugar> Opciones_Lugar(const Tabla_Analisis& tabla, uint8_t estado,
                                         uint8_t municipio);
