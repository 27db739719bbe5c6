// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

// Opens "Análisis de centros" from the main and the details window alike.
inline QKeySequence Atajo_Analisis()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
}
