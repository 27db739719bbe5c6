#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned frame of mutually exclusive radio items, one column, chosen by index.
class Grupo_Opciones final : public QGroupBox
{
    Q_OBJECT

public:
    Grupo_Opciones(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // Index of the chosen item, -1 when none is chosen.
    int ItemIndex() const;
    void setItemIndex(int index);

    int Count() const;
    QRadioButton* Item(int index) const;

private:
    QButtonGroup* grupo_ = nullptr;
};
