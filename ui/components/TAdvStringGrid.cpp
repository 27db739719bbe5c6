// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAdvStringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "GridCells.h"
#include "GridDelegate.h"
#include "GridHeaderView.h"
#include "GridModel.h"

namespace {

// Shows a table whose row and column numbers include the fixed cells, while the Qt model and view
// count only the body, so indexes are shifted by fixedRows_ and fixedCols_ where the two meet.
// Cell contents come from cells_ or, for rows covered by a row source, from memo_, a buffer for
// one row that is filled on demand. Content changes reach the views through model notifications,
// which BeginUpdate and EndUpdate can gather into one. Mouse and keyboard moves pass through
// requestRow, where a handler can refuse them, before row_ and anchor_ are mirrored into Qt's
// selection model.
constexpr int Default_Col_Width = 64;
constexpr int Default_Size = 5;

} // namespace

// The order matters: the storage exists before the model that reads it, and both headers and the
// model are in place before the geometry, the widths and the selection are applied, since those
// steps use all of them.
TAdvStringGrid::TAdvStringGrid(QWidget* parent)
    : QTableView(parent), cells_(std::make_unique<GridCells>())
{
    cells_->resize(Default_Size, Default_Size);
    widths_.assign(Default_Size, Default_Col_Width);
    fixedFont_ = Fuente_Pixeles(11, true);
    setFont(Fuente_Pixeles(11));
    fixedColor_ = palette().color(QPalette::Button);
    // Taken before the highlight is made transparent below; read later, it would give the clear
    // brush instead of the theme's colour.
    selectionColor_ = palette().color(QPalette::Highlight);
    // The style paints a selected row's panel before the delegate runs; the
    // delegate alone draws the selection, so the style's highlight is made clear.
    QPalette colours = palette();
    colours.setBrush(QPalette::Highlight, Qt::transparent);
    setPalette(colours);

    model_ = new GridModel(*this, this);
    header_ = new GridHeaderView(Qt::Horizontal, *this);
    fixedColumn_ = new GridHeaderView(Qt::Vertical, *this);
    setHorizontalHeader(header_);
    setVerticalHeader(fixedColumn_);
    delegate_ = new GridDelegate(*this, this);
    setItemDelegate(delegate_);
    setModel(model_);

    setShowGrid(false);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);

    // QTableView offers no access to its corner button, so it is looked up as a direct child. The
    // event filter then paints the fixed cells that lie there and turns presses into cell clicks.
    // A null corner_ is tolerated wherever it is used.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_ != nullptr) {
        corner_->installEventFilter(this);
    }
    applyHeaderGeometry();
    applyColumnWidths();
    collapseSelection();
}

TAdvStringGrid::~TAdvStringGrid() = default;

int TAdvStringGrid::RowCount() const
{
    return cells_->rowCount();
}

// Keeps at least one body row, and wraps the storage change in the model's begin and end calls so
// that the views follow. The block of rows selected before collapses to the current row.
void TAdvStringGrid::setRowCount(int rows)
{
    rows = std::max(rows, fixedRows_ + 1);
    const int old = cells_->rowCount();
    if (rows == old) {
        return;
    }
    // Counted before the resize, so that the view's spans are rebuilt even if no block is left
    // afterwards.
    const int blocks = static_cast<int>(cells_->blocks().size());
    if (rows > old) {
        // The range is inclusive and in body rows: with one fixed row, growing from 5 to 8 rows
        // inserts body rows 4 to 6, and shrinking back removes the same range.
        model_->beginInsertBodyRows(old - fixedRows_, rows - fixedRows_ - 1);
        cells_->resize(cells_->colCount(), rows);
        model_->endInsertBodyRows();
    } else {
        model_->beginRemoveBodyRows(rows - fixedRows_, old - fixedRows_ - 1);
        cells_->resize(cells_->colCount(), rows);
        model_->endRemoveBodyRows();
        if (blocks > 0) {
            applyBodySpans();
        }
        row_ = std::min(row_, rows - 1);
    }
    collapseSelection();
}

int TAdvStringGrid::ColCount() const
{
    return cells_->colCount();
}

