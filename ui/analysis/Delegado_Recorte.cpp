// SPDX-License-Identifier: GPL-3.0-or-later
#include "Delegado_Recorte.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The text's margin on each side, as the standard delegate leaves it.
int Margen(const QWidget* vista)
{
    // Without a widget there is no style to ask, and a fixed margin of 3 pixels stands in.
    const QStyle* estilo = vista != nullptr ? vista->style() : nullptr;
    return estilo != nullptr ? estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1
                             : 3;
}

// Past this many texts the store starts again: its memory stays bounded however far one
// scrolls, and a repaint of the rows in view needs a few hundred.
constexpr qsizetype Maximo_Textos = 8000;

} // namespace

// Returns the laid-out text from the store, making it on first use. The reference points into the
// hash, so it holds only until the next call, which may clear the store or move its entries.
const QStaticText& Delegado_Recorte::Texto(const QString& texto, const QFont& fuente) const
{
    auto it = textos_.constFind(texto);
    if (it == textos_.cend()) {
        // Emptied before the insertion, so the store never holds more than the maximum.
        if (textos_.size() >= Maximo_Textos) {
            textos_.clear();
        }
        QStaticText hecho(texto);
        // Plain text keeps a name with characters such as < or & from being read as markup.
        hecho.setTextFormat(Qt::PlainText);
        hecho.prepare(QTransform(), fuente);
        it = textos_.insert(texto, hecho);
    }
    return *it;
}

void Delegado_Recorte::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const bool elegida = (option.state & QStyle::State_Selected) != 0;
    const QPalette::ColorGroup grupo =
        (option.state & QStyle::State_Enabled) == 0  ? QPalette::Disabled
        : (option.state & QStyle::State_Active) != 0 ? QPalette::Normal
                                                     : QPalette::Inactive;
    if (elegida) {
        painter->fillRect(option.rect, option.palette.brush(grupo, QPalette::Highlight));
    }
    const QString texto = index.data(Qt::DisplayRole).toString();
    if (!texto.isEmpty()) {
        QColor color =
            option.palette.color(grupo, elegida ? QPalette::HighlightedText : QPalette::Text);
        // The model's own colour is left out on a selected row, where the highlight needs its
        // matching text colour.
        if (!elegida) {
            const QVariant propio = index.data(Qt::ForegroundRole);
            if (propio.canConvert<QBrush>()) {
                color = propio.value<QBrush>().color();
            }
        }
        const int margen = Margen(option.widget);
        const QRect caja = option.rect.adjusted(margen, 0, -margen, 0);
        const QVariant alineacion = index.data(Qt::TextAlignmentRole);
        const auto donde = alineacion.isValid() ? Qt::Alignment(alineacion.toInt())
                                                : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The whole text is measured first. If it is too wide, the cut version is laid out and
        // stored under its own key, so each new cut made by resizing a column adds an entry. The
        // first pointer is not used after the second call.
        const QStaticText* linea = &Texto(texto, painter->font());
        if (linea->size().width() > caja.width()) {
            linea = &Texto(painter->fontMetrics().elidedText(texto, Qt::ElideRight, caja.width()),
                           painter->font());
        }
        const QSizeF tamano = linea->size();
        // QRect::right() is the last pixel inside, hence the 1: a box from 10 with width 100 has
        // right() 109, and a text 30 wide starts at 110 - 30 = 80. Any alignment other than right
        // starts at the left edge.
        const qreal x =
            (donde & Qt::AlignRight) != 0 ? caja.right() + 1 - tamano.width() : caja.left();
        const qreal y = caja.top() + (caja.height() - tamano.height()) / 2;
        painter->setPen(color);
        painter->drawStaticText(QPointF(x, y), *linea);
    }
    if ((option.state & QStyle::State_HasFocus) != 0 && option.widget != nullptr) {
        QStyleOptionFocusRect foco;
        // Copies only the base part (rectangle, state, palette), which is all the two option types
        // share.
        foco.QStyleOption::operator=(option);
        foco.backgroundColor =
            option.palette.color(grupo, elegida ? QPalette::Highlight : QPalette::Window);
        option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, painter,
                                              option.widget);
    }
}

bool Delegado_Recorte::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event != nullptr && event->type() == QEvent::ToolTip && view != nullptr) {
        QStyleOptionViewItem opcion = option;
        // The option arrives without the cell's text; this fills it in from the model, with the
        // cell's font.
        initStyleOption(&opcion, index);
        // The text's room: the cell less the style's margins on both sides.
        const int margen = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const int ancho = QFontMetrics(opcion.font).horizontalAdvance(opcion.text);
        // With a frame margin of 2, margen is 6: a text 90 wide fits a cell of 100, so any tooltip
        // left from another cell is hidden and the event ends here. A text of 95 goes on to the
        // standard delegate, which shows it.
        if (ancho + margen <= opcion.rect.width()) {
            QToolTip::hideText();
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
