// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start, as app/main.cpp runs it, with the same libraries: the main window's
// start sequence loads the embedded tables and fills the mesa list. The program ends at the
// first idle moment after the filled window has been painted, so a run times the start-up.
#include "Arranque_Programa.h"
#include "Salida_Inactiva.h"

#include "Unidad_99.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Arranque_Programa programa;
    // Filled: the start sequence is over, with every mesa loaded.
    const Salida_Inactiva salida(programa.Principal(), [&programa] {
        return programa.Iniciado() && !Datos().Lista_Mesas().empty();
    });
    return programa.Ejecutar();
}
