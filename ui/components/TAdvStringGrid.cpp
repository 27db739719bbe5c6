// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAdvStringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "GridDelegate.h"
#include "GridHeaderModel.h"
#include "GridHeaderView.h"
#include "GridModel.h"
#include "GridScrollBar.h"

namespace {

// Shows a grid of strings with fixed rows and columns on top of a Qt table view. Grid coordinates
// count the fixed cells while the view's model indexes start at the body, so methods convert by
// adding or subtracting FixedRows() and FixedCols(). The model holds cells, widths and merged
// blocks; two header views and the corner button show the fixed part. The selection is the block
// of rows between anchor_ and row_, which syncCurrentIndex copies into Qt's selection model.
// Setters that change the grid's shape lay out what depends on it and then collapse the selection
// to one row.
constexpr int Default_Col_Width = 64;

} // namespace

TAdvStringGrid::TAdvStringGrid(QWidget* parent) : QTableView(parent)
{
    fixedFont_ = Fuente_Pixeles(11, true);
    setFont(Fuente_Pixeles(11));
    fixedColor_ = palette().color(QPalette::Button);
    // This must be read before the palette's highlight is made clear below, or the selection
    // colour would start out transparent.
    selectionColor_ = palette().color(QPalette::Highlight);
    // The style paints a selected row's panel before the delegate runs; the
    // delegate alone draws the selection, so the style's highlight is made clear.
    QPalette colours = palette();
    colours.setBrush(QPalette::Highlight, Qt::transparent);
    setPalette(colours);

    model_ = new GridModel(this);
    model_->setTextFont(font());
    header_ = new GridHeaderView(Qt::Horizontal, this);
    fixedColumn_ = new GridHeaderView(Qt::Vertical, this);
    // The item view follows the bars it was built with; the replacements are wired to it anew.
    setHorizontalScrollBar(new GridScrollBar(Qt::Horizontal, this));
    setVerticalScrollBar(new GridScrollBar(Qt::Vertical, this));
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            &TAdvStringGrid::horizontalScrollbarAction);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TAdvStringGrid::horizontalScrollbarValueChanged);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &TAdvStringGrid::verticalScrollbarAction);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TAdvStringGrid::verticalScrollbarValueChanged);
    setHorizontalHeader(header_);
    setVerticalHeader(fixedColumn_);
    delegate_ = new GridDelegate(this);
    setItemDelegate(delegate_);
    setModel(model_);
    header_->setHeaderRows(model_->headerRows(), FixedCols());
    // The header numbers its sections from the first body column, so the fixed columns are added
    // back to get a grid column.
    connect(header_, &GridHeaderView::cellPressed, this,
            [this](int section, int row) { fixedCellClicked(section + FixedCols(), row); });
    // A press anywhere in the vertical header is reported as grid column 0, with the fixed rows
    // added to its section.
    connect(fixedColumn_, &GridHeaderView::cellPressed, this,
            [this](int section, int) { fixedCellClicked(0, section + FixedRows()); });

    setShowGrid(false);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Blocks of several rows are still possible: the mouse and key handlers here extend them and
    // select through the selection model, which this mode does not restrict.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then moves the focus out of the grid and not from cell to cell.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);

    // QTableView offers no accessor for its corner button, so it is looked up among the direct
    // children. The result may be null, and the code that uses corner_ checks for that.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_ != nullptr) {
        corner_->installEventFilter(this);
        const auto repaint = [this] { corner_->update(); };
        connect(model_->headerRows(), &QAbstractItemModel::dataChanged, corner_, repaint);
        connect(model_->headerRows(), &QAbstractItemModel::modelReset, corner_, repaint);
    }
    // These calls use the model, the delegate, both headers and corner_, so they come after all of
    // those are set up.
    applyLook();
    applyHeaderGeometry();
    applyColumnWidths();
    collapseSelection();
}

