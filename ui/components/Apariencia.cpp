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
    const QString ruta = QStringLiteral(":/recursos/icono.png");
    return QFile::exists(ruta) ? QIcon(ruta) : QIcon();
}
