#include "TLinkLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

class Accesible_Enlace final : public QAccessibleWidget
{
public:
    explicit Accesible_Enlace(TLinkLabel* enlace) : QAccessibleWidget(enlace, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* enlace = static_cast<const TLinkLabel*>(widget());
        const bool con_nombre = !enlace->accessibleName().isEmpty();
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
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void TLinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    QStyleOptionFocusRect foco;
    foco.initFrom(this);
    foco.rect = contentsRect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &painter, this);
}
