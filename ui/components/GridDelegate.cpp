// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridDelegate.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include "TAdvStringGrid.h"

// Paints body cells from the grid's own storage, using the model index only for its position. Each
// cell is painted as background, text, then grid lines, so the lines stay on top. The grid is held
// by reference and must outlive the delegate's use.
GridDelegate::GridDelegate(const TAdvStringGrid& grid, QObject* parent)
    : QAbstractItemDelegate(parent), grid_(grid)
{
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    // The view's indexes start at the first body cell: with one fixed column and two fixed rows,
    // index (0, 0) is grid cell (1, 2), column first.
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
        // Same width as textWidth: a 100-pixel cell leaves 95, after two margins of 2 and one
        // pixel for the line.
        const QRect textRect = rect.adjusted(Text_Margin, 0, -Text_Margin - 1, -1);
        // Text with a carriage return takes this branch even with word wrap on, so its lines are
        // not wrapped further.
        if (text.contains(u'\r')) {
            QString lines = text;
            lines.replace(u'\r', u'\n');
            painter->drawText(textRect, int(alignment), lines);
        } else if (grid_.wordWrap() && !fits(text, painter->font(), textRect.width())) {
            // The lines after the first fall below a one-line row, so only the first is drawn,
            // where the whole text would stand.
            painter->drawText(textRect, int(alignment | Qt::TextSingleLine),
                              firstLine(text, painter->font(), textRect.width()));
        } else {
            painter->drawText(textRect, int(alignment | Qt::TextSingleLine), text);
        }
    }

    painter->setPen(grid_.GridLineColor());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}

bool GridDelegate::fits(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    for (const QStringView line : QStringView(text).split(u'\r')) {
        if (metrics.horizontalAdvance(line.toString()) > width) {
            return false;
        }
    }
    return true;
}

QString GridDelegate::firstLine(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The width decides where the line breaks; only this one line is laid out.
    line.setLineWidth(width);
    layout.endLayout();
    // The blank the line broke at would push a right-aligned text off its edge.
    QString first = text.left(line.textLength());
    // Turns a break after "Mesa 12 " into "Mesa 12"; at least one character stays, even if it is a
    // blank.
    while (first.size() > 1 && first.back().isSpace()) {
        first.chop(1);
    }
    return first;
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), grid_.DefaultRowHeight()};
}
