// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// One page of a TPageControl; its caption is the text of its (hidden) tab.
class TTabSheet final : public QWidget
{
    Q_OBJECT

public:
    explicit TTabSheet(const QString& caption = {}, QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }

private:
    QString caption_;
};
