// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Panel_Graficos.h"

#include <QString>
#include <QStringList>

// Where the charts module is looked for, from the program's own folder: beside it (the build
// tree), then the installed private library folder.
QStringList Rutas_Modulo_Graficos(const QString& carpeta_programa);

// Opens the charts module (once; it stays loaded) and creates a panel. Null with a message in
// Spanish for the user when the module is missing or unusable.
Panel_Graficos* Abrir_Panel_Graficos(QWidget* padre, QString& error,
                                     const QString& carpeta_programa);
// The same, from the running program's folder.
Panel_Graficos* Abrir_Panel_Graficos(QWidget* padre, QString& error);