TAdvStringGrid::~TAdvStringGrid() = default;

int TAdvStringGrid::FixedRows() const
{
    return model_->fixedRows();
}

int TAdvStringGrid::FixedCols() const
{
    return model_->fixedCols();
}

int TAdvStringGrid::RowCount() const
{
    return model_->gridRows();
}

void TAdvStringGrid::setRowCount(int rows)
{
    const int old = RowCount();
    // Read before the change: if shrinking removes the last block, the view still holds its span
    // and has to be told.
    const bool blocks = !model_->blocks().empty();
    model_->setGridRows(rows);
    // The count is read back from the model, so a request that left it unchanged does no further
    // work and keeps the selected block.
    if (RowCount() == old) {
        return;
    }
    if (RowCount() < old) {
        if (blocks) {
            applyBodySpans();
        }
        row_ = std::min(row_, RowCount() - 1);
    }
    collapseSelection();
}

int TAdvStringGrid::ColCount() const
{
    return model_->gridColumns();
}

void TAdvStringGrid::setColCount(int cols)
{
    const int old = ColCount();
    model_->setGridColumns(cols);
    if (ColCount() == old) {
        return;
    }
    applyColumnWidths();
    applyBodySpans();
    collapseSelection();
}

void TAdvStringGrid::setFixedRows(int rows)
{
    const int old = FixedRows();
    model_->setFixed(rows, FixedCols());
    if (FixedRows() == old) {
        return;
    }
    // row_ must stay among the body rows. In a grid of 10 rows, raising the fixed rows from 1 to 3
    // moves a current row 2 to row 3.
    row_ = std::clamp(row_, FixedRows(), RowCount() - 1);
    applyHeaderGeometry();
    applyColumnWidths();
    applyBodySpans();
    collapseSelection();
}

void TAdvStringGrid::setFixedCols(int cols)
{
    const int old = FixedCols();
    model_->setFixed(FixedRows(), cols);
    if (FixedCols() == old) {
        return;
    }
    // The header was given the old number of fixed columns when it was set up, and its sections
    // now start at another grid column.
    header_->setHeaderRows(model_->headerRows(), FixedCols());
    applyHeaderGeometry();
    applyColumnWidths();
    applyBodySpans();
    collapseSelection();
}

void TAdvStringGrid::setRowSource(std::shared_ptr<const GridRowSource> source, int first)
{
    model_->setRowSource(std::move(source), first);
}

const GridRowSource* TAdvStringGrid::RowSource() const
{
    return model_->rowSource();
}

void TAdvStringGrid::RowSourceChanged()
{
    model_->rowSourceChanged();
}

GridCell TAdvStringGrid::CellAt(int col, int row) const
{
    return model_->cell(col, row);
}

QString TAdvStringGrid::ToolTipAt(int col, int row) const
{
    return model_->toolTip(col, row);
}

QString TAdvStringGrid::DescriptionAt(int col, int row) const
{
    return model_->sourceToolTip(col, row);
}

bool TAdvStringGrid::TextCut(int col, int row) const
{
    return model_->textCut(col, row);
}

QString TAdvStringGrid::Cells(int col, int row) const
{
    return model_->cell(col, row).text;
}

void TAdvStringGrid::setCells(int col, int row, const QString& text)
{
    model_->setText(col, row, text);
}

QColor TAdvStringGrid::FontColor(int col, int row) const
{
    const GridCell cell = model_->cell(col, row);
    return cell.hasColor ? QColor::fromRgba(cell.color) : DefaultFontColor();
}

void TAdvStringGrid::setFontColor(int col, int row, const QColor& color)
{
    model_->setFontColor(col, row, color.rgba());
}

Qt::AlignmentFlag TAdvStringGrid::Alignment(int col, int row) const
{
    const GridCell cell = model_->cell(col, row);
    return cell.hasAlignment ? cell.alignment : Qt::AlignLeft;
}

