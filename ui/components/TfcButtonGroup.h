// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QBoxLayout;
class TfcShapeBtn;

// Lays shape buttons out in one row or one column, a fixed spacing apart, in
// the order they are added. Buttons keep the sizes the window gives them.
class TfcButtonGroup final : public QWidget
{
    Q_OBJECT

public:
    explicit TfcButtonGroup(Qt::Orientation orientation = Qt::Horizontal, int spacing = 4,
                            QWidget* parent = nullptr);

    void addButton(TfcShapeBtn* button); // takes ownership (reparents)
    int spacing() const;
    void setSpacing(int pixels);
    Qt::Orientation orientation() const { return orientation_; }

private:
    Qt::Orientation orientation_;
    QBoxLayout* layout_ = nullptr;
};
