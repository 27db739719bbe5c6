// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one operation once, for a deterministic instruction count under callgrind
// (scripts/callgrind-counts counts only inside the operation's function):
//   conteo_instrucciones carga     Cargar_Tablas over the embedded tables, no window
//   conteo_instrucciones llenado   Mostrar_Mesas into the main window's grid (window not shown,
//                                  so no painting is counted)
#include "Arranque_Programa.h"
#include "Unidad_99.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

int Carga()
{
    Progreso_Nulo nulo;
    Unidad_99 datos;
    datos.Cargar_Tablas(nulo);
    return datos.Estadisticas().Total_Mesas > 0 ? 0 : 1;
}

int Llenado(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Arranque_Programa programa;
    TForm1& principal = programa.Principal();
    Progreso_Nulo nulo;
    Datos().Cargar_Tablas(nulo);
    principal.Preparar_Grid_Mesas();
    principal.Mostrar_Mesas();
    return Datos().Lista_Mesas().empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "carga") == 0) {
        return Carga();
    }
    if (argc == 2 && std::strcmp(argv[1], "llenado") == 0) {
        return Llenado(argc, argv);
    }
    std::fputs("usage: conteo_instrucciones carga|llenado\n", stderr);
    return 2;
}
