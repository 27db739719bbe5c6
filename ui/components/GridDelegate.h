// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QString>

class TAdvStringGrid;

// Paints body cells straight from the grid's storage: selection colour, text
// in the cell's colour and alignment (never elided; with the grid's word wrap on, a text
// too wide for its cell ends at a whole word), right and bottom grid lines.
class GridDelegate final : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(const TAdvStringGrid& grid, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int Text_Margin = 2; // pixels between text and cell edge

    // Room for the text in a cell this wide: the margins and the grid line taken off.
    static int textWidth(int cellWidth) { return cellWidth - 2 * Text_Margin - 1; }
    // Whether every line of text (carriage returns break lines) fits in width pixels.
    static bool fits(const QString& text, const QFont& font, int width);
    // What a one-line cell of text width shows when text does not fit: its first line wrapped
    // at word boundaries, or within a word only when that word alone is wider.
    static QString firstLine(const QString& text, const QFont& font, int width);

private:
    const TAdvStringGrid& grid_;
};
