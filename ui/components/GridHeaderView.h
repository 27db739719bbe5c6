// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QHeaderView>

// Fixed cells of a string grid, painted from the model's roles. Horizontal: the header rows, a
// table of their own (setHeaderRows) whose BlockRole gives each merged block; vertical: the fixed
// column, from the body model's vertical header data, one section per body row. Texts break
// lines at carriage returns; presses are reported, not acted on.
class GridHeaderView final : public QHeaderView
{
    Q_OBJECT

public:
    // How fixed cells look: their font, background and grid lines.
    struct Look
    {
        QFont font;
        QColor background;
        QColor lines;
    };

    explicit GridHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The header rows (horizontal only): one row per fixed row, one column per grid column; the
    // sections are its columns from firstColumn on.
    void setHeaderRows(QAbstractItemModel* rows, int firstColumn);
    void setLook(const Look& look);
    void setRowHeight(int pixels); // of each header row

    // Across a header whose thickness is fixed (the grid fixes both), that thickness, along it
    // one section: the table view asks at every geometry update only to clamp it to the fixed
    // size, and the stock hint makes and measures the texts of up to 200 sections for it.
    QSize sizeHint() const override;

    // Paints one fixed cell, or merged block, into rect: text, colour and alignment as given.
    static void paintCell(QPainter& painter, const QRect& rect, const QString& text,
                          const QColor& color, Qt::Alignment alignment, const Look& look);
    // Paints the cell of a table of fixed cells at index into rect.
    static void paintCell(QPainter& painter, const QRect& rect, const QModelIndex& index,
                          const Look& look);

signals:
    // The left button went down on a fixed cell: a header row (row >= 0) over a section, or a
    // section of the fixed column (row -1).
    void cellPressed(int section, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void paintHeaderRows(QPainter& painter, const QRect& area) const;

    QAbstractItemModel* rows_ = nullptr;
    int firstColumn_ = 0;
    Look look_;
    int rowHeight_ = 17;
};
