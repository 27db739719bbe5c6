// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a JPEG held in memory with libjpeg into a Format_RGB32 image. Any
// error or warning of the decoder, and pictures above 8192 x 8192 pixels,
// give a null image: a bad picture never crashes the program.
QImage Decodificar_Jpeg(QByteArrayView datos);
