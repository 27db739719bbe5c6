// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridScrollBar.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

// Spares the style repeated drawing of a scroll bar at rest by keeping an image of it. paintEvent
// takes a snapshot of the current look and, if it equals the one the image was made with, draws
// the image. Otherwise it lets QScrollBar paint and, where possible, copies the result from the
// surface. The mouse handlers track whether a button is down, since a pressed or hovered bar is
// neither kept nor drawn from the image.
GridScrollBar::GridScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
}

GridScrollBar::Look GridScrollBar::look() const
{
    Look now;
    initStyleOption(&now.option);
    now.style = style();
    now.place = mapTo(window(), QPoint());
    now.ratio = devicePixelRatio();
    return now;
}

bool GridScrollBar::same(const Look& a, const Look& b)
{
    // Compared field by field, as the option has no equality of its own. Any further value that
    // affects the drawing must be added, or an outdated image would be shown.
    const QStyleOptionSlider& x = a.option;
    const QStyleOptionSlider& y = b.option;
    return a.style == b.style && a.place == b.place && a.ratio == b.ratio && x.rect == y.rect &&
           x.state == y.state && x.direction == y.direction && x.palette == y.palette &&
           x.minimum == y.minimum && x.maximum == y.maximum && x.pageStep == y.pageStep &&
           x.singleStep == y.singleStep && x.sliderPosition == y.sliderPosition &&
           x.sliderValue == y.sliderValue && x.orientation == y.orientation &&
           x.upsideDown == y.upsideDown;
}

void GridScrollBar::paintEvent(QPaintEvent* event)
{
    const bool atRest = !pressed_ && !underMouse();
    const Look now = look();
    if (atRest && !drawing_.isNull() && same(now, drawn_)) {
        QPainter painter(this);
        painter.drawImage(QPoint(), drawing_);
        return;
    }
    // Dropped first, so that the early returns below leave no image that does not match.
    drawing_ = QImage();
    QScrollBar::paintEvent(event);
    ++drawings_;
    // Keeps what the style drew, read back from the window's surface where the bar painted the
    // whole of itself at a whole device pixel.
    QPoint offset;
    const QPaintDevice* surface = redirected(&offset);
    const qreal ratio = now.ratio;
    // The bar's place on the surface in device pixels: offset (-100, -20), size 16 x 200 and ratio
    // 2 give a 32 x 400 area at (200, 40).
    const QRect device(-offset * ratio, size() * ratio);
    if (!atRest || surface == nullptr || surface->devType() != QInternal::Image ||
        event->region() != QRegion(rect()) || ratio != std::round(ratio)) {
        return;
    }
    const auto& image = *static_cast<const QImage*>(surface);
    // copy() would fill parts outside the surface with blank pixels, so a bar that sticks out is
    // not kept.
    if (!image.rect().contains(device)) {
        return;
    }
    drawing_ = image.copy(device);
    drawing_.setDevicePixelRatio(ratio);
    drawn_ = now;
}

void GridScrollBar::mousePressEvent(QMouseEvent* event)
{
    // Set before the base handler, so a repaint it causes already counts as pressed.
    pressed_ = true;
    QScrollBar::mousePressEvent(event);
}

void GridScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    // Stays set while another button is still held.
    pressed_ = event->buttons() != Qt::NoButton;
    update(); // the pressed look goes
}
