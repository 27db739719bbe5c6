// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mapa_Analisis.h"

#include "Cargador_Mapa.h"
#include "Ventana_Analisis.h"

#include <QLabel>

#include <numeric>

// Works out the figures the map draws for the window's filter and keeps the map in step with that
// filter. Vista_Del_Filtro picks the rows: those already filtered when no state is chosen,
// otherwise a fresh pass over all centres with the place codes cleared. Agregar_Mapa passes the
// window a factory; when it runs, it opens the map, fills it once and ties it to the window both
// ways: filter changes redraw the map, and a click on a state goes back as a filter. The closures
// hold the window by reference, so it must outlive them.
Vista_Mapa Vista_Del_Filtro(const Tabla_Analisis& tabla, const Filtro_Centros& filtro,
                            std::span<const int> filas_filtradas)
{
    Vista_Mapa vista;
    vista.Estado = filtro.Estado;
    if (filtro.Estado == 0) {
        vista.Cifras = Calcular_Cifras_Mapa(tabla, filas_filtradas);
        // Compares sizes rather than asking the filter, so a filter that drops no centre still
        // counts as the whole table and leaves Ambito empty.
        if (filas_filtradas.size() != tabla.Centros.size()) {
            vista.Ambito = QStringLiteral("del filtro");
        }
        return vista;
    }
    Filtro_Centros sin_lugar = filtro;
    // Municipality and parish go with the state: kept alone, they would still narrow the map to
    // part of the country. With state 5 and a name filter, the name still applies, now in all
    // states.
    sin_lugar.Estado = sin_lugar.Municipio = sin_lugar.Parroquia = 0;
    std::vector<int> todas(tabla.Centros.size());
    std::iota(todas.begin(), todas.end(), 0);
    if (sin_lugar.Vacio()) {
        vista.Cifras = Calcular_Cifras_Mapa(tabla, todas);
    } else {
        vista.Cifras = Calcular_Cifras_Mapa(tabla, Filtrar_Centros(tabla, sin_lugar, todas));
        vista.Ambito = QStringLiteral("del filtro en todos los estados");
    }
    return vista;
}

void Agregar_Mapa(Ventana_Analisis& ventana)
{
    auto fabrica = [&ventana]() -> QWidget* {
        auto vista = [&ventana] {
            return Vista_Del_Filtro(ventana.Tabla(), ventana.Filtro(), ventana.Filas_Filtradas());
        };
        const Vista_Mapa inicial = vista();
        QString error;
        Panel_Mapa* mapa = Abrir_Panel_Mapa(inicial.Cifras, nullptr, error);
        if (mapa == nullptr) {
            // The notice stands in for the map and nothing is connected, so it stays as it is when
            // the filter changes.
            auto* aviso = new QLabel(error);
            aviso->setObjectName(QStringLiteral("Aviso_Mapa"));
            aviso->setWordWrap(true);
            aviso->setAlignment(Qt::AlignCenter);
            return aviso;
        }
        auto seguir = [mapa, vista] {
            const Vista_Mapa v = vista();
            mapa->Poner_Cifras(v.Cifras, v.Ambito);
            mapa->Marcar_Estado(v.Estado);
        };
        // The panel was opened with the figures alone; this first call also gives it the scope
        // text and the outlined state, without waiting for a filter change.
        seguir();
        mapa->Al_Elegir_Estado([&ventana](int codigo) { ventana.Filtrar_Estado(codigo); });
        // The map's widget is the context object, so Qt drops the connection when the widget is
        // destroyed and seguir cannot run with a dangling map.
        QObject::connect(&ventana, &Ventana_Analisis::Filtro_Cambiado, mapa->Widget(), seguir);
        return mapa->Widget();
    };
    ventana.Agregar_Panel(std::move(fabrica), QStringLiteral("Mapa"));
}
