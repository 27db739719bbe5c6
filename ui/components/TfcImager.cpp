// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfcImager.h"

#include <QPainter>

#include "Decodificar_Jpeg.h"

// Keeps the stored picture apart from the one painted, so that a new sponge amount starts from the
// original and effects do not pile up. Loading goes through setPicture, which resets both images
// and the amount.
TfcImager::TfcImager(QWidget* parent) : QWidget(parent) {}

bool TfcImager::LoadJpeg(QByteArrayView data)
{
    QImage picture = Decodificar_Jpeg(data);
    if (picture.isNull()) {
        return false;
    }
    setPicture(picture);
    return true;
}

void TfcImager::setPicture(const QImage& picture)
{
    stored_ = picture.convertToFormat(QImage::Format_RGB32);
    shown_ = stored_;
    sponge_ = 0;
    // The size hint follows the stored picture, so a layout has to ask for it again.
    updateGeometry();
    update();
}

void TfcImager::setSponge(int amount)
{
    amount = std::max(amount, 0);
    if (amount == sponge_) {
        return;
    }
    sponge_ = amount;
    // Each amount scatters a fresh copy of the stored picture.
    shown_ = stored_.copy();
    Aplicar_Esponja(shown_, amount, random_);
    update();
}

QSize TfcImager::sizeHint() const
{
    return stored_.isNull() ? QSize(16, 16) : stored_.size();
}

void TfcImager::paintEvent(QPaintEvent*)
{
    // Nothing is painted until a picture has been set.
    if (shown_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}
