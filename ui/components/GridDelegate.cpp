// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridDelegate.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

// Draws a grid cell in layers: selection fill, then text, then the right and bottom lines. The
// text path first decides whether the text fits on one line, using widths cached between paints,
// and wraps it only when it does not. visibleLines makes the same decision without a painter or
// the cache, so a change to the wrapping rule must be made in both.
GridDelegate::GridDelegate(QObject* parent) : QAbstractItemDelegate(parent) {}

QStringList GridDelegate::visibleLines(const QString& text, const QFont& font, int width,
                                       int height, bool wordWrap)
{
    // A text with carriage returns comes back whole, as one entry, since paint breaks it only at
    // those marks.
    if (text.isEmpty() || text.contains(u'\r') || !wordWrap || GridText::fits(text, font, width)) {
        return {text};
    }
    return cutLines(text, font, width, height);
}

QStringList GridDelegate::cutLines(const QString& text, const QFont& font, int width, int height)
{
    // Only whole lines count, but at least one: height 40 with spacing 15 gives 2, height 10 still
    // gives 1. The inner max avoids dividing by zero.
    const int lines = std::max(height / std::max(QFontMetrics(font).lineSpacing(), 1), 1);
    return GridText::wrap(text, font, width, lines);
}

qreal GridDelegate::advance(const QString& text, const QFont& font, int dpi) const
{
    constexpr qsizetype Remembered = 4096;
    // Widths hold for one font and resolution only, so a change of either empties the cache. So
    // does reaching the limit, which keeps it from growing without end.
    if (dpi != advancesDpi_ || font != advancesFont_ || advances_.size() >= Remembered) {
        advances_.clear();
        advancesFont_ = font;
        advancesDpi_ = dpi;
    }
    const auto known = advances_.constFind(text);
    if (known != advances_.cend()) {
        return *known;
    }
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    advances_.insert(text, width);
    return width;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    const QRect& rect = option.rect;
    if ((option.state & QStyle::State_Selected) && selectionColor_.isValid()) {
        painter->fillRect(rect, selectionColor_);
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        const QVariant aligned = index.data(Qt::TextAlignmentRole);
        const Qt::Alignment alignment =
            aligned.isValid() ? aligned.value<Qt::Alignment>() : Qt::AlignLeft | Qt::AlignVCenter;
        // The extra pixel at the right and bottom keeps the text area off the grid lines.
        const QRect textRect = rect.adjusted(Text_Margin, 0, -Text_Margin - 1, -1);
        const bool wrap = option.features.testFlag(QStyleOptionViewItem::WrapText);
        if (text.contains(u'\r')) {
            QString lines = text;
            lines.replace(u'\r', u'\n');
            painter->drawText(textRect, int(alignment), lines);
        } else {
            // As visibleLines, with the advance remembered.
            const QFont& font = painter->font();
            // With wrapping off, the test stops before measuring anything.
            const QStringList lines =
                !wrap || advance(text, font, painter->device()->logicalDpiY()) <= textRect.width()
                    ? QStringList{text}
                    : cutLines(text, font, textRect.width(), textRect.height());
            if (lines.size() == 1) {
                painter->drawText(textRect, int(alignment | Qt::TextSingleLine), lines.front());
            } else {
                // A block of whole lines, placed in the cell as the alignment says.
                const int spacing = QFontMetrics(painter->font()).lineSpacing();
                const int height = spacing * static_cast<int>(lines.size());
                // Centred by default: two lines of 15 in a height of 40 start 5 pixels down.
                int top = textRect.top() + (textRect.height() - height) / 2;
                if (alignment & Qt::AlignTop) {
                    top = textRect.top();
                } else if (alignment & Qt::AlignBottom) {
                    // QRect's bottom() is the last row inside, hence the 1 added.
                    top = textRect.bottom() + 1 - height;
                }
                const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
                for (const QString& line : lines) {
                    // The vertical alignment is already spent in top, so only the horizontal part
                    // is passed on.
                    painter->drawText(QRect(textRect.left(), top, textRect.width(), spacing),
                                      int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine),
                                      line);
                    top += spacing;
                }
            }
        }
    }

    // Drawn last, because the selection fill covers the whole cell, edges included.
    painter->setPen(lineColor_);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), rowHeight_};
}
