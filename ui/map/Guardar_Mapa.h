// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dibujo_Mapa.h"

#include <QSize>
#include <QString>

#include <optional>

enum class Formato_Mapa
{
    Png,
    Svg,
    Pdf,
};

// The format a file name asks for by its suffix (any case); none for another suffix.
std::optional<Formato_Mapa> Formato_De(const QString& ruta);

// Writes the map as drawn (figure, outlined state, legend, attribution) to a file: a PNG at twice
// this size, an SVG of this size, or a one-page A4 landscape PDF. False, with the reason in
// error, when the file cannot be written.
bool Guardar_Mapa(const Dibujo_Mapa& dibujo, const QString& ruta, Formato_Mapa formato,
                  QSize tamano, QString& error);
