// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cifras_Estados.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

Cifras_Estado* Entrada(Cifras_Mapa& mapa, uint8_t estado)
{
    if (estado >= 1 && estado <= Estados_Mapa) {
        return &mapa.Estados[estado];
    }
    return estado == Codigo_Exterior ? &mapa.Exterior : nullptr;
}

std::vector<double> Valores(Figura_Mapa figura, const Cifras_Mapa& mapa)
{
    std::vector<double> valores;
    auto agregar = [&](const Cifras_Estado& c) {
        if (const auto v = Valor_Figura(figura, c, mapa)) {
            valores.push_back(*v);
        }
    };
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
    return Registrados > 0 ? 100.0 * static_cast<double>(Validos_Publicados + Nulos) /
                                 static_cast<double>(Registrados)
                           : 0.0;
}

Cifras_Mapa Calcular_Cifras_Mapa(const Unidad_99& datos, const Lista_Procedencia& procedencia)
{
    Cifras_Mapa mapa;
    // The state entries carry their centres and votes, counted from the tallies at loading.
    for (const TRegistro_Geografica& g : datos.Lista_Geografica()) {
        if (g.Municipio != 0 || g.Parroquia != 0) {
            continue;
        }
        if (Cifras_Estado* c = Entrada(mapa, g.Estado)) {
            c->Centros += g.Centros;
            c->Votos_No += g.Votos_No;
            c->Votos_Si += g.Votos_Si;
        }
    }
    const TEstadisticas& total = datos.Estadisticas();
    mapa.Nacional.Centros = total.Total_Centros;
    mapa.Nacional.Votos_No = total.Total_No;
    mapa.Nacional.Votos_Si = total.Total_Si;

    const auto centros = datos.Lista_Centros();
    for (const TRegistro_Procedencia& p : procedencia.Registros()) {
        const int32_t i = datos.Buscar_Centro(p.Numero);
        if (i < 0) {
            continue;
        }
        for (Cifras_Estado* c :
             {Entrada(mapa, centros[static_cast<size_t>(i)].Estado), &mapa.Nacional}) {
            if (c != nullptr) {
                ++c->Centros_Publicados;
                c->Registrados += p.Registrados;
                c->Nulos += p.Nulos;
                c->Validos_Publicados += p.Validos;
            }
        }
    }
    return mapa;
}

Cifras_Mapa Calcular_Cifras_Mapa(const Tabla_Analisis& tabla, std::span<const int> filas)
{
    auto sumar = [](Cifras_Estado& c, const Centro_Analisis& centro) {
        ++c.Centros;
        c.Votos_No += centro.Votos_No;
        c.Votos_Si += centro.Votos_Si;
        if (centro.Publicada) {
            ++c.Centros_Publicados;
            c.Registrados += centro.Registrados;
            c.Nulos += centro.Nulos;
            c.Validos_Publicados += centro.Validos();
        }
    };
    Cifras_Mapa mapa;
    for (const Centro_Analisis& centro : tabla.Centros) {
        sumar(mapa.Nacional, centro);
    }
    for (const int fila : filas) {
        const Centro_Analisis& centro = tabla.Centros[static_cast<size_t>(fila)];
        if (Cifras_Estado* c = Entrada(mapa, tabla.Lugar_De(centro).Estado)) {
            sumar(*c, centro);
        }
    }
    return mapa;
}

std::optional<double> Valor_Figura(Figura_Mapa figura, const Cifras_Estado& cifras,
                                   const Cifras_Mapa& mapa)
{
    switch (figura) {
    case Figura_Mapa::Porcentaje_No:
        return cifras.Con_Votos() ? std::optional(cifras.Porcentaje_No()) : std::nullopt;
    case Figura_Mapa::Diferencia_Nacional:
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
        return Escala_Colores::Divergente(50.0, Semiancho_Para(valores, 50.0, 5.0, 10.0));
    case Figura_Mapa::Diferencia_Nacional:
        return Escala_Colores::Divergente(0.0, Semiancho_Para(valores, 0.0, 5.0, 5.0));
    case Figura_Mapa::Participacion:
        break;
    }
    if (valores.empty()) {
        return Escala_Colores::Secuencial(0.0, 100.0);
    }
    const auto [menor, mayor] = std::minmax_element(valores.begin(), valores.end());
    double minimo = std::floor(*menor / 5.0) * 5.0;
    double maximo = std::ceil(*mayor / 5.0) * 5.0;
    if (maximo - minimo < 5.0) {
        maximo = minimo + 5.0;
    }
    return Escala_Colores::Secuencial(minimo, maximo);
}
