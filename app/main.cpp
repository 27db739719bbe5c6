// SPDX-License-Identifier: GPL-3.0-or-later
#include "Linea_Comandos.h"
#include "Unidad_Detalles.h"
#include "Unidad_Principal.h"

#include <QApplication>
#include <QStyleFactory>

#include <iostream>
#include <memory>

int main(int argc, char* argv[])
{
    // --help, --version and the export end here, before any window or display is needed.
    if (const auto salida = Ejecutar_Linea_Comandos(
            std::span<char* const>(argv, static_cast<std::size_t>(argc)), std::cout, std::cerr)) {
        return *salida;
    }
    QApplication app(argc, argv);
    // Lets the desktop match the windows to the installed resultados.desktop (icon, name).
    QGuiApplication::setDesktopFileName(QStringLiteral("resultados"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The first window created is the main one; its closing ends the program.
    const auto principal = std::make_unique<TForm1>();
    Form1 = principal.get();
    const auto detalles = std::make_unique<TForma_Detalles>();
    Forma_Detalles = detalles.get();

    Form1->show();
    const int resultado = QApplication::exec();
    Forma_Detalles = nullptr;
    Form1 = nullptr;
    return resultado;
}
