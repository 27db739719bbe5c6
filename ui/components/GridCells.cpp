// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridCells.h"

#include <QStringList>

#include <algorithm>

namespace {

// Stores a grid's cells in rows allocated on first write, and its merges as a list of blocks plus
// a flag bit in each covered cell. The flag and the list must agree: merge, resize and clearRows
// change both together, while blockAt and baseOf test the flag first, so that unmerged cells skip
// the walk through the list. Text is redirected to a block's base cell, but colour and alignment
// belong to the cell addressed. Public lookups and setters ignore positions outside the grid or
// answer with an empty value; the private helpers expect valid ones.
constexpr std::uint8_t Flag_Color = 0x01;
constexpr std::uint8_t Mask_Alignment = 0x06;
constexpr std::uint8_t Flag_Merged = 0x08;

const QString& emptyText()
{
    static const QString empty;
    return empty;
}

} // namespace

const GridCells::Cell& GridCells::emptyCell()
{
    static const Cell empty;
    return empty;
}

// Writing access: allocates the row's full width, even when the value stored is empty. Const
// methods read through the other overload, which does not allocate.
GridCells::Cell& GridCells::cell(int col, int row)
{
    auto& cells = rows_[static_cast<std::size_t>(row)];
    if (!cells) {
        cells = std::make_unique<Cell[]>(static_cast<std::size_t>(cols_));
    }
    return cells[static_cast<std::size_t>(col)];
}

void GridCells::unmarkBlock(const Block& b)
{
    for (int r = b.row; r < b.row + b.spanY; ++r) {
        if (auto& cells = rows_[static_cast<std::size_t>(r)]) {
            for (int c = b.col; c < b.col + b.spanX; ++c) {
                cells[static_cast<std::size_t>(c)].flags &= static_cast<std::uint8_t>(~Flag_Merged);
            }
        }
    }
}

void GridCells::resize(int cols, int rows)
{
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    if (cols == cols_ && rows == rows_count_) {
        return;
    }
    rows_.resize(static_cast<std::size_t>(rows));
    if (cols != cols_) {
        // cols_ still holds the old width here; only columns present in both widths are moved, so
        // going from 5 to 3 keeps 0 to 2.
        const int keepCols = std::min(cols, cols_);
        for (auto& cells : rows_) {
            if (cells) {
                auto resized = std::make_unique<Cell[]>(static_cast<std::size_t>(cols));
                std::move(cells.get(), cells.get() + keepCols, resized.get());
                cells = std::move(resized);
            }
        }
    }
    cols_ = cols;
    rows_count_ = rows;

    // Blocks are clipped to the new size; one left as a single cell goes.
    // Only the cells of the blocks are touched, so growing a grid row by row stays cheap.
    std::vector<Block> blocks = std::move(blocks_);
    blocks_.clear();
    // With 5 columns left, a block at column 3 spanning 4 shrinks to 2; with 3 left its span
    // becomes 0 and it is dropped. All marks are cleared before the merges below, since a remnant
    // of 1 x 1 is not stored and would otherwise keep its flag.
    for (Block& b : blocks) {
        b.spanX = std::min(b.spanX, cols_ - b.col);
        b.spanY = std::min(b.spanY, rows_count_ - b.row);
        if (b.spanX >= 1 && b.spanY >= 1) {
            unmarkBlock(b);
        }
    }
    for (const Block& b : blocks) {
        if (b.spanX >= 1 && b.spanY >= 1) {
            merge(b.col, b.row, b.spanX, b.spanY);
        }
    }
}

void GridCells::baseOf(int& col, int& row) const
{
    if ((cell(col, row).flags & Flag_Merged) == 0) {
        return;
    }
    if (const Block* b = blockAt(col, row)) {
        col = b->col;
        row = b->row;
    }
}

const QString& GridCells::text(int col, int row) const
{
    if (!valid(col, row)) {
        return emptyText();
    }
    baseOf(col, row);
    return cell(col, row).text;
}

QString GridCells::headerCaption(int col, int headerRows) const
{
    QStringList parts;
    const Block* above = nullptr;
    for (int row = 0; row < std::min(headerRows, rows_count_); ++row) {
        const Block* block = blockAt(col, row);
        if (block != nullptr && block == above) {
            continue; // a block two rows high says its text once
        }
        above = block;
        // text() resolves to the block's base, so a heading merged over several columns counts for
        // each of them.
        QString part = text(col, row);
        part.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
        part = part.simplified();
        if (!part.isEmpty()) {
            parts.push_back(part);
        }
    }
    return parts.join(u' ');
}

