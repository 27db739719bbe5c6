// SPDX-License-Identifier: GPL-3.0-or-later
#include "Delegado_Recorte.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

bool Delegado_Recorte::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event != nullptr && event->type() == QEvent::ToolTip && view != nullptr) {
        QStyleOptionViewItem opcion = option;
        initStyleOption(&opcion, index);
        // The text's room: the cell less the style's margins on both sides.
        const int margen = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const int ancho = QFontMetrics(opcion.font).horizontalAdvance(opcion.text);
        if (ancho + margen <= opcion.rect.width()) {
            QToolTip::hideText();
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