// Widths are kept per grid column, the fixed one included, and must grow and shrink together with
// the storage. New columns get the default width; the view's section sizes and spans are then
// applied again from the grid's own data.
void TAdvStringGrid::setColCount(int cols)
{
    cols = std::max(cols, fixedCols_ + 1);
    const int old = cells_->colCount();
    if (cols == old) {
        return;
    }
    if (cols > old) {
        model_->beginInsertBodyColumns(old - fixedCols_, cols - fixedCols_ - 1);
        cells_->resize(cols, cells_->rowCount());
        widths_.resize(static_cast<std::size_t>(cols), Default_Col_Width);
        model_->endInsertBodyColumns();
    } else {
        model_->beginRemoveBodyColumns(cols - fixedCols_, old - fixedCols_ - 1);
        cells_->resize(cols, cells_->rowCount());
        widths_.resize(static_cast<std::size_t>(cols));
        model_->endRemoveBodyColumns();
    }
    forgetSourceRow();
    applyColumnWidths();
    applyBodySpans();
    header_->viewport()->update();
    collapseSelection();
}

// Allows one or two header rows. The change shifts the mapping between grid and model rows for the
// whole body, so the model is reset rather than told of single rows. The storage grows if needed
// to leave one body row, and row_ is moved out of the header.
void TAdvStringGrid::setFixedRows(int rows)
{
    rows = std::clamp(rows, 1, 2);
    if (rows == fixedRows_) {
        return;
    }
    model_->beginReset();
    fixedRows_ = rows;
    if (cells_->rowCount() < rows + 1) {
        cells_->resize(cells_->colCount(), rows + 1);
    }
    model_->endReset();
    row_ = std::clamp(row_, fixedRows_, RowCount() - 1);
    applyHeaderGeometry();
    applyColumnWidths();
    applyBodySpans();
    collapseSelection();
}

// Allows no fixed column or one. Grid column 0 moves between the vertical header and the body, so
// after the reset each width has to be applied to a different section.
void TAdvStringGrid::setFixedCols(int cols)
{
    cols = std::clamp(cols, 0, 1);
    if (cols == fixedCols_) {
        return;
    }
    model_->beginReset();
    fixedCols_ = cols;
    if (cells_->colCount() < cols + 1) {
        cells_->resize(cols + 1, cells_->rowCount());
        widths_.resize(static_cast<std::size_t>(cols + 1), Default_Col_Width);
    }
    model_->endReset();
    applyHeaderGeometry();
    applyColumnWidths();
    applyBodySpans();
    collapseSelection();
}

// Shares ownership of the source and places its row 0 at grid row first, or at the first body row
// if that is lower down. The stored cells beneath the source are cleared; a null source detaches
// the present one and the grid shows its stored cells again.
void TAdvStringGrid::setRowSource(std::shared_ptr<const GridRowSource> source, int first)
{
    source_ = std::move(source);
    sourceFirst_ = std::max(first, fixedRows_);
    forgetSourceRow();
    if (source_ != nullptr) {
        cells_->clearRows(sourceFirst_, source_->rowCount());
    }
    RowSourceChanged();
}

// To be called when the source's data or row count has changed. It refreshes down to the last grid
// row, not just to the source's end, so rows the source no longer gives are redrawn too. The
// grid's own row count stays as it is.
void TAdvStringGrid::RowSourceChanged()
{
    forgetSourceRow();
    if (batchDepth_ > 0) {
        batchDirty_ = true;
        return;
    }
    const int first = std::max(sourceFirst_, fixedRows_);
    if (first < RowCount()) {
        model_->notifyRows(first - fixedRows_, RowCount() - 1 - fixedRows_);
    }
}

bool TAdvStringGrid::isSourceRow(int row) const
{
    // The source is asked for its count each time, so its range can shrink or grow: with
    // sourceFirst_ 2 and three source rows, grid rows 2 to 4 belong to it.
    return source_ != nullptr && row >= sourceFirst_ && row - sourceFirst_ < source_->rowCount();
}

// Painting a row asks for its cells one by one, and the one-row memo saves building the row for
// each of them. The pointer returned is null for rows outside the source and is overwritten by the
// next call for a different row, so callers copy what they need at once.
const std::vector<GridCell>* TAdvStringGrid::sourceRow(int row) const
{
    if (!isSourceRow(row)) {
        return nullptr;
    }
    if (memoRow_ != row) {
        // Sized for the larger of the two column counts: the source may fill all its columns even
        // if the grid shows fewer, and grid columns beyond the source's stay empty.
        memo_.assign(static_cast<std::size_t>(std::max(ColCount(), source_->columnCount())),
                     GridCell{});
        source_->row(row - sourceFirst_, memo_);
        memoRow_ = row;
    }
    return &memo_;
}

