// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cifras_Estados.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <vector>

class QPainter;

// The map of the states at one size: the outlines as cached paths, each filled by the scale of
// the chosen figure, the legend, the vote abroad's box and the attribution. Plain geometry and
// colours, shared by the panel's canvas and the saved pictures.
class Dibujo_Mapa final
{
public:
    explicit Dibujo_Mapa(const Cifras_Mapa& cifras);

    // New figures: of every centre (ambito empty), or of the centres ambito names, as the
    // legend says after their count ("del filtro"); their national figure stays the one the
    // differences are taken from.
    void Poner_Cifras(const Cifras_Mapa& cifras, const QString& ambito);
    void Poner_Figura(Figura_Mapa figura);
    Figura_Mapa Figura() const { return figura_; }
    const Cifras_Mapa& Cifras() const { return cifras_; }
    const Escala_Colores& Escala() const { return escala_; }
    // The state outlined as the table's filter (its code; 0 for none) and the one under the
    // pointer (an index into the outlines; -1 for none).
    void Poner_Marcado(int codigo) { marcado_ = codigo; }
    int Marcado() const { return marcado_; }
    void Poner_Senalado(int rasgo) { senalado_ = rasgo; }

    // Lays the map out in a rectangle of this size, from its origin.
    void Ajustar(QSizeF tamano);
    QSizeF Tamano() const { return tamano_; }

    // The outlines (one per feature of the boundary file, in its order).
    int Rasgos() const { return static_cast<int>(rasgos_.size()); }
    int Codigo(int rasgo) const { return rasgos_[static_cast<size_t>(rasgo)].codigo; }
    QString Nombre(int rasgo) const { return rasgos_[static_cast<size_t>(rasgo)].nombre; }
    QColor Color(int rasgo) const { return rasgos_[static_cast<size_t>(rasgo)].color; }
    // Where a feature lies at the current size.
    QRectF Limites(int rasgo) const;
    // The feature under a point; -1 outside them all.
    int Rasgo_En(QPointF punto) const;
    QRectF Caja_Exterior() const { return caja_exterior_; }

    // The figures of a state (by code, 99 for the vote abroad) in one line, for the pointer's
    // tooltip and the legend.
    QString Texto_Estado(int codigo) const;
    // The figure as the legend and the text alternative write it; "sin dato" without one.
    QString Texto_Valor(std::optional<double> valor) const;
    // The figure's name, for the legend, the table's column and the picture's title.
    QString Titulo_Figura() const;
    QString Nota_Figura() const;
    QColor Color_Estado(int codigo) const;
    const Cifras_Estado& Cifras_De(int codigo) const;

    void Dibujar(QPainter& pintor) const;

private:
    struct Rasgo
    {
        int codigo = 0;
        QString nombre;
        QPainterPath unidades; // in grid units
        QPainterPath trazo;    // at the current size
        QColor color;
    };

    void Colorear();
    void Dibujar_Leyenda(QPainter& pintor) const;
    // The vote abroad's box: its figure and what the reader must know of it, line by line.
    QStringList Texto_Caja_Exterior(std::optional<double> valor) const;

    Cifras_Mapa cifras_;
    QString ambito_;
    Figura_Mapa figura_ = Figura_Mapa::Porcentaje_No;
    Escala_Colores escala_;
    std::vector<Rasgo> rasgos_;
    int marcado_ = 0;
    int senalado_ = -1;
    QSizeF tamano_;
    QTransform transformacion_;
    QRectF caja_leyenda_;
    QRectF caja_exterior_;
};

// The legend's and the map's words.
extern const QString Texto_Atribucion;
