// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guardar_Grafico.h"

#include <qcustomplot.h>

#include <QFileInfo>
#include <QSvgGenerator>

namespace {

// A plot never shown has no useful size of its own: files get a readable one.
QSize Tamano_Archivo(const QCustomPlot& plot)
{
    // Both conditions must hold: a visible plot only 300 pixels wide is still written at 900 by
    // 600.
    return plot.isVisible() && plot.width() >= 320 ? plot.size() : QSize(900, 600);
}

bool Guardar_Svg(QCustomPlot& plot, const QString& ruta, QSize tamano)
{
    QSvgGenerator svg;
    svg.setFileName(ruta);
    svg.setSize(tamano);
    // A view box equal to the size maps one drawing unit to one pixel.
    svg.setViewBox(QRect(QPoint(0, 0), tamano));
    svg.setTitle(plot.accessibleName());
    svg.setDescription(plot.accessibleDescription());
    QCPPainter pintor;
    // Starting fails when the file cannot be opened for writing.
    if (!pintor.begin(&svg)) {
        return false;
    }
    plot.toPainter(&pintor, tamano.width(), tamano.height());
    return pintor.end();
}

} // namespace

bool Guardar_Grafico(QCustomPlot& plot, const QString& ruta, QString* error)
{
    // Only the text after the last dot counts, in lower case, so "Huella.PNG" is saved as PNG.
    const QString tipo = QFileInfo(ruta).suffix().toLower();
    const QSize tamano = Tamano_Archivo(plot);
    bool hecho = false;
    if (tipo == QLatin1String("png")) {
        hecho = plot.savePng(ruta, tamano.width(), tamano.height());
    } else if (tipo == QLatin1String("svg")) {
        hecho = Guardar_Svg(plot, ruta, tamano);
    } else if (tipo == QLatin1String("pdf")) {
        // Hairline pens become one unit wide, so they do not turn invisibly thin when the PDF is
        // enlarged.
        hecho = plot.savePdf(ruta, tamano.width(), tamano.height(), QCP::epNoCosmetic,
                             QStringLiteral("resultados"), plot.accessibleName());
    } else {
        if (error != nullptr) {
            *error = QStringLiteral("Elija un archivo .png, .svg o .pdf.");
        }
        // Returns here so that the message about the suffix is not replaced by the write error
        // below.
        return false;
    }
    if (!hecho && error != nullptr) {
        *error = QStringLiteral("No se pudo escribir %1.").arg(ruta);
    }
    return hecho;
}