// The single read path for text, colour and alignment, whichever place they come from. Cells
// outside the grid come back empty.
GridCell TAdvStringGrid::cellAt(int col, int row) const
{
    if (!cells_->valid(col, row)) {
        return {};
    }
    if (const std::vector<GridCell>* source = sourceRow(row)) {
        return (*source)[static_cast<std::size_t>(col)];
    }
    GridCell cell;
    cell.text = cells_->text(col, row);
    if (const auto color = cells_->fontColor(col, row)) {
        cell.setColor(*color);
    }
    if (const auto alignment = cells_->alignment(col, row)) {
        cell.setAlignment(*alignment);
    }
    return cell;
}

// The source's own description wins; failing that, the full text is shown, but only where the
// column is too narrow for it.
QString TAdvStringGrid::toolTipAt(int col, int row) const
{
    QString tip = descriptionAt(col, row);
    if (tip.isEmpty() && TextCut(col, row)) {
        tip = cellAt(col, row).text;
    }
    return tip;
}

QString TAdvStringGrid::descriptionAt(int col, int row) const
{
    if (!cells_->valid(col, row) || !isSourceRow(row)) {
        return {};
    }
    return source_->toolTip(row - sourceFirst_, col);
}

// Limited to body cells, since it measures with the grid's font and the view's cell rectangle,
// neither of which applies to fixed cells.
bool TAdvStringGrid::TextCut(int col, int row) const
{
    if (!cells_->valid(col, row) || row < fixedRows_ || col < fixedCols_) {
        return false;
    }
    const QString text = cellAt(col, row).text;
    if (text.isEmpty()) {
        return false;
    }
    // The width the delegate paints in: a merged block's, nothing for a hidden column.
    const int width = visualRect(model_->index(row - fixedRows_, col - fixedCols_)).width();
    return width > 0 && !GridDelegate::fits(text, font(), GridDelegate::textWidth(width));
}

QString TAdvStringGrid::Cells(int col, int row) const
{
    return cellAt(col, row).text;
}

void TAdvStringGrid::setCells(int col, int row, const QString& text)
{
    // Rows given by a source are read-only here; writing to one has no effect. The other two
    // setters keep the same rule.
    if (!cells_->valid(col, row) || isSourceRow(row)) {
        return;
    }
    cells_->setText(col, row, text);
    // A merged block is drawn through its base cell, so the change is reported there, not at the
    // covered cell.
    if (const GridCells::Block* block = cells_->blockAt(col, row)) {
        col = block->col;
        row = block->row;
    }
    cellChanged(col, row);
}

QColor TAdvStringGrid::FontColor(int col, int row) const
{
    const GridCell cell = cellAt(col, row);
    return cell.hasColor ? QColor::fromRgba(cell.color) : fontColor_;
}

void TAdvStringGrid::setFontColor(int col, int row, const QColor& color)
{
    if (!cells_->valid(col, row) || isSourceRow(row)) {
        return;
    }
    cells_->setFontColor(col, row, color.rgba());
    cellChanged(col, row);
}

Qt::AlignmentFlag TAdvStringGrid::Alignment(int col, int row) const
{
    const GridCell cell = cellAt(col, row);
    return cell.hasAlignment ? cell.alignment : Qt::AlignLeft;
}

void TAdvStringGrid::setAlignment(int col, int row, Qt::AlignmentFlag horizontal)
{
    if (!cells_->valid(col, row) || isSourceRow(row)) {
        return;
    }
    cells_->setAlignment(col, row, horizontal);
    cellChanged(col, row);
}

// A block must lie wholly in the header rows or wholly in the body, and may not cross the edge of
// the fixed column, because each of these areas is drawn by a different widget. With two fixed
// rows, a block from row 1 with spanY 2 is refused. Refused merges leave everything as it was.
void TAdvStringGrid::MergeCells(int col, int row, int spanX, int spanY)
{
    const bool inHeader = row + spanY <= fixedRows_;
    const bool inBody = row >= fixedRows_ && col >= fixedCols_;
    const bool oneSide = col + spanX <= fixedCols_ || col >= fixedCols_;
    if (!(inHeader || inBody) || !oneSide || !cells_->merge(col, row, spanX, spanY)) {
        return;
    }
    applyBodySpans();
    header_->viewport()->update();
    if (corner_ != nullptr) {
        corner_->update();
    }
}

