// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Apariencia.h"

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QString>

// Rectangular button with a flat face in its own colour, an optional picture
// beside a centred caption, and a hand cursor. Clicks come as clicked();
// the pointer entering and leaving come as mouseEntered() and mouseLeft(),
// which the windows use for their hover colours; a button hidden under the
// pointer (itself, its page or its window) counts as left. Space, Enter and
// Return press it from the keyboard.
class TfcShapeBtn final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TfcShapeBtn(QWidget* parent = nullptr);
    TfcShapeBtn(const QString& caption, QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    void setColor(const QColor& color); // repaints; the same colour does nothing

    // Picture drawn at size x size pixels left of the caption (16 or 20); a null icon shows none.
    void setPicture(const QIcon& picture, int size = 16);
    QIcon Picture() const { return picture_; }
    int PictureSize() const { return pictureSize_; }

    QSize sizeHint() const override;

signals:
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Salir();

    QColor color_;
    QIcon picture_;
    int pictureSize_ = 16;
    bool underPointer_ = false;
};

// A shape button at the button face, named for lookup, whose hover goes to its window's shared
// MouseEnter and MouseLeave handlers.
template <class Ventana>
TfcShapeBtn* Crear_Boton(Ventana* ventana, const QString& nombre, const QString& caption,
                         QWidget* padre)
{
    auto* boton = new TfcShapeBtn(caption, padre);
    boton->setObjectName(nombre);
    boton->setColor(Color_Cara_Boton());
    QObject::connect(boton, &TfcShapeBtn::mouseEntered, ventana,
                     [ventana, boton] { ventana->MouseEnter(boton); });
    QObject::connect(boton, &TfcShapeBtn::mouseLeft, ventana,
                     [ventana, boton] { ventana->MouseLeave(boton); });
    return boton;
}
