// SPDX-License-Identifier: GPL-3.0-or-later
#include "Error_Carga.h"

#include <string>

// Every enumerator returns from the switch, so the empty result is reached only by a value outside
// the enumeration.
std::string_view Nombre_Tabla(Tabla_Carga tabla)
{
    switch (tabla) {
    case Tabla_Carga::Geografica:
        return "Tabla_Geografica";
    case Tabla_Carga::Centros:
        return "Tabla_Centros";
    case Tabla_Carga::Mesas:
        return "Tabla_Mesas";
    case Tabla_Carga::Procedencia:
        return "Tabla_Procedencia";
    }
    return {};
}

namespace {

// Builds texts such as "Tabla_Mesas, fila 12, campo 3: falta el campo".
std::string Componer_Mensaje(Tabla_Carga tabla, int fila, int campo, std::string_view motivo)
{
    std::string mensaje(Nombre_Tabla(tabla));
    mensaje += ", fila ";
    mensaje += std::to_string(fila);
    mensaje += ", campo ";
    mensaje += std::to_string(campo);
    mensaje += ": ";
    mensaje += motivo;
    return mensaje;
}

} // namespace

// The base class is initialised before the members, so the message is composed from the
// parameters.
Error_Carga::Error_Carga(Tabla_Carga tabla, int fila, int campo, std::string_view motivo)
    : std::runtime_error(Componer_Mensaje(tabla, fila, campo, motivo)), tabla_(tabla), fila_(fila),
      campo_(campo)
{
}
