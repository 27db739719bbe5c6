// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfcLabel.h"

#include <QPainter>

TfcLabel::TfcLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void TfcLabel::setTextStyle(TextStyle style)
{
    if (style == style_) {
        return;
    }
    style_ = style;
    update();
}

QColor TfcLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TfcLabel::setFontColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TfcLabel::paintEvent(QPaintEvent* event)
{
    if (style_ == TextStyle::Normal) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area =
        contentsRect().adjusted(margin() + 1, margin() + 1, -margin() - 1, -margin() - 1);
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    // Raised: light above-left, dark below-right; lowered the other way round.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const bool raised = style_ == TextStyle::Raised;
    painter.setPen(raised ? light : dark);
    painter.drawText(area.translated(-1, -1), flags, text());
    painter.setPen(raised ? dark : light);
    painter.drawText(area.translated(1, 1), flags, text());
    painter.setPen(fontColor());
    painter.drawText(area, flags, text());
}
