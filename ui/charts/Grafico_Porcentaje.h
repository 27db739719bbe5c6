// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Distribuciones.h"
#include "Grafico_Base.h"

#include <span>

// Declares the histogram chart of % NO, which keeps the data of all shown centres and of the
// marked ones so that it can switch weighting without recalculating.
class QCPBars;
class QCPItemStraightLine;
class QCPItemText;

// % NO per centre in 1-point bins, centres counted or weighted by valid votes, with the
// national share and the marked centres.
class Grafico_Porcentaje final : public Grafico_Base
{
    Q_OBJECT
public:
    explicit Grafico_Porcentaje(QWidget* padre = nullptr);

    void Actualizar(Histograma_Porcentaje histograma, double nacional, bool reconstruidos);
    // Switches the bars between centres and valid votes and redraws only when the value changes.
    void Fijar_Ponderado(bool ponderado);
    bool Ponderado() const { return ponderado_; }
    void Marcar(std::span<const Centro_Distribucion> marcados, Opciones_Distribucion opciones);
    const Histograma_Porcentaje& Datos() const { return histograma_; }

protected:
    QString Texto_En(double x, double y) const override;
    Seleccion_Grafico Elegir(double x0, double x1, double y0, double y1) const override;
    std::optional<QPointF> Punto_De_Fila(int fila) const override;
    QStringList Cabecera_Tabla() const override;
    std::vector<QStringList> Filas_Tabla() const override;

private:
    // Rebuilds everything visible from the fields below, so they must be set before the call.
    void Dibujar();

    QCPBars* barras_ = nullptr;
    QCPBars* marcadas_ = nullptr;
    QCPItemStraightLine* linea_nacional_ = nullptr;
    QCPItemText* texto_nacional_ = nullptr;
    Histograma_Porcentaje histograma_;
    Histograma_Porcentaje marcado_;
    // Negative while there is no national share to draw.
    double nacional_ = -1.0;
    bool reconstruidos_ = false;
    bool ponderado_ = false;
};