void TAdvStringGrid::setAlignment(int col, int row, Qt::AlignmentFlag horizontal)
{
    model_->setAlignment(col, row, horizontal);
}

void TAdvStringGrid::MergeCells(int col, int row, int spanX, int spanY)
{
    // A block must lie wholly in the fixed rows or wholly in the body, and may not cross the edge
    // of the fixed columns, since different widgets draw the two sides. With 1 fixed row and 1
    // fixed column, a block at column 0 spanning 2 columns is refused, and so is any block in the
    // fixed column below the header.
    const bool inHeader = row + spanY <= FixedRows();
    const bool inBody = row >= FixedRows() && col >= FixedCols();
    const bool oneSide = col + spanX <= FixedCols() || col >= FixedCols();
    if (!(inHeader || inBody) || !oneSide || !model_->merge(col, row, spanX, spanY)) {
        return;
    }
    if (inBody) { // the view spans body blocks only; header blocks are the header view's
        applyBodySpans();
    }
}

bool TAdvStringGrid::IsBaseCell(int col, int row) const
{
    const GridCells::Block* block = model_->blockAt(col, row);
    // A cell outside any block counts as its own base; inside a block only the top left cell does.
    return block == nullptr || (block->col == col && block->row == row);
}

int TAdvStringGrid::CellSpanX(int col, int row) const
{
    const GridCells::Block* block = model_->blockAt(col, row);
    return block != nullptr ? block->spanX : 1;
}

int TAdvStringGrid::CellSpanY(int col, int row) const
{
    const GridCells::Block* block = model_->blockAt(col, row);
    return block != nullptr ? block->spanY : 1;
}

void TAdvStringGrid::ClearRows(int first, int count)
{
    if (count <= 0) {
        return;
    }
    // A changed number of blocks shows that clearing removed some, and only then do the view's
    // spans need rebuilding.
    const auto blocks = model_->blocks().size();
    model_->clearRows(first, count);
    if (model_->blocks().size() != blocks) {
        applyBodySpans();
    }
}

int TAdvStringGrid::ColWidths(int col) const
{
    return model_->columnWidth(col);
}

void TAdvStringGrid::setColWidths(int col, int width)
{
    if (col < 0 || col >= ColCount()) {
        return;
    }
    // An equal width is skipped only if the header also agrees on whether the column is hidden.
    // For a fixed column this is false, so a width of 0 is applied again even when it is already
    // stored.
    const bool hidden = col >= FixedCols() && header_->isSectionHidden(col - FixedCols());
    if (width == ColWidths(col) && (width <= 0) == hidden) {
        return;
    }
    model_->setColumnWidth(col, width);
    // Fixed columns have no section in the horizontal header; their width is that of the vertical
    // header widget.
    if (col < FixedCols()) {
        applyHeaderGeometry();
        return;
    }
    const int section = col - FixedCols();
    if (width <= 0) {
        header_->hideSection(section);
    } else {
        header_->showSection(section);
        header_->resizeSection(section, width);
    }
}

void TAdvStringGrid::setRow(int row)
{
    if (row < FixedRows() || row >= RowCount()) {
        return;
    }
    // A listener of OnRowChanging can refuse the move, so row_ may be unchanged after this.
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
    // The view's font and the model's text font are set together, so that text is measured in the
    // font it is painted with.
    setFont(font);
    model_->setTextFont(font);
    viewport()->update();
}

void TAdvStringGrid::setFixedFont(const QFont& font)
{
    fixedFont_ = font;
    applyLook();
}

void TAdvStringGrid::setGridLineColor(const QColor& color)
{
    gridLineColor_ = color;
    applyLook();
}

void TAdvStringGrid::setFixedColor(const QColor& color)
{
    fixedColor_ = color;
    applyLook();
}

