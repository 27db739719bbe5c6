// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panel_Diferido.h"

#include <QVBoxLayout>

// Makes its content late: the first show event runs the factory and puts the widget into a layout
// without margins, which makes it a child of this one.
Panel_Diferido::Panel_Diferido(std::function<QWidget*()> fabrica, QWidget* parent)
    : QWidget(parent), fabrica_(std::move(fabrica))
{
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
}

void Panel_Diferido::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (fabrica_) {
        // The factory is emptied before it runs, so a later or nested show event finds none and
        // the panel is made once, even if the result is null.
        const auto fabrica = std::move(fabrica_);
        fabrica_ = nullptr;
        panel_ = fabrica();
        if (panel_ != nullptr) {
            layout()->addWidget(panel_);
        }
    }
}
