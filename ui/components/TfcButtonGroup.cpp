// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfcButtonGroup.h"

#include <QBoxLayout>

#include "TfcShapeBtn.h"

TfcButtonGroup::TfcButtonGroup(Qt::Orientation orientation, int spacing, QWidget* parent)
    : QWidget(parent), orientation_(orientation)
{
    layout_ = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(spacing);
    layout_->addStretch(1);
}

void TfcButtonGroup::addButton(TfcShapeBtn* button)
{
    // Before the trailing stretch, so the buttons stay packed from the start edge.
    layout_->insertWidget(layout_->count() - 1, button);
}

int TfcButtonGroup::spacing() const
{
    return layout_->spacing();
}

void TfcButtonGroup::setSpacing(int pixels)
{
    layout_->setSpacing(pixels);
}
