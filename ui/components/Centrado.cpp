// SPDX-License-Identifier: GPL-3.0-or-later
#include "Centrado.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins Marco(const QWindow* ventana)
{
    return ventana != nullptr ? ventana->frameMargins() : QMargins();
}

// Before the window manager has framed a window its frame is unknown: the program's other
// windows carry the same decoration (a hidden one keeps the frame it last had).
QMargins Marco_Probable(const QWidget& ventana)
{
    const QMargins propio = Marco(ventana.windowHandle());
    if (!propio.isNull()) {
        return propio;
    }
    for (const QWindow* otra : QGuiApplication::topLevelWindows()) {
        if (otra != ventana.windowHandle() && !Marco(otra).isNull()) {
            return Marco(otra);
        }
    }
    return {};
}

} // namespace

Centrado::Centrado(QWidget& ventana, Cuando cuando)
    : QObject(&ventana), ventana_(ventana), cuando_(cuando)
{
    ventana_.installEventFilter(this);
}

bool Centrado::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == &ventana_ && !evento->spontaneous()) {
        if (evento->type() == QEvent::Hide) {
            esquina_ = ventana_.frameGeometry().topLeft();
        } else if (evento->type() == QEvent::Show) {
            // Sent before the window is mapped, so the window manager puts it where it belongs.
            if (cuando_ == Cuando::Cada_Vez || !esquina_) {
                Centrar();
            } else {
                Colocar(*esquina_);
            }
            Esperar_Marco();
        }
    } else if (esperando_marco_ && objeto == ventana_.windowHandle() &&
               evento->type() == QEvent::Expose && ventana_.windowHandle()->isExposed()) {
        // The window manager frames a window before it maps it: by its first exposure the
        // frame is known.
        esperando_marco_ = false;
        objeto->removeEventFilter(this);
        if (Marco(ventana_.windowHandle()) != marco_) {
            esquina_ ? Colocar(*esquina_) : Centrar();
        }
    }
    return false;
}

void Centrado::Esperar_Marco()
{
    if (QWindow* ventana = ventana_.windowHandle(); ventana != nullptr && !esperando_marco_) {
        ventana->installEventFilter(this);
        esperando_marco_ = true;
    }
}

void Centrado::Centrar()
{
    const QScreen* pantalla = ventana_.screen();
    if (pantalla == nullptr) {
        return;
    }
    const QSize exterior = ventana_.size().grownBy(Marco_Probable(ventana_));
    const QRect area = pantalla->availableGeometry();
    Colocar({area.x() + (area.width() - exterior.width()) / 2,
             area.y() + (area.height() - exterior.height()) / 2});
    esquina_.reset();
}

void Centrado::Colocar(QPoint esquina)
{
    marco_ = Marco_Probable(ventana_);
    // Placed by its inner area: a window's own position stands for its inner area as long as
    // the window system does not know its frame, and again once it has been unmapped.
    ventana_.setGeometry(QRect(esquina + QPoint(marco_.left(), marco_.top()), ventana_.size()));
}
