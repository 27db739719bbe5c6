// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// Label whose text can be drawn raised or lowered: the text over a one-pixel
// offset highlight and shadow. Single or multi-line plain text. An eliding
// label draws a line too long for it shortened with an ellipsis, and its
// text never widens the layout it sits in.
class TfcLabel final : public QLabel
{
    Q_OBJECT

public:
    enum class TextStyle
    {
        Normal,
        Raised,
        Lowered
    };

    explicit TfcLabel(const QString& caption = {}, QWidget* parent = nullptr);

    TextStyle textStyle() const { return style_; }
    void setTextStyle(TextStyle style);

    QColor fontColor() const;
    void setFontColor(const QColor& color); // the text's colour (palette WindowText)

    Qt::TextElideMode elideMode() const { return elide_; }
    void setElideMode(Qt::TextElideMode mode); // Qt::ElideNone: the text sets the width

    QSize minimumSizeHint() const override;
    // The text as drawn: elided to the label's width where it does not fit.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea() const;

    TextStyle style_ = TextStyle::Normal;
    Qt::TextElideMode elide_ = Qt::ElideNone;
};
