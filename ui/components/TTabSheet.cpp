// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTabSheet.h"

TTabSheet::TTabSheet(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption)
{
}
