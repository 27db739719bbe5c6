// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfcShapeBtn.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "Apariencia.h"

namespace {

// Paints a bevelled button by hand and reports the pointer's coming and going as signals. Pressing
// is left to QAbstractButton, whose down state selects the sunken look, while Enter and Return are
// added here. A flag remembers whether the pointer is over the button, so that hiding it can
// report the leave that would otherwise be missed.
constexpr int Picture_Gap = 4; // pixels between picture and caption

} // namespace

TfcShapeBtn::TfcShapeBtn(QWidget* parent) : TfcShapeBtn(QString(), parent) {}

TfcShapeBtn::TfcShapeBtn(const QString& caption, QWidget* parent)
    : QAbstractButton(parent), color_(Color_Cara_Boton())
{
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(Fuente_Pixeles(11));
}

void TfcShapeBtn::setColor(const QColor& color)
{
    if (color == color_) {
        return;
    }
    color_ = color;
    update();
}

void TfcShapeBtn::setPicture(const QIcon& picture, int size)
{
    picture_ = picture;
    pictureSize_ = std::max(size, 0);
    updateGeometry();
    update();
}

QSize TfcShapeBtn::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A caption 40 wide with a 16-pixel picture asks for 40 + 16 + 16 + 4 = 76.
    int width = metrics.horizontalAdvance(text()) + 16;
    if (!picture_.isNull()) {
        width += pictureSize_ + Picture_Gap;
    }
    return {width, std::max(metrics.height(), pictureSize_) + 10};
}

void TfcShapeBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, color_);

    // One-pixel bevel: raised at rest, sunken while pressed.
    const bool sunken = isDown();
    // Swapping the two shades while pressed makes the same four lines look sunken.
    const QColor light = sunken ? color_.darker(160) : color_.lighter(150);
    const QColor dark = sunken ? color_.lighter(150) : color_.darker(160);
    painter.setPen(light);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());

    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text());
    const bool withPicture = !picture_.isNull() && pictureSize_ > 0;
    // The gap counts only between a picture and a caption, so a picture alone is centred exactly.
    const int contentWidth =
        textWidth + (withPicture ? pictureSize_ + (text().isEmpty() ? 0 : Picture_Gap) : 0);
    const int offset = sunken ? 1 : 0;
    // In a button 100 wide, a 40-wide caption and a 16-pixel picture make 60, so the picture
    // starts at 20 and the caption at 40. Pressed, both move one pixel right and down.
    int x = (width() - contentWidth) / 2 + offset;
    if (withPicture) {
        const QRect pictureRect(x, (height() - pictureSize_) / 2 + offset, pictureSize_,
                                pictureSize_);
        picture_.paint(&painter, pictureRect, Qt::AlignCenter,
                       isEnabled() ? QIcon::Normal : QIcon::Disabled);
        x += pictureSize_ + Picture_Gap;
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect textRect(x, offset, textWidth + 1, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = face.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TfcShapeBtn::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries the keypad modifier, which is masked out; other modifiers fall
    // through to the base class. Skipping repeats gives one click however long the key is held.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !event->isAutoRepeat()) {
        click();
        // Nothing of the button is touched after click(), whose handlers may do anything, even
        // close the window.
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TfcShapeBtn::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    underPointer_ = true;
    emit mouseEntered();
}

void TfcShapeBtn::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    Salir();
}

// A window that hides or closes under the pointer sends its buttons no leave: the next showing
// would find the button still lit with the pointer elsewhere.
void TfcShapeBtn::hideEvent(QHideEvent* event)
{
    QAbstractButton::hideEvent(event);
    // Only a button under the pointer reports a leave here; hiding a page would otherwise make all
    // its buttons emit one.
    if (underPointer_) {
        Salir();
    }
}

void TfcShapeBtn::Salir()
{
    // Cleared before the signal, so a handler that hides the button does not set off a second
    // leave through hideEvent.
    underPointer_ = false;
    emit mouseLeft();
}
