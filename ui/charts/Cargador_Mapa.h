// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Panel_Mapa.h"

#include <QString>

struct Cifras_Mapa;

// Opens the charts module, where the map lives, as the charts are opened (from the program's
// own folder: beside it, then the installed private library folder) and creates a map panel
// of these figures. Null with a message in Spanish for the user when the module is missing or
// unusable.
Panel_Mapa* Abrir_Panel_Mapa(const Cifras_Mapa& cifras, QWidget* padre, QString& error,
                             const QString& carpeta_programa);
// The same, from the running program's folder.
Panel_Mapa* Abrir_Panel_Mapa(const Cifras_Mapa& cifras, QWidget* padre, QString& error);