void TAdvStringGrid::applyLook()
{
    delegate_->setLineColor(gridLineColor_);
    // An invalid colour is passed while the selection is switched off or the grid is display only;
    // selectionColor_ keeps its value for when the selection returns.
    delegate_->setSelectionColor(selectionVisible_ && !displayOnly_ ? selectionColor_ : QColor());
    const GridHeaderView::Look look{fixedFont_, fixedColor_, gridLineColor_};
    header_->setLook(look);
    fixedColumn_->setLook(look);
    viewport()->update();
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

QColor TAdvStringGrid::DefaultFontColor() const
{
    return model_->defaultFontColor();
}

void TAdvStringGrid::setDefaultFontColor(const QColor& color)
{
    model_->setDefaultFontColor(color);
}

void TAdvStringGrid::setSelectionVisible(bool visible)
{
    selectionVisible_ = visible;
    applyLook();
}

void TAdvStringGrid::setSelectionColor(const QColor& color)
{
    selectionColor_ = color;
    applyLook();
}

void TAdvStringGrid::setDisplayOnly(bool displayOnly)
{
    // The flag is set before the selection is touched, because syncCurrentIndex, reached through
    // collapseSelection, selects no rows while it is true.
    displayOnly_ = displayOnly;
    setFocusPolicy(displayOnly ? Qt::NoFocus : Qt::StrongFocus);
    if (displayOnly) {
        clearSelection();
    } else {
        collapseSelection();
    }
    applyLook();
}

void TAdvStringGrid::setScrollBars(bool both)
{
    const Qt::ScrollBarPolicy policy = both ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void TAdvStringGrid::BeginUpdate()
{
    model_->beginBatch();
}

void TAdvStringGrid::EndUpdate()
{
    model_->endBatch();
}

QString TAdvStringGrid::SelectedText() const
{
    // Captions and rows both go through this, so they leave out the same hidden columns and the
    // fields stay lined up.
    const auto line = [this](auto&& field) {
        QStringList fields;
        for (int col = 0; col < ColCount(); ++col) {
            if (ColWidths(col) > 0) {
                fields.push_back(field(col));
            }
        }
        return fields.join(u'\t');
    };
    // The caption line comes first, and in a display-only grid, which has no selection, it is the
    // whole result.
    QStringList lines{line([this](int col) { return model_->headerCaption(col); })};
    if (!displayOnly_) {
        for (int row = SelectionTop(); row <= SelectionBottom(); ++row) {
            // Only columns with a width are looked at, so a row whose text is all in hidden
            // columns counts as empty.
            bool empty = true;
            const QString fields = line([this, row, &empty](int col) {
                QString text = CellAt(col, row).text;
                empty = empty && text.isEmpty();
                // A break or tab inside a cell would split it into further rows or fields when
                // pasted, so each becomes a blank.
                return text.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
            });
            if (!empty) { // the spare rows at the end of a grid are no data
                lines.push_back(fields);
            }
        }
    }
    return lines.join(u'\n');
}

bool TAdvStringGrid::requestRow(int row, bool extend)
{
    if (row != row_) {
        bool allow = true;
        // A listener refuses the move by clearing allow, and then row_, anchor_ and the view stay
        // as they were. It has to be connected directly, since allow is read as soon as emit
        // returns.
        emit OnRowChanging(row_, row, allow);
        if (!allow) {
            return false;
        }
        row_ = row;
    }
    // Without extend the anchor follows the row, which also reduces a block to one row when the
    // row itself is unchanged. With it the anchor stays: from anchor 4, moving to row 7 selects 4
    // to 7, and then moving to row 2 selects 2 to 4.
    if (!extend) {
        anchor_ = row_;
    }
    syncCurrentIndex();
    return true;
}

void TAdvStringGrid::collapseSelection()
{
    // No OnRowChanging is emitted on this path, even if the clamp in syncCurrentIndex then moves
    // row_.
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

void TAdvStringGrid::syncCurrentIndex()
{
    // Without a body there is nothing to select, and the clamps below need at least one body row
    // for their bounds to be in order.
    if (model_->rowCount() == 0 || model_->columnCount() == 0) {
        return;
    }
    row_ = std::clamp(row_, FixedRows(), RowCount() - 1);
    anchor_ = std::clamp(anchor_, FixedRows(), RowCount() - 1);
    const QModelIndex index = model_->index(row_ - FixedRows(), firstVisibleBodyColumn());
    if (displayOnly_) {
        // A display-only grid still gets a current index, but no rows are selected and the view
        // does not scroll.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        return;
    }
    const QItemSelection rows(
        model_->index(SelectionTop() - FixedRows(), 0),
        model_->index(SelectionBottom() - FixedRows(), model_->columnCount() - 1));
    // NoUpdate moves the current index without touching the selection; ClearAndSelect then
    // replaces the old selection with the whole block.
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
    // Taking the column at the left edge keeps scrollTo in syncCurrentIndex from jumping back to
    // the first column whenever the row changes. If no column is there, the first one not hidden
    // is used, or 0 when all are hidden.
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

void TAdvStringGrid::applyHeaderGeometry()
{
    // The horizontal header is as tall as all the fixed rows together: 2 rows of 20 pixels make it
    // 40.
    header_->setFixedHeight(FixedRows() * rowHeight_);
    header_->setRowHeight(rowHeight_);
    delegate_->setRowHeight(rowHeight_);
    fixedColumn_->setDefaultSectionSize(rowHeight_);
    const int fixedWidth = FixedCols() > 0 ? ColWidths(0) : 0;
    if (fixedWidth > 0) {
        fixedColumn_->setFixedWidth(fixedWidth);
        fixedColumn_->show();
    } else {
        fixedColumn_->hide();
    }
    // QTableView works out its viewport margins from the headers' sizes here, so this comes after
    // they are set.
    updateGeometries();
}

void TAdvStringGrid::applyColumnWidths()
{
    // Changing the default size also resizes sections that already exist, so it comes before the
    // loop that gives each its own width.
    header_->setDefaultSectionSize(Default_Col_Width);
    for (int col = FixedCols(); col < ColCount(); ++col) {
        const int width = ColWidths(col);
        const int section = col - FixedCols();
        if (width <= 0) {
            header_->hideSection(section);
        } else {
            header_->showSection(section);
            header_->resizeSection(section, width);
        }
    }
    applyHeaderGeometry();
}

void TAdvStringGrid::applyBodySpans()
{
    // The spans are rebuilt from nothing, so those of removed or moved blocks do not linger.
    clearSpans();
    for (const GridCells::Block& block : model_->blocks()) {
        if (block.row >= FixedRows() && block.col >= FixedCols()) {
            // setSpan takes the row before the column, and the row span before the column span.
            // With 1 fixed row and 1 fixed column, a block at column 2, row 3, 2 wide and 1 high
            // becomes setSpan(2, 1, 1, 2).
            setSpan(block.row - FixedRows(), block.col - FixedCols(), block.spanY, block.spanX);
        }
    }
}

void TAdvStringGrid::fixedCellClicked(int col, int row)
{
    if (!displayOnly_) {
        // The signal takes the row first, the other way round from this method's parameters.
        emit OnClickCell(row, col);
    }
}

void TAdvStringGrid::mousePressEvent(QMouseEvent* event)
{
    if (displayOnly_ || event->button() != Qt::LeftButton) {
        // An ignored press goes on to the parent widget.
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        return;
    }
    const int row = index.row() + FixedRows();
    requestRow(row, event->modifiers().testFlag(Qt::ShiftModifier));
    // The click is reported whether or not the row change was allowed.
    emit OnClickCell(row, index.column() + FixedCols());
}

void TAdvStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (displayOnly_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        requestRow(index.row() + FixedRows(), true); // a drag selects from where it started
    }
}

void TAdvStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class was not given the press, so it is not given the release either.
    event->accept();
}

void TAdvStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event, so passing it on makes each of
    // two quick clicks count.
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
    // A viewport 205 pixels high with rows of 20 gives a page of 10. The minimum of 1 lets the
    // page keys move even when the viewport is lower than a row.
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
        target = FixedRows();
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
        // Other keys go on to the parent, so a surrounding dialog can still act on Enter or
        // Escape.
        event->ignore();
        return;
    }
    // Targets may lie outside the body, such as Up on its first row, and are brought back to its
    // edge. That asks for the current row again, which without Shift still reduces a block to one
    // row.
    requestRow(std::clamp(target, FixedRows(), last),
               event->modifiers().testFlag(Qt::ShiftModifier));
}

