// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLinkLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Gives a clickable label its behaviour and its face to assistive technology. The first label
// built registers a factory, through which Qt later obtains the accessible interface for each
// label on demand. A left release inside the label, an activation key and the accessible press
// action all end in click(), so clicked() is raised the same way whatever the input.
class Accesible_Enlace final : public QAccessibleWidget
{
public:
    explicit Accesible_Enlace(TLinkLabel* enlace) : QAccessibleWidget(enlace, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* enlace = static_cast<const TLinkLabel*>(widget());
        const bool con_nombre = !enlace->accessibleName().isEmpty();
        // The text is offered as description only when a separate name has taken its place. With
        // name "Help" and text "Open guide", the two answers are "Help" and "Open guide"; with no
        // name set, the text is the name and the description stays empty, so it is not read twice.
        switch (t) {
        case QAccessible::Name:
            return con_nombre ? enlace->accessibleName() : enlace->text();
        case QAccessible::Description:
            if (enlace->accessibleDescription().isEmpty() && con_nombre) {
                return enlace->text();
            }
            return enlace->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            static_cast<TLinkLabel*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Returning nullptr tells Qt to go on to its other factories, so other widgets keep their usual
// interface.
QAccessibleInterface* Fabrica_Enlace(const QString& clase, QObject* objeto)
{
    if (clase == QLatin1String(TLinkLabel::staticMetaObject.className())) {
        if (auto* enlace = qobject_cast<TLinkLabel*>(objeto)) {
            return new Accesible_Enlace(enlace);
        }
    }
    return nullptr;
}

} // namespace

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent)
{
    // A static initialiser runs once per process, however many labels are built.
    static const bool fabrica = [] {
        QAccessible::installFactory(Fabrica_Enlace);
        return true;
    }();
    Q_UNUSED(fabrica);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::click()
{
    emit clicked();
}

void TLinkLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void TLinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The widget that took the press also gets the release when the pointer has moved off it, so
    // the position is tested: dragging away cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
    }
}

void TLinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key clicks once. Its repeats are still swallowed by the return, so they do not
        // travel on to the parent widget.
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// A dotted frame in the text's colour shows on the maroon face and on the white hover face
// alike; like the style's focus frames, only once the focus has moved by keyboard.
void TLinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // drawRect paints one pixel beyond the rectangle's width and height, hence -2: contents 100
    // wide give a rectangle 97 wide covering pixels 1 to 98, one clear pixel on each side.
    painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
}
