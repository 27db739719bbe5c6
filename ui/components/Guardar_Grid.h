// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tabla_Exportada.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QWidget;
class TAdvStringGrid;

// What a window saves from one of its grids: the table of figures for some of its data rows,
// and a file name (without extension) that says what it holds.
struct Tabla_Guardable
{
    Tabla_Exportada Tabla;
    QString Nombre_Archivo;
};

// Builds the table of data rows primera..ultima (0 = the first data row, ultima past the end
// for all of them) from the records behind the grid; empty when the grid holds nothing.
using Proveedor_Tabla = std::function<std::optional<Tabla_Guardable>(int primera, int ultima)>;

// Gives the grid its context menu (right click, the Menu key, Shift+F10): "Copiar",
// "Guardar como CSV…", "Guardar como Excel…", and Ctrl+S for the CSV save while the grid has
// the focus. A save takes the selected block of rows, or the whole grid when one row is
// selected.
void Instalar_Guardado(TAdvStringGrid& grid, Proveedor_Tabla proveedor);

// Appends an action to the context menu Instalar_Guardado gave the grid, after a separator.
void Agregar_Al_Menu(TAdvStringGrid& grid, QAction* accion);

// The save path of the grids for any table: the save dialog, then the file written, a failure
// named in a message box over padre's window.
void Guardar_Tabla(QWidget& padre, const Tabla_Guardable& guardable, bool excel);

// The save dialog, replaceable by tests: returns the chosen path (empty when cancelled) and in
// filtro the chosen filter. The real one starts in the documents folder and asks before it
// replaces a file.
using Dialogo_Guardar = std::function<QString(QWidget* padre, const QString& inicial,
                                              const QString& filtros, QString* filtro)>;
Dialogo_Guardar& Dialogo_Guardar_Archivo();

// The records of rows primera..ultima of a grid's rows, within their bounds.
template <class Registro>
std::vector<const Registro*> Tramo(const std::vector<const Registro*>& filas, int primera,
                                   int ultima)
{
    std::vector<const Registro*> tramo;
    const int n = static_cast<int>(filas.size());
    for (int i = std::max(primera, 0); i <= ultima && i < n; ++i) {
        tramo.push_back(filas[static_cast<std::size_t>(i)]);
    }
    return tramo;
}

// A file name made of a place or search text: lower case, hyphens for blanks, no accents.
QString Nombre_Archivo(const QString& texto);
