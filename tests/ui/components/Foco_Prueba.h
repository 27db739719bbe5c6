// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

// Walking a window's focus chain as a keyboard user does.

// A control as the chain shows it: its object name; a radio item as group/text.
QString Nombre_En_Foco(const QWidget* control);

// Gives primero the focus, presses Tab once per control of cadena and then Shift+Tab as often,
// and checks that the focus went through cadena (names as Nombre_En_Foco gives them) round to
// primero again, forward and back.
void Comprobar_Cadena_De_Foco(QWidget& primero, const QStringList& cadena);
