// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Procedencia.h"
#include "Unidad_99.h"

#include <cstdint>
#include <string>
#include <vector>

// A parish (or a city abroad) that has centres with results: its codes and the display names
// of its three levels (level words dropped), as Windows-1252 bytes with "#" for Ñ.
struct Lugar_Analisis
{
    uint8_t Estado = 0;
    uint8_t Municipio = 0;
    uint8_t Parroquia = 0;
    std::string Nombre_Estado;
    std::string Nombre_Municipio;
    std::string Nombre_Parroquia;
};

// Hundredths of a percentage as the grids show it (rounded half away from zero); -1 for none.
inline constexpr int32_t Sin_Centesimas = -1;

// One centre with results: its totals summed over its mesas and, for a centre whose totals are
// the published ones, the figures published beside them.
struct Centro_Analisis
{
    int32_t Numero = 0;
    int32_t Lugar = 0; // index into Tabla_Analisis::Lugares
    std::string Nombre;
    int32_t Mesas = 0;
    int32_t Votos_No = 0;
    int32_t Votos_Si = 0;
    int32_t Centesimas_No = 0; // % NO in hundredths, as shown
    int32_t Centesimas_Si = 0;
    bool Publicada = false;
    int32_t Registrados = 0; // published only; 0 where none are published
    int32_t Nulos = 0;
    int32_t Centesimas_Participacion = Sin_Centesimas; // (valid + null) / registered
    Forma_Votacion Forma = Forma_Votacion::Desconocida;

    int32_t Validos() const { return Votos_No + Votos_Si; }
    double Porc_No() const { return Porcentaje(Votos_No, Votos_Si); }
    double Porc_Si() const { return Porcentaje(Votos_Si, Votos_No); }
    // Turnout over the registered voters; only a published centre with registered voters has it.
    bool Con_Participacion() const { return Centesimas_Participacion != Sin_Centesimas; }
    double Participacion() const;
};

// Every centre with results, in Lista_Centros order, with the places they stand in and the
// national totals they add up to.
struct Tabla_Analisis
{
    std::vector<Lugar_Analisis> Lugares; // in the order centres first name them
    std::vector<Centro_Analisis> Centros;
    int64_t Total_No = 0;
    int64_t Total_Si = 0;
    // Every centre's name folded for the name filter (Plegar_Texto), one after another, each
    // ended by a line feed; centre i's starts at Inicio_Nombre[i]. One buffer is searched in
    // one pass, three times faster than a search per row.
    std::string Nombres_Plegados;
    std::vector<uint32_t> Inicio_Nombre;

    const Lugar_Analisis& Lugar_De(const Centro_Analisis& c) const
    {
        return Lugares[static_cast<std::size_t>(c.Lugar)];
    }
    // The national % NO every subtotal is compared with.
    double Porc_No_Nacional() const;
};

// The rows from the loaded lists; the provenance list may be unloaded (then every centre reads
// as reconstructed). A centre without mesas has no results and no row. Copies what it keeps,
// so the table outlives the lists.
Tabla_Analisis Construir_Tabla_Analisis(const Unidad_99& datos,
                                        const Lista_Procedencia& procedencia);

// A percentage in hundredths, rounded as the grids' mask rounds.
int32_t Centesimas(double porcentaje);
