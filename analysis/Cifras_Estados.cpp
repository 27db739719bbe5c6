// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cifras_Estados.h"

#include "Reglas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Turns the summed figures of the states into one number each and into the colour scale that fits
// them. Valor_Figura decides whether an entry has the figure at all, Valores collects those that
// exist, and Escala_Figura derives the range from them.
std::vector<double> Valores(Figura_Mapa figura, const Cifras_Mapa& mapa)
{
    std::vector<double> valores;
    auto agregar = [&](const Cifras_Estado& c) {
        if (const auto v = Valor_Figura(figura, c, mapa)) {
            valores.push_back(*v);
        }
    };
    // Entry 0 is skipped because its empty figures belong to no state. Exterior and Nacional are
    // separate members and so do not stretch the scale.
    std::for_each(mapa.Estados.begin() + 1, mapa.Estados.end(), agregar);
    return valores;
}

} // namespace

double Cifras_Estado::Porcentaje_No() const
{
    const int64_t validos = Votos_No + Votos_Si;
    return validos > 0 ? 100.0 * static_cast<double>(Votos_No) / static_cast<double>(validos) : 0.0;
}

double Cifras_Estado::Participacion() const
{
    // Takes Validos_Publicados, not all the votes, because the voters counted above and below the
    // line must come from the same centres.
    return ::Participacion(Validos_Publicados, Nulos, Registrados).value_or(0.0);
}

std::optional<double> Valor_Figura(Figura_Mapa figura, const Cifras_Estado& cifras,
                                   const Cifras_Mapa& mapa)
{
    switch (figura) {
    case Figura_Mapa::Porcentaje_No:
        return cifras.Con_Votos() ? std::optional(cifras.Porcentaje_No()) : std::nullopt;
    case Figura_Mapa::Diferencia_Nacional:
        // A state at 62 % with the country at 59 % gives 3 points.
        return cifras.Con_Votos()
                   ? std::optional(cifras.Porcentaje_No() - mapa.Nacional.Porcentaje_No())
                   : std::nullopt;
    case Figura_Mapa::Participacion:
        return cifras.Con_Participacion() ? std::optional(cifras.Participacion()) : std::nullopt;
    }
    return std::nullopt;
}

Escala_Colores Escala_Figura(Figura_Mapa figura, const Cifras_Mapa& mapa)
{
    const std::vector<double> valores = Valores(figura, mapa);
    switch (figura) {
    case Figura_Mapa::Porcentaje_No:
        // States from 38 % to 71 % lie at most 21 points from 50, which rounds up to 25: the scale
        // runs from 25 to 75.
        return Escala_Colores::Divergente(50.0, Semiancho_Para(valores, 50.0, 5.0, 10.0));
    case Figura_Mapa::Diferencia_Nacional:
        return Escala_Colores::Divergente(0.0, Semiancho_Para(valores, 0.0, 5.0, 5.0));
    case Figura_Mapa::Participacion:
        break;
    }
    // minmax_element returns the end iterator for an empty list, and that must not be
    // dereferenced.
    if (valores.empty()) {
        return Escala_Colores::Secuencial(0.0, 100.0);
    }
    const auto [menor, mayor] = std::minmax_element(valores.begin(), valores.end());
    // Turnouts from 63.2 to 78.4 give a scale from 60 to 80.
    double minimo = std::floor(*menor / 5.0) * 5.0;
    double maximo = std::ceil(*mayor / 5.0) * 5.0;
    // If every turnout is exactly 70, both ends round to 70. Widening to 75 keeps the stops from
    // falling on one value.
    if (maximo - minimo < 5.0) {
        maximo = minimo + 5.0;
    }
    return Escala_Colores::Secuencial(minimo, maximo);
}
