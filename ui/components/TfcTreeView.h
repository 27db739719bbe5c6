// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTreeWidget>

class QTreeWidgetItem;

// Tree of text nodes. Nodes are QTreeWidgetItem pointers owned by the tree.
// OnChange(node) comes for every change of the selected node made by the
// user, never while clearing; the program itself never selects or expands.
// By keyboard the arrows move the selection and open or close nodes; Space,
// Enter and Return choose the current node when it is not chosen yet.
class TfcTreeView final : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TfcTreeView(QWidget* parent = nullptr);

    void Clear(); // removes every node without raising OnChange
    QTreeWidgetItem* AddTopNode(const QString& text);
    QTreeWidgetItem* AddChild(QTreeWidgetItem* parent,
                              const QString& text); // last child, collapsed

    static int Level(const QTreeWidgetItem* node); // number of ancestors: 0 for a top-level node
    static QTreeWidgetItem* Parent(const QTreeWidgetItem* node); // nullptr for a top-level node
    static QString Text(const QTreeWidgetItem* node);

    QTreeWidgetItem* Selected() const; // nullptr when nothing is selected

signals:
    void OnChange(QTreeWidgetItem* node);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void selectionChangedByUser();

    bool clearing_ = false;
};