void GridCells::setText(int col, int row, const QString& text)
{
    if (!valid(col, row)) {
        return;
    }
    baseOf(col, row);
    cell(col, row).text = text;
}

std::optional<QRgb> GridCells::fontColor(int col, int row) const
{
    if (!valid(col, row) || (cell(col, row).flags & Flag_Color) == 0) {
        return std::nullopt;
    }
    return cell(col, row).color;
}

void GridCells::setFontColor(int col, int row, QRgb color)
{
    if (!valid(col, row)) {
        return;
    }
    Cell& c = cell(col, row);
    c.color = color;
    c.flags |= Flag_Color;
}

std::optional<Qt::AlignmentFlag> GridCells::alignment(int col, int row) const
{
    if (!valid(col, row)) {
        return std::nullopt;
    }
    switch ((cell(col, row).flags & Mask_Alignment) >> 1) {
    case 1:
        return Qt::AlignLeft;
    case 2:
        return Qt::AlignRight;
    case 3:
        return Qt::AlignHCenter;
    default:
        return std::nullopt;
    }
}

void GridCells::setAlignment(int col, int row, Qt::AlignmentFlag horizontal)
{
    if (!valid(col, row)) {
        return;
    }
    const Qt::Alignment flags(horizontal);
    // Left is the fallback for a flag that contains neither right nor horizontal centre.
    std::uint8_t code = 1;
    if (flags.testFlag(Qt::AlignRight)) {
        code = 2;
    } else if (flags.testFlag(Qt::AlignHCenter)) {
        code = 3;
    }
    Cell& c = cell(col, row);
    c.flags = static_cast<std::uint8_t>((c.flags & ~Mask_Alignment) | (code << 1));
}

bool GridCells::merge(int col, int row, int spanX, int spanY)
{
    if (spanX < 1 || spanY < 1 || !valid(col, row) || !valid(col + spanX - 1, row + spanY - 1)) {
        return false;
    }
    const Block added{col, row, spanX, spanY};
    const auto overlaps = [&added](const Block& b) {
        // Half-open ranges: blocks that merely touch, such as columns 0 to 1 and a new one from
        // column 2, do not overlap.
        return b.col < added.col + added.spanX && added.col < b.col + b.spanX &&
               b.row < added.row + added.spanY && added.row < b.row + b.spanY;
    };
    for (const Block& b : blocks_) {
        if (overlaps(b)) {
            // Must precede the erase below, which discards the extents needed to find the marked
            // cells.
            unmarkBlock(b);
        }
    }
    std::erase_if(blocks_, overlaps);
    if (spanX == 1 && spanY == 1) {
        return true;
    }
    blocks_.push_back(added);
    // Only the flag changes: texts under the block stay stored, hidden by the redirection, and
    // show again once a later merge removes the block.
    for (int r = row; r < row + spanY; ++r) {
        for (int c = col; c < col + spanX; ++c) {
            cell(c, r).flags |= Flag_Merged;
        }
    }
    return true;
}

// The pointer refers into blocks_, so a later merge, resize or clearRows may invalidate it.
const GridCells::Block* GridCells::blockAt(int col, int row) const
{
    if (!valid(col, row) || (cell(col, row).flags & Flag_Merged) == 0) {
        return nullptr;
    }
    for (const Block& b : blocks_) {
        if (b.contains(col, row)) {
            return &b;
        }
    }
    return nullptr;
}

void GridCells::clearRows(int first, int count)
{
    if (count <= 0) {
        return;
    }
    const int begin = std::max(first, 0);
    const int end = std::min(first + count, rows_count_);
    if (begin >= end) {
        return;
    }
    // A cell of a cleared row loses its merge, so its whole block goes.
    std::vector<Block> kept;
    for (const Block& b : blocks_) {
        if (b.row < end && begin < b.row + b.spanY) {
            // The block may reach beyond the cleared rows; the cells there keep their contents but
            // must lose the flag.
            unmarkBlock(b);
        } else {
            kept.push_back(b);
        }
    }
    blocks_ = std::move(kept);
    for (int r = begin; r < end; ++r) {
        rows_[static_cast<std::size_t>(r)].reset();
    }
}
