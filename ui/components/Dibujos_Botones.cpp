// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dibujos_Botones.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

// Draws vector button pictures on demand and hands them out as icons. Icono_Boton wraps a
// picture's identifier in an icon engine; when the icon is shown, the engine makes a transparent
// pixmap of the requested size, scales a 16 x 16 grid onto it and lets Dibujar compose the picture
// from the small shape helpers. The helpers set their own pen and brush and paint back to front,
// so call order decides what covers what. Disabled icons also go through the application's style,
// which needs a live QApplication.
constexpr QRgb Verde = 0xFF2E9E3E;
constexpr QRgb Verde_Oscuro = 0xFF1B6B27;
constexpr QRgb Azul = 0xFF2F6FC4;
constexpr QRgb Azul_Oscuro = 0xFF1D4B8C;
constexpr QRgb Rojo = 0xFFC8323C;
constexpr QRgb Gris_Trazo = 0xFF404040;
constexpr QRgb Papel = 0xFFFDFDFD;

// Every picture is drawn on a 16 x 16 grid scaled to the pixels asked for.
void Disco(QPainter& p, QRgb relleno, QRgb borde)
{
    p.setPen(QPen(QColor::fromRgb(borde), 1.0));
    p.setBrush(QColor::fromRgb(relleno));
    p.drawEllipse(QRectF(1.0, 1.0, 14.0, 14.0));
}

// Builds the arrow pointing down around its own origin, then turns it about the grid's centre: at
// 90 degrees the tip (0, 5) lands at (-5, 0), which is left because y grows downwards.
void Flecha(QPainter& p, qreal giro)
{
    p.save();
    p.translate(8.0, 8.0);
    p.rotate(giro);
    QPainterPath punta;
    punta.moveTo(-4.5, 0.0);
    punta.lineTo(4.5, 0.0);
    punta.lineTo(0.0, 5.0);
    punta.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(punta);
    p.drawRect(QRectF(-1.75, -5.0, 3.5, 5.5));
    p.restore();
}

void Hoja(QPainter& p)
{
    QPainterPath hoja;
    hoja.moveTo(2.5, 1.5);
    hoja.lineTo(10.5, 1.5);
    hoja.lineTo(13.5, 4.5);
    hoja.lineTo(13.5, 14.5);
    hoja.lineTo(2.5, 14.5);
    hoja.closeSubpath();
    p.setPen(QPen(QColor::fromRgb(Gris_Trazo), 1.0));
    p.setBrush(QColor::fromRgb(Papel));
    p.drawPath(hoja);
}

void Lineas(QPainter& p, qreal hasta)
{
    p.setPen(QPen(QColor::fromRgb(Gris_Trazo), 1.0, Qt::SolidLine, Qt::FlatCap));
    // Gives four lines, at 5.5, 7.5, 9.5 and 11.5; on a 16-pixel picture a one-unit pen centred on
    // a half coordinate fills exactly one pixel row.
    for (qreal y = 5.5; y <= 12.5; y += 2.0) {
        p.drawLine(QPointF(4.5, y), QPointF(hasta, y));
    }
}

void Letra_I(QPainter& p, QRgb color, QPointF centro, qreal alto)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(color));
    const qreal ancho = alto * 0.22;
    p.drawEllipse(
        QRectF(centro.x() - ancho * 0.6, centro.y() - alto * 0.5, ancho * 1.2, ancho * 1.2));
    p.drawRect(QRectF(centro.x() - ancho / 2, centro.y() - alto * 0.18, ancho, alto * 0.68));
}