// A cell outside any block counts as its own base, in line with the span of 1 that the two methods
// below give it.
bool TAdvStringGrid::IsBaseCell(int col, int row) const
{
    const GridCells::Block* block = cells_->blockAt(col, row);
    return block == nullptr || (block->col == col && block->row == row);
}

int TAdvStringGrid::CellSpanX(int col, int row) const
{
    const GridCells::Block* block = cells_->blockAt(col, row);
    return block != nullptr ? block->spanX : 1;
}

int TAdvStringGrid::CellSpanY(int col, int row) const
{
    const GridCells::Block* block = cells_->blockAt(col, row);
    return block != nullptr ? block->spanY : 1;
}

void TAdvStringGrid::ClearRows(int first, int count)
{
    if (count <= 0) {
        return;
    }
    // Clearing a range that takes in the source's first row detaches the whole source, even if the
    // range ends before the source does. With sourceFirst_ 1, ClearRows(1, 3) drops it and
    // ClearRows(3, 2) keeps it.
    if (source_ != nullptr && first <= sourceFirst_ && first + count > sourceFirst_) {
        source_.reset();
        forgetSourceRow();
    }
    const auto blocks = cells_->blocks().size();
    cells_->clearRows(first, count);
    if (cells_->blocks().size() != blocks) {
        applyBodySpans();
    }
    // Clips the range to the grid, last included: first 8 and count 5 in a grid of 10 rows give
    // rows 8 to 9. A range wholly outside ends here.
    const int last = std::min(first + count, RowCount()) - 1;
    first = std::max(first, 0);
    if (first > last) {
        return;
    }
    if (batchDepth_ > 0) {
        batchDirty_ = true;
        return;
    }
    if (first < fixedRows_) {
        header_->viewport()->update();
        if (corner_ != nullptr) {
            corner_->update();
        }
    }
    const int bodyFirst = std::max(first, fixedRows_);
    if (bodyFirst <= last) {
        model_->notifyRows(bodyFirst - fixedRows_, last - fixedRows_);
    }
}

int TAdvStringGrid::ColWidths(int col) const
{
    // An unknown column has width 0, which the rest of the class reads as hidden.
    return col >= 0 && col < ColCount() ? widths_[static_cast<std::size_t>(col)] : 0;
}

// Width 0 or less hides the column. The fixed column's width belongs to the vertical header and is
// set through the header geometry; body columns are sections of the horizontal header, numbered
// from 0 after the fixed one.
void TAdvStringGrid::setColWidths(int col, int width)
{
    if (col < 0 || col >= ColCount()) {
        return;
    }
    widths_[static_cast<std::size_t>(col)] = std::max(width, 0);
    if (col < fixedCols_) {
        applyHeaderGeometry();
        return;
    }
    const int section = col - fixedCols_;
    if (width <= 0) {
        header_->hideSection(section);
    } else {
        header_->showSection(section);
        header_->resizeSection(section, width);
    }
}

// Follows the same path as a user's move, so OnRowChanging is emitted and its handler can keep the
// old row.
void TAdvStringGrid::setRow(int row)
{
    if (row < fixedRows_ || row >= RowCount()) {
        return;
    }
    requestRow(row);
}

void TAdvStringGrid::setDefaultRowHeight(int pixels)
{
    pixels = std::max(pixels, 1);
    if (pixels == rowHeight_) {
        return;
    }
    rowHeight_ = pixels;
    applyHeaderGeometry();
}

void TAdvStringGrid::setGridFont(const QFont& font)
{
    setFont(font);
    viewport()->update();
}

void TAdvStringGrid::setFixedFont(const QFont& font)
{
    fixedFont_ = font;
    updateFixedCells();
}

void TAdvStringGrid::setGridLineColor(const QColor& color)
{
    gridLineColor_ = color;
    viewport()->update();
    updateFixedCells();
}

void TAdvStringGrid::setFixedColor(const QColor& color)
{
    fixedColor_ = color;
    updateFixedCells();
}

void TAdvStringGrid::updateFixedCells()
{
    header_->viewport()->update();
    fixedColumn_->viewport()->update();
    if (corner_ != nullptr) {
        corner_->update();
    }
}

