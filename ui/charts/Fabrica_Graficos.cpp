// SPDX-License-Identifier: GPL-3.0-or-later
// The charts module's one entry point, looked up by name when the charts are first shown.
#include "Panel_Distribuciones.h"

extern "C" Q_DECL_EXPORT Panel_Graficos* Crear_Panel_Graficos(QWidget* padre)
{
    return new Panel_Distribuciones(padre);
}
