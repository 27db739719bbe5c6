// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// One page of a TPageControl; its caption is the text of its (hidden) tab.
class TTabSheet final : public QWidget
{
    Q_OBJECT

public:
    explicit TTabSheet(const QString& caption = {}, QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }

    // Makes the page's contents the first time its control makes it active (at once if it is
    // active already), so a page never shown costs nothing at start.
    void setBuilder(std::function<void()> builder);
    bool Built() const { return !builder_; }
    // Runs the builder if it has not run yet; the control calls it before showing the page.
    void Build();

private:
    QString caption_;
    std::function<void()> builder_;
};
