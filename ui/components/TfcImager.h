// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QWidget>

#include <cstdint>

#include "Esponja.h"

// Shows a picture unscaled at its top-left corner, with the sponge effect:
// Sponge 0 shows the stored picture, any other amount a fresh scatter of it.
class TfcImager final : public QWidget
{
    Q_OBJECT

public:
    explicit TfcImager(QWidget* parent = nullptr);

    bool LoadJpeg(QByteArrayView data); // false, and the picture unchanged, when it does not decode
    void setPicture(const QImage& picture); // stored as Format_RGB32; resets Sponge to 0
    const QImage& Picture() const { return stored_; }
    const QImage& Shown() const { return shown_; } // what is painted

    int Sponge() const { return sponge_; }
    void setSponge(int amount); // the same amount again does nothing; negative counts as 0

    void setRandomSeed(std::uint32_t seed) { random_.Sembrar(seed); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage stored_;
    QImage shown_;
    int sponge_ = 0;
    Fuente_Aleatoria random_;
};
