// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lienzo_Mapa.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

// Shows a drawing it borrows by reference and turns pointer positions into state codes. Resizing
// lays the drawing out again, and both painting and hit testing rely on that layout. Moves and
// leaving go through one method, which acts when the code changes: it updates the highlight, the
// tooltip and the listeners. A left click is reported apart from that, by the code under the
// release point.
Lienzo_Mapa::Lienzo_Mapa(Dibujo_Mapa& dibujo, QWidget* padre) : QWidget(padre), dibujo_(dibujo)
{
    setObjectName(QStringLiteral("Lienzo_Mapa"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent); // the drawing fills every pixel
    setAccessibleName(QStringLiteral("Mapa de los estados"));
    setAccessibleDescription(
        QStringLiteral("Las mismas cifras están en la tabla del mapa: botón «Ver como tabla»."));
    dibujo_.Ajustar(size());
}

int Lienzo_Mapa::Codigo_En(QPointF punto) const
{
    if (dibujo_.Caja_Exterior().contains(punto)) {
        return Codigo_Exterior;
    }
    const int rasgo = dibujo_.Rasgo_En(punto);
    return rasgo < 0 ? -1 : dibujo_.Codigo(rasgo);
}

void Lienzo_Mapa::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    dibujo_.Dibujar(pintor);
}

void Lienzo_Mapa::resizeEvent(QResizeEvent* evento)
{
    dibujo_.Ajustar(evento->size());
    QWidget::resizeEvent(evento);
}

void Lienzo_Mapa::Senalar(QPointF punto, QPoint global)
{
    const int codigo = Codigo_En(punto);
    // Moves within one state stop here, so repaints and signals come once per change of state.
    if (codigo == senalado_) {
        return;
    }
    senalado_ = codigo;
    int rasgo = -1;
    for (int i = 0; i < dibujo_.Rasgos(); ++i) {
        // A code without an outline leaves rasgo at -1, which clears the highlight while the
        // tooltip still shows.
        if (codigo >= 0 && dibujo_.Codigo(i) == codigo) {
            rasgo = i;
        }
    }
    dibujo_.Poner_Senalado(rasgo);
    update();
    if (codigo < 0) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(global, dibujo_.Texto_Estado(codigo), this);
    }
    emit Estado_Senalado(codigo);
}

void Lienzo_Mapa::mouseMoveEvent(QMouseEvent* evento)
{
    Senalar(evento->position(), evento->globalPosition().toPoint());
}

void Lienzo_Mapa::leaveEvent(QEvent*)
{
    // A point outside the widget stands for no state, so leaving clears everything by the usual
    // path.
    Senalar(QPointF(-1, -1), {});
}

void Lienzo_Mapa::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) {
        return;
    }
    const int codigo = Codigo_En(evento->position());
    if (codigo > 0) { // the Federal Dependencies have no centres to filter
        emit Estado_Pulsado(codigo);
    }
}
