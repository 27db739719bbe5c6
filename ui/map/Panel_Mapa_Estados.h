// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dibujo_Mapa.h"
#include "Panel_Mapa.h"

#include <QWidget>

class Lienzo_Mapa;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

// The map panel: the figure to map, the map with its legend, or its text alternative (the
// table of the states with the mapped figure, copyable), and saving as PNG, SVG or PDF.
class Panel_Mapa_Estados final : public QWidget, public Panel_Mapa
{
    Q_OBJECT

public:
    explicit Panel_Mapa_Estados(const Cifras_Mapa& cifras, QWidget* padre = nullptr);

    QWidget* Widget() override { return this; }
    void Poner_Cifras(const Cifras_Mapa& cifras, const QString& ambito) override;
    void Marcar_Estado(int codigo) override;
    void Al_Elegir_Estado(std::function<void(int codigo)> accion) override;

    void Poner_Figura(Figura_Mapa figura);
    const Dibujo_Mapa& Dibujo() const { return dibujo_; }
    // The table of the states as tab-separated text with its header; the selected rows only
    // when asked and there are some.
    QString Texto_Tabla(bool solo_seleccion) const;
    // Saves the map in the format its suffix names, at the map's size on screen.
    bool Guardar_En(const QString& ruta, QString& error) const;

signals:
    void Estado_Elegido(int codigo);

private:
    void Elegir(int codigo);
    void Llenar_Tabla();
    void Guardar();
    void Copiar_Tabla();

    Dibujo_Mapa dibujo_;
    std::function<void(int)> accion_;
    QComboBox* figura_ = nullptr;
    QPushButton* ver_tabla_ = nullptr;
    QStackedWidget* pila_ = nullptr;
    Lienzo_Mapa* lienzo_ = nullptr;
    QTableWidget* tabla_ = nullptr;
    QLabel* senalado_ = nullptr;
};
