// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridHeaderModel.h"

#include <QRect>

#include "GridCells.h"

// Serves the fixed rows of the cell store as a read-only table and holds no cell data itself. It
// keeps references to its owner's store, fixed row count and font colour, so a read gives their
// current values. The owner must therefore call beginReset before it changes the rows or columns
// shown here and endReset after, and must report changed cells through cellChanged or allChanged.
GridHeaderModel::GridHeaderModel(const GridCells& cells, const int& fixedRows,
                                 const QColor& fontColor, QObject* parent)
    : QAbstractTableModel(parent), cells_(cells), fixedRows_(fixedRows), fontColor_(fontColor)
{
}

int GridHeaderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::min(fixedRows_, cells_.rowCount());
}

int GridHeaderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cells_.colCount();
}

QVariant GridHeaderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const int col = index.column();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cells_.text(col, row);
    case Qt::ForegroundRole: {
        const auto color = cells_.fontColor(col, row);
        return color ? QColor::fromRgba(*color) : fontColor_;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment(cells_.alignment(col, row).value_or(Qt::AlignLeft) | Qt::AlignVCenter));
    case BlockRole:
        // A block's cells all answer with the same rectangle, which lets a painter spot repeats:
        // for a 2 x 1 block based at column 1, row 0, both cells give QRect(1, 0, 2, 1).
        if (const GridCells::Block* block = cells_.blockAt(col, row)) {
            return QRect(block->col, block->row, block->spanX, block->spanY);
        }
        return QRect(col, row, 1, 1);
    default:
        return {};
    }
}

Qt::ItemFlags GridHeaderModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

void GridHeaderModel::cellChanged(int col, int row)
{
    // The store counts column first, Qt row first. No offset applies, as the fixed column is part
    // of this table.
    const QModelIndex changed = index(row, col);
    emit dataChanged(changed, changed);
}

void GridHeaderModel::allChanged()
{
    // An empty table would otherwise signal indexes at row or column -1, which are invalid.
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}
