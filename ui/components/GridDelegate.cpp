// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridDelegate.h"

#include <QPainter>

#include "TAdvStringGrid.h"

GridDelegate::GridDelegate(const TAdvStringGrid& grid, QObject* parent)
    : QAbstractItemDelegate(parent), grid_(grid)
{
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    const GridCell cell =
        grid_.cellAt(index.column() + grid_.FixedCols(), index.row() + grid_.FixedRows());
    const QRect& rect = option.rect;

    if ((option.state & QStyle::State_Selected) && grid_.SelectionVisible() &&
        !grid_.DisplayOnly()) {
        painter->fillRect(rect, grid_.SelectionColor());
    }

    const QString& text = cell.text;
    if (!text.isEmpty()) {
        painter->setPen(cell.hasColor ? QColor::fromRgba(cell.color) : grid_.DefaultFontColor());
        const Qt::Alignment alignment = cell.alignment | Qt::AlignVCenter;
        const QRect textRect = rect.adjusted(Text_Margin, 0, -Text_Margin - 1, -1);
        if (text.contains(u'\r')) {
            QString lines = text;
            lines.replace(u'\r', u'\n');
            painter->drawText(textRect, int(alignment), lines);
        } else {
            painter->drawText(textRect, int(alignment | Qt::TextSingleLine), text);
        }
    }

    painter->setPen(grid_.GridLineColor());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), grid_.DefaultRowHeight()};
}
