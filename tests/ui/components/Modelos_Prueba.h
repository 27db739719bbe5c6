// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

// While it lives, the model of every string grid that is shown, and the table of its header
// rows (what the header view paints), are checked by QAbstractItemModelTester at every change,
// failures reported as Qt Test failures. The window tests hold one, so every grid they drive is
// checked on the path painting reads.
class Modelos_Vigilados final : public QObject
{
public:
    Modelos_Vigilados();
    ~Modelos_Vigilados() override;

    int Vigilados() const { return static_cast<int>(grids_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<QObject*> grids_;
};
