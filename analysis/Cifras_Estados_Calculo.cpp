// SPDX-License-Identifier: GPL-3.0-or-later
// The map's figures summed from the records, apart from the scales: the map's module links
// the scales alone, and so never the data core's lists. A published centre without registered
// voters has no turnout: its votes must not enter one, or they would raise it.
#include "Cifras_Estados.h"

namespace {

Cifras_Estado* Entrada(Cifras_Mapa& mapa, uint8_t estado)
{
    if (estado >= 1 && estado <= Estados_Mapa) {
        return &mapa.Estados[estado];
    }
    return estado == Codigo_Exterior ? &mapa.Exterior : nullptr;
}

} // namespace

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
        if (i < 0 || p.Registrados <= 0) {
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
        if (centro.Publicada && centro.Registrados > 0) {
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
