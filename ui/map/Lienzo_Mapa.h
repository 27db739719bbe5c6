// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dibujo_Mapa.h"

#include <QWidget>

// The map on screen: paints the drawing at the widget's size, names the state under the pointer
// and reports a click on a state or on the vote abroad's box.
class Lienzo_Mapa final : public QWidget
{
    Q_OBJECT

public:
    Lienzo_Mapa(Dibujo_Mapa& dibujo, QWidget* padre = nullptr);

    QSize sizeHint() const override { return {720, 640}; }
    QSize minimumSizeHint() const override { return {420, 380}; }

    // The state (by code, 99 the vote abroad, 0 the Federal Dependencies) at a point of the
    // widget; -1 for none.
    int Codigo_En(QPointF punto) const;

signals:
    void Estado_Pulsado(int codigo);
    // The state under the pointer (-1 when it leaves them).
    void Estado_Senalado(int codigo);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    void Senalar(QPointF punto, QPoint global);

    Dibujo_Mapa& dibujo_;
    int senalado_ = -1;
};
