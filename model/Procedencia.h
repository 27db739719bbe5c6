// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unidad_99.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The sources of the published figures, one short sentence each, in UTF-8: the authority's
// per-centre results, the site that presented them, and the archived copies they were read from.
inline constexpr std::array<std::string_view, 3> Fuentes_Publicadas = {
    "Fuente: resultados por centro del Consejo Nacional Electoral.",
    "Presentados en 2004-2007 por el sitio de resultados esdata.info.",
    "Leídos de las copias de ese sitio en el Internet Archive.",
};

// How a published centre voted.
enum class Forma_Votacion : uint8_t
{
    Desconocida = 0,
    Electronica = 1,
    Manual = 2,
    No_Transmitida = 3, // electronic, but the result was not transmitted electronically
};

// A centre whose totals are the published ones, with the figures published beside them.
struct TRegistro_Procedencia
{
    int32_t Numero = 0;
    int32_t Registrados = 0;
    int32_t Nulos = 0;
    Forma_Votacion Forma = Forma_Votacion::Desconocida;
    int32_t Validos = 0; // NO + SI of its mesas, summed at loading

    bool operator==(const TRegistro_Procedencia&) const = default;
};

// Where the figures of each centre come from: the published centres, ascending by number; every
// other centre's figures are reconstructed. Loaded apart from the result tables, after them.
class Lista_Procedencia final
{
public:
    bool Cargada() const { return cargada_; }
    std::span<const TRegistro_Procedencia> Registros() const { return registros_; }

    // The published centre with this number; null for a reconstructed one or before loading.
    const TRegistro_Procedencia* Buscar(int32_t numero) const;

    // Loads the rows (number\registered\null\form, ascending by number) and sums each centre's
    // valid votes from the loaded mesas. A malformed row throws Error_Carga and leaves the list
    // empty and unloaded.
    void Cargar(std::span<const std::string_view> filas, const Unidad_99& datos);
    // Loads the embedded table.
    void Cargar(const Unidad_99& datos);
    void Liberar();

private:
    template <class Filas> void Leer(const Filas& filas, const Unidad_99& datos);

    std::vector<TRegistro_Procedencia> registros_;
    bool cargada_ = false;
};

// How much of the result set is published: centres with results and valid votes, in all and
// in the published centres.
struct Cobertura_Publicada
{
    int32_t Centros = 0;
    int32_t Centros_Publicados = 0;
    int64_t Votos = 0;
    int64_t Votos_Publicados = 0;
};

Cobertura_Publicada Calcular_Cobertura(const Unidad_99& datos, const Lista_Procedencia& lista);

// The program-wide provenance list.
Lista_Procedencia& Procedencia();
