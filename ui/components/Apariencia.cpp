#include "Apariencia.h"

#include <QApplication>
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
