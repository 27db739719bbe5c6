// SPDX-License-Identifier: GPL-3.0-or-later
#include "Apariencia.h"

#include <QApplication>
#include <QFile>
#include <QPalette>

QFont Fuente_Pixeles(int pixeles, bool negrita)
{
    QFont fuente;
    fuente.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    return fuente;
}

QColor Color_Cara_Boton()
{
    return QApplication::palette().color(QPalette::Button);
}

QIcon Icono_Programa()
{
    // One icon for both windows, from the small sizes: each is decoded once, when first shown.
    static const QIcon icono = [] {
        QIcon sizes;
        for (const int lado : {16, 32, 48}) {
            const QString ruta = QStringLiteral(":/recursos/icono_%1.png").arg(lado);
            if (QFile::exists(ruta)) {
                sizes.addFile(ruta, QSize(lado, lado));
            }
        }
        return sizes;
    }();
    return icono;
}
