// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modelos_Prueba.h"

#include "GridModel.h"
#include "TAdvStringGrid.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QEvent>

// Filters the whole application's events from construction to destruction, so the application
// object must exist before and outlive it. A grid is taken up at its Polish event, which Qt sends
// before first showing a widget.
Modelos_Vigilados::Modelos_Vigilados()
{
    QCoreApplication::instance()->installEventFilter(this);
}

Modelos_Vigilados::~Modelos_Vigilados()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool Modelos_Vigilados::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Polish || grids_.contains(watched)) {
        return false;
    }
    auto* grid = qobject_cast<TAdvStringGrid*>(watched);
    auto* modelo = grid != nullptr ? qobject_cast<GridModel*>(grid->model()) : nullptr;
    if (modelo == nullptr) {
        return false;
    }
    grids_.insert(grid);
    // A later grid may get the same address; left in the set, it would be skipped as already
    // known.
    connect(grid, &QObject::destroyed, this, [this, grid] { grids_.remove(grid); });
    // Owned by the models they check, so they go with them.
    for (QAbstractItemModel* m : {static_cast<QAbstractItemModel*>(modelo), modelo->headerRows()}) {
        new QAbstractItemModelTester(m, QAbstractItemModelTester::FailureReportingMode::QtTest, m);
    }
    return false;
}
