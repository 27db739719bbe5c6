// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridHeaderView.h"

#include <QMouseEvent>
#include <QPainter>

#include <vector>

#include "GridHeaderModel.h"
#include "GridText.h"

// Paints a grid's fixed cells and reports left presses on them, in place of the stock section
// painting and mouse handling. paintEvent splits by orientation: a horizontal header walks the
// rows and sections of its separate row table, while a vertical one calls paintSection for the
// body model's header data. Both paths end in the static paintCell. The setters store what
// painting reads and ask for a repaint, and the row height that places the header rows also turns
// a press back into a row number.
GridHeaderView::GridHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    // The paint loops step through logical indexes as if they were in visual order, which holds
    // only while sections cannot move.
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GridHeaderView::setHeaderRows(QAbstractItemModel* rows, int firstColumn)
{
    // Connects only when the table itself changes, so a call that just moves firstColumn does not
    // stack up a second set of repaint connections.
    if (rows_ != rows) {
        if (rows_ != nullptr) {
            disconnect(rows_, nullptr, this, nullptr);
        }
        rows_ = rows;
        const auto repaint = [this] { viewport()->update(); };
        connect(rows_, &QAbstractItemModel::dataChanged, this, repaint);
        connect(rows_, &QAbstractItemModel::modelReset, this, repaint);
    }
    firstColumn_ = firstColumn;
    viewport()->update();
}

void GridHeaderView::setLook(const Look& look)
{
    look_ = look;
    viewport()->update();
}

void GridHeaderView::setRowHeight(int pixels)
{
    // At least 1, because mousePressEvent divides by it.
    rowHeight_ = std::max(pixels, 1);
    viewport()->update();
}

QSize GridHeaderView::sizeHint() const
{
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth()) {
        return {maximumWidth(), defaultSectionSize()};
    }
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight()) {
        return {defaultSectionSize(), maximumHeight()};
    }
    return QHeaderView::sizeHint();
}

void GridHeaderView::paintCell(QPainter& painter, const QRect& rect, const QString& text,
                               const QColor& color, Qt::Alignment alignment, const Look& look)
{
    painter.fillRect(rect, look.background);
    if (!text.isEmpty()) {
        painter.setPen(color);
        painter.setFont(look.font);
        QString lines = text;
        lines.replace(u'\r', u'\n');
        const int margin = GridText::Margin;
        // The right edge gives up one pixel more than the margin and the bottom edge one pixel,
        // which keeps the text off the grid lines drawn there.
        painter.drawText(rect.adjusted(margin, 0, -margin - 1, -1), int(alignment), lines);
    }
    // The lines come after the fill and the text so that neither covers them. They lie inside
    // rect, on its last column and last row of pixels, so neighbouring cells do not overlap.
    painter.setPen(look.lines);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void GridHeaderView::paintCell(QPainter& painter, const QRect& rect, const QModelIndex& index,
                               const Look& look)
{
    paintCell(painter, rect, index.data(Qt::DisplayRole).toString(),
              index.data(Qt::ForegroundRole).value<QColor>(),
              index.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), look);
}

void GridHeaderView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (orientation() == Qt::Horizontal) {
        paintHeaderRows(painter, event->rect());
        return;
    }
    // Below the last row the fixed column shows the grid's background, like the body.
    painter.fillRect(event->rect(), parentWidget() != nullptr
                                        ? parentWidget()->palette().color(QPalette::Base)
                                        : palette().color(QPalette::Base));
    // logicalIndexAt gives -1 where there is no section. An area that reaches past the last
    // section is therefore painted up to count() - 1, and with no sections at all the loop does
    // not run.
    const int first = std::max(logicalIndexAt(event->rect().top()), 0);
    int last = logicalIndexAt(event->rect().bottom());
    if (last < 0) {
        last = count() - 1;
    }
    for (int section = first; section <= last; ++section) {
        const QRect rect(0, sectionViewportPosition(section), viewport()->width(),
                         sectionSize(section));
        paintSection(&painter, rect, section);
    }
}

void GridHeaderView::paintHeaderRows(QPainter& painter, const QRect& area) const
{
    if (rows_ == nullptr) {
        return;
    }
    const int first = std::max(logicalIndexAt(area.left()), 0);
    int last = logicalIndexAt(area.right());
    if (last < 0) {
        last = count() - 1;
    }
    // Merged blocks drawn so far in this paint. A block turns up once for each of its cells in the
    // painted area, and only the first meeting draws it.
    std::vector<QRect> painted;
    for (int row = 0; row < rows_->rowCount(); ++row) {
        for (int section = first; section <= last; ++section) {
            const QRect block =
                rows_->index(row, section + firstColumn_).data(GridHeaderModel::BlockRole).toRect();
            if (block.width() > 1 || block.height() > 1) {
                if (std::find(painted.begin(), painted.end(), block) != painted.end()) {
                    continue;
                }
                painted.push_back(block);
            }
            // Goes from grid columns to sections and takes the whole block, even where it starts
            // outside the area. With firstColumn_ 1, a block at column 1 spanning 2 runs from the
            // left of section 0 to the right of section 1.
            const int left = sectionViewportPosition(block.x() - firstColumn_);
            const int lastSection = block.x() + block.width() - 1 - firstColumn_;
            const int right = sectionViewportPosition(lastSection) + sectionSize(lastSection);
            if (right <= left) {
                continue; // every column of the cell is hidden
            }
            // Rows are placed by height alone: at 17 pixels, a block of two rows from row 0 covers
            // y 0 to 33.
            const QRect rect(left, block.y() * rowHeight_, right - left,
                             block.height() * rowHeight_);
            // Text, colour and alignment come from the block's base cell, whichever of its cells
            // led here.
            paintCell(painter, rect, rows_->index(block.y(), block.x()), look_);
        }
    }
}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QAbstractItemModel* body = model();
    if (body == nullptr) {
        return;
    }
    paintCell(
        *painter, rect, body->headerData(logicalIndex, Qt::Vertical, Qt::DisplayRole).toString(),
        body->headerData(logicalIndex, Qt::Vertical, Qt::ForegroundRole).value<QColor>(),
        body->headerData(logicalIndex, Qt::Vertical, Qt::TextAlignmentRole).value<Qt::Alignment>(),
        look_);
}

void GridHeaderView::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent widget, so other buttons can be handled there.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (orientation() == Qt::Horizontal) {
        const int section = logicalIndexAt(pos.x());
        // At a row height of 17, y 20 gives row 1. A press below the last header row fails the row
        // test and emits nothing.
        const int row = pos.y() / rowHeight_;
        if (section >= 0 && rows_ != nullptr && row < rows_->rowCount()) {
            emit cellPressed(section, row);
        }
    } else {
        const int section = logicalIndexAt(pos.y());
        if (section >= 0) {
            emit cellPressed(section, -1);
        }
    }
    event->accept();
}

// Fixed cells neither select nor resize: the default header behaviour is off.
void GridHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void GridHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void GridHeaderView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
