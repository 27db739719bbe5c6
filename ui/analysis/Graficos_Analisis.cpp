// SPDX-License-Identifier: GPL-3.0-or-later
#include "Graficos_Analisis.h"

#include "Cargador_Graficos.h"
#include "Ventana_Analisis.h"

#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace {

std::vector<Centro_Distribucion> Cifras_Distribucion(const Tabla_Analisis& tabla)
{
    std::vector<Centro_Distribucion> cifras;
    cifras.reserve(tabla.Centros.size());
    for (const Centro_Analisis& c : tabla.Centros) {
        cifras.push_back({.Votos_No = c.Votos_No,
                          .Votos_Si = c.Votos_Si,
                          .Registrados = c.Registrados,
                          .Nulos = c.Nulos,
                          .Publicado = c.Publicada});
    }
    return cifras;
}

QWidget* Crear_Graficos(Ventana_Analisis& ventana)
{
    QString error;
    Panel_Graficos* panel = Abrir_Panel_Graficos(nullptr, error);
    if (panel == nullptr) {
        auto* aviso = new QLabel(error);
        aviso->setObjectName(QStringLiteral("Aviso_Graficos"));
        aviso->setWordWrap(true);
        aviso->setAlignment(Qt::AlignCenter);
        aviso->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return aviso;
    }
    // A 2-D histogram needs room: at its first showing the charts take half of the width the
    // table shares with the side panels.
    if (auto* division = ventana.findChild<QSplitter*>(QStringLiteral("Division"))) {
        const QList<int> tamanos = division->sizes();
        if (tamanos.size() == 2) {
            const int total = tamanos[0] + tamanos[1];
            division->setSizes({total - total / 2, total / 2});
        }
    }
    panel->Fijar_Centros(Cifras_Distribucion(ventana.Tabla()));
    panel->Mostrar_Filas(ventana.Filas_Filtradas());
    panel->Marcar_Filas(ventana.Filas_Seleccionadas());
    QObject::connect(&ventana, &Ventana_Analisis::Filtro_Cambiado, panel,
                     [&ventana, panel] { panel->Mostrar_Filas(ventana.Filas_Filtradas()); });
    QObject::connect(&ventana, &Ventana_Analisis::Seleccion_Cambiada, panel,
                     [&ventana, panel] { panel->Marcar_Filas(ventana.Filas_Seleccionadas()); });
    panel->Fijar_Al_Elegir([&ventana](std::vector<int> filas, QString descripcion) {
        ventana.Filtrar_Centros(std::move(filas), descripcion);
    });
    return panel;
}

// The tab's place; the module opens just after, once the window has had its first events, so
// that the table does not wait for the plotting library (about 14 ms) and the first charts.
QWidget* Crear_Lugar_Graficos(Ventana_Analisis& ventana)
{
    auto* lugar = new QWidget;
    auto* caja = new QVBoxLayout(lugar);
    caja->setContentsMargins(0, 0, 0, 0);
    QTimer::singleShot(0, lugar, [caja, &ventana] { caja->addWidget(Crear_Graficos(ventana)); });
    return lugar;
}

} // namespace

void Agregar_Graficos(Ventana_Analisis& ventana)
{
    ventana.Agregar_Panel([&ventana] { return Crear_Lugar_Graficos(ventana); },
                          QStringLiteral("Distribuciones"));
}