// Keyboard users see where the current row, or the selected block, stands even in a grid that
// does not draw its selection: an outline, no fill, once the focus has moved by keyboard.
void TAdvStringGrid::paintEvent(QPaintEvent* event)
{
    model_->forgetCachedRow(); // a paint shows the rows as the source gives them now
    QTableView::paintEvent(event);
    if (!hasFocus() || displayOnly_ || model_->rowCount() == 0 ||
        !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    const int top = rowViewportPosition(SelectionTop() - FixedRows());
    const int bottomRow = SelectionBottom() - FixedRows();
    // This is the pixel just below the last selected row.
    const int bottom = rowViewportPosition(bottomRow) + rowHeight(bottomRow);
    // The frame ends where the columns end on screen or at the viewport's edge, whichever comes
    // first. Columns 500 pixels long in all, scrolled by 120, end at 380.
    const int right = std::min(header_->length() - header_->offset(), viewport()->width());
    QPainter painter(viewport());
    painter.setPen(QPen(QApplication::palette(this).color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 pixels wide and centred on the outline, so an inset of 1 keeps the whole frame
    // inside the rows. For rows from 40 to 60 the outline runs from 41 to 59.
    painter.drawRect(QRectF(1, top + 1, right - 2, bottom - top - 2));
}

void TAdvStringGrid::wheelEvent(QWheelEvent* event)
{
    if (displayOnly_) {
        // Left to the parent, the wheel can scroll a page that contains a display-only grid.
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
    // paintEvent draws the focus frame only while the grid has the focus, so losing it needs a
    // repaint.
    viewport()->update();
}

bool TAdvStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != corner_ || corner_ == nullptr) {
        return QTableView::eventFilter(watched, event);
    }
    // The corner is drawn here with the headers' look, and returning true keeps the button from
    // painting itself over it.
    if (event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        const QAbstractItemModel& rows = *model_->headerRows();
        const GridHeaderView::Look look{fixedFont_, fixedColor_, gridLineColor_};
        std::vector<QRect> painted;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QRect block = rows.index(row, 0).data(GridHeaderModel::BlockRole).toRect();
            // The rows of a merged block share one rectangle, so a block over rows 0 and 1 is
            // painted at row 0 and passed over at row 1.
            if (std::find(painted.begin(), painted.end(), block) != painted.end()) {
                continue;
            }
            painted.push_back(block);
            // The block is drawn at its full height with the content of its first row. One that
            // starts at row 1 and is 2 rows high, with rows of 20 pixels, goes from 20 to 60.
            GridHeaderView::paintCell(
                painter,
                QRect(0, block.y() * rowHeight_, corner_->width(), block.height() * rowHeight_),
                rows.index(block.y(), 0), look);
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // With rows of 20 pixels, a press at height 45 falls in row 2, which is reported only
            // if there are at least 3 fixed rows.
            const int row = static_cast<int>(mouse->position().y()) / std::max(rowHeight_, 1);
            if (row < FixedRows()) {
                fixedCellClicked(0, row);
            }
        }
        // The press ends here whichever mouse button it was, so the corner button does not act on
        // it.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}
