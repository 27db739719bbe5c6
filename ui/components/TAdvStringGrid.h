// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTableView>

#include <memory>
#include <vector>

#include "Apariencia.h"
#include "GridRowSource.h"

class GridModel;
class GridHeaderView;
class GridDelegate;

// String grid on Qt model/view: the (column, row) interface the windows use, in front of the
// model that holds the cells (GridModel). Cells are addressed (column, row) from 0 with the
// fixed header rows and the fixed column included; header rows are painted by an own header
// view (merged blocks, carriage returns as line breaks) and the fixed column is the vertical
// header, so it stays put while the body scrolls sideways. Row heights are fixed; texts are
// never elided. With word wrap on (the view's wordWrap property, on by default) a body text too
// wide for its cell breaks at whole words over as many lines as its row holds, and is shown up
// to the last whole word that fits.
class TAdvStringGrid final : public QTableView
{
    Q_OBJECT

public:
    explicit TAdvStringGrid(QWidget* parent = nullptr);
    ~TAdvStringGrid() override;

    // Layout. RowCount never drops below FixedRows + 1, ColCount below FixedCols + 1.
    int RowCount() const;
    void setRowCount(int rows);
    int ColCount() const;
    void setColCount(int cols);
    int FixedRows() const;
    void setFixedRows(int rows); // 1 or 2
    int FixedCols() const;
    void setFixedCols(int cols); // 0 or 1

    // Cell text; in a merged block both go to the block's base (top-left) cell.
    // A carriage return starts a new line in a header cell.
    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);

    // Body rows from first on come from source while it gives them (the rows past its
    // rowCount() are the grid's own); they are made when read and never stored, and writes to
    // their cells are ignored. Clearing rows that include first, or another source, ends it.
    void setRowSource(std::shared_ptr<const GridRowSource> source, int first);
    const GridRowSource* RowSource() const;
    // The data under the source changed: its rows are read anew and repainted (once per batch).
    void RowSourceChanged();

    // A cell as the model gives it to painting, copying and assistive technology alike.
    GridCell CellAt(int col, int row) const;
    // What the pointer resting on a body cell shows: the row source's tooltip where it gives
    // one, else the whole text of a cell it does not fit; empty elsewhere.
    QString ToolTipAt(int col, int row) const;
    // What assistive technology reads as a body cell's description: the row source's tooltip
    // (the cell's accessible name is its whole text, cut or not).
    QString DescriptionAt(int col, int row) const;
    // Whether a body cell's text is too wide for its cell (or merged block).
    bool TextCut(int col, int row) const;

    // Per-cell font colour and horizontal alignment, kept until the row is cleared.
    QColor FontColor(int col, int row) const; // the grid's font colour when unset
    void setFontColor(int col, int row, const QColor& color);
    Qt::AlignmentFlag Alignment(int col, int row) const; // Qt::AlignLeft when unset
    void setAlignment(int col, int row,
                      Qt::AlignmentFlag horizontal); // AlignLeft, AlignRight or AlignHCenter

    // Merges spanX x spanY cells from (col, row); replaces overlapping blocks.
    // A block lies wholly in the header rows or wholly in the body, and a body
    // block does not include the fixed column; other blocks are ignored.
    void MergeCells(int col, int row, int spanX, int spanY);
    bool IsBaseCell(int col, int row) const; // true for an unmerged cell too
    int CellSpanX(int col, int row) const; // columns of the block holding the cell (1 if unmerged)
    int CellSpanY(int col, int row) const; // rows of the block holding the cell (1 if unmerged)

    // Empties rows first..first+count-1 in every column: texts, colours,
    // alignments and merges. The row count stays; count <= 0 does nothing.
    void ClearRows(int first, int count);

    // Column width in pixels; 0 hides the column (the width of column 0 is
    // that of the fixed column when FixedCols is 1).
    int ColWidths(int col) const;
    void setColWidths(int col, int width);

    // The current row, selected as a whole. Setting a different row raises
    // OnRowChanging first; rows outside FixedRows..RowCount-1 are ignored.
    int Row() const { return row_; }
    void setRow(int row);

    int DefaultRowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int pixels);

    // Body font and the font of the fixed cells (headers and fixed column).
    QFont GridFont() const { return font(); }
    void setGridFont(const QFont& font);
    QFont FixedFont() const { return fixedFont_; }
    void setFixedFont(const QFont& font);

    QColor GridLineColor() const { return gridLineColor_; }
    void setGridLineColor(const QColor& color); // 1-pixel lines between all cells
    QColor FixedColor() const { return fixedColor_; }
    void setFixedColor(const QColor& color); // background of the fixed cells
    QColor DefaultFontColor() const;
    void setDefaultFontColor(const QColor& color);

    // Whole-row selection; when not visible the current row is tracked but not highlighted.
    bool SelectionVisible() const { return selectionVisible_; }
    void setSelectionVisible(bool visible);
    QColor SelectionColor() const { return selectionColor_; }
    void setSelectionColor(const QColor& color);

    // Display only: takes no clicks, keys, focus or selection, and is not greyed out.
    bool DisplayOnly() const { return displayOnly_; }
    void setDisplayOnly(bool displayOnly);

    // Both scroll bars as needed, or none.
    void setScrollBars(bool both);

    // Batch of writes: cell changes inside it emit no per-cell signals, and the
    // view repaints once when the outermost batch ends. Nestable.
    void BeginUpdate();
    void EndUpdate();
    class Batch final
    {
    public:
        explicit Batch(TAdvStringGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
        ~Batch() { grid_.EndUpdate(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        TAdvStringGrid& grid_;
    };

    // The selected rows: the current row alone, or the block between the anchor row (where the
    // last plain move or click left the current row) and the current row, after Shift with a
    // row key, a Shift-click or a drag.
    int SelectionTop() const;
    int SelectionBottom() const;

    // What Ctrl+C copies: the header captions (GridCells::headerCaption) as the first line, then
    // the selected rows that hold some text, tab-separated, visible columns only, whole texts.
    QString SelectedText() const;

signals:
    // Left button went down on a cell, fixed cells included (after any row change it causes).
    void OnClickCell(int row, int col);
    // The current row is about to change (mouse, keyboard or setRow); clear
    // allow to refuse. Direct connections only.
    void OnRowChanging(int oldRow, int newRow, bool& allow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Raises OnRowChanging; true when the row is now current. Extending keeps the anchor row, so
    // the selection runs from it to the new row.
    bool requestRow(int row, bool extend = false);
    void syncCurrentIndex();
    void collapseSelection(); // the selection back to the current row alone
    void cellChanged(int col, int row);
    void applyHeaderGeometry();
    void updateFixedCells(); // repaints the header rows, the fixed column and their corner
    void applyColumnWidths();
    void applyBodySpans();
    void fixedCellClicked(int col, int row);
    int firstVisibleBodyColumn() const;
    void applyLook(); // fonts and colours to the delegate and the header views

    GridModel* model_ = nullptr;
    GridHeaderView* header_ = nullptr;
    GridHeaderView* fixedColumn_ = nullptr;
    GridDelegate* delegate_ = nullptr;
    QWidget* corner_ = nullptr;

    int row_ = 1;
    int anchor_ = 1;
    int rowHeight_ = 17;
    bool selectionVisible_ = true;
    bool displayOnly_ = false;
    QFont fixedFont_;
    QColor gridLineColor_{QColor::fromRgb(Color_Plata)};
    QColor fixedColor_;
    QColor selectionColor_;
};
