// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// Three-dimensional pie gauge: the share Value / MaxValue in the used colour,
// the rest in the free colour, each over a rim of Depth pixels in its shadow
// colour, outlined; transparent background. Setting a property to its
// current value does nothing; any change repaints.
class TVrPieGraph final : public QWidget
{
    Q_OBJECT

public:
    explicit TVrPieGraph(QWidget* parent = nullptr);

    int MaxValue() const { return maxValue_; }
    void setMaxValue(int maxValue); // at least 1; Value is clamped again
    int Value() const { return value_; }
    void setValue(int value); // kept within 1 .. MaxValue
    int Depth() const { return depth_; }
    void setDepth(int pixels); // at least 0

    QColor UsedColor() const { return usedColor_; }
    void setUsedColor(const QColor& color);
    QColor UsedShadowColor() const { return usedShadowColor_; }
    void setUsedShadowColor(const QColor& color);
    QColor FreeColor() const { return freeColor_; }
    void setFreeColor(const QColor& color);
    QColor FreeShadowColor() const { return freeShadowColor_; }
    void setFreeShadowColor(const QColor& color);
    QColor OutlineColor() const { return outlineColor_; }
    void setOutlineColor(const QColor& color);

    // Span of the used share in 1/16 degree, clockwise from twelve o'clock.
    static int UsedSpan16(int value, int maxValue);

    QSize sizeHint() const override { return {52, 52}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool setColor(QColor& member, const QColor& color);

    int maxValue_ = 100;
    int value_ = 1;
    int depth_ = 7;
    QColor usedColor_{Qt::red};
    QColor usedShadowColor_{0x80, 0, 0};
    QColor freeColor_{Qt::blue};
    QColor freeShadowColor_{0, 0, 0x80};
    QColor outlineColor_{Qt::black};
};
