// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfcTreeView.h"

#include <QKeyEvent>
#include <QTreeWidgetItem>

#include "Apariencia.h"

// Keeps a one-column tree with single selection and turns changes of that selection into OnChange.
// The constructor ties itemSelectionChanged to selectionChangedByUser, which drops the signal
// while clearing_ is set and otherwise passes on the selected node. Enter is turned into a
// selection too, so keyboard and mouse reach OnChange by one path.
TfcTreeView::TfcTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(19);
    setFont(Fuente_Pixeles(11));
    connect(this, &QTreeWidget::itemSelectionChanged, this, &TfcTreeView::selectionChangedByUser);
}

void TfcTreeView::Clear()
{
    // The flag covers any itemSelectionChanged raised inside clear(). It must be reset afterwards,
    // or later choices would be swallowed.
    clearing_ = true;
    clear();
    clearing_ = false;
}

QTreeWidgetItem* TfcTreeView::AddTopNode(const QString& text)
{
    auto* node = new QTreeWidgetItem(this, QStringList{text});
    return node;
}

QTreeWidgetItem* TfcTreeView::AddChild(QTreeWidgetItem* parent, const QString& text)
{
    if (parent == nullptr) {
        return AddTopNode(text);
    }
    auto* node = new QTreeWidgetItem(parent, QStringList{text});
    return node;
}

int TfcTreeView::Level(const QTreeWidgetItem* node)
{
    int level = 0;
    // The walk starts at the parent, so a null node gives 0 just as a top-level one does.
    for (const QTreeWidgetItem* p = node != nullptr ? node->parent() : nullptr; p != nullptr;
         p = p->parent()) {
        ++level;
    }
    return level;
}

QTreeWidgetItem* TfcTreeView::Parent(const QTreeWidgetItem* node)
{
    return node != nullptr ? node->parent() : nullptr;
}

QString TfcTreeView::Text(const QTreeWidgetItem* node)
{
    return node != nullptr ? node->text(0) : QString();
}

QTreeWidgetItem* TfcTreeView::Selected() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? nullptr : items.front();
}

// Selection, not the current item, drives the event: giving the tree the
// focus makes an item current without the user choosing it.
void TfcTreeView::selectionChangedByUser()
{
    if (clearing_) {
        return;
    }
    // Losing the selection raises the signal as well; it is not passed on, so receivers get a real
    // node.
    if (QTreeWidgetItem* node = Selected()) {
        emit OnChange(node);
    }
}

// Focus alone makes a node current without choosing it; Enter chooses it, as Space does.
void TfcTreeView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QTreeWidgetItem* current = currentItem();
    if (enter && current != nullptr && !current->isSelected()) {
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
