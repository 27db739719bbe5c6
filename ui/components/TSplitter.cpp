// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSplitter.h"

#include <QMouseEvent>

#include <algorithm>

// Turns a left-button drag into a new fixed width for the control. The press records the pointer
// and the width, and each move works from those two, not from the last move. Positions are global
// because the bar itself shifts as the control is resized.
TSplitter::TSplitter(QWidget* control, int ancho, QWidget* parent)
    : QWidget(parent), control_(control)
{
    setFixedWidth(ancho);
    setCursor(Qt::SizeHorCursor);
}

void TSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    arrastrando_ = true;
    x_inicial_ = qRound(event->globalPosition().x());
    ancho_inicial_ = control_->width();
}

void TSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!arrastrando_) {
        return;
    }
    // Keep room on both sides, measured in the parent that holds the control and the bar.
    const int libre = parentWidget()->width() - control_->x() - width() - Ancho_Minimo;
    const int pedido = ancho_inicial_ + qRound(event->globalPosition().x()) - x_inicial_;
    // In a parent 400 wide, with the control at 0 and a bar of 4, the limit is 366. The minimum is
    // applied last, so it wins in a cramped parent.
    control_->setFixedWidth(std::max(Ancho_Minimo, std::min(pedido, libre)));
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        arrastrando_ = false;
    }
}
