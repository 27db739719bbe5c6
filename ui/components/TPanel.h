// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

// Panel with an optional bevel, a background colour, an inner border (the
// contents margins, for the panel's own layout) and an optional caption
// drawn centred in its font colour. Hiding it hides all that lies on it.
class TPanel final : public QFrame
{
    Q_OBJECT

public:
    enum class Bevel
    {
        None,
        Raised,
        Lowered
    };

    explicit TPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption); // repaints; the same text does nothing

    QColor Color() const;
    void setColor(const QColor& color); // background
    QColor FontColor() const;
    void setFontColor(const QColor& color);

    void setBevel(Bevel bevel);
    // Inner border on every side, the bevel lying within it: a 60-pixel panel with a border of
    // 4 holds 52 pixels whatever its bevel.
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Aplicar_Borde();

    QString caption_;
    int border_ = 0;
};

using TfcPanel = TPanel;
