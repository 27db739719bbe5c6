// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Casillas.h"

#include <cstdint>
#include <span>
#include <vector>

// What the distributions read of one centre. Valid votes are NO + SI (no other option exists).
struct Centro_Distribucion
{
    int32_t Votos_No = 0;
    int32_t Votos_Si = 0;
    int32_t Registrados = 0; // 0 where unknown: the reconstructed centres
    int32_t Nulos = 0;
    bool Publicado = false; // its totals are the published ones

    bool operator==(const Centro_Distribucion&) const = default;
};

// The reconstructed centres are generated figures: they enter only when asked for.
struct Opciones_Distribucion
{
    bool Incluir_Reconstruidos = false;
};

bool Centro_Entra(const Centro_Distribucion& c, Opciones_Distribucion opciones);

// 1-point bins of a percentage: [k, k+1) for k = 0..98 and [99, 100] closed.
inline constexpr int Casillas_Porcentaje = 100;
// The turnout axis has one more bin past the percentages, for turnouts over 100 %.
inline constexpr int Casilla_Sobre_100 = 100;
inline constexpr int Casillas_Participacion = 101;

// Bin of part / whole as a percentage, exact in integers; -1 when whole is 0.
int Casilla_Porcentaje(int64_t parte, int64_t total);
// Bin of the turnout (NO + SI + null) / registered; Casilla_Sobre_100 above 100 %; -1 when
// the registered voters are unknown.
int Casilla_Participacion(const Centro_Distribucion& c);

// Turnout against % NO, each centre weighted by its valid votes. Bin (x, y) is x + y * Columnas.
struct Huella
{
    static constexpr int Columnas = Casillas_Participacion;
    static constexpr int Filas = Casillas_Porcentaje;
    static constexpr int Casilla(int x, int y) { return x + y * Columnas; }

    std::vector<int64_t> Votos; // Columnas * Filas
    Casillas Centros;
    int32_t Centros_Usados = 0;
    int64_t Votos_Usados = 0;
    int32_t Sin_Participacion = 0; // entered the set but have no registered voters
    int32_t Sin_Votos = 0;         // no valid votes, so no % NO
};

Huella Calcular_Huella(std::span<const Centro_Distribucion> centros,
                       Opciones_Distribucion opciones = {});

// % NO per centre, counted and weighted by valid votes.
struct Histograma_Porcentaje
{
    std::vector<int32_t> Cuentas; // Casillas_Porcentaje
    std::vector<int64_t> Votos;   // Casillas_Porcentaje
    Casillas Centros;
    int32_t Centros_Usados = 0;
    int64_t Votos_Usados = 0;
};

Histograma_Porcentaje Calcular_Histograma_Porcentaje(std::span<const Centro_Distribucion> centros,
                                                     Opciones_Distribucion opciones = {});

// The aggregate of a set of centres: its % NO over valid votes and its turnout over the centres
// with known registered voters. Negative where there is nothing to divide by.
struct Punto_Agregado
{
    double Participacion = -1.0;
    double Porcentaje_No = -1.0;
};

Punto_Agregado Calcular_Punto(std::span<const Centro_Distribucion> centros,
                              Opciones_Distribucion opciones = {});
