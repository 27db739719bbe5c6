// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPanel.h"

#include <QPainter>

// Draws a coloured panel with an optional bevel and a centred caption. Both colours live in the
// widget's palette, not in fields, and painting reads them from there. Bevel and border width
// share one margin, recomputed whenever either changes.
TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    setBevel(Bevel::None);
}

void TPanel::setCaption(const QString& caption)
{
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    update();
}

QColor TPanel::Color() const
{
    return palette().color(QPalette::Window);
}

void TPanel::setColor(const QColor& color)
{
    // Starting from the current palette keeps the other roles, so a new background leaves the font
    // colour alone.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

QColor TPanel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TPanel::setFontColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TPanel::setBevel(Bevel bevel)
{
    switch (bevel) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Lowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(1);
    // Must come after the style and line width, since both determine the frameWidth() it reads.
    Aplicar_Borde();
}

void TPanel::setBorderWidth(int pixels)
{
    border_ = std::max(pixels, 0);
    Aplicar_Borde();
}

// The frame's own width would come on top of the border: contents then lost two pixels each
// way, and a bottom bar cut what it was sized to hold.
void TPanel::Aplicar_Borde()
{
    // The larger value wins, not the sum: border 5 with a bevel gives 5, border 0 with a bevel
    // gives 1.
    const int margen = std::max(border_, frameWidth());
    setContentsMargins(margen, margen, margen, margen);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(FontColor());
    // Centred on the whole widget, so the margins do not shift it.
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}
