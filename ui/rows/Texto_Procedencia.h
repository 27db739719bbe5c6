// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Procedencia.h"

#include <QString>
#include <QStringView>

// What a user is told about where a centre's figures come from: for a published centre (r not
// null) its published registered voters, null votes, turnout and how it voted, and that the
// split over its mesas is reconstructed; for any other centre, that its figures are
// reconstructed. Separators are passed in, as for the grids' masks.
QString Texto_Procedencia(const TRegistro_Procedencia* r, QStringView separador_miles,
                          QStringView separador_decimal);

// One line on how much of the result set is published, for the About and statistics pages.
QString Texto_Cobertura(const Cobertura_Publicada& c, QStringView separador_miles,
                        QStringView separador_decimal);
