// SPDX-License-Identifier: GPL-3.0-or-later
#include "Salida_Inactiva.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <cstdio>

Salida_Inactiva::Salida_Inactiva(QWidget& ventana, std::function<bool()> lista)
    : ventana_(ventana), lista_(std::move(lista))
{
    qApp->installEventFilter(this);
    // A zero timer fires whenever the event loop has nothing else to do.
    startTimer(0);
    QTimer::singleShot(60000, this, [] {
        std::fputs("the window was not ready within a minute\n", stderr);
        QCoreApplication::exit(1);
    });
}

bool Salida_Inactiva::eventFilter(QObject* objeto, QEvent* evento)
{
    // A paint of the window or of any control in it, once it is ready, is what the user sees.
    if (evento->type() == QEvent::Paint && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->window() == &ventana_ && lista_()) {
        pintada_ = true;
    }
    return false;
}

void Salida_Inactiva::timerEvent(QTimerEvent* /*evento*/)
{
    if (pintada_) {
        QCoreApplication::exit(0);
    }
}
