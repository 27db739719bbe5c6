// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cifras_Estados.h"
#include "Filtro_Centros.h"

#include <QString>

#include <span>
#include <vector>

class Ventana_Analisis;

// What the map shows for the table's filter: with a state chosen, the other parts of the
// filter over every state (the map keeps the whole country, the chosen state outlined);
// otherwise exactly the rows the table shows.
struct Vista_Mapa
{
    Cifras_Mapa Cifras;
    QString Ambito; // empty when every centre is mapped
    int Estado = 0; // the state outlined
};

Vista_Mapa Vista_Del_Filtro(const Tabla_Analisis& tabla, const Filtro_Centros& filtro,
                            std::span<const int> filas_filtradas);

// Adds the "Mapa" tab to the window: the map, opened from the charts module when the tab is
// first shown, follows every filter change, and a click on a state filters the table by it.
// Where the module is missing the tab says so.
void Agregar_Mapa(Ventana_Analisis& ventana);
