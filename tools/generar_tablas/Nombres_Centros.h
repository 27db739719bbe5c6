// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aleatorio.h"

#include <set>
#include <string>
#include <string_view>

// A realistic name for a polling centre: mostly schools named after national figures, saints,
// dates or the place, and some public buildings. Never repeats a name of the same parish.
std::string Nombre_Centro(Aleatorio& azar, std::string_view lugar, std::set<std::string>& usados);

// The place a parish name stands for, without its level word: "PQ. ACHAGUAS" gives "ACHAGUAS".
std::string Lugar_De_Parroquia(std::string_view nombre);
