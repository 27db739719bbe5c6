// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>

class TAdvStringGrid;

// Fixed cells of TAdvStringGrid. Horizontal: the header rows, painted with
// their merged blocks; vertical: the fixed column, one section per body row.
// Texts break lines at carriage returns; presses report the cell to the grid.
class GridHeaderView final : public QHeaderView
{
    Q_OBJECT

public:
    GridHeaderView(Qt::Orientation orientation, TAdvStringGrid& grid);

    // Paints one fixed cell (or merged block with its base at col, row) into rect.
    static void paintFixedCell(QPainter& painter, const QRect& rect, const TAdvStringGrid& grid,
                               int col, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void paintHeaderRows(QPainter& painter, const QRect& area) const;

    TAdvStringGrid& grid_;
};
