// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tablas_Detalles.h"

#include <string_view>

namespace {

using namespace std::string_view_literals;

// Fields end in a backslash. The first row names the state, with municipality and parish 0 and
// blank.
constexpr std::string_view Geografica_Torta[] = {
    "3\\EDO. APURE\\0\\\\0\\\\"sv,
    "3\\EDO. APURE\\1\\MP. ACHAGUAS\\0\\\\"sv,
    "3\\EDO. APURE\\1\\MP. ACHAGUAS\\1\\PQ. ACHAGUAS\\"sv,
    "3\\EDO. APURE\\1\\MP. ACHAGUAS\\2\\PQ. GUACHARA\\"sv,
};
constexpr std::string_view Centros_Torta[] = {
    "31\\3\\1\\1\\ESCUELA BORDES\\"sv,
    "32\\3\\1\\2\\ESCUELA SIN VOTOS\\"sv,
};
// The first field is the centre code: 31 has figures, while 32, in parish 2, has only zeros.
constexpr std::string_view Mesas_Torta[] = {
    "31\\0\\5\\9708\\292\\9709\\291\\7\\0\\10\\10\\0\\0\\"sv,
    "32\\0\\0\\"sv,
};

// State 4 and parish 2 of municipality 2 have no centre in the table below.
constexpr std::string_view Geografica_Ocultos[] = {
    "4\\EDO. ARAGUA\\0\\\\0\\\\"sv,
    "98\\PUESTO REMOTO\\0\\CIUDAD\\0\\SERVICIO\\"sv,
    "3\\EDO. APURE\\0\\\\0\\\\"sv,
    "3\\EDO. APURE\\2\\MP. BIRUACA\\1\\PQ. BIRUACA\\"sv,
    "3\\EDO. APURE\\2\\MP. BIRUACA\\2\\CM. SIN MESAS\\"sv,
};
constexpr std::string_view Centros_Ocultos[] = {
    "41\\3\\2\\1\\ESCUELA BIRUACA\\"sv,
    "99518\\98\\1\\1\\PUESTO\\"sv,
};
// Votes exist only for centres 41 and 99518.
constexpr std::string_view Mesas_Ocultos[] = {
    "41\\120\\80\\"sv,
    "99518\\3\\4\\"sv,
};

} // namespace

// The arrays live for the whole run, so a view of them outlasts this call.
Tablas_Carga Tablas_Bordes_Torta()
{
    return {Geografica_Torta, Centros_Torta, Mesas_Torta};
}

Tablas_Carga Tablas_Estados_Ocultos()
{
    return {Geografica_Ocultos, Centros_Ocultos, Mesas_Ocultos};
}
