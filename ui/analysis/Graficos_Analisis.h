// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Ventana_Analisis;

// Adds the "Distribuciones" tab: the charts panel, opened from its module when the tab is first
// shown, following the table's filter and selection; a chart selection filters the table to
// exactly its centres. Where the module is missing the tab says why.
void Agregar_Graficos(Ventana_Analisis& ventana);
