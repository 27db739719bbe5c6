// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QEnterEvent;

// A label that works as a link: a left click released over it, or Enter, Return or Space while it
// has the focus, comes as clicked(); the pointer entering and leaving come as mouseEntered() and
// mouseLeft(), for the windows' hover colours. Tab reaches it, and assistive technology sees a
// link named by its accessible name (its text when none is set) with its text as description.
class TLinkLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit TLinkLabel(QWidget* parent = nullptr);

    void click(); // what the user's click does: raises clicked()

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
