// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemDelegate>

class TAdvStringGrid;

// Paints body cells straight from the grid's storage: selection colour, text
// in the cell's colour and alignment (never elided), right and bottom grid lines.
class GridDelegate final : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(const TAdvStringGrid& grid, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int Text_Margin = 2; // pixels between text and cell edge

private:
    const TAdvStringGrid& grid_;
};
