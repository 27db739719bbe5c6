// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The published figures the tables reproduce. Generation aims at them and the final check
// compares every one of them with what the written rows give.
namespace cifras {

inline constexpr int32_t Filas_Geografica = 1634;
inline constexpr int32_t Filas_Centros = 8583;
inline constexpr int32_t Filas_Mesas = 8322;
inline constexpr int32_t Mesas = 12258;
inline constexpr int32_t Votos_No = 5791959;
inline constexpr int32_t Votos_Si = 3983658;

inline constexpr int32_t Mesas_Gana_No = 9654;
inline constexpr int32_t Mesas_Gana_Si = 2582;
inline constexpr int32_t Mesas_Empate = 22;
inline constexpr int32_t Centros_Gana_No = 6743;
inline constexpr int32_t Centros_Gana_Si = 1563;
inline constexpr int32_t Centros_Empate = 16;

// Tally rows by number of mesas, 1 to 6; centre 99057 alone has 14.
inline constexpr std::array<int32_t, 7> Centros_Por_Mesas = {0, 5459, 1989, 718, 128, 21, 6};
inline constexpr int32_t Centro_Catorce_Mesas = 99057;

inline constexpr int32_t Max_No = 1626;
inline constexpr int32_t Max_Si = 1615;

// Search figures over the mesa list.
inline constexpr int32_t Mesas_Si_Cero = 24; // also the mesas at exactly 100 % NO
inline constexpr int32_t Mesas_No_Cien_Votos = 16;
inline constexpr int32_t Mesas_Si_Cien_Votos = 28;
inline constexpr int32_t Mesas_No_Trunca_50 = 198;
inline constexpr int32_t Mesas_No_62_5 = 7;
inline constexpr int32_t Mesas_Si_Bajo_1 = 31;

// Aggregates of single entries: centres, mesas, NO, SI.
struct Totales
{
    int32_t centros = 0;
    int32_t mesas = 0;
    int32_t no = 0;
    int32_t si = 0;
    bool operator==(const Totales&) const = default;
};
inline constexpr Totales Distrito_Capital = {541, 886, 515598, 403477};
inline constexpr Totales Embajadas = {96, 119, 3343, 30106};
inline constexpr Totales Achaguas = {12, 18, 8194, 3141}; // parish (3, 1, 1)
inline constexpr Totales Argentina = {1, 1, 30, 123};
inline constexpr Totales Brasil = {5, 5, 49, 169};
inline constexpr Totales Brasilia = {1, 1, 18, 20};

inline constexpr int32_t Paises_Con_Votos = 62;
inline constexpr int32_t Entradas_Tras_Carga = 1696;
inline constexpr int32_t Entradas_Con_Datos = 1649;
inline constexpr int32_t Centros_Sin_Resultados = 261;

} // namespace cifras
