/*
 * Shows a list of options as a column of radio buttons in a titled box. An option's position in
 * the list becomes its id in the QButtonGroup, and choosing, reading and looking up all use that
 * id.
 */
#include "Grupo_Opciones.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

Grupo_Opciones::Grupo_Opciones(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), grupo_(new QButtonGroup(this))
{
    setCursor(Qt::PointingHandCursor);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(8, 2, 8, 4);
    columna->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        grupo_->addButton(item, i);
        columna->addWidget(item);
    }
}

int Grupo_Opciones::ItemIndex() const
{
    return grupo_->checkedId();
}

void Grupo_Opciones::setItemIndex(int index)
{
    // An index without a button leaves the current choice unchanged.
    if (QAbstractButton* item = grupo_->button(index)) {
        item->setChecked(true);
    }
}

int Grupo_Opciones::Count() const
{
    return static_cast<int>(grupo_->buttons().size());
}

QRadioButton* Grupo_Opciones::Item(int index) const
{
    return qobject_cast<QRadioButton*>(grupo_->button(index));
}
