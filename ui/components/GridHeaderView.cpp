// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridHeaderView.h"

#include <QMouseEvent>
#include <QPainter>

#include <vector>

#include "GridCells.h"
#include "GridDelegate.h"
#include "TAdvStringGrid.h"

// Paints the fixed cells of a grid and reports left clicks on them. The horizontal view draws the
// fixed rows itself, as merged blocks can span several sections and rows; the vertical view draws
// section by section, in column 0. Sections count body columns or rows only, so painting and
// clicks add the grid's fixed counts to reach cell coordinates. Both directions end in
// paintFixedCell. The mouse handlers do not call the base class.
GridHeaderView::GridHeaderView(Qt::Orientation orientation, TAdvStringGrid& grid)
    : QHeaderView(orientation, &grid), grid_(grid)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GridHeaderView::paintFixedCell(QPainter& painter, const QRect& rect,
                                    const TAdvStringGrid& grid, int col, int row)
{
    painter.fillRect(rect, grid.FixedColor());
    const GridCell cell = grid.cellAt(col, row);
    if (!cell.text.isEmpty()) {
        painter.setPen(cell.hasColor ? QColor::fromRgba(cell.color) : grid.DefaultFontColor());
        painter.setFont(grid.FixedFont());
        const Qt::Alignment alignment = cell.alignment | Qt::AlignVCenter;
        QString lines = cell.text;
        lines.replace(u'\r', u'\n');
        const int margin = GridDelegate::Text_Margin;
        painter.drawText(rect.adjusted(margin, 0, -margin - 1, -1), int(alignment), lines);
    }
    painter.setPen(grid.GridLineColor());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void GridHeaderView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (orientation() == Qt::Horizontal) {
        paintHeaderRows(painter, event->rect());
        return;
    }
    // Below the last row the fixed column shows the grid's background, like the body.
    painter.fillRect(event->rect(), grid_.viewport()->palette().color(QPalette::Base));
    // logicalIndexAt gives -1 where no section lies. The first is then clamped to 0 and the last
    // becomes the final section; with no sections the range 0 to -1 skips the loop.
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
    const GridCells& cells = grid_.cells();
    const int fixedCols = grid_.FixedCols();
    const int rowHeight = grid_.DefaultRowHeight();
    const int first = std::max(logicalIndexAt(area.left()), 0);
    int last = logicalIndexAt(area.right());
    if (last < 0) {
        last = count() - 1;
    }
    // Blocks already drawn in this pass: each covered cell finds the same block, which must be
    // painted once. The pointers stay valid because painting changes no merges.
    std::vector<const GridCells::Block*> painted;
    for (int row = 0; row < grid_.FixedRows(); ++row) {
        for (int section = first; section <= last; ++section) {
            const int col = section + fixedCols;
            int baseCol = col;
            int baseRow = row;
            int spanX = 1;
            int spanY = 1;
            if (const GridCells::Block* block = cells.blockAt(col, row)) {
                if (std::find(painted.begin(), painted.end(), block) != painted.end()) {
                    continue;
                }
                painted.push_back(block);
                // Paint from the base cell even when the block starts outside the exposed area, so
                // its text keeps its place.
                baseCol = block->col;
                baseRow = block->row;
                spanX = block->spanX;
                spanY = block->spanY;
            }
            const int left = sectionViewportPosition(baseCol - fixedCols);
            // A block at column 2 spanning 3, with one fixed column, covers sections 1 to 3.
            const int lastSection = baseCol + spanX - 1 - fixedCols;
            const int right = sectionViewportPosition(lastSection) + sectionSize(lastSection);
            if (right <= left) {
                continue; // every column of the cell is hidden
            }
            // Fixed rows all have the default height: with 20 pixels, a block from row 0 spanning
            // 2 is 40 high.
            const QRect rect(left, baseRow * rowHeight, right - left, spanY * rowHeight);
            paintFixedCell(painter, rect, grid_, baseCol, baseRow);
        }
    }
}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    paintFixedCell(*painter, rect, grid_, 0, logicalIndex + grid_.FixedRows());
}

void GridHeaderView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (orientation() == Qt::Horizontal) {
        const int section = logicalIndexAt(pos.x());
        // With rows 20 pixels high, y = 45 gives row 2, which counts only if there are more than
        // two fixed rows. The max avoids a division by zero.
        const int row = pos.y() / std::max(grid_.DefaultRowHeight(), 1);
        if (section >= 0 && row < grid_.FixedRows()) {
            // Passes the cell under the pointer, not the base of a merged block.
            grid_.fixedCellClicked(section + grid_.FixedCols(), row);
        }
    } else {
        const int section = logicalIndexAt(pos.y());
        if (section >= 0) {
            grid_.fixedCellClicked(0, section + grid_.FixedRows());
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
    // The second press of a double click arrives here instead of in mousePressEvent, so it is not
    // reported as another click.
    event->accept();
}
