// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTabSheet.h"

#include <QStackedWidget>

#include <utility>

TTabSheet::TTabSheet(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption)
{
}

void TTabSheet::setBuilder(std::function<void()> builder)
{
    builder_ = std::move(builder);
    const auto* stack = qobject_cast<const QStackedWidget*>(parentWidget());
    if (stack != nullptr && stack->currentWidget() == this) {
        Build();
    }
}

void TTabSheet::Build()
{
    // Moved out first: a builder that makes its page active again must not run twice.
    if (std::function<void()> builder = std::exchange(builder_, {})) {
        builder();
    }
}
