// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints a cell's text in one pass: background, the text in its colour and alignment, cut with
// an ellipsis only where it does not fit. The standard delegate lays each text out three times
// at every paint (15 ms for the rows in view); here each distinct text is laid out once and
// kept, and figures and place names repeat over thousands of rows. A cell's tooltip (its whole
// text) shows only where the column cuts the text.
class Delegado_Recorte final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Forgets the laid-out texts (tests and benchmarks measure a first paint with it).
    void Olvidar_Textos() const { textos_.clear(); }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    const QStaticText& Texto(const QString& texto, const QFont& fuente) const;

    mutable QHash<QString, QStaticText> textos_;
};
