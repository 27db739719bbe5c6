// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cargador_Graficos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <map>
#include <memory>

namespace {

// Finds the charts module on disk, loads it and asks its factory function for a panel.
// Abrir_Panel_Graficos walks the candidate paths in order, takes the first file that exists, and
// gets its library object from a cache kept for the whole run. The caller receives either a panel
// and an empty error, or null and a message to show.
constexpr const char* Archivo_Modulo = "graficos.so";
// The installed module's folder relative to the program's, as the install rule puts it.
constexpr const char* Carpeta_Instalada = RESULTADOS_CARPETA_MODULOS;

// One library object per path, never unloaded: the panels' code lives in it.
QLibrary& Biblioteca(const QString& ruta)
{
    static std::map<QString, std::unique_ptr<QLibrary>> abiertas;
    // A path asked for the first time gets an empty entry, filled just below; later calls find the
    // same object.
    auto& b = abiertas[ruta];
    if (!b) {
        b = std::make_unique<QLibrary>(ruta);
    }
    return *b;
}

} // namespace

QStringList Rutas_Modulo_Graficos(const QString& carpeta_programa)
{
    const QDir carpeta(carpeta_programa);
    return {
        QDir::cleanPath(carpeta.filePath(QString::fromLatin1(Archivo_Modulo))),
        QDir::cleanPath(carpeta.filePath(QString::fromUtf8(Carpeta_Instalada) + QLatin1Char('/') +
                                         QString::fromLatin1(Archivo_Modulo)))};
}

Panel_Graficos* Abrir_Panel_Graficos(QWidget* padre, QString& error,
                                     const QString& carpeta_programa)
{
    const QStringList rutas = Rutas_Modulo_Graficos(carpeta_programa);
    for (const QString& ruta : rutas) {
        // Only an absent file moves the search on. One that exists but does not load, or lacks the
        // factory, ends it with its own message.
        if (!QFileInfo::exists(ruta)) {
            continue;
        }
        QLibrary& biblioteca = Biblioteca(ruta);
        if (!biblioteca.load()) {
            error = QStringLiteral("No se pudo abrir el módulo de gráficos %1: %2")
                        .arg(ruta, biblioteca.errorString());
            return nullptr;
        }
        // The lookup goes by name alone, so the function type here must match the module's
        // exported function.
        const auto crear =
            reinterpret_cast<Crear_Panel_Graficos_Fn>(biblioteca.resolve(Nombre_Fabrica_Graficos));
        if (crear == nullptr) {
            error = QStringLiteral("El módulo de gráficos %1 no es de esta versión del programa.")
                        .arg(ruta);
            return nullptr;
        }
        // Removes a message left by an earlier attempt with the same string.
        error.clear();
        return crear(padre);
    }
    error = QStringLiteral("Los gráficos no están disponibles: falta el módulo de gráficos "
                           "(%1). Se buscó en:\n%2\nInstale el programa completo de nuevo.")
                .arg(QString::fromLatin1(Archivo_Modulo), rutas.join(QLatin1Char('\n')));
    return nullptr;
}

Panel_Graficos* Abrir_Panel_Graficos(QWidget* padre, QString& error)
{
    return Abrir_Panel_Graficos(padre, error, QCoreApplication::applicationDirPath());
}
