// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridModel.h"

#include "GridHeaderModel.h"
#include "GridText.h"

#include <algorithm>
#include <utility>

namespace {

// Holds a string grid's cells and column widths, and presents them to Qt views as a body table, a
// vertical header and a separate header row table. Reads go through cell(), which takes a row from
// the row source when it gives that row and from the store otherwise. Writes go to the store, and
// cellChanged then picks the signal that fits the cell's region. Between beginBatch and endBatch
// such notices are only recorded, and the outermost end sends one for all. Shape changes are
// bracketed by Qt's begin and end calls.
constexpr int Default_Col_Width = 64;
constexpr int Default_Size = 5;

} // namespace

// The header model binds references to three members here, so it sees their later values without a
// copy. What it still needs from this class is the notice that they changed.
GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent),
      header_(new GridHeaderModel(cells_, fixedRows_, fontColor_, this))
{
    cells_.resize(Default_Size, Default_Size);
    // widths_ keeps exactly one entry per grid column. textCut indexes it on that rule, so code
    // that resizes the store's columns must resize it too.
    widths_.assign(Default_Size, Default_Col_Width);
}

GridModel::~GridModel() = default;

QAbstractItemModel* GridModel::headerRows() const
{
    return header_;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(cells_.rowCount() - fixedRows_, 0);
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(cells_.colCount() - fixedCols_, 0);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    // Body indexes become grid addresses by adding the fixed counts: with one fixed row and
    // column, model row 0, column 0 is grid cell (1, 1).
    const int col = index.column() + fixedCols_;
    const int row = index.row() + fixedRows_;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell(col, row).text;
    case Qt::ForegroundRole: {
        const GridCell c = cell(col, row);
        return c.hasColor ? QColor::fromRgba(c.color) : fontColor_;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(cell(col, row).alignment | Qt::AlignVCenter));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // The tooltip may fall back on the whole text of a cut cell. The accessible description
        // does not, since the accessible text role already gives that text.
        const QString tip = role == Qt::ToolTipRole ? toolTip(col, row) : sourceToolTip(col, row);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole || section >= columnCount()) {
            return {};
        }
        return headerCaption(section + fixedCols_);
    }
    if (fixedCols_ == 0 || section >= rowCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return cell(0, section + fixedRows_).text;
    case Qt::ForegroundRole: {
        const GridCell c = cell(0, section + fixedRows_);
        return c.hasColor ? QColor::fromRgba(c.color) : fontColor_;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment(cell(0, section + fixedRows_).alignment | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void GridModel::setGridRows(int rows)
{
    // At least one body row always remains. The header table's row count therefore stays the same,
    // and unlike setGridColumns this needs no header reset.
    rows = std::max(rows, fixedRows_ + 1);
    const int old = cells_.rowCount();
    if (rows == old) {
        return;
    }
    if (rows > old) {
        // Qt wants the first and last new row in body numbering: from 5 to 8 grid rows with one
        // fixed row, that is 4 to 6. The removal below names the same range when going back from 8
        // to 5.
        beginInsertRows({}, old - fixedRows_, rows - fixedRows_ - 1);
        cells_.resize(cells_.colCount(), rows);
        endInsertRows();
    } else {
        beginRemoveRows({}, rows - fixedRows_, old - fixedRows_ - 1);
        cells_.resize(cells_.colCount(), rows);
        endRemoveRows();
    }
}

void GridModel::setGridColumns(int cols)
{
    cols = std::max(cols, fixedCols_ + 1);
    const int old = cells_.colCount();
    if (cols == old) {
        return;
    }
    // The header table has a column for each grid column and reads the same store, so its reset
    // must open before the store is resized.
    header_->beginReset();
    if (cols > old) {
        beginInsertColumns({}, old - fixedCols_, cols - fixedCols_ - 1);
        cells_.resize(cols, cells_.rowCount());
        widths_.resize(static_cast<std::size_t>(cols), Default_Col_Width);
        endInsertColumns();
    } else {
        beginRemoveColumns({}, cols - fixedCols_, old - fixedCols_ - 1);
        cells_.resize(cols, cells_.rowCount());
        widths_.resize(static_cast<std::size_t>(cols));
        endRemoveColumns();
    }
    header_->endReset();
    forgetCachedRow();
}

void GridModel::setFixed(int rows, int cols)
{
    rows = std::clamp(rows, 1, 2);
    cols = std::clamp(cols, 0, 1);
    if (rows == fixedRows_ && cols == fixedCols_) {
        return;
    }
    // Both resets must open before fixedRows_ changes, because the header model reads that very
    // member and would otherwise change its row count unannounced.
    beginResetModel();
    header_->beginReset();
    fixedRows_ = rows;
    fixedCols_ = cols;
    // Grows a grid that is too small for one body row and column: a 1 x 2 store (columns x rows)
    // becomes 2 x 3 for two fixed rows and one fixed column.
    cells_.resize(std::max(cells_.colCount(), cols + 1), std::max(cells_.rowCount(), rows + 1));
    widths_.resize(static_cast<std::size_t>(cells_.colCount()), Default_Col_Width);
    // Source rows may not start inside the header. The start is only pushed down here: going back
    // from two fixed rows to one leaves it at 2.
    sourceFirst_ = std::max(sourceFirst_, fixedRows_);
    forgetCachedRow();
    header_->endReset();
    endResetModel();
}

bool GridModel::isSourceRow(int row) const
{
    // With a first row of 1 and three source rows, grid rows 1 to 3 come from the source and row 4
    // from the store.
    return source_ != nullptr && row >= sourceFirst_ && row - sourceFirst_ < source_->rowCount();
}

// Returns the cached row, made anew only when another row is asked for, so the several roles of a
// row's cells cost one call to the source. The pointer's contents last until a different row is
// read.
const std::vector<GridCell>* GridModel::sourceRow(int row) const
{
    if (!isSourceRow(row)) {
        return nullptr;
    }
    if (cachedRow_ != row) {
        // Sized for the wider of grid and source: the source may fill all its columns, and cell()
        // may index any grid column. Assigning also wipes what the previous row left behind.
        cached_.assign(
            static_cast<std::size_t>(std::max(cells_.colCount(), source_->columnCount())),
            GridCell{});
        source_->row(row - sourceFirst_, cached_);
        cachedRow_ = row;
    }
    return &cached_;
}

GridCell GridModel::cell(int col, int row) const
{
    // This check must come first, since neither the source test nor the indexing below limits the
    // column.
    if (!cells_.valid(col, row)) {
        return {};
    }
    if (const std::vector<GridCell>* source = sourceRow(row)) {
        return (*source)[static_cast<std::size_t>(col)];
    }
    GridCell c;
    c.text = cells_.text(col, row);
    if (const auto color = cells_.fontColor(col, row)) {
        c.setColor(*color);
    }
    if (const auto alignment = cells_.alignment(col, row)) {
        c.setAlignment(*alignment);
    }
    return c;
}

bool GridModel::setText(int col, int row, const QString& text)
{
    if (!cells_.valid(col, row) || isSourceRow(row)) {
        return false;
    }
    cells_.setText(col, row, text);
    // The text belongs to the block's base cell, so that is the cell to announce: for a block
    // based at (1, 1) spanning two columns, setting (2, 1) signals (1, 1).
    if (const GridCells::Block* block = cells_.blockAt(col, row)) {
        col = block->col;
        row = block->row;
    }
    cellChanged(col, row);
    return true;
}

bool GridModel::setFontColor(int col, int row, QRgb color)
{
    if (!cells_.valid(col, row) || isSourceRow(row)) {
        return false;
    }
    cells_.setFontColor(col, row, color);
    cellChanged(col, row);
    return true;
}

bool GridModel::setAlignment(int col, int row, Qt::AlignmentFlag horizontal)
{
    if (!cells_.valid(col, row) || isSourceRow(row)) {
        return false;
    }
    cells_.setAlignment(col, row, horizontal);
    cellChanged(col, row);
    return true;
}

bool GridModel::merge(int col, int row, int spanX, int spanY)
{
    if (!cells_.merge(col, row, spanX, spanY)) {
        return false;
    }
    // inBatch also records a change of the header rows, so the row test must stand before it; a
    // body merge would otherwise mark them as changed.
    if (row < fixedRows_ && !inBatch()) {
        header_->allChanged();
    }
    return true;
}

void GridModel::clearRows(int first, int count)
{
    if (count <= 0) {
        return;
    }
    // Only a range that covers the source's first row ends it. With that row at 1, clearing rows 1
    // to 4 drops the source, while clearing 2 to 4 leaves its rows showing as before.
    if (source_ != nullptr && first <= sourceFirst_ && first + count > sourceFirst_) {
        source_.reset();
        forgetCachedRow();
    }
    cells_.clearRows(first, count);
    // The end is worked out before first is raised to 0, or the range would grow: first -1 with
    // count 3 ends at row 1, not row 2.
    const int last = std::min(first + count, gridRows()) - 1;
    first = std::max(first, 0);
    // The range test comes first so that a clear wholly outside the grid records nothing in a
    // batch.
    if (first > last || inBatch(first < fixedRows_)) {
        return;
    }
    if (first < fixedRows_) {
        header_->allChanged();
    }
    rowsChanged(std::max(first, fixedRows_), last);
}

int GridModel::columnWidth(int col) const
{
    return col >= 0 && col < gridColumns() ? widths_[static_cast<std::size_t>(col)] : 0;
}

void GridModel::setColumnWidth(int col, int width)
{
    if (col >= 0 && col < gridColumns()) {
        widths_[static_cast<std::size_t>(col)] = std::max(width, 0);
    }
}

void GridModel::setDefaultFontColor(const QColor& color)
{
    fontColor_ = color;
    if (!inBatch()) {
        // Header rows, fixed column and body all fall back on this colour, so all of them must
        // repaint.
        allChanged();
    }
}

bool GridModel::textCut(int col, int row) const
{
    if (!cells_.valid(col, row) || row < fixedRows_ || col < fixedCols_) {
        return false;
    }
    const QString text = cell(col, row).text;
    if (text.isEmpty()) {
        return false;
    }
    // The width the delegate paints in: a merged block's, nothing for a hidden column.
    int first = col;
    int last = col;
    if (const GridCells::Block* block = cells_.blockAt(col, row)) {
        first = block->col;
        last = block->col + block->spanX - 1;
    }
    int width = 0;
    for (int c = first; c <= last; ++c) {
        // Hidden columns add 0: widths 64, 0 and 64 under one block give 128. A total of 0 means
        // nothing is visible, which counts as not cut.
        width += widths_[static_cast<std::size_t>(c)];
    }
    return width > 0 && !GridText::fits(text, textFont_, GridText::room(width));
}

QString GridModel::sourceToolTip(int col, int row) const
{
    if (!cells_.valid(col, row) || !isSourceRow(row)) {
        return {};
    }
    return source_->toolTip(row - sourceFirst_, col);
}

QString GridModel::toolTip(int col, int row) const
{
    QString tip = sourceToolTip(col, row);
    if (tip.isEmpty() && textCut(col, row)) {
        tip = cell(col, row).text;
    }
    return tip;
}

void GridModel::setRowSource(std::shared_ptr<const GridRowSource> source, int first)
{
    source_ = std::move(source);
    sourceFirst_ = std::max(first, fixedRows_);
    forgetCachedRow();
    if (source_ != nullptr) {
        // Empties the store under the rows the source gives now, so old texts do not reappear
        // there if it later gives fewer rows.
        cells_.clearRows(sourceFirst_, source_->rowCount());
    }
    rowSourceChanged();
}

void GridModel::rowSourceChanged()
{
    // Done before the batch test, so that reads inside a batch already get the new data.
    forgetCachedRow();
    if (inBatch(false)) {
        return;
    }
    // Runs to the grid's last row rather than the source's, because a source that became shorter
    // leaves rows below it that must repaint too.
    rowsChanged(std::max(sourceFirst_, fixedRows_), gridRows() - 1);
}

void GridModel::endBatch()
{
    // An end without a begin is ignored. With two open batches the first end only lowers the depth
    // to 1, and the second notifies if anything was recorded.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !batchDirty_) {
        return;
    }
    // Both flags are cleared before any signal goes out, so a batch started by a receiver begins
    // with a clean record.
    batchDirty_ = false;
    // A batch of body rows alone (a fill) leaves the header rows, and their paint, as they are.
    if (std::exchange(batchHeader_, false)) {
        allChanged();
    } else {
        rowsChanged(fixedRows_, gridRows() - 1);
    }
}

void GridModel::cellChanged(int col, int row)
{
    // The three branches match the grid's regions: header rows keep grid addresses, the fixed
    // column becomes a vertical header section, and the rest becomes a body index. With one fixed
    // row and column, cell (3, 2) is model row 1, column 2.
    if (inBatch(row < fixedRows_)) {
        return;
    }
    if (row < fixedRows_) {
        header_->cellChanged(col, row);
    } else if (col < fixedCols_) {
        emit headerDataChanged(Qt::Vertical, row - fixedRows_, row - fixedRows_);
    } else {
        const QModelIndex changed = index(row - fixedRows_, col - fixedCols_);
        emit dataChanged(changed, changed);
    }
}

void GridModel::rowsChanged(int first, int last)
{
    first -= fixedRows_;
    last -= fixedRows_;
    // Callers may pass an empty range, as clearRows does when it touched header rows alone.
    if (first > last || columnCount() == 0) {
        return;
    }
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
    if (fixedCols_ > 0) {
        emit headerDataChanged(Qt::Vertical, first, last);
    }
}

void GridModel::allChanged()
{
    rowsChanged(fixedRows_, gridRows() - 1);
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    header_->allChanged();
}
