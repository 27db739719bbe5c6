// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// Label whose text can be drawn raised or lowered: the text over a one-pixel
// offset highlight and shadow. Single or multi-line plain text.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle style_ = TextStyle::Normal;
};
