// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfcLabel.h"

#include <QPainter>

// Leaves plain text without eliding to QLabel and draws the rest itself. textArea gives the
// rectangle for both measuring and drawing, so shownText shortens the text to the width that
// paintEvent really uses.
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

void TfcLabel::setElideMode(Qt::TextElideMode mode)
{
    if (mode == elide_) {
        return;
    }
    elide_ = mode;
    // The mode changes the minimum width, so the layout must measure again; a repaint alone would
    // keep the old limit.
    updateGeometry();
    update();
}

QSize TfcLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    if (elide_ != Qt::ElideNone) {
        // Lets a layout squeeze the label below the width of its text, which is then shortened.
        hint.setWidth(0);
    }
    return hint;
}

QRect TfcLabel::textArea() const
{
    // The raised and lowered styles keep a pixel free on each side for the offset copies.
    const int inset = margin() + (style_ == TextStyle::Normal ? 0 : 1);
    // With a margin of 2 a raised label is inset by 3, so contents 100 wide leave 94 for the text.
    return contentsRect().adjusted(inset, inset, -inset, -inset);
}

QString TfcLabel::shownText() const
{
    // Wrapped text goes on to further lines, so it is not cut to the width of one.
    if (elide_ == Qt::ElideNone || wordWrap()) {
        return text();
    }
    return fontMetrics().elidedText(text(), elide_, textArea().width());
}

void TfcLabel::paintEvent(QPaintEvent* event)
{
    if (style_ == TextStyle::Normal && elide_ == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = textArea();
    const QString shown = shownText();
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The normal style gets this far only when it elides; it needs no offset copies.
    if (style_ == TextStyle::Normal) {
        painter.setPen(fontColor());
        painter.drawText(area, flags, shown);
        return;
    }
    // Raised: light above-left, dark below-right; lowered the other way round.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const bool raised = style_ == TextStyle::Raised;
    painter.setPen(raised ? light : dark);
    // Both offset copies are drawn before the text itself, which must lie on top of them.
    painter.drawText(area.translated(-1, -1), flags, shown);
    painter.setPen(raised ? dark : light);
    painter.drawText(area.translated(1, 1), flags, shown);
    painter.setPen(fontColor());
    painter.drawText(area, flags, shown);
}
