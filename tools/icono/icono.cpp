// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon as SVG and renders the hicolor PNG sizes from that same SVG,
// so every size shows one design: the About picture's pie dropping into a ballot box,
// without its letters, on a transparent square.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Composes one SVG string from fixed shapes, then uses those same bytes twice: as the scalable
// file and as the source of each PNG. The shape helpers each return finished markup and keep no
// state; they agree only through the geometry constants, so moving one constant can open a gap
// between neighbouring shapes. Svg() decides what covers what by the order in which it appends
// them. main stops at the first failure, leaving the files already written in place.
const QString Nombre_Icono = QStringLiteral("resultados");
constexpr std::array Tamanos{16, 32, 48, 64, 128, 256};
constexpr double Parte_No = 0.58; // share of the NO sector, as in the About picture

// The About picture's colours.
constexpr QLatin1StringView Color_No("#d32f2f"), Color_Si("#1e5bb8"), Color_Frente("#26354f"),
    Color_Tapa("#3b4e6d"), Color_Ranura("#111927"), Color_Blanco("#ffffff");

// Geometry on a 256 x 256 canvas.
constexpr double Caja_Izq = 24, Caja_Der = 232, Caja_Frente_Arriba = 160, Caja_Abajo = 242;
constexpr double Tapa_Fondo = 130, Tapa_Entrada = 17, Radio_Esquina = 6;
// The slot spans x 46 to 210 and y 139 to 151, inside the box top, which runs from y 130 to 160.
constexpr double Ranura_Y = 145, Ranura_Medio_Ancho = 82, Ranura_Medio_Alto = 6;
constexpr QPointF Centro{128, 98};
// The ring reaches radius 85, so the disc ends at y 183, below the front's upper edge at 160; that
// overlap is what the front hides.
constexpr double Radio_Disco = 78, Anillo = 7;

QString N(double valor)
{
    // fixed notation, trailing zeros dropped: short, locale-free and stable
    QString texto = QString::number(valor, 'f', 2);
    // The two fixed decimals guarantee a point, which stops this loop before the integer digits:
    // 130.00 becomes "130." and then "130", never "13".
    while (texto.endsWith(u'0'))
        texto.chop(1);
    if (texto.endsWith(u'.'))
        texto.chop(1);
    return texto;
}

QString P(QPointF p)
{
    return N(p.x()) + u',' + N(p.y());
}

QPointF Punto_Polar(double radio, double fraccion)
{
    // fraccion 0 is twelve o'clock, growing clockwise, as a pie gauge reads
    const double angulo = fraccion * 2 * std::numbers::pi;
    // SVG's y axis points down, hence the minus on the cosine: fraction 0 lands above the centre
    // and 0.25 to its right.
    return Centro + QPointF(radio * std::sin(angulo), -radio * std::cos(angulo));
}

QString Camino(QLatin1StringView color, const QString& d)
{
    return QStringLiteral("  <path fill=\"%1\" d=\"%2\"/>\n").arg(color, d);
}

QString Trazo(double ancho, const QString& puntos)
{
    return QStringLiteral("  <polyline fill=\"none\" stroke=\"%1\" stroke-width=\"%2\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\" points=\"%3\"/>\n")
        .arg(Color_Blanco, N(ancho), puntos);
}

QString Sector(double desde, double hasta, QLatin1StringView color)
{
    // Two arcs of the same radius join the end points, and this flag picks the long one. NO covers
    // 0.58 of the turn and needs 1; SI covers 0.42 and needs 0. With the wrong flag the sector
    // would bulge along the other arc.
    const QString arco_mayor = hasta - desde > 0.5 ? QStringLiteral("1") : QStringLiteral("0");
    return Camino(color, QStringLiteral("M%1 L%2 A%3,%3 0 %4 1 %5 Z")
                             .arg(P(Centro), P(Punto_Polar(Radio_Disco, desde)), N(Radio_Disco),
                                  arco_mayor, P(Punto_Polar(Radio_Disco, hasta))));
}

QString Circulo(double radio)
{
    // Two half turns, because SVG omits an arc whose start and end coincide. For the same reason
    // Sector cannot draw a full disc.
    const QPointF arriba = Centro - QPointF(0, radio), abajo = Centro + QPointF(0, radio);
    return Camino(
        Color_Blanco,
        QStringLiteral("M%1 A%2,%2 0 0 1 %3 A%2,%2 0 0 1 %1 Z").arg(P(arriba), N(radio), P(abajo)));
}

QString Tapa(double desde_y, double hasta_y)
{
    // the band of the box top between two heights; its sides slant out towards the front edge
    const auto entrada = [](double y) {
        // Linear inset of each side: 17 at y 130, 8.5 at y 145 and 0 at y 160. Since it depends on
        // the height alone, a partial band lines up exactly with the full one drawn earlier.
        return Tapa_Entrada * (Caja_Frente_Arriba - y) / (Caja_Frente_Arriba - Tapa_Fondo);
    };
    return Camino(Color_Tapa, QStringLiteral("M%1 L%2 L%3 L%4 Z")
                                  .arg(P({Caja_Izq + entrada(desde_y), desde_y}),
                                       P({Caja_Der - entrada(desde_y), desde_y}),
                                       P({Caja_Der - entrada(hasta_y), hasta_y}),
                                       P({Caja_Izq + entrada(hasta_y), hasta_y})));
}

