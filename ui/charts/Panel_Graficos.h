// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Distribuciones.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// The charts panel as the program sees it. It lives in the charts module, opened on first use,
// so this interface carries no signals of its own (no meta-object shared across the module):
// a chart selection comes back through a callback.
class Panel_Graficos : public QWidget
{
public:
    using Al_Elegir = std::function<void(std::vector<int> filas, QString descripcion)>;

    using QWidget::QWidget;
    ~Panel_Graficos() override = default;

    // The whole list of centres; every index given or reported refers to it.
    virtual void Fijar_Centros(std::vector<Centro_Distribucion> centros) = 0;
    // The centres the charts draw, as the filter leaves them.
    virtual void Mostrar_Filas(std::vector<int> filas) = 0;
    // The centres marked on every chart (the table's selection).
    virtual void Marcar_Filas(std::vector<int> filas) = 0;
    // Called with exactly the centres behind a clicked bin or a dragged rectangle.
    virtual void Fijar_Al_Elegir(Al_Elegir llamada) = 0;
};

// The module's factory, looked up by name.
extern "C" {
using Crear_Panel_Graficos_Fn = Panel_Graficos* (*)(QWidget* padre);
}
inline constexpr const char* Nombre_Fabrica_Graficos = "Crear_Panel_Graficos";
