// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

// One-line text with a sunken border on its own background colour.
class TStaticText final : public QLabel
{
    Q_OBJECT

public:
    explicit TStaticText(const QString& caption = {}, QWidget* parent = nullptr);

    QColor Color() const;
    void setColor(const QColor& color); // background
    QColor FontColor() const;
    void setFontColor(const QColor& color);
    void setSunken(bool sunken); // true by default
};
