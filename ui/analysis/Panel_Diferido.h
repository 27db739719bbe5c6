// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

// Holds a panel's place in a tab until the tab is first shown; then makes the panel and fills
// the place with it.
class Panel_Diferido final : public QWidget
{
    Q_OBJECT

public:
    explicit Panel_Diferido(std::function<QWidget*()> fabrica, QWidget* parent = nullptr);

    // The panel, once made.
    QWidget* Panel() const { return panel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<QWidget*()> fabrica_;
    QWidget* panel_ = nullptr;
};
