// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPageControl.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "TTabSheet.h"

// Keeps a tab bar and a widget stack in step, with the same index standing for the same page in
// both. A user's tab choice travels from the bar to the stack and then out as OnChange, while
// addPage and setActivePage move both sides with the bar's signals blocked. Build is called at
// every activation, even of the page already active.
TPageControl::TPageControl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabs_ = new QTabBar(this);
    tabs_->hide();
    stack_ = new QStackedWidget(this);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    // Only a user's choice of tab reaches here: the program's changes block the bar's signals.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (TTabSheet* chosen = page(index)) {
            chosen->Build();
        }
        stack_->setCurrentIndex(index);
        emit OnChange();
    });
}

void TPageControl::addPage(TTabSheet* page)
{
    // The bar makes its first tab current by itself, which would otherwise come out as OnChange.
    const QSignalBlocker blocker(tabs_);
    if (stack_->count() == 0) {
        page->Build(); // the first page becomes the active one
    }
    stack_->addWidget(page);
    tabs_->addTab(page->Caption());
    tabs_->setCurrentIndex(stack_->currentIndex());
}

int TPageControl::pageCount() const
{
    return stack_->count();
}

TTabSheet* TPageControl::page(int index) const
{
    return qobject_cast<TTabSheet*>(stack_->widget(index));
}

TTabSheet* TPageControl::ActivePage() const
{
    return qobject_cast<TTabSheet*>(stack_->currentWidget());
}

void TPageControl::setActivePage(TTabSheet* page)
{
    const int index = stack_->indexOf(page);
    // A page that is not in the stack has index -1 and is left unbuilt.
    if (index < 0) {
        return;
    }
    page->Build();
    const QSignalBlocker blocker(tabs_);
    stack_->setCurrentIndex(index);
    tabs_->setCurrentIndex(index);
}

bool TPageControl::tabsVisible() const
{
    // isVisible() would also be false while a parent is hidden; isHidden() reflects the bar's own
    // setting.
    return !tabs_->isHidden();
}

void TPageControl::setTabsVisible(bool visible)
{
    tabs_->setVisible(visible);
}
