// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up: a minimal Qt Widgets program that shows one main window and
// ends at the first idle moment after it has been painted, by the same rule as the real start.
#include "Salida_Inactiva.h"

#include <QApplication>
#include <QMainWindow>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow ventana;
    ventana.resize(783, 540);
    const Salida_Inactiva salida(ventana, [] { return true; });
    ventana.show();
    return QApplication::exec();
}
