// SPDX-License-Identifier: GPL-3.0-or-later
#include "TVrPieGraph.h"

#include <QPainter>

#include <cmath>

namespace {

// Draws the gauge with angles in sixteenths of a degree, the unit QPainter takes. The setters
// clamp their input and request a repaint on a change; paintEvent then works out both slices
// afresh from value, maximum and depth.
constexpr int Full_Circle16 = 360 * 16;
constexpr int Twelve_OClock16 = 90 * 16;

} // namespace

TVrPieGraph::TVrPieGraph(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void TVrPieGraph::setMaxValue(int maxValue)
{
    maxValue = std::max(maxValue, 1);
    if (maxValue == maxValue_) {
        return;
    }
    maxValue_ = maxValue;
    // Lowering the maximum pulls the value along: 80 becomes 50 when the maximum drops to 50. The
    // maximum is at least 1, so the clamp bounds are never reversed.
    value_ = std::clamp(value_, 1, maxValue_);
    update();
}

void TVrPieGraph::setValue(int value)
{
    value = std::clamp(value, 1, maxValue_);
    if (value == value_) {
        return;
    }
    value_ = value;
    update();
}

void TVrPieGraph::setDepth(int pixels)
{
    pixels = std::max(pixels, 0);
    if (pixels == depth_) {
        return;
    }
    depth_ = pixels;
    update();
}

// Takes the field by reference so that the colour setters share one compare, store and repaint.
bool TVrPieGraph::setColor(QColor& member, const QColor& color)
{
    if (member == color) {
        return false;
    }
    member = color;
    update();
    return true;
}

void TVrPieGraph::setUsedColor(const QColor& color)
{
    setColor(usedColor_, color);
}

void TVrPieGraph::setUsedShadowColor(const QColor& color)
{
    setColor(usedShadowColor_, color);
}

void TVrPieGraph::setFreeColor(const QColor& color)
{
    setColor(freeColor_, color);
}

void TVrPieGraph::setFreeShadowColor(const QColor& color)
{
    setColor(freeShadowColor_, color);
}

void TVrPieGraph::setOutlineColor(const QColor& color)
{
    setColor(outlineColor_, color);
}

// 25 of 100 gives 0.25 * 5760 = 1440, a quarter turn. A value above the maximum gives the full
// circle, a negative one nothing.
int TVrPieGraph::UsedSpan16(int value, int maxValue)
{
    if (maxValue <= 0) {
        return 0;
    }
    const double share = std::clamp(static_cast<double>(value) / maxValue, 0.0, 1.0);
    return static_cast<int>(std::lround(share * Full_Circle16));
}

void TVrPieGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels, and the height leaves room
    // for the rim: at 52 x 52 with depth 7 the face is 51 x 44.
    const QRectF face(0.5, 0.5, width() - 1.0, std::max(height() - 1.0 - depth_, 1.0));
    const int used = UsedSpan16(value_, maxValue_);
    // Taken as the remainder, so rounding can leave neither a gap nor an overlap between the
    // slices.
    const int free = Full_Circle16 - used;

    const auto slices = [&](const QRectF& ellipse, const QColor& usedColor,
                            const QColor& freeColor) {
        if (used > 0) {
            painter.setBrush(usedColor);
            // Qt's positive angles run anticlockwise, hence the negative span.
            painter.drawPie(ellipse, Twelve_OClock16, -used);
        }
        if (free > 0) {
            painter.setBrush(freeColor);
            painter.drawPie(ellipse, Twelve_OClock16 - used, -free);
        }
    };

    // The rim: the pie repeated downwards in the shadow colours, then the face on top.
    for (int step = depth_; step >= 1; --step) {
        painter.setPen(Qt::NoPen);
        slices(face.translated(0, step), usedShadowColor_, freeShadowColor_);
    }
    QPen outline(outlineColor_);
    outline.setWidthF(1.0);
    painter.setPen(outline);
    if (depth_ > 0) {
        const QRectF bottom = face.translated(0, depth_);
        painter.setBrush(Qt::NoBrush);
        // From nine o'clock through the bottom to three o'clock: the only part of the lower
        // ellipse that the face leaves visible.
        painter.drawArc(bottom, 180 * 16, 180 * 16);
        const double middle = face.center().y();
        painter.drawLine(QPointF(face.left(), middle), QPointF(face.left(), middle + depth_));
        painter.drawLine(QPointF(face.right(), middle), QPointF(face.right(), middle + depth_));
    }
    slices(face, usedColor_, freeColor_);
}
