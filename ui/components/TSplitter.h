// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QMouseEvent;

// A vertical bar beside a control docked left: dragging it changes that control's width.
// Hidden, it takes no room and cannot be dragged.
class TSplitter final : public QWidget
{
    Q_OBJECT

public:
    // The bar is ancho pixels wide and resizes control, which must lie at its left.
    TSplitter(QWidget* control, int ancho, QWidget* parent = nullptr);

    // Neither the control nor what lies right of the bar is dragged below this width.
    static constexpr int Ancho_Minimo = 30;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* control_ = nullptr;
    bool arrastrando_ = false;
    int x_inicial_ = 0;
    int ancho_inicial_ = 0;
};
