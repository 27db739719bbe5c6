// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStaticText>
#include <QString>
#include <QWidget>

#include <array>

// Status bar with three text panels: Panel0 and Panel1 have fixed widths
// (100 and 150 pixels), Panel2 takes the rest. Texts are left-aligned and
// vertically centred. A changed text is painted at once (no event loop), so
// progress shows during long work, and only the inside of its panel is painted
// then; the same text does nothing. Each text is laid out once, when it is set,
// not at every paint.
class TfcStatusBar final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Panel_Count = 3;

    explicit TfcStatusBar(QWidget* parent = nullptr);

    QString text(int panel) const;                // empty for an index outside 0..2
    void setText(int panel, const QString& text); // ignores an index outside 0..2

    int panelWidth(int panel) const;          // the current width of a panel, Panel2 included
    void setPanelWidth(int panel, int width); // Panel0 or Panel1
    QRect panelRect(int panel) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintNow(const QRect& rect);
    QRect frameRect(int panel) const;

    std::array<QString, Panel_Count> texts_;
    std::array<QStaticText, Panel_Count> shaped_;
    std::array<int, 2> widths_{100, 150};
};
