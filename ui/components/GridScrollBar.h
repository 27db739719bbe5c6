// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QScrollBar>
#include <QStyleOptionSlider>

// A string grid's scroll bar: each look it takes (size, place, range, page, position, state,
// palette) is drawn by the style once, and a repaint that finds the same look copies those
// pixels back. The scroll area raises its bar containers at every layout pass, which repaints
// both bars though nothing on them changed, and a Fusion bar costs as much to draw as a screen
// of body text. Under the pointer or while pressed the style draws it every time.
class GridScrollBar final : public QScrollBar
{
    Q_OBJECT

public:
    explicit GridScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // How many times the style has drawn the bar (for the tests).
    int StyleDrawings() const { return drawings_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Look
    {
        QStyleOptionSlider option;
        const QStyle* style = nullptr;
        QPoint place; // in the window's surface: gradients depend on where they are drawn
        qreal ratio = 0;
    };
    Look look() const;
    static bool same(const Look& a, const Look& b);

    QImage drawing_; // the bar as the style drew it at drawn_, in device pixels
    Look drawn_;
    bool pressed_ = false;
    int drawings_ = 0;
};
