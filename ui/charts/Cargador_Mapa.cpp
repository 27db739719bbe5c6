// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cargador_Mapa.h"

#include "Cargador_Graficos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

// Opens the map panel from the charts module, trying the paths given by Rutas_Modulo_Graficos in
// order and using the first file that exists. A file that does not load or lacks the map's factory
// ends the search with null and a message; success clears the message. The library object belongs
// to the application, so it outlives this call.
Panel_Mapa* Abrir_Panel_Mapa(const Cifras_Mapa& cifras, QWidget* padre, QString& error,
                             const QString& carpeta_programa)
{
    const QStringList rutas = Rutas_Modulo_Graficos(carpeta_programa);
    for (const QString& ruta : rutas) {
        if (!QFileInfo::exists(ruta)) {
            continue;
        }
        // Never unloaded: the panel's code lives in it. Qt shares one handle per file with the
        // charts' loader.
        auto* biblioteca = new QLibrary(ruta, QCoreApplication::instance());
        if (!biblioteca->load()) {
            error = QStringLiteral("No se pudo abrir el módulo de gráficos %1: %2")
                        .arg(ruta, biblioteca->errorString());
            return nullptr;
        }
        // Only the name is checked when resolving, so this type must agree with the exported
        // factory, which takes the figures as well as the parent.
        const auto crear = reinterpret_cast<Crear_Panel_Mapa_Funcion>(
            biblioteca->resolve(Nombre_Crear_Panel_Mapa));
        if (crear == nullptr) {
            error = QStringLiteral("El módulo de gráficos %1 no es de esta versión del programa.")
                        .arg(ruta);
            return nullptr;
        }
        error.clear();
        return crear(cifras, padre);
    }
    error = QStringLiteral("El mapa no está disponible: falta el módulo de gráficos "
                           "(graficos.so). Se buscó en:\n%1\nInstale el programa completo de "
                           "nuevo.")
                .arg(rutas.join(QLatin1Char('\n')));
    return nullptr;
}

// Uses applicationDirPath(), which needs the application object to exist.
Panel_Mapa* Abrir_Panel_Mapa(const Cifras_Mapa& cifras, QWidget* padre, QString& error)
{
    return Abrir_Panel_Mapa(cifras, padre, error, QCoreApplication::applicationDirPath());
}
