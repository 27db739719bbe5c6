// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start, as app/main.cpp runs it, with the same libraries: the main window's
// start sequence loads the embedded tables and fills the mesa list. The program ends at the
// first idle moment after the filled window has been painted, so a run times the start-up.
#include "Arranque_Programa.h"
#include "Salida_Inactiva.h"

#include "TAdvStringGrid.h"
#include "Unidad_99.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Arranque_Programa programa;
    TForm1& principal = programa.Principal();

    const auto* grid = principal.findChild<TAdvStringGrid*>(QStringLiteral("AdvStringGrid1"));
    const auto* espera = principal.findChild<QWidget*>(QStringLiteral("Panel_Wait"));
    // Filled: every mesa has its row and the wait panel is gone.
    const Salida_Inactiva salida(principal, [grid, espera] {
        const auto mesas = static_cast<int>(Datos().Lista_Mesas().size());
        return mesas > 0 && grid->RowCount() == mesas + 4 && !espera->isVisible();
    });
    return programa.Ejecutar();
}
