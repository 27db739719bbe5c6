// SPDX-License-Identifier: GPL-3.0-or-later
#include "Subtotales.h"

#include "Reglas.h"

namespace {

// A percentage from 0 to 100: 1 of 4 gives 25.0. A zero total gives 0 instead of dividing by zero.
double Parte(int64_t a, int64_t total)
{
    return total == 0 ? 0.0 : 100.0 * static_cast<double>(a) / static_cast<double>(total);
}

} // namespace

double Subtotales_Centros::Porc_No() const
{
    return Parte(Votos_No, Validos());
}

double Subtotales_Centros::Porc_Si() const
{
    return Parte(Votos_Si, Validos());
}

double Subtotales_Centros::Participacion() const
{
    // The leading :: is needed because the member function hides the free function of the same
    // name.
    return ::Participacion(Validos_Publicados, Nulos, Registrados).value_or(0.0);
}

Subtotales_Centros Sumar_Centros(const Tabla_Analisis& tabla, std::span<const int> filas)
{
    Subtotales_Centros s;
    for (const int i : filas) {
        const Centro_Analisis& c = tabla.Centros[static_cast<std::size_t>(i)];
        ++s.Centros;
        s.Mesas += c.Mesas;
        s.Votos_No += c.Votos_No;
        s.Votos_Si += c.Votos_Si;
        // Validos_Publicados is summed apart from Validos() so that the turnout's votes and
        // registered voters come from the same centres.
        if (c.Con_Participacion()) {
            ++s.Publicados;
            s.Registrados += c.Registrados;
            s.Nulos += c.Nulos;
            s.Validos_Publicados += c.Validos();
        }
    }
    return s;
}
