// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guardado_Prueba.h"

#include "Guardar_Grid.h"
#include "Leer_Csv.h"
#include "TAdvStringGrid.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

// Triggers the grid's own CSV action with the global file dialog swapped for a lambda, then reads
// the written files into memory before the temporary folder is deleted on return.
Csv_Guardado Guardar_Y_Leer_Csv(TAdvStringGrid& grid)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("guardado.csv"));
    Csv_Guardado guardado;
    const Dialogo_Guardar real = Dialogo_Guardar_Archivo();
    Dialogo_Guardar_Archivo() = [&](QWidget*, const QString& inicial, const QString&, QString*) {
        guardado.Inicial = inicial;
        return ruta;
    };
    grid.findChild<QAction*>(QStringLiteral("Guardar_Csv"))->trigger();
    // Put back as soon as the action returns, since the lambda refers to locals of this call and
    // must not outlive them.
    Dialogo_Guardar_Archivo() = real;
    QFile archivo(ruta);
    if (archivo.open(QIODevice::ReadOnly)) {
        guardado.Registros = Leer_Csv(archivo.readAll().toStdString());
    }
    QFile paquete(carpeta.filePath(QStringLiteral("datapackage.json")));
    if (paquete.open(QIODevice::ReadOnly)) {
        guardado.Paquete = QString::fromUtf8(paquete.readAll());
    }
    return guardado;
}
