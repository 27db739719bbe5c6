// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

class TAdvStringGrid;

// Table model over a grid's cell storage. Model rows and columns are the
// grid's body: grid row = model row + FixedRows, grid column = model column +
// FixedCols. Vertical header data is the fixed column's text.
class GridModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit GridModel(const TAdvStringGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The grid changes its storage between these and the notifications.
    void beginInsertBodyRows(int first, int last) { beginInsertRows({}, first, last); }
    void endInsertBodyRows() { endInsertRows(); }
    void beginRemoveBodyRows(int first, int last) { beginRemoveRows({}, first, last); }
    void endRemoveBodyRows() { endRemoveRows(); }
    void beginInsertBodyColumns(int first, int last) { beginInsertColumns({}, first, last); }
    void endInsertBodyColumns() { endInsertColumns(); }
    void beginRemoveBodyColumns(int first, int last) { beginRemoveColumns({}, first, last); }
    void endRemoveBodyColumns() { endRemoveColumns(); }
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

    void notifyCell(int row, int column);
    void notifyFixedCell(int row);
    void notifyRows(int first, int last); // body rows, fixed column included
    void notifyAll();

private:
    const TAdvStringGrid& grid_;
};
