// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStaticText.h"

// Keeps both colours in the widget's own palette instead of in fields, so the getters read back
// what painting uses. The border is the label's frame.
TStaticText::TStaticText(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    // Without this the Window colour would not be filled in behind the text.
    setAutoFillBackground(true);
    setSunken(true);
}

QColor TStaticText::Color() const
{
    return palette().color(QPalette::Window);
}

void TStaticText::setColor(const QColor& color)
{
    // Edits a copy, so the other palette roles keep their colours.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

QColor TStaticText::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TStaticText::setFontColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TStaticText::setSunken(bool sunken)
{
    setFrameStyle(sunken ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(1);
}
