// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCustomPlot;

// Saves a plot as PNG, SVG or PDF, chosen by the file name's suffix; false with a message in
// Spanish when the suffix is unknown or the file cannot be written.
bool Guardar_Grafico(QCustomPlot& plot, const QString& ruta, QString* error = nullptr);
