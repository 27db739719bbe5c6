// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Centros_Analisis.h"

#include <string>
#include <vector>

// A small country for the analysis tests, loaded into its own lists:
//  state 3 APURE: municipality 1 ACHAGUAS, parishes 1 ACHAGUAS and 2 APURITO; municipality 2
//   BIRUACA, parish 1 BIRUACA;
//  state 21 ZULIA: municipality 9 MARACAIBO, parish 1 BOLIVAR;
//  state 99 EMBAJADAS: country 5 ESPAÑA (written ESPA#A), city 1 MADRID.
// Centres (number: parish, name, mesas NO/SI, published registered/null/form):
//  30 3-1-1 "ESCUELA NI#A BONITA"  2 mesas 400/100 + 400/100   published 1250/20 electronic
//  31 3-1-1 "LICEO SAN JOSE"       1 mesa   50/50              published 200/4   manual
//  32 3-1-1 "SIN MESAS"            none: no row
//  40 3-1-2 "U.E. APURITO"         3 mesas 10/90 x3            reconstructed
//  50 3-2-1 "CASA=BLANCA"          1 mesa  799/201             published 2000/0  not transmitted
//  60 21-9-1 "ESC. BAS. BOLIVAR"   2 mesas 300/700 + 0/0       published 0 registered (no turnout)
//  70 99-5-1 "EMBAJADA EN MADRID"  1 mesa  20/80               reconstructed
struct Pais_Prueba
{
    Pais_Prueba();

    Unidad_99 Datos;
    Lista_Procedencia Procedencia;
    Tabla_Analisis Tabla;

    // The row of the centre with this number; -1 when it has none.
    int Fila(int32_t numero) const;
    // The centre numbers of the given rows, in their order.
    std::vector<int32_t> Numeros(const std::vector<int>& filas) const;
};
