// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridModel.h"

#include <QColor>

#include "GridCells.h"
#include "TAdvStringGrid.h"

// Maps the grid's body onto Qt's model interface by adding FixedCols and FixedRows to each model
// index before asking the grid for a cell. Nothing is stored here: reads go back to the grid, and
// the notify methods only tell the views which ranges to read again. The grid must therefore
// change its storage first and notify afterwards, and body indexes, not grid ones, go into the
// notifications.
GridModel::GridModel(const TAdvStringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid)
{
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children, so it gets 0. The clamp
    // keeps the count from going negative if the storage has fewer rows than the fixed ones.
    return parent.isValid() ? 0 : std::max(grid_.cells().rowCount() - grid_.FixedRows(), 0);
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(grid_.cells().colCount() - grid_.FixedCols(), 0);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const GridCell cell =
        grid_.cellAt(index.column() + grid_.FixedCols(), index.row() + grid_.FixedRows());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::ForegroundRole:
        if (cell.hasColor) {
            return QColor::fromRgba(cell.color);
        }
        return {};
    case Qt::TextAlignmentRole:
        if (cell.hasAlignment) {
            // A cell carries only a horizontal alignment, so vertical centring is added here.
            // Without an own alignment the role stays empty and the default is left to whoever
            // draws the cell.
            return QVariant::fromValue(Qt::Alignment(cell.alignment | Qt::AlignVCenter));
        }
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const int col = index.column() + grid_.FixedCols();
        const int row = index.row() + grid_.FixedRows();
        const QString ayuda =
            role == Qt::ToolTipRole ? grid_.toolTipAt(col, row) : grid_.descriptionAt(col, row);
        return ayuda.isEmpty() ? QVariant() : QVariant(ayuda);
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0) {
        return {};
    }
    const GridCells& cells = grid_.cells();
    if (orientation == Qt::Vertical) {
        // Without a fixed column, grid column 0 is body data and must not show up as header text.
        if (grid_.FixedCols() == 0 || section >= rowCount()) {
            return {};
        }
        return grid_.cellAt(0, section + grid_.FixedRows()).text;
    }
    if (section >= columnCount()) {
        return {};
    }
    return cells.headerCaption(section + grid_.FixedCols(), grid_.FixedRows());
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void GridModel::notifyCell(int row, int column)
{
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed);
}

void GridModel::notifyFixedCell(int row)
{
    emit headerDataChanged(Qt::Vertical, row, row);
}

void GridModel::notifyRows(int first, int last)
{
    // notifyAll passes last = -1 for an empty body; returning here avoids a signal with invalid
    // indexes.
    if (first > last || columnCount() == 0) {
        return;
    }
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
    if (grid_.FixedCols() > 0) {
        emit headerDataChanged(Qt::Vertical, first, last);
    }
}

void GridModel::notifyAll()
{
    notifyRows(0, rowCount() - 1);
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}
