// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the About picture: a NO/SI pie chart dropping like a coin into a ballot box.
// Flat shapes only and no fonts (the letters are strokes), so the output is the same
// on every machine with the same Qt and libjpeg.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int Ancho = 186;
constexpr int Alto = 214;
constexpr double Parte_No = 0.58; // share of the NO sector, 0..1

const QColor Color_Fondo_Alto{0xF4, 0xF7, 0xFB};
const QColor Color_Fondo_Bajo{0xD9, 0xE3, 0xEE};
const QColor Color_Halo{0xE2, 0xEA, 0xF3};
const QColor Color_Sombra{0xBE, 0xCB, 0xDA};
const QColor Color_No{0xD3, 0x2F, 0x2F};
const QColor Color_Si{0x1E, 0x5B, 0xB8};
const QColor Color_Frente{0x26, 0x35, 0x4F};
const QColor Color_Tapa{0x3B, 0x4E, 0x6D};
const QColor Color_Borde_Tapa{0x4A, 0x60, 0x84};
const QColor Color_Ranura{0x11, 0x19, 0x27};
const QColor Color_Blanco{0xFF, 0xFF, 0xFF};

// Ballot box: front face and the top face seen slightly from above.
constexpr double Caja_Izq = 28, Caja_Der = 158, Caja_Frente_Arriba = 138, Caja_Abajo = 198;
constexpr double Tapa_Fondo = 116, Tapa_Entrada = 11; // back edge height and inset
constexpr double Ranura_Y = 126, Ranura_Medio_Ancho = 52, Ranura_Medio_Alto = 3.5;

// The pie disc; its lower part is already inside the slot.
const QPointF Centro_Disco{93, 78};
constexpr double Radio_Disco = 60;

QPointF Punto_Polar(QPointF centro, double radio, double fraccion)
{
    // fraccion 0 is twelve o'clock, growing clockwise, as a pie gauge reads
    const double angulo = fraccion * 2 * std::numbers::pi;
    return centro + QPointF(radio * std::sin(angulo), -radio * std::cos(angulo));
}

QPainterPath Sector(QPointF centro, double radio, double desde, double hasta)
{
    QPainterPath camino(centro);
    const QRectF caja(centro.x() - radio, centro.y() - radio, 2 * radio, 2 * radio);
    // Qt angles: degrees counter-clockwise from three o'clock
    camino.arcTo(caja, 90 - desde * 360, -(hasta - desde) * 360);
    camino.closeSubpath();
    return camino;
}

// Letters as centre lines in a 14-unit-high cell; each returns its advance width.
double Letra_N(QPainterPath& p, double x)
{
    p.moveTo(x, 14);
    p.lineTo(x, 0);
    p.lineTo(x + 10, 14);
    p.lineTo(x + 10, 0);
    return 10;
}

double Letra_O(QPainterPath& p, double x)
{
    p.addEllipse(QRectF(x, 0, 12, 14));
    return 12;
}

double Letra_S(QPainterPath& p, double x)
{
    p.moveTo(x + 9.6, 2.4);
    p.cubicTo(x + 8.6, 0.7, x + 6.9, 0, x + 5, 0);
    p.cubicTo(x + 2.4, 0, x + 0.5, 1.5, x + 0.5, 3.7);
    p.cubicTo(x + 0.5, 6.2, x + 3, 6.8, x + 5, 7.2);
    p.cubicTo(x + 7.5, 7.7, x + 10, 8.5, x + 10, 10.8);
    p.cubicTo(x + 10, 12.9, x + 7.8, 14, x + 5.1, 14);
    p.cubicTo(x + 3, 14, x + 1.1, 13.2, x, 11.5);
    return 10;
}

double Letra_I(QPainterPath& p, double x)
{
    p.moveTo(x, 0);
    p.lineTo(x, 14);
    return 0;
}

void Rotulo(QPainter& pintor, QPointF centro, bool es_no)
{
    constexpr double Escala = 1.3, Espacio = 3.6;
    QPainterPath trazo;
    double x = 0;
    if (es_no) {
        x += Letra_N(trazo, x) + Espacio;
        x += Letra_O(trazo, x);
    } else {
        x += Letra_S(trazo, x) + Espacio;
        x += Letra_I(trazo, x);
    }
    pintor.save();
    pintor.translate(centro);
    pintor.scale(Escala, Escala);
    pintor.translate(-x / 2, -7);
    QPen pluma(Color_Blanco, 2.7);
    pluma.setCapStyle(Qt::RoundCap);
    pluma.setJoinStyle(Qt::RoundJoin);
    pintor.strokePath(trazo, pluma);
    pintor.restore();
}

void Dibujar_Fondo(QPainter& pintor)
{
    QLinearGradient degradado(0, 0, 0, Alto);
    degradado.setColorAt(0, Color_Fondo_Alto);
    degradado.setColorAt(1, Color_Fondo_Bajo);
    pintor.fillRect(QRectF(0, 0, Ancho, Alto), degradado);

    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Color_Halo);
    pintor.drawEllipse(Centro_Disco, Radio_Disco + 16, Radio_Disco + 16);
    pintor.setBrush(Color_Sombra);
    pintor.drawEllipse(QPointF(93, Caja_Abajo + 1), 76, 6.5);
}

