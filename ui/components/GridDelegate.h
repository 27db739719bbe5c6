// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemDelegate>
#include <QColor>
#include <QFont>
#include <QHash>

#include "GridText.h"

// Paints body cells from the model's roles alone: the text (DisplayRole) in its colour
// (ForegroundRole) and alignment (TextAlignmentRole), never elided; with word wrap on (the view's
// wordWrap) a text too wide for its cell breaks at whole words over as many lines as the row
// holds, and ends at the last whole word that fits on the last of them. Then the selection
// colour under it and the right and bottom grid lines.
class GridDelegate final : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int Text_Margin = GridText::Margin;

    // An invalid colour paints no selection.
    void setSelectionColor(const QColor& color) { selectionColor_ = color; }
    void setLineColor(const QColor& color) { lineColor_ = color; }
    void setRowHeight(int pixels) { rowHeight_ = pixels; }

    // The lines a body cell shows of text, painted with font in a text area of width x height.
    static QStringList visibleLines(const QString& text, const QFont& font, int width, int height,
                                    bool wordWrap);

private:
    // The lines of a text too wide for its area (visibleLines past the fit).
    static QStringList cutLines(const QString& text, const QFont& font, int width, int height);
    // A one-line text's advance in font, remembered: a screen of rows repeats many of its texts
    // (a centre's name on each of its mesas), and every paint shows them again.
    qreal advance(const QString& text, const QFont& font, int dpi) const;

    mutable QHash<QString, qreal> advances_;
    mutable QFont advancesFont_;
    mutable int advancesDpi_ = 0;
    QColor selectionColor_;
    QColor lineColor_;
    int rowHeight_ = 17;
};
