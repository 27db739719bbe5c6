// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <QString>
#include <Qt>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Cell storage of TAdvStringGrid in (column, row) addressing, header rows
// included: one compact record per cell plus the list of merged blocks. A row
// takes memory only once one of its cells is set, so the empty rows under a
// row source cost a pointer each. Plain code, no widgets; every lookup of a
// cell is O(1).
class GridCells final
{
public:
    struct Block
    {
        int col = 0;
        int row = 0;
        int spanX = 1;
        int spanY = 1;
        bool contains(int c, int r) const
        {
            return c >= col && c < col + spanX && r >= row && r < row + spanY;
        }
    };

    int colCount() const { return cols_; }
    int rowCount() const { return rows_count_; }
    void resize(int cols, int rows); // keeps the contents that still fit; clips or drops blocks

    bool valid(int col, int row) const
    {
        return col >= 0 && col < cols_ && row >= 0 && row < rows_count_;
    }

    // Text reads and writes go to the base cell of a merged block.
    const QString& text(int col, int row) const;
    void setText(int col, int row, const QString& text);

    std::optional<QRgb> fontColor(int col, int row) const;
    void setFontColor(int col, int row, QRgb color);

    std::optional<Qt::AlignmentFlag> alignment(int col, int row) const; // horizontal only
    void setAlignment(int col, int row, Qt::AlignmentFlag horizontal);

    // Merging replaces every block it overlaps; 1 x 1 just removes them.
    // Returns false (nothing changed) for a block outside the grid.
    bool merge(int col, int row, int spanX, int spanY);
    const Block* blockAt(int col, int row) const; // nullptr for an unmerged cell
    const std::vector<Block>& blocks() const { return blocks_; }

    // Texts, colours, alignments and merges of rows first..first+count-1.
    void clearRows(int first, int count);

    // What the header rows 0..headerRows-1 say over column col, on one line: the text of each
    // cell or block above it, top first, joined by a blank ("Votos" over "No" gives "Votos No");
    // line breaks count as blanks.
    QString headerCaption(int col, int headerRows) const;

private:
    struct Cell
    {
        QString text;
        QRgb color = 0;
        std::uint8_t flags =
            0; // bit 0 colour set; bits 1-2 alignment (none, left, right, centre); bit 3 in a block
    };

    const Cell& cell(int col, int row) const
    {
        const auto& cells = rows_[static_cast<std::size_t>(row)];
        return cells ? cells[static_cast<std::size_t>(col)] : emptyCell();
    }
    Cell& cell(int col, int row); // allocates the row
    static const Cell& emptyCell();
    void unmarkBlock(const Block& block); // clears the in-a-block bit of its cells
    void baseOf(int& col, int& row) const;

    int cols_ = 0;
    int rows_count_ = 0;
    std::vector<std::unique_ptr<Cell[]>> rows_; // nullptr: every cell of the row empty
    std::vector<Block> blocks_;
};