void TAdvStringGrid::setDefaultFontColor(const QColor& color)
{
    fontColor_ = color;
    viewport()->update();
}

void TAdvStringGrid::setSelectionVisible(bool visible)
{
    selectionVisible_ = visible;
    viewport()->update();
}

void TAdvStringGrid::setSelectionColor(const QColor& color)
{
    selectionColor_ = color;
    viewport()->update();
}

// A display-only grid takes no focus, shows no selection and lets mouse, wheel and key events pass
// to its parent. row_ is kept meanwhile, so the selection returns to it when the mode ends.
void TAdvStringGrid::setDisplayOnly(bool displayOnly)
{
    displayOnly_ = displayOnly;
    setFocusPolicy(displayOnly ? Qt::NoFocus : Qt::StrongFocus);
    if (displayOnly) {
        clearSelection();
    } else {
        collapseSelection();
    }
    viewport()->update();
}

void TAdvStringGrid::setScrollBars(bool both)
{
    const Qt::ScrollBarPolicy policy = both ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

// Calls nest: two BeginUpdate calls need two EndUpdate calls before anything is announced. Writes
// in between change the storage at once and only the repaint waits.
void TAdvStringGrid::BeginUpdate()
{
    ++batchDepth_;
}

void TAdvStringGrid::EndUpdate()
{
    // The test for 0 comes first so that an EndUpdate without its BeginUpdate cannot take the
    // depth below zero. A batch in which nothing was marked as changed sends no notification.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !batchDirty_) {
        return;
    }
    batchDirty_ = false;
    model_->notifyAll();
    header_->viewport()->update();
    if (corner_ != nullptr) {
        corner_->update();
    }
}

// Gives tab-separated lines: the column captions first, then the selected rows unless the grid is
// display-only. Columns of width 0 are left out of both, which keeps captions and fields aligned.
QString TAdvStringGrid::SelectedText() const
{
    const auto line = [this](auto&& field) {
        QStringList fields;
        for (int col = 0; col < ColCount(); ++col) {
            if (ColWidths(col) > 0) {
                fields.push_back(field(col));
            }
        }
        return fields.join(u'\t');
    };
    QStringList lines{line([this](int col) { return cells_->headerCaption(col, fixedRows_); })};
    if (!displayOnly_) {
        for (int row = SelectionTop(); row <= SelectionBottom(); ++row) {
            bool empty = true;
            const QString fields = line([this, row, &empty](int col) {
                QString text = cellAt(col, row).text;
                empty = empty && text.isEmpty();
                // Line breaks and tabs inside a cell would split it into further rows or fields
                // when pasted, so they become spaces.
                return text.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
            });
            if (!empty) { // the spare rows at the end of a grid are no data
                lines.push_back(fields);
            }
        }
    }
    return lines.join(u'\n');
}

// The gate for moving the current row. OnRowChanging fires only when the row really changes, and a
// handler that clears allow leaves row, anchor and selection untouched. With extend the anchor
// stays, so the block runs from it to the new row; from row 3, extending to 6 and then to 2
// selects 3 to 6 and then 2 to 3. Callers pass a row within the body.
bool TAdvStringGrid::requestRow(int row, bool extend)
{
    if (row != row_) {
        bool allow = true;
        emit OnRowChanging(row_, row, allow);
        if (!allow) {
            return false;
        }
        row_ = row;
    }
    if (!extend) {
        anchor_ = row_;
    }
    syncCurrentIndex();
    return true;
}

void TAdvStringGrid::collapseSelection()
{
    anchor_ = row_;
    syncCurrentIndex();
}

int TAdvStringGrid::SelectionTop() const
{
    return std::min(anchor_, row_);
}

int TAdvStringGrid::SelectionBottom() const
{
    return std::max(anchor_, row_);
}

