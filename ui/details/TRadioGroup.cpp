/*
 * Builds a titled box with a column of radio buttons and addresses them by position. The
 * constructor registers each button in the QButtonGroup under its list index, and the other
 * methods turn that id into a choice or a button.
 */
#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), grupo_(new QButtonGroup(this))
{
    // Tight margins: the search page gives each group only 110 pixels of width.
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(3, 0, 0, 2);
    columna->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        item->setStyleSheet(QStringLiteral("QRadioButton { spacing: 3px; }"));
        grupo_->addButton(item, i);
        columna->addWidget(item);
    }
}

int TRadioGroup::ItemIndex() const
{
    // Gives -1 while no button is checked, as after construction.
    return grupo_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* item = grupo_->button(index)) {
        item->setChecked(true);
    }
}

QRadioButton* TRadioGroup::Item(int index) const
{
    return qobject_cast<QRadioButton*>(grupo_->button(index));
}
