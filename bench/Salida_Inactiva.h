// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Ends the application's event loop at the first idle moment after the window has been painted
// with lista() true, so a start-up is timed up to a window a person can see and use. Both
// start-up programs use it, so they end by the same rule. A window that is not ready within
// a minute ends the loop with exit code 1.
class Salida_Inactiva final : public QObject
{
public:
    Salida_Inactiva(QWidget& ventana, std::function<bool()> lista);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void timerEvent(QTimerEvent* evento) override;

private:
    QWidget& ventana_;
    std::function<bool()> lista_;
    bool pintada_ = false;
};
