// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

struct Cifras_Mapa;

// The map of the states as the program sees it: a panel of the centre analysis that draws the
// states by a figure, outlines the state the table's filter names and reports the state the
// user picks. The map itself lives in the module loaded on first use.
class Panel_Mapa
{
public:
    virtual ~Panel_Mapa() = default;

    // The panel as a widget, to place in the window; deleting the widget deletes the panel.
    virtual QWidget* Widget() = 0;
    // The figures to map: of every centre (ambito empty), or of the centres ambito names after
    // their count in the legend ("del filtro").
    virtual void Poner_Cifras(const Cifras_Mapa& cifras, const QString& ambito) = 0;
    // The state (1-24, 99 for the vote abroad) the table's filter is restricted to, outlined on
    // the map; 0 for none.
    virtual void Marcar_Estado(int codigo) = 0;
    // Called with the state's code when the user picks a state on the map or in its table.
    virtual void Al_Elegir_Estado(std::function<void(int codigo)> accion) = 0;
};

// The factory the module exports under this name: a map of these figures (copied), as a child
// of padre.
using Crear_Panel_Mapa_Funcion = Panel_Mapa* (*)(const Cifras_Mapa& cifras, QWidget* padre);
inline constexpr char Nombre_Crear_Panel_Mapa[] = "Crear_Panel_Mapa";