QPolygonF Tapa(double hasta_y)
{
    // the top face from its back edge down to hasta_y, which lies on the way to the front edge
    const double t = (hasta_y - Tapa_Fondo) / (Caja_Frente_Arriba - Tapa_Fondo);
    const double entrada = Tapa_Entrada * (1 - t);
    return QPolygonF({QPointF(Caja_Izq + Tapa_Entrada, Tapa_Fondo),
                      QPointF(Caja_Der - Tapa_Entrada, Tapa_Fondo),
                      QPointF(Caja_Der - entrada, hasta_y), QPointF(Caja_Izq + entrada, hasta_y)});
}

void Dibujar_Tapa_Y_Ranura(QPainter& pintor)
{
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Color_Tapa);
    pintor.drawPolygon(Tapa(Caja_Frente_Arriba));
    pintor.setBrush(Color_Ranura);
    pintor.drawRoundedRect(QRectF(93 - Ranura_Medio_Ancho, Ranura_Y - Ranura_Medio_Alto,
                                  2 * Ranura_Medio_Ancho, 2 * Ranura_Medio_Alto),
                           Ranura_Medio_Alto, Ranura_Medio_Alto);
}

void Dibujar_Disco(QPainter& pintor)
{
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Color_Blanco);
    pintor.drawEllipse(Centro_Disco, Radio_Disco + 4, Radio_Disco + 4);
    pintor.setBrush(Color_No);
    pintor.drawPath(Sector(Centro_Disco, Radio_Disco, 0, Parte_No));
    pintor.setBrush(Color_Si);
    pintor.drawPath(Sector(Centro_Disco, Radio_Disco, Parte_No, 1));

    QPen separador(Color_Blanco, 3);
    separador.setCapStyle(Qt::FlatCap);
    pintor.setPen(separador);
    pintor.drawLine(Centro_Disco, Punto_Polar(Centro_Disco, Radio_Disco + 1, 0));
    pintor.drawLine(Centro_Disco, Punto_Polar(Centro_Disco, Radio_Disco + 1, Parte_No));

    Rotulo(pintor, Punto_Polar(Centro_Disco, Radio_Disco * 0.52, Parte_No / 2), true);
    Rotulo(pintor, Punto_Polar(Centro_Disco, Radio_Disco * 0.52, (1 + Parte_No) / 2), false);
}

void Dibujar_Frente(QPainter& pintor)
{
    // the part of the top face in front of the slot hides the disc's lower edge
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Color_Tapa);
    pintor.drawPolygon(
        Tapa(Caja_Frente_Arriba)
            .intersected(QPolygonF(QRectF(0, Ranura_Y, Ancho, Caja_Frente_Arriba - Ranura_Y))));
    pintor.setBrush(Color_Borde_Tapa);
    pintor.drawRect(QRectF(Caja_Izq, Caja_Frente_Arriba - 2, Caja_Der - Caja_Izq, 2));

    QPainterPath frente; // rounded only at the bottom
    frente.setFillRule(Qt::WindingFill);
    frente.addRoundedRect(
        QRectF(Caja_Izq, Caja_Frente_Arriba, Caja_Der - Caja_Izq, Caja_Abajo - Caja_Frente_Arriba),
        3, 3);
    frente.addRect(QRectF(Caja_Izq, Caja_Frente_Arriba, Caja_Der - Caja_Izq, 6));
    pintor.setBrush(Color_Frente);
    pintor.drawPath(frente.simplified());

    // a ticked ballot square on the front
    const QRectF casilla(93 - 15, 153, 30, 30);
    QPen blanca(Color_Blanco, 3.2);
    blanca.setJoinStyle(Qt::RoundJoin);
    blanca.setCapStyle(Qt::RoundCap);
    pintor.setPen(blanca);
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRoundedRect(casilla, 4, 4);
    QPainterPath marca;
    marca.moveTo(casilla.left() + 7, casilla.top() + 15.5);
    marca.lineTo(casilla.left() + 13, casilla.top() + 22);
    marca.lineTo(casilla.left() + 24, casilla.top() + 8);
    QPen gruesa(blanca);
    gruesa.setWidthF(4);
    pintor.strokePath(marca, gruesa);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: emblema OUTPUT.jpg\n");
        return 2;
    }

    QImage imagen(Ancho, Alto, QImage::Format_RGB32);
    imagen.setDotsPerMeterX(3780); // 96 dpi in the JFIF header, whatever the machine
    imagen.setDotsPerMeterY(3780);
    {
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        Dibujar_Fondo(pintor);
        Dibujar_Tapa_Y_Ranura(pintor);
        Dibujar_Disco(pintor);
        Dibujar_Frente(pintor);
    }
    if (!imagen.save(QString::fromLocal8Bit(argv[1]), "JPEG", 92)) {
        std::fprintf(stderr, "emblema: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
