// SPDX-License-Identifier: GPL-3.0-or-later
// The map panel's entry point in the charts module, looked up by name when the map's tab is
// first shown: the map draws with Qt Svg's generator, which the program itself never loads.
#include "Panel_Mapa_Estados.h"

extern "C" Q_DECL_EXPORT Panel_Mapa* Crear_Panel_Mapa(const Cifras_Mapa& cifras, QWidget* padre)
{
    return new Panel_Mapa_Estados(cifras, padre);
}
