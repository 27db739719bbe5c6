// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guardar_Mapa.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// Saves the map by painting one drawing onto whichever device suits the file: an image, an SVG
// generator or a PDF writer. The path's suffix gives the format, the path is opened once to test
// it, and then the device is set up and a copy of the drawing is laid out and painted on it. A
// failure comes back as false with a text in error.
QString Titulo(const Dibujo_Mapa& dibujo)
{
    return QStringLiteral("Referendo del 15 de agosto de 2004: %1 por estado")
        .arg(dibujo.Titulo_Figura());
}

// The drawing is taken by value, so laying it out at the file's size leaves the caller's layout as
// it was.
bool Pintar(Dibujo_Mapa dibujo, QPaintDevice& dispositivo, QSizeF tamano)
{
    dibujo.Ajustar(tamano);
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) {
        return false;
    }
    dibujo.Dibujar(pintor);
    return pintor.end();
}

} // namespace

std::optional<Formato_Mapa> Formato_De(const QString& ruta)
{
    // Only what follows the last dot counts: "mapa.final.PNG" gives png, and a name without a dot
    // gives an empty suffix and so no format.
    const QString sufijo = QFileInfo(ruta).suffix().toLower();
    if (sufijo == QLatin1String("png")) {
        return Formato_Mapa::Png;
    }
    if (sufijo == QLatin1String("svg")) {
        return Formato_Mapa::Svg;
    }
    if (sufijo == QLatin1String("pdf")) {
        return Formato_Mapa::Pdf;
    }
    return std::nullopt;
}

bool Guardar_Mapa(const Dibujo_Mapa& dibujo, const QString& ruta, Formato_Mapa formato,
                  QSize tamano, QString& error)
{
    // Each writer reports a failure its own way; a file that cannot be opened is said first.
    QFile prueba(ruta);
    if (!prueba.open(QIODevice::WriteOnly)) {
        error = prueba.errorString();
        return false;
    }
    prueba.close();

    bool hecho = false;
    switch (formato) {
    case Formato_Mapa::Png: {
        // For 720x640 the image holds 1440x1280 pixels, but the ratio of 2 keeps the painter's
        // coordinates at 720x640, so the layout is unchanged and just sharper.
        QImage imagen(tamano * 2, QImage::Format_ARGB32_Premultiplied);
        imagen.setDevicePixelRatio(2.0);
        imagen.fill(Qt::white);
        hecho = Pintar(dibujo, imagen, tamano);
        QImageWriter escritor(ruta, "png");
        escritor.setText(QStringLiteral("Title"), Titulo(dibujo));
        escritor.setText(QStringLiteral("Copyright"), Texto_Atribucion);
        hecho = hecho && escritor.write(imagen);
        if (!hecho) {
            error = escritor.errorString();
        }
        break;
    }
    case Formato_Mapa::Svg: {
        QSvgGenerator svg;
        svg.setFileName(ruta);
        svg.setSize(tamano);
        svg.setViewBox(QRect(QPoint(0, 0), tamano));
        svg.setTitle(Titulo(dibujo));
        svg.setDescription(Texto_Atribucion);
        hecho = Pintar(dibujo, svg, tamano);
        break;
    }
    case Formato_Mapa::Pdf: {
        QPdfWriter pdf(ruta);
        pdf.setTitle(Titulo(dibujo));
        pdf.setCreator(QStringLiteral("resultados"));
        pdf.setResolution(96); // the drawing's pixel sizes as at the screen's
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        // The size comes from the page, not from tamano, so resolution and layout must be set
        // first: 297 mm less two 12 mm margins is 273 mm, about 1031 units at 96 per inch.
        hecho = Pintar(dibujo, pdf, QSizeF(pdf.width(), pdf.height()));
        break;
    }
    }
    if (!hecho && error.isEmpty()) {
        error = QStringLiteral("no se pudo escribir el archivo");
    }
    return hecho;
}
