// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfcStatusBar.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include "Apariencia.h"

namespace {

constexpr int Bar_Height = 17;
constexpr int Panel_Gap = 2; // pixels between two panels
constexpr int Text_Indent = 3;

} // namespace

TfcStatusBar::TfcStatusBar(QWidget* parent) : QWidget(parent)
{
    setFont(Fuente_Pixeles(11));
    setFixedHeight(Bar_Height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (QStaticText& shaped : shaped_) {
        // As drawText takes them: no markup, one line.
        shaped.setTextFormat(Qt::PlainText);
    }
}

QString TfcStatusBar::text(int panel) const
{
    return panel >= 0 && panel < Panel_Count ? texts_[static_cast<std::size_t>(panel)] : QString();
}

void TfcStatusBar::setText(int panel, const QString& text)
{
    if (panel < 0 || panel >= Panel_Count || texts_[static_cast<std::size_t>(panel)] == text) {
        return;
    }
    texts_[static_cast<std::size_t>(panel)] = text;
    QStaticText& shaped = shaped_[static_cast<std::size_t>(panel)];
    shaped.setText(text);
    shaped.prepare(QTransform(), font());
    // The frame stays as it is: only what lies inside it changes.
    paintNow(frameRect(panel).adjusted(1, 1, -1, -1));
}

QRect TfcStatusBar::frameRect(int panel) const
{
    return panelRect(panel).adjusted(0, 0, panel + 1 < Panel_Count ? -Panel_Gap : 0, 0);
}

// Painted now: the loading shows its progress without running the event loop. repaint() would
// paint and flush every dirty region of the window with it, such as a grid being filled; the
// panel goes straight to the window's backing store instead, and the rest waits for the event
// loop as it would have without the text.
void TfcStatusBar::paintNow(const QRect& rect)
{
    QWidget* ventana = window();
    QBackingStore* store = ventana->backingStore();
    QWindow* superficie = ventana->windowHandle();
    const QRegion region = visibleRegion() & rect;
    const QPoint offset = mapTo(ventana, QPoint());
    const QRegion en_ventana = region.translated(offset);
    bool directo = store != nullptr && superficie != nullptr && superficie->isExposed() &&
                   updatesEnabled() && !region.isEmpty() &&
                   !testAttribute(Qt::WA_WState_InPaintEvent) &&
                   QRect(QPoint(), store->size()).contains(en_ventana.boundingRect());
    // A native window between here and the top level has a surface of its own.
    for (QWidget* w = this; directo && w != ventana; w = w->parentWidget()) {
        directo = w->internalWinId() == 0;
    }
    if (!directo) {
        repaint(rect);
        return;
    }
    store->beginPaint(en_ventana);
    // The region's top left goes to the given point of the store.
    render(store->paintDevice(), offset + region.boundingRect().topLeft(), region, {});
    store->endPaint();
    store->flush(en_ventana, superficie);
}

int TfcStatusBar::panelWidth(int panel) const
{
    return panelRect(panel).width();
}

void TfcStatusBar::setPanelWidth(int panel, int width)
{
    if (panel < 0 || panel >= static_cast<int>(widths_.size())) {
        return;
    }
    widths_[static_cast<std::size_t>(panel)] = std::max(width, 0);
    update();
}

QRect TfcStatusBar::panelRect(int panel) const
{
    int left = 0;
    for (int i = 0; i < panel && i < static_cast<int>(widths_.size()); ++i) {
        left += widths_[static_cast<std::size_t>(i)];
    }
    if (panel < 0 || panel >= Panel_Count) {
        return {};
    }
    const int right = panel < static_cast<int>(widths_.size())
                          ? left + widths_[static_cast<std::size_t>(panel)]
                          : width();
    return {left, 0, std::max(right - left, 0), height()};
}

QSize TfcStatusBar::sizeHint() const
{
    return {widths_[0] + widths_[1] + 100, Bar_Height};
}

void TfcStatusBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    for (int panel = 0; panel < Panel_Count; ++panel) {
        const QRect outer = panelRect(panel);
        if (!outer.intersects(event->rect())) {
            continue;
        }
        const QRect frame = frameRect(panel);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
        const QStaticText& shaped = shaped_[static_cast<std::size_t>(panel)];
        if (shaped.text().isEmpty()) {
            continue;
        }
        // Where drawText would put it, left-aligned and vertically centred, clipped alike.
        const QRect area = frame.adjusted(Text_Indent, 1, -Text_Indent, -1);
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawStaticText(
            QPointF(area.x(), area.y() + (area.height() - shaped.size().height()) / 2), shaped);
        painter.restore();
    }
}