// Writes row_ and anchor_ into Qt's selection model, after bringing both back into the body, since
// the row counts may have changed. The grid's fields are the master; Qt's current index and
// selection are copies.
void TAdvStringGrid::syncCurrentIndex()
{
    if (model_->rowCount() == 0 || model_->columnCount() == 0) {
        return;
    }
    row_ = std::clamp(row_, fixedRows_, RowCount() - 1);
    anchor_ = std::clamp(anchor_, fixedRows_, RowCount() - 1);
    const QModelIndex index = model_->index(row_ - fixedRows_, firstVisibleBodyColumn());
    if (displayOnly_) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        return;
    }
    const QItemSelection rows(
        model_->index(SelectionTop() - fixedRows_, 0),
        model_->index(SelectionBottom() - fixedRows_, model_->columnCount() - 1));
    // The current index moves without touching the selection, and the block is then selected as a
    // whole. The view's single-selection mode governs its own input handling, not this direct
    // call, so several rows can be selected.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    if (isVisible()) {
        scrollTo(index);
    }
    if (hasFocus()) {
        viewport()->update(); // the focus frame follows the selected block
    }
}

int TAdvStringGrid::firstVisibleBodyColumn() const
{
    // Prefers the column now at the left edge, because the current index is also what gets
    // scrolled to: a fixed choice of column 0 would pull a grid scrolled to the right back on each
    // row change. If no column lies there, the first one not hidden is used.
    const int atLeft = columnAt(0);
    if (atLeft >= 0) {
        return atLeft;
    }
    for (int section = 0; section < model_->columnCount(); ++section) {
        if (!header_->isSectionHidden(section)) {
            return section;
        }
    }
    return 0;
}

// Sends a change to the widget that draws the cell: the corner where fixed row and fixed column
// cross, the horizontal header, the vertical header or the body. Inside a batch it only leaves a
// mark for EndUpdate.
void TAdvStringGrid::cellChanged(int col, int row)
{
    if (batchDepth_ > 0) {
        batchDirty_ = true;
        return;
    }
    if (row < fixedRows_) {
        if (col < fixedCols_) {
            if (corner_ != nullptr) {
                corner_->update();
            }
        } else {
            header_->viewport()->update();
        }
    } else if (col < fixedCols_) {
        model_->notifyFixedCell(row - fixedRows_);
    } else {
        model_->notifyCell(row - fixedRows_, col - fixedCols_);
    }
}

// The horizontal header is one widget as tall as all fixed rows together, so two fixed rows of 20
// pixels make it 40 high. The fixed column is hidden when there is none or its width is 0.
// updateGeometries then lets the view lay out its parts around the new sizes.
void TAdvStringGrid::applyHeaderGeometry()
{
    header_->setFixedHeight(fixedRows_ * rowHeight_);
    fixedColumn_->setDefaultSectionSize(rowHeight_);
    const int fixedWidth = fixedCols_ > 0 ? widths_[0] : 0;
    if (fixedWidth > 0) {
        fixedColumn_->setFixedWidth(fixedWidth);
        fixedColumn_->show();
    } else {
        fixedColumn_->hide();
    }
    updateGeometries();
}

void TAdvStringGrid::applyColumnWidths()
{
    header_->setDefaultSectionSize(Default_Col_Width);
    for (int col = fixedCols_; col < ColCount(); ++col) {
        const int width = widths_[static_cast<std::size_t>(col)];
        const int section = col - fixedCols_;
        if (width <= 0) {
            header_->hideSection(section);
        } else {
            header_->showSection(section);
            header_->resizeSection(section, width);
        }
    }
    applyHeaderGeometry();
}

// The view keeps its own list of spans, so it is emptied and filled again from the stored blocks.
// Blocks in fixed cells are skipped, as the view knows only the body. setSpan takes the row span
// before the column span.
void TAdvStringGrid::applyBodySpans()
{
    clearSpans();
    for (const GridCells::Block& block : cells_->blocks()) {
        if (block.row >= fixedRows_ && block.col >= fixedCols_) {
            setSpan(block.row - fixedRows_, block.col - fixedCols_, block.spanY, block.spanX);
        }
    }
}

void TAdvStringGrid::fixedCellClicked(int col, int row)
{
    if (!displayOnly_) {
        emit OnClickCell(row, col);
    }
}

void TAdvStringGrid::mousePressEvent(QMouseEvent* event)
{
    // An ignored event goes on to the parent widget; the same holds for the wheel and key
    // handlers.
    if (displayOnly_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        return;
    }
    const int row = index.row() + fixedRows_;
    // The row moves before OnClickCell is emitted, so unless the move was refused, a click handler
    // already sees the clicked row as current. Shift extends the block from its anchor.
    requestRow(row, event->modifiers().testFlag(Qt::ShiftModifier));
    emit OnClickCell(row, index.column() + fixedCols_);
}

void TAdvStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (displayOnly_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        requestRow(index.row() + fixedRows_, true); // a drag selects from where it started
    }
}

void TAdvStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void TAdvStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click as this event alone, so passing it on makes a
    // double click count as two clicks.
    mousePressEvent(event);
}

void TAdvStringGrid::keyPressEvent(QKeyEvent* event)
{
    if (displayOnly_) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectedText());
        return;
    }
    // A page is the number of whole rows that fit: a viewport of 250 pixels with rows of 20 gives
    // 12. It is at least 1, so the page keys still move in a very low grid.
    const int page = std::max(viewport()->height() / std::max(rowHeight_, 1), 1);
    const int last = RowCount() - 1;
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        target = row_ - 1;
        break;
    case Qt::Key_Down:
        target = row_ + 1;
        break;
    case Qt::Key_PageUp:
        target = row_ - page;
        break;
    case Qt::Key_PageDown:
        target = row_ + page;
        break;
    case Qt::Key_Home:
        target = fixedRows_;
        break;
    case Qt::Key_End:
        target = last;
        break;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    default:
        event->ignore();
        return;
    }
    // Targets past either end stop at the first or last body row. Pressing Up on the first row
    // asks for the row already current, which emits no OnRowChanging but, without Shift, still
    // collapses a selected block.
    requestRow(std::clamp(target, fixedRows_, last),
               event->modifiers().testFlag(Qt::ShiftModifier));
}

// Keyboard users see where the current row, or the selected block, stands even in a grid that
// does not draw its selection: an outline, no fill, once the focus has moved by keyboard.
void TAdvStringGrid::paintEvent(QPaintEvent* event)
{
    forgetSourceRow(); // a paint shows the rows as the source gives them now
    QTableView::paintEvent(event);
    if (!hasFocus() || displayOnly_ || model_->rowCount() == 0 ||
        !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    const int top = rowViewportPosition(SelectionTop() - fixedRows_);
    const int bottomRow = SelectionBottom() - fixedRows_;
    const int bottom = rowViewportPosition(bottomRow) + rowHeight(bottomRow);
    // The outline ends at the last column or at the viewport's edge, whichever comes first.
    const int right = std::min(header_->length() - header_->offset(), viewport()->width());
    QPainter painter(viewport());
    // The application's palette is used because the grid's own highlight was made transparent in
    // the constructor.
    painter.setPen(QPen(QApplication::palette(this).color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // A pen 2 pixels wide reaches 1 pixel to each side of its line, so the rectangle is inset by 1
    // to keep the whole stroke inside the block.
    painter.drawRect(QRectF(1, top + 1, right - 2, bottom - top - 2));
}

void TAdvStringGrid::wheelEvent(QWheelEvent* event)
{
    if (displayOnly_) {
        event->ignore();
        return;
    }
    QTableView::wheelEvent(event);
}

// The base class would make the first cell current on focus; the grid keeps its own row.
void TAdvStringGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TAdvStringGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

// Stands in for the corner button's painting and left presses. Returning true for these events
// keeps the button from drawing or reacting itself; other events take their usual course.
bool TAdvStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != corner_ || corner_ == nullptr) {
        return QTableView::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        std::vector<const GridCells::Block*> painted;
        for (int row = 0; row < fixedRows_; ++row) {
            const GridCells::Block* block = cells_->blockAt(0, row);
            if (block != nullptr) {
                // A block spanning both fixed rows is found once for each of them; remembering it
                // keeps it from being painted twice.
                if (std::find(painted.begin(), painted.end(), block) != painted.end()) {
                    continue;
                }
                painted.push_back(block);
            }
            const int baseRow = block != nullptr ? block->row : row;
            const int spanY = block != nullptr ? block->spanY : 1;
            GridHeaderView::paintFixedCell(
                painter, QRect(0, baseRow * rowHeight_, corner_->width(), spanY * rowHeight_),
                *this, 0, baseRow);
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The corner has no sections, so the row follows from the height: y 25 with rows of 20
            // pixels is row 1.
            const int row = static_cast<int>(mouse->position().y()) / std::max(rowHeight_, 1);
            if (row < fixedRows_) {
                fixedCellClicked(0, row);
            }
        }
        return true;
    }
    return QTableView::eventFilter(watched, event);
}