QString Ranura()
{
    // The straight edges stop one radius short of each end, at x 52 and 204, and the half circles
    // of radius 6 fill the rest.
    const double r = Ranura_Medio_Alto, izq = Centro.x() - Ranura_Medio_Ancho + r,
                 der = Centro.x() + Ranura_Medio_Ancho - r;
    return Camino(Color_Ranura, QStringLiteral("M%1 H%2 A%3,%3 0 0 1 %4 H%5 A%3,%3 0 0 1 %6 Z")
                                    .arg(P({izq, Ranura_Y - r}), N(der), N(r),
                                         P({der, Ranura_Y + r}), N(izq), P({izq, Ranura_Y - r})));
}

QString Frente()
{
    const double r = Radio_Esquina;
    // Only the bottom corners are rounded; the top stays square to meet the box top along its
    // whole width.
    return Camino(Color_Frente, QStringLiteral("M%1 H%2 V%3 A%4,%4 0 0 1 %5 H%6 A%4,%4 0 0 1 %7 Z")
                                    .arg(P({Caja_Izq, Caja_Frente_Arriba}), N(Caja_Der),
                                         N(Caja_Abajo - r), N(r), P({Caja_Der - r, Caja_Abajo}),
                                         N(Caja_Izq + r), P({Caja_Izq, Caja_Abajo - r})));
}

// SVG paints in document order, so each append below covers what came before it. Reordering them
// changes the picture.
QString Svg()
{
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                               "width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n");
    // back of the box top and the slot, then the disc, then the box front over its lower edge
    s += Tapa(Tapa_Fondo, Caja_Frente_Arriba);
    s += Ranura();
    // A full white disc, not a ring: the sectors painted next leave just its outer 7 units
    // visible.
    s += Circulo(Radio_Disco + Anillo);
    s += Sector(0, Parte_No, Color_No);
    s += Sector(Parte_No, 1, Color_Si);
    // White dividers at both sector boundaries, drawn after the sectors. They run to radius 79,
    // one unit into the white ring, so no coloured sliver shows at their outer end.
    for (const double borde : {0.0, Parte_No})
        s += QStringLiteral("  <line stroke=\"%1\" stroke-width=\"5\" x1=\"%2\" y1=\"%3\" "
                            "x2=\"%4\" y2=\"%5\"/>\n")
                 .arg(Color_Blanco, N(Centro.x()), N(Centro.y()),
                      N(Punto_Polar(Radio_Disco + 1, borde).x()),
                      N(Punto_Polar(Radio_Disco + 1, borde).y()));
    // Repaints the box top from the slot's middle line forward. This hides the slot's near half
    // and the disc below y 145, so the disc seems to enter the slot.
    s += Tapa(Ranura_Y, Caja_Frente_Arriba);
    s += Frente();
    // a bold tick: the About picture's ticked square would blur at the small sizes
    s += Trazo(15, QStringLiteral("%1 %2 %3")
                       .arg(P({Centro.x() - 28, Caja_Frente_Arriba + 41}),
                            P({Centro.x() - 8, Caja_Frente_Arriba + 60}),
                            P({Centro.x() + 30, Caja_Frente_Arriba + 20})));
    s += QStringLiteral("</svg>\n");
    return s;
}

bool Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile archivo(ruta);
    // The folder must exist before the file can be opened, and mkpath also succeeds when it is
    // already there. Comparing the count reports a short write as a failure.
    return QDir().mkpath(QFileInfo(ruta).path()) && archivo.open(QIODevice::WriteOnly) &&
           archivo.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    // No GUI application is needed, since the drawing holds no text and goes to a QImage.
    QCoreApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icono OUTPUT_DIR   (writes OUTPUT_DIR/hicolor/...)\n");
        return 2;
    }
    const QString raiz = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");

    const QByteArray svg = Svg().toUtf8();
    if (!Escribir(raiz + QStringLiteral("scalable/apps/") + Nombre_Icono + QStringLiteral(".svg"),
                  svg)) {
        std::fprintf(stderr, "icono: cannot write the SVG\n");
        return 1;
    }

    QSvgRenderer dibujante(svg);
    if (!dibujante.isValid()) {
        std::fprintf(stderr, "icono: the generated SVG does not parse\n");
        return 1;
    }
    for (const int lado : Tamanos) {
        QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, and the SVG leaves its background unpainted, so
        // without this the transparent areas would hold garbage.
        imagen.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is saved.
            QPainter pintor(&imagen);
            pintor.setRenderHint(QPainter::Antialiasing);
            // Without a target rectangle the view box is stretched over the whole image: at 16
            // pixels one pixel stands for 16 units.
            dibujante.render(&pintor);
        }
        // Both %1 markers take the same number, giving for example
        // hicolor/48x48/apps/resultados.png.
        const QString ruta =
            raiz + QStringLiteral("%1x%1/apps/").arg(lado) + Nombre_Icono + QStringLiteral(".png");
        if (!QDir().mkpath(QFileInfo(ruta).path()) || !imagen.save(ruta, "PNG")) {
            std::fprintf(stderr, "icono: cannot write %s\n", qPrintable(ruta));
            return 1;
        }
    }
    return 0;
}
