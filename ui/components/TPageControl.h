// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QStackedWidget;
class QTabBar;
class TTabSheet;

// Stack of pages whose tabs are hidden unless asked for, so pages change by
// program. Setting ActivePage raises no OnChange; OnChange comes only from a
// user's choice of a (shown) tab. A page is built (TTabSheet::Build) before it is made active.
class TPageControl final : public QWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent = nullptr);

    void addPage(TTabSheet* page); // takes ownership; the first page becomes active
    int pageCount() const;
    TTabSheet* page(int index) const;

    TTabSheet* ActivePage() const;       // nullptr while there are no pages
    void setActivePage(TTabSheet* page); // ignored for a page of another control

    bool tabsVisible() const;
    void setTabsVisible(bool visible); // false by default

signals:
    void OnChange();

private:
    QTabBar* tabs_ = nullptr;
    QStackedWidget* stack_ = nullptr;
};
