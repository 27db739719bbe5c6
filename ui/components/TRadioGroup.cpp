// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds one radio button per item and gives it its list position as button id, so an index leads
// straight to its button. Clicks and setItemIndex both end in the toggle handler, which alone
// updates the cached index that ItemIndex returns.
TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), grupo_(new QButtonGroup(this))
{
    auto* columna = new QVBoxLayout(this);
    columna->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        grupo_->addButton(item, i);
        columna->addWidget(item);
    }
    connect(grupo_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Moving the choice toggles two buttons: the one switched off arrives with checked false
        // and must not overwrite the new index.
        if (checked) {
            indice_ = id;
        }
    });
    setCompact(false);
}

int TRadioGroup::ItemIndex() const
{
    return indice_;
}

void TRadioGroup::setItemIndex(int index)
{
    // An index without a button, -1 included, leaves the current choice as it is.
    if (QAbstractButton* item = grupo_->button(index)) {
        item->setChecked(true);
    }
}

int TRadioGroup::Count() const
{
    return static_cast<int>(grupo_->buttons().size());
}

QRadioButton* TRadioGroup::Item(int index) const
{
    return qobject_cast<QRadioButton*>(grupo_->button(index));
}

void TRadioGroup::setCompact(bool compact)
{
    layout()->setContentsMargins(compact ? QMargins(3, 0, 0, 2) : QMargins(8, 2, 8, 4));
    const QString estilo = compact ? QStringLiteral("QRadioButton { spacing: 3px; }") : QString();
    for (QAbstractButton* item : grupo_->buttons()) {
        item->setStyleSheet(estilo);
    }
}
