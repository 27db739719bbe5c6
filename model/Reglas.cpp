// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reglas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// Orders mesas by a chosen figure or by their key text, tests them against a search figure, and
// picks the geography entries of a level by which of their codes are zero. Centre number and
// ordinal are parsed back out of the mesa key by position, so they depend on its fixed widths.
int Comparar_Textos(std::string_view x, std::string_view y)
{
    const std::size_t comun = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < comun; ++i) {
        // Through unsigned char, bytes above 127, as in UTF-8 accented letters, sort after ASCII
        // even where char is signed.
        const int diferencia = static_cast<unsigned char>(x[i]) - static_cast<unsigned char>(y[i]);
        if (diferencia != 0) {
            return diferencia;
        }
    }
    return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
}

int Comparar_Mesas(Clave_Orden clave, bool descendente, const TRegistro_Mesas& a,
                   const TRegistro_Mesas& b)
{
    // Swapping the operands reverses the order under every key, and a tie still compares as 0.
    const TRegistro_Mesas& x = descendente ? b : a;
    const TRegistro_Mesas& y = descendente ? a : b;
    switch (clave) {
    case Clave_Orden::Votos_No:
        return Comparar_Enteros(x.Votos_No, y.Votos_No);
    case Clave_Orden::Votos_Si:
        return Comparar_Enteros(x.Votos_Si, y.Votos_Si);
    case Clave_Orden::Votos_Total:
        return Comparar_Enteros(x.Votos_Total, y.Votos_Total);
    case Clave_Orden::Porcentaje_No:
        return Comparar_Porcentajes(x.Porc_No, y.Porc_No);
    case Clave_Orden::Porcentaje_Si:
        return Comparar_Porcentajes(x.Porc_Si, y.Porc_Si);
    // The key is zero-filled, so its text order is the numeric order of centre, then ordinal.
    case Clave_Orden::Centro:
        break;
    }
    return Comparar_Textos(x.Clave, y.Clave);
}

bool Criterio_Busqueda::Acierta(const TRegistro_Mesas& m) const
{
    switch (Clase) {
    case Clase_Busqueda::Votos:
        return (Si ? m.Votos_Si : m.Votos_No) == Votos;
    case Clase_Busqueda::Porcentaje:
        // Exact equality of doubles: a stored 100/3 is not found by 33.33.
        return (Si ? m.Porc_Si : m.Porc_No) == Porcentaje;
    // Compares whole parts, so 45.9 finds a stored 45.2.
    case Clase_Busqueda::Porcentaje_Entero:
        break;
    }
    // Truncated in floating point: any typed magnitude compares without overflow.
    return std::trunc(Si ? m.Porc_Si : m.Porc_No) == std::trunc(Porcentaje);
}

bool Listada_En_Nivel(const TRegistro_Geografica& r, int estado, int municipio, int parroquia)
{
    if (!r.Con_Datos || r.Estado == Estado_Excluido) {
        return false;
    }
    if (estado + municipio + parroquia == 0) {
        return r.Municipio == 0 && r.Parroquia == 0;
    }
    if (estado > 0 && municipio == 0) {
        return r.Estado == estado && r.Municipio > 0 && r.Parroquia == 0;
    }
    // A node with a parish code fails here and lists no entries.
    return estado > 0 && municipio > 0 && parroquia == 0 && r.Estado == estado &&
           r.Municipio == municipio && r.Parroquia > 0;
}

namespace {

int32_t Digitos(std::string_view clave, std::size_t desde, std::size_t cuantos)
{
    int32_t valor = 0;
    // Clamping the start keeps substr from throwing on a short key; the empty part then parses as
    // 0. For "01234502", the centre is 12345 and the ordinal 2.
    const std::string_view parte = clave.substr(std::min(desde, clave.size()), cuantos);
    std::from_chars(parte.data(), parte.data() + parte.size(), valor);
    return valor;
}

} // namespace

int32_t Centro_De_Mesa(const TRegistro_Mesas& m)
{
    return Digitos(m.Clave, 0, 6);
}

int32_t Ordinal_De_Mesa(const TRegistro_Mesas& m)
{
    return Digitos(m.Clave, 6, 2);
}

bool Mesa_De_Parroquia(const TRegistro_Mesas& m, int estado, int municipio, int parroquia)
{
    return m.Estado == estado && m.Municipio == municipio && m.Parroquia == parroquia;
}

bool Con_Nodo(const TRegistro_Geografica& r)
{
    // Listada_En_Nivel starts from the same two conditions, so an entry it lists also has a node.
    return r.Con_Datos && r.Estado != Estado_Excluido;
}

std::string_view Nombre_Propio(const TRegistro_Geografica& r)
{
    if (r.Municipio == 0) {
        return r.Nombre_Estado;
    }
    return r.Parroquia == 0 ? r.Nombre_Municipio : r.Nombre_Parroquia;
}
