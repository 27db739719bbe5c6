// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Grafico_Base.h"
#include "Pruebas_Digitos.h"

#include <span>

class QCPBars;

// One digit test: observed and expected counts of each digit side by side, the chi-square
// statistic, its degrees of freedom, p-value and the centres used in the title.
class Grafico_Digitos final : public Grafico_Base
{
    Q_OBJECT
public:
    Grafico_Digitos(Digito_Prueba digito, QWidget* padre = nullptr);

    void Actualizar(Prueba_Digitos prueba, Conteo_Digitos conteo, bool reconstruidos);
    void Marcar(std::span<const Centro_Distribucion> marcados, Opciones_Distribucion opciones);
    const Prueba_Digitos& Datos() const { return prueba_; }

protected:
    QString Texto_En(double x, double y) const override;
    Seleccion_Grafico Elegir(double x0, double x1, double y0, double y1) const override;
    std::optional<QPointF> Punto_De_Fila(int fila) const override;
    QStringList Cabecera_Tabla() const override;
    std::vector<QStringList> Filas_Tabla() const override;

private:
    QString Cifras() const;

    Digito_Prueba digito_;
    Conteo_Digitos conteo_ = Conteo_Digitos::Ambos;
    QCPBars* observados_ = nullptr;
    QCPBars* esperados_ = nullptr;
    QCPBars* marcados_ = nullptr;
    Prueba_Digitos prueba_;
};

// "χ² = 6,76; gl = 9; p = 0,662; 6.256 centros (6.256 cifras)", or that no count was used.
QString Resumen_Prueba(const Prueba_Digitos& p);
