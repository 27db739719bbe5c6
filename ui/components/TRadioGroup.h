// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned frame of mutually exclusive radio items in one column, chosen by index.
class TRadioGroup final : public QGroupBox
{
    Q_OBJECT

public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // Index of the chosen item, -1 when none is chosen.
    int ItemIndex() const;
    void setItemIndex(int index);

    int Count() const;
    QRadioButton* Item(int index) const;

    // Tight margins and a narrow gap after each indicator, for a group barely wider than its
    // longest item.
    void setCompact(bool compact);

private:
    QButtonGroup* grupo_ = nullptr;
    int indice_ = -1; // kept current on every toggle: sorting reads it per comparison
};
