// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ayudantes.h"

// The four numbers come from the build's project version.
std::string Version_Programa()
{
#if defined(RESULTADOS_VERSION_MAYOR) && defined(RESULTADOS_VERSION_MENOR) &&                      \
    defined(RESULTADOS_VERSION_REVISION) && defined(RESULTADOS_VERSION_COMPILACION)
    return std::to_string(RESULTADOS_VERSION_MAYOR) + '.' +
           std::to_string(RESULTADOS_VERSION_MENOR) + '.' +
           std::to_string(RESULTADOS_VERSION_REVISION) + '.' +
           std::to_string(RESULTADOS_VERSION_COMPILACION);
#else
    return {};
#endif
}
