// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QColor>

class GridCells;

// The header rows of a grid as a table of their own, for the header view that paints them: one
// row per fixed row, one column per grid column (the fixed column's too, which the corner
// shows). It reads the cell store its GridModel owns and is told by it when that changes.
class GridHeaderModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The merged block a cell lies in, as QRect(base column, base row, columns, rows) in grid
    // addressing; a cell of no block is its own 1 x 1 block.
    static constexpr int BlockRole = Qt::UserRole + 1;

    GridHeaderModel(const GridCells& cells, const int& fixedRows, const QColor& fontColor,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Called by the owning model around changes of the store's shape, and after cell changes.
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void cellChanged(int col, int row);
    void allChanged();

private:
    const GridCells& cells_;
    const int& fixedRows_;
    const QColor& fontColor_;
};
