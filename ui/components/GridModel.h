// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

#include <memory>
#include <vector>

#include "GridCells.h"
#include "GridRowSource.h"

class GridHeaderModel;

// The data of a string grid: the cell store, the column widths, the row source with its one-row
// cache. Everything the views paint comes from here as roles: text, font colour, alignment,
// tooltip and accessible text.
//
// Its own interface is in grid addressing, (column, row) from 0 with the fixed rows and the
// fixed column included. As a Qt model it is the grid's body: model row = grid row - fixedRows,
// model column = grid column - fixedCols; the vertical header data is the fixed column's cells
// and the header rows are a table of their own (headerRows()).
class GridModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QAbstractItemModel* headerRows() const;

    // Shape. Row and column counts never drop below the fixed ones plus one.
    int gridRows() const { return cells_.rowCount(); }
    int gridColumns() const { return cells_.colCount(); }
    void setGridRows(int rows);
    void setGridColumns(int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixed(int rows, int cols); // rows 1 or 2, cols 0 or 1

    // The one read path of every cell, source rows and the store's alike.
    GridCell cell(int col, int row) const;
    // Writes to the store; ignored (false) outside the grid and in rows the source gives. Text
    // goes to the base cell of a merged block.
    bool setText(int col, int row, const QString& text);
    bool setFontColor(int col, int row, QRgb color);
    bool setAlignment(int col, int row, Qt::AlignmentFlag horizontal);
    bool merge(int col, int row, int spanX, int spanY);
    const GridCells::Block* blockAt(int col, int row) const { return cells_.blockAt(col, row); }
    const std::vector<GridCells::Block>& blocks() const { return cells_.blocks(); }
    // Empties rows first..first+count-1; a clear that takes the source's first row ends it.
    void clearRows(int first, int count);
    // What the header rows say over column col, on one line (GridCells::headerCaption).
    QString headerCaption(int col) const { return cells_.headerCaption(col, fixedRows_); }

    // Column widths in pixels (0 hides the column), and the font body texts are measured in.
    int columnWidth(int col) const;
    void setColumnWidth(int col, int width);
    void setTextFont(const QFont& font) { textFont_ = font; }
    QColor defaultFontColor() const { return fontColor_; }
    void setDefaultFontColor(const QColor& color);

    // Whether a body cell's text is wider than its cell (or merged block); never for a hidden one.
    bool textCut(int col, int row) const;
    // The row source's tooltip for a body cell, empty for none.
    QString sourceToolTip(int col, int row) const;
    // What the pointer resting on a body cell shows: the source's tooltip, else the whole text of
    // a cut cell.
    QString toolTip(int col, int row) const;

    // Body rows from first on come from source while it gives them; see TAdvStringGrid.
    void setRowSource(std::shared_ptr<const GridRowSource> source, int first);
    const GridRowSource* rowSource() const { return source_.get(); }
    // The data under the source changed: its rows are read anew (notified once per batch).
    void rowSourceChanged();
    // The next read makes its row anew: a paint shows the rows as the source gives them now.
    void forgetCachedRow() const { cachedRow_ = -1; }

    // Changes between these emit no per-cell signals; the outermost end notifies once.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

private:
    bool isSourceRow(int row) const;
    const std::vector<GridCell>* sourceRow(int row) const;
    void cellChanged(int col, int row);
    void rowsChanged(int first, int last); // grid rows, fixed column included
    void allChanged();
    // Inside a batch, records a change (of the header rows too, when header) for its end.
    bool inBatch(bool header = true)
    {
        batchDirty_ = batchDirty_ || batchDepth_ > 0;
        batchHeader_ = batchHeader_ || (header && batchDepth_ > 0);
        return batchDepth_ > 0;
    }

    GridCells cells_;
    std::vector<int> widths_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QFont textFont_;
    QColor fontColor_{Qt::black};
    GridHeaderModel* header_ = nullptr;

    std::shared_ptr<const GridRowSource> source_;
    int sourceFirst_ = 0;
    mutable std::vector<GridCell> cached_;
    mutable int cachedRow_ = -1;

    int batchDepth_ = 0;
    bool batchDirty_ = false;
    bool batchHeader_ = false; // the batch changed the header rows
};