void Cruz(QPainter& p, QRgb color, qreal grosor)
{
    p.setPen(QPen(QColor::fromRgb(color), grosor, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void Dibujar(QPainter& p, Dibujo_Boton dibujo)
{
    switch (dibujo) {
    case Dibujo_Boton::Flecha_Abajo:
        Disco(p, Verde, Verde_Oscuro);
        Flecha(p, 0.0);
        break;
    case Dibujo_Boton::Flecha_Izquierda:
        Disco(p, Verde, Verde_Oscuro);
        Flecha(p, 90.0);
        break;
    case Dibujo_Boton::Hoja_Lineas:
        Hoja(p);
        Lineas(p, 11.5);
        break;
    case Dibujo_Boton::Hoja_Lupa: {
        Hoja(p);
        Lineas(p, 8.5);
        p.setPen(QPen(QColor::fromRgb(Gris_Trazo), 2.0, Qt::SolidLine, Qt::RoundCap));
        // The handle starts under the lens, 2.8 units from its centre against a radius of 3.2, so
        // it must be drawn first for the lens to cover its end.
        p.drawLine(QPointF(11.5, 11.5), QPointF(14.5, 14.5));
        p.setPen(QPen(QColor::fromRgb(Azul_Oscuro), 1.2));
        p.setBrush(QColor(0xD8, 0xE8, 0xFA, 220));
        p.drawEllipse(QPointF(9.5, 9.5), 3.2, 3.2);
        break;
    }
    case Dibujo_Boton::Informacion:
        Disco(p, Azul, Azul_Oscuro);
        Letra_I(p, Papel, QPointF(8.0, 8.0), 10.0);
        break;
    case Dibujo_Boton::Globo_Informacion: {
        QPainterPath globo;
        globo.addEllipse(QRectF(1.5, 1.0, 13.0, 11.0));
        QPainterPath cola;
        cola.moveTo(5.0, 10.0);
        cola.lineTo(4.0, 15.0);
        cola.lineTo(9.0, 11.0);
        cola.closeSubpath();
        p.setPen(QPen(QColor::fromRgb(Azul_Oscuro), 1.0));
        p.setBrush(QColor::fromRgb(Papel));
        // Uniting the two paths leaves one outline, without a border line where the tail enters
        // the balloon.
        p.drawPath(globo.united(cola));
        Letra_I(p, Azul, QPointF(8.0, 6.6), 8.0);
        break;
    }
    case Dibujo_Boton::Cruz:
        Cruz(p, 0xFF202020, 2.0);
        break;
    case Dibujo_Boton::Aprobar: {
        QPainterPath tilde;
        tilde.moveTo(1.5, 8.5);
        tilde.lineTo(4.0, 6.5);
        tilde.lineTo(6.5, 10.0);
        tilde.lineTo(13.0, 1.5);
        tilde.lineTo(14.5, 3.0);
        tilde.lineTo(6.5, 14.5);
        tilde.closeSubpath();
        p.setPen(QPen(QColor::fromRgb(Verde_Oscuro), 0.8));
        p.setBrush(QColor::fromRgb(Verde));
        p.drawPath(tilde);
        break;
    }
    case Dibujo_Boton::Cancelar:
        Cruz(p, Rojo, 3.0);
        break;
    }
}

class Motor_Dibujo final : public QIconEngine
{
public:
    explicit Motor_Dibujo(Dibujo_Boton dibujo) : dibujo_(dibujo) {}

    QIconEngine* clone() const override { return new Motor_Dibujo(dibujo_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Through a pixmap at the device's scale, so the disabled picture comes out the same.
        const qreal escala =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        // A 16 x 16 rect at scale 1.5 asks for 24 x 24 pixels, which the pixmap's ratio maps back
        // onto the rect.
        painter->drawPixmap(
            rect, scaledPixmap((QSizeF(rect.size()) * escala).toSize(), mode, state, escala));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // As QIcon asks for it: size in device pixels, scale the ratio the picture is for.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/,
                         qreal scale) override
    {
        const QSize pixeles = size;
        QPixmap imagen(pixeles);
        imagen.fill(Qt::transparent);
        {
            QPainter p(&imagen);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(pixeles.width() / 16.0, pixeles.height() / 16.0);
            Dibujar(p, dibujo_);
        }
        // Must follow the drawing: with the ratio set earlier, the painter would scale by it too,
        // and a 32-pixel picture at ratio 2 would be drawn at 4 pixels per unit instead of 2.
        imagen.setDevicePixelRatio(scale);
        // Only the disabled mode changes the picture; active and selected look like normal, and
        // the on/off state is ignored.
        if (mode == QIcon::Disabled) {
            QStyleOption opcion;
            opcion.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, imagen, &opcion);
        }
        return imagen;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

private:
    Dibujo_Boton dibujo_;
};

} // namespace

QIcon Icono_Boton(Dibujo_Boton dibujo)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new Motor_Dibujo(dibujo));
}
