// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Distribuciones.h"
#include "Grafico_Base.h"

#include <span>

class QCPColorMap;
class QCPColorScale;
class QCPGraph;

// Turnout against % NO, each bin coloured by the valid votes of its centres (log scale), with
// the national point and the marked centres drawn over it.
class Grafico_Huella final : public Grafico_Base
{
    Q_OBJECT
public:
    explicit Grafico_Huella(QWidget* padre = nullptr);

    void Actualizar(Huella huella, Punto_Agregado nacional, bool reconstruidos);
    void Marcar(std::span<const Centro_Distribucion> marcados, Opciones_Distribucion opciones);
    const Huella& Datos() const { return huella_; }

protected:
    QString Texto_En(double x, double y) const override;
    Seleccion_Grafico Elegir(double x0, double x1, double y0, double y1) const override;
    std::optional<QPointF> Punto_De_Fila(int fila) const override;
    QStringList Cabecera_Tabla() const override;
    std::vector<QStringList> Filas_Tabla() const override;

private:
    QCPColorMap* mapa_ = nullptr;
    QCPColorScale* escala_ = nullptr;
    QCPGraph* nacional_ = nullptr;
    QCPGraph* marcados_ = nullptr;
    Huella huella_;
};

// The text of a turnout bin: "60–61 %", "más de 100 %".
QString Rango_Participacion(int casilla);
