// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Per state: the approximate number of valid votes in thousands, which sizes the state's share
// of centres, mesas and votes, and the official NO share of NO + SI in tenths of a percent,
// around which its mesas are drawn.
struct Perfil_Estado
{
    uint8_t codigo = 0;
    int32_t votos_miles = 0;
    int32_t no_por_mil = 0;
};

inline constexpr std::array<Perfil_Estado, 24> Perfiles_Estados = {{
    {1, 919, 560},   {2, 520, 542},  {3, 155, 678},   {4, 620, 681},  {5, 260, 695},
    {6, 440, 666},   {7, 800, 568},  {8, 115, 672},   {9, 320, 576},  {10, 250, 711},
    {11, 620, 649},  {12, 300, 540}, {13, 1120, 510}, {14, 290, 611}, {15, 180, 500},
    {16, 320, 734},  {17, 330, 673}, {18, 400, 507},  {19, 260, 666}, {20, 210, 605},
    {21, 1250, 533}, {22, 38, 709},  {23, 52, 711},   {24, 145, 643},
}};

inline constexpr const Perfil_Estado& Perfil(uint8_t estado)
{
    return Perfiles_Estados[static_cast<std::size_t>(estado) - 1];
}
