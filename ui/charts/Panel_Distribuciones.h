// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Distribuciones.h"
#include "Panel_Graficos.h"
#include "Pruebas_Digitos.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QTabWidget;
class Grafico_Base;
class Grafico_Digitos;
class Grafico_Huella;
class Grafico_Porcentaje;

// The distributions of the filtered centres: the fingerprint, the % NO histogram and the two
// digit tests, redrawn on every filter change and linked back to the centres behind each bin.
class Panel_Distribuciones final : public Panel_Graficos
{
    Q_OBJECT
public:
    explicit Panel_Distribuciones(QWidget* padre = nullptr);

    void Fijar_Centros(std::vector<Centro_Distribucion> centros) override;
    void Mostrar_Filas(std::vector<int> filas) override;
    void Marcar_Filas(std::vector<int> filas) override;
    void Fijar_Al_Elegir(Al_Elegir llamada) override;
    // Room for a chart's axes and title beside the table.
    QSize sizeHint() const override { return {560, 640}; }

    Grafico_Huella* Huella_Grafico() const { return huella_; }
    Grafico_Porcentaje* Porcentaje_Grafico() const { return porcentaje_; }
    Grafico_Digitos* Ultimo_Grafico() const { return ultimo_; }
    Grafico_Digitos* Segundo_Grafico() const { return segundo_; }
    std::vector<Grafico_Base*> Graficos() const;

private:
    Opciones_Distribucion Opciones() const;
    Conteo_Digitos Conteo() const;
    void Recalcular();
    void Recalcular_Digitos();
    void Aplicar_Marcas();
    void Elegidos(const std::vector<int32_t>& centros, const QString& descripcion);

    QCheckBox* reconstruidos_ = nullptr;
    QCheckBox* ponderar_ = nullptr;
    QComboBox* cifras_ = nullptr;
    QTabWidget* pestanas_ = nullptr;
    Grafico_Huella* huella_ = nullptr;
    Grafico_Porcentaje* porcentaje_ = nullptr;
    Grafico_Digitos* ultimo_ = nullptr;
    Grafico_Digitos* segundo_ = nullptr;

    std::vector<Centro_Distribucion> todos_;
    std::vector<int> filas_;                  // into todos_
    std::vector<Centro_Distribucion> vistos_; // todos_[filas_[k]]: the charts' span
    std::vector<Centro_Distribucion> marcados_;
    Punto_Agregado nacional_;
    Al_Elegir al_elegir_;
};
