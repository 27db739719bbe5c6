// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <QString>
#include <Qt>

#include <vector>

// One cell as the grid shows it: text, and the font colour and horizontal alignment when the
// cell carries its own (else the grid's font colour, and left).
struct GridCell
{
    QString text;
    QRgb color = 0;
    bool hasColor = false;
    Qt::AlignmentFlag alignment = Qt::AlignLeft;
    bool hasAlignment = false;

    void setColor(QRgb rgb)
    {
        color = rgb;
        hasColor = true;
    }
    void setAlignment(Qt::AlignmentFlag horizontal)
    {
        alignment = horizontal;
        hasAlignment = true;
    }
};

// Body rows of a TAdvStringGrid made from data when they are read: the grid asks for the rows
// it paints, copies or describes, and stores none of them.
class GridRowSource
{
public:
    virtual ~GridRowSource() = default;

    // Rows the source gives now; the grid shows the rows past them empty.
    virtual int rowCount() const = 0;
    // Cells in a row of this source: its layout's column count.
    virtual int columnCount() const = 0;
    // Fills cells (empty on entry, at least columnCount() of them; the grid shows as many as it
    // has columns) for row index, 0 <= index < rowCount().
    virtual void row(int index, std::vector<GridCell>& cells) const = 0;
    // What the pointer resting on a cell of row index shows, and what assistive technology
    // reads as the cell's description; empty for none. Asked only then, never when painting.
    virtual QString toolTip(int index, int column) const
    {
        (void)index;
        (void)column;
        return {};
    }
};
