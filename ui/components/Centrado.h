// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

// Shows a top-level window centred on its screen by its outer frame, title bar included, and
// brings it back where its frame was when it shows again (unless it is centred at every
// showing). It is placed as it is shown, with the frame the window system reports for it (that
// of another window of the program while it has none yet), and once more at its first exposure
// if the frame the window manager put around it turns out different. Without a window manager
// the frame is the window itself.
class Centrado final : public QObject
{
    Q_OBJECT

public:
    enum class Cuando
    {
        Primera_Vez, // the first showing only; later it comes back where the user left it
        Cada_Vez     // at every showing
    };

    Centrado(QWidget& ventana, Cuando cuando); // owned by the window

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Centrar();
    void Colocar(QPoint esquina); // the frame's top left corner there
    void Esperar_Marco();

    QWidget& ventana_;
    Cuando cuando_;
    bool esperando_marco_ = false;
    QMargins marco_;                // the frame the last placing allowed for
    std::optional<QPoint> esquina_; // where the frame was when the window last hid
};
