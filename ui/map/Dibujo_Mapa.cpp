// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dibujo_Mapa.h"

#include "Contornos_Estados.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>

#include <algorithm>

// Draws the map of the states with its legend and a separate box for the vote abroad. The
// constructor turns the contours into paths in map units once; Ajustar scales them to a size and
// places the two boxes, while Poner_Cifras and Poner_Figura rebuild the scale and recolour without
// touching the geometry. Dibujar only paints what these have prepared. Ajustar must run before
// painting, Limites or Rasgo_En, because the scaled paths are empty until then.
const QString Texto_Atribucion =
    QStringLiteral("Límites estatales: geoBoundaries (INE, OCHA), CC BY 3.0 IGO");

namespace {

// Two different greys: this one marks a state without a value for the chosen figure, the next one
// the area with code 0, which has no results under any figure.
const QColor Color_Sin_Dato{0xd4, 0xd4, 0xd4};
const QColor Color_Sin_Resultados{0xa8, 0xa8, 0xa8};
const QColor Color_Borde{0x55, 0x55, 0x55};
const QColor Color_Texto{0x20, 0x20, 0x20};

constexpr double Margen = 6.0;
constexpr double Pie = 16.0; // the attribution's strip
constexpr double Alto_Exterior = 50.0;

// The empty south-west of the extent (Colombia's side of the border), in degrees: the legend
// and the vote abroad's box go there.
constexpr double Esquina_Oeste = -73.3;
constexpr double Esquina_Este = -68.1;
constexpr double Esquina_Norte = 5.9;
constexpr double Esquina_Sur = 0.7;

QColor A_Qcolor(Color_RGB c)
{
    return {c.r, c.g, c.b};
}

// Turns degrees into map units. Coseno narrows the longitudes to match the latitudes, and the
// latitude is subtracted from the northern edge because y grows downwards: the north-west corner
// gives (0, 0), and one degree further south gives y = Unidades_Grado.
QPointF Proyectar(const Mapa_Contornos& mapa, double lon, double lat)
{
    return {(lon - mapa.Longitud_Oeste) * mapa.Coseno * mapa.Unidades_Grado,
            (mapa.Latitud_Norte - lat) * mapa.Unidades_Grado};
}

QString Porcentaje(double valor)
{
    // One decimal with the locale's decimal sign: 59.14 becomes "59.1 %" or "59,1 %".
    return QLocale().toString(valor, 'f', 1) + QStringLiteral(" %");
}

QString Entero(int64_t valor)
{
    return QLocale().toString(static_cast<qlonglong>(valor));
}

QFont Fuente(double pixeles, bool negrita = false)
{
    QFont fuente(QStringLiteral("Liberation Sans"));
    // Sized in pixels, like the margins and boxes, so the text keeps its proportion to them
    // whatever the device's resolution. A fraction is cut off.
    fuente.setPixelSize(static_cast<int>(pixeles));
    fuente.setBold(negrita);
    return fuente;
}

} // namespace

// The scale is computed from figura_ in the initialiser list, so figura_ must be declared ahead of
// escala_ to have its value by then.
Dibujo_Mapa::Dibujo_Mapa(const Cifras_Mapa& cifras)
    : cifras_(cifras), escala_(Escala_Figura(figura_, cifras))
{
    const Mapa_Contornos& mapa = Contornos_Estados();
    for (const Contorno_Estado& estado : mapa.Estados) {
        Rasgo rasgo;
        rasgo.codigo = estado.Codigo;
        // The name is passed with its length, so it needs no terminating zero.
        rasgo.nombre =
            QString::fromUtf8(estado.Nombre.data(), static_cast<qsizetype>(estado.Nombre.size()));
        rasgo.unidades.setFillRule(Qt::OddEvenFill); // holes stay holes
        // A state's rings stand together in the shared list: with Primer_Anillo 3 and Anillos 2
        // they are rings 3 and 4.
        for (int a = estado.Primer_Anillo; a < estado.Primer_Anillo + estado.Anillos; ++a) {
            const Anillo_Contorno& anillo = mapa.Anillos[static_cast<size_t>(a)];
            QPolygonF poligono;
            // Room for one more point, the repeated first one that closes the ring.
            poligono.reserve(anillo.Vertices + 1);
            for (uint32_t v = 0; v < anillo.Vertices; ++v) {
                // Points are stored flat as x, y pairs while Primero counts vertices, hence the
                // factor 2: with Primero 10 and v 2 the pair is at 24 and 25.
                const size_t i = 2 * (anillo.Primero + v);
                poligono.append(QPointF(mapa.Puntos[i], mapa.Puntos[i + 1]));
            }
            // Needs at least one vertex in the ring, as front() is not valid on an empty polygon.
            poligono.append(poligono.front());
            rasgo.unidades.addPolygon(poligono);
            rasgo.unidades.closeSubpath();
        }
        rasgos_.push_back(std::move(rasgo));
    }
    // Follows the loop because it colours the shapes that are already in the list.
    Colorear();
}

void Dibujo_Mapa::Poner_Cifras(const Cifras_Mapa& cifras, const QString& ambito)
{
    // The figures are stored first: the scale is derived from them, and the colours from both.
    cifras_ = cifras;
    ambito_ = ambito;
    escala_ = Escala_Figura(figura_, cifras_);
    Colorear();
}

void Dibujo_Mapa::Poner_Figura(Figura_Mapa figura)
{
    figura_ = figura;
    escala_ = Escala_Figura(figura, cifras_);
    Colorear();
}

void Dibujo_Mapa::Colorear()
{
    for (Rasgo& rasgo : rasgos_) {
        // Kept with the shape, so a repaint for a moved highlight does not evaluate the figures
        // again.
        rasgo.color = Color_Estado(rasgo.codigo);
    }
}

const Cifras_Estado& Dibujo_Mapa::Cifras_De(int codigo) const
{
    // Lets the method return a reference for an unknown code too; being static, it outlives the
    // call.
    static const Cifras_Estado ninguna;
    // Codes index the array directly and start at 1, so entry 0 belongs to no state.
    if (codigo >= 1 && codigo <= Estados_Mapa) {
        return cifras_.Estados[static_cast<size_t>(codigo)];
    }
    return codigo == Codigo_Exterior ? cifras_.Exterior : ninguna;
}

QColor Dibujo_Mapa::Color_Estado(int codigo) const
{
    // Tested before the figures are looked up: code 0 has none, and its grey must differ from that
    // of a state that merely lacks a value.
    if (codigo == 0) {
        return Color_Sin_Resultados;
    }
    const auto valor = Valor_Figura(figura_, Cifras_De(codigo), cifras_);
    return valor ? A_Qcolor(escala_.Color(*valor)) : Color_Sin_Dato;
}

void Dibujo_Mapa::Ajustar(QSizeF tamano)
{
    tamano_ = tamano;
    const Mapa_Contornos& mapa = Contornos_Estados();
    // The lower bound of 1 keeps the scale positive in a tiny window: a width of 10 would give 10
    // - 12 = -2. The strip for the attribution is taken off the height.
    const QRectF zona(Margen, Margen, std::max(1.0, tamano.width() - 2 * Margen),
                      std::max(1.0, tamano.height() - 2 * Margen - Pie));
    // The smaller ratio makes the whole map fit without distortion. At 800 by 600 the zone is 788
    // by 572; a map of 1000 by 800 units gives 0.788 and 0.715, so s is 0.715 and x is 6 + (788 -
    // 715) / 2 = 42.5, which centres it.
    const double s = std::min(zona.width() / mapa.Ancho, zona.height() / mapa.Alto);
    const double x = zona.left() + (zona.width() - s * mapa.Ancho) / 2;
    const double y = zona.top() + (zona.height() - s * mapa.Alto) / 2;
    transformacion_ = QTransform(s, 0, 0, s, x, y);
    for (Rasgo& rasgo : rasgos_) {
        // Computed from the unscaled path each time, so repeated resizing does not pile up
        // rounding errors.
        rasgo.trazo = transformacion_.map(rasgo.unidades);
    }
    // The corners go through the same projection and transformation as the states, so the legend
    // keeps to its part of the map at any size.
    caja_leyenda_ = QRectF(transformacion_.map(Proyectar(mapa, Esquina_Oeste, Esquina_Norte)),
                           transformacion_.map(Proyectar(mapa, Esquina_Este, Esquina_Sur)));
    // Sits on the bottom edge of the legend's area; the legend stops its swatches above it.
    caja_exterior_ = QRectF(caja_leyenda_.left(), caja_leyenda_.bottom() - Alto_Exterior,
                            std::min(caja_leyenda_.width(), 230.0), Alto_Exterior);
}

QRectF Dibujo_Mapa::Limites(int rasgo) const
{
    // The index is not checked: it must be from 0 to Rasgos() - 1, so the -1 of Rasgo_En may not
    // be passed on.
    return rasgos_[static_cast<size_t>(rasgo)].trazo.boundingRect();
}

int Dibujo_Mapa::Rasgo_En(QPointF punto) const
{
    for (size_t i = 0; i < rasgos_.size(); ++i) {
        const QPainterPath& trazo = rasgos_[i].trazo;
        // The rectangle is a cheap first test that spares the exact one for most shapes. With the
        // odd-even fill a point in a hole is outside the state.
        if (trazo.boundingRect().contains(punto) && trazo.contains(punto)) {
            return static_cast<int>(i);
        }
    }
    // No shape lies under the point. The vote abroad's box is not among the shapes, so a point in
    // it gives no index of its own.
    return -1;
}

QString Dibujo_Mapa::Texto_Valor(std::optional<double> valor) const
{
    if (!valor) {
        return QStringLiteral("sin dato");
    }
    if (figura_ == Figura_Mapa::Diferencia_Nacional) {
        // The locale writes the minus but no plus, so a gain gets its sign here: 3.2 gives "+3.2
        // puntos", and 0 stays without a sign.
        return (*valor > 0 ? QStringLiteral("+") : QString()) + QLocale().toString(*valor, 'f', 1) +
               QStringLiteral(" puntos");
    }
    return Porcentaje(*valor);
}

QString Dibujo_Mapa::Titulo_Figura() const
{
    switch (figura_) {
    case Figura_Mapa::Porcentaje_No:
        return QStringLiteral("% NO");
    case Figura_Mapa::Diferencia_Nacional:
        return QStringLiteral("% NO menos el nacional (%1)")
            .arg(Porcentaje(cifras_.Nacional.Porcentaje_No()));
    case Figura_Mapa::Participacion:
        return QStringLiteral("Participación");
    }
    return {};
}

QString Dibujo_Mapa::Nota_Figura() const
{
    // The sums start with the vote abroad, which is held apart from the states, so the note counts
    // its centres too.
    int64_t centros = cifras_.Exterior.Centros;
    int64_t publicados = cifras_.Exterior.Centros_Publicados;
    for (const Cifras_Estado& c : cifras_.Estados) {
        centros += c.Centros;
        publicados += c.Centros_Publicados;
    }
    // Brings its own leading space, so the sentence closes up neatly when no scope is set.
    const QString ambito = ambito_.isEmpty() ? QString() : QLatin1Char(' ') + ambito_;
    // Turnout rests on the centres with published figures, the percentages on all of them, so the
    // note names a different base for each.
    if (figura_ == Figura_Mapa::Participacion) {
        return QStringLiteral("sólo los %1 centros con cifras publicadas%2")
            .arg(Entero(publicados), ambito);
    }
    return ambito_.isEmpty() ? QStringLiteral("de los votos válidos de todos los centros")
                             : QStringLiteral("de los votos válidos de los %1 centros%2")
                                   .arg(Entero(centros), ambito);
}

QString Dibujo_Mapa::Texto_Estado(int codigo) const
{
    // The vote abroad has no shape to take a name from, so it gets one here.
    QString nombre = codigo == Codigo_Exterior ? QStringLiteral("Exterior") : QString();
    for (const Rasgo& rasgo : rasgos_) {
        if (rasgo.codigo == codigo) {
            nombre = rasgo.nombre;
        }
    }
    // Comes after the search, so the area with code 0 still appears under its own name.
    if (codigo == 0) {
        return nombre + QStringLiteral(": sin resultados");
    }
    const Cifras_Estado& c = Cifras_De(codigo);
    QString texto = nombre + QStringLiteral(": ");
    // Without votes there is no percentage to print, so the text ends here.
    if (!c.Con_Votos()) {
        return texto + QStringLiteral("sin resultados");
    }
    // SI is taken as the remainder to 100, so a NO of 59.1 is shown with a SI of 40.9.
    texto += QStringLiteral("NO %1, SI %2 (%3 centros)")
                 .arg(Porcentaje(c.Porcentaje_No()), Porcentaje(100.0 - c.Porcentaje_No()),
                      Entero(c.Centros));
    if (c.Con_Participacion()) {
        texto += QStringLiteral("; participación %1 en %2 centros con cifras publicadas")
                     .arg(Porcentaje(c.Participacion()), Entero(c.Centros_Publicados));
    } else {
        texto += QStringLiteral("; sin centros con cifras publicadas");
    }
    return texto;
}

QStringList Dibujo_Mapa::Texto_Caja_Exterior(std::optional<double> valor) const
{
    const Cifras_Estado& exterior = cifras_.Exterior;
    if (!exterior.Con_Votos()) {
        return {QStringLiteral("sin resultados")};
    }
    if (figura_ == Figura_Mapa::Participacion) {
        // There may be votes and yet no turnout, when no centre abroad has published figures.
        if (!valor) {
            return {QStringLiteral("sin centros con cifras publicadas")};
        }
        return {Texto_Valor(valor), QStringLiteral("%1 centros con cifras publicadas")
                                        .arg(Entero(exterior.Centros_Publicados))};
    }
    QStringList lineas{
        QStringLiteral("%1, %2 centros").arg(Texto_Valor(valor), Entero(exterior.Centros))};
    // The colour bar cannot show where such a value lies, so the text says it. Turnout has
    // returned above and gets no such line.
    if (valor && (*valor < escala_.Minimo() || *valor > escala_.Maximo())) {
        lineas << QStringLiteral("fuera de la escala");
    }
    return lineas;
}

void Dibujo_Mapa::Dibujar(QPainter& pintor) const
{
    // Paired with the restore at the end, so the caller's pen, brush and font come back unchanged.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.fillRect(QRectF(QPointF(0, 0), tamano_), Qt::white);
    pintor.setPen(QPen(Color_Borde, 0.6));
    for (const Rasgo& rasgo : rasgos_) {
        pintor.setBrush(rasgo.color);
        pintor.drawPath(rasgo.trazo);
    }
    // The outlines below are drawn without a fill, which would otherwise cover the colours.
    pintor.setBrush(Qt::NoBrush);
    // Drawn after all the fills, or a neighbour painted later would cover half of the line. An
    // index outside the list means that nothing is pointed at.
    if (senalado_ >= 0 && senalado_ < Rasgos()) {
        pintor.setPen(QPen(Color_Texto, 1.6));
        pintor.drawPath(rasgos_[static_cast<size_t>(senalado_)].trazo);
    }
    for (const Rasgo& rasgo : rasgos_) {
        // A mark of 0 means none, so the shape with code 0 cannot be marked. The loop goes on
        // after a match, so shapes that share a code are all outlined.
        if (marcado_ != 0 && rasgo.codigo == marcado_) {
            pintor.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
            pintor.drawPath(rasgo.trazo);
        }
    }
    Dibujar_Leyenda(pintor);

    pintor.setPen(QColor(0x60, 0x60, 0x60));
    pintor.setFont(Fuente(10));
    pintor.drawText(QRectF(Margen, tamano_.height() - Pie, tamano_.width() - 2 * Margen, Pie),
                    Qt::AlignRight | Qt::AlignVCenter, Texto_Atribucion);
    pintor.restore();
}

void Dibujo_Mapa::Dibujar_Leyenda(QPainter& pintor) const
{
    const QRectF caja = caja_leyenda_;
    const double ancho = std::min(caja.width(), 230.0);
    double y = caja.top();
    // Writes a wrapped text at y and moves y down by the height it really took, so what follows
    // adapts to one line or several.
    auto escribir = [&](const QString& texto, const QFont& fuente) {
        pintor.setFont(fuente);
        const QRectF lugar(caja.left(), y, ancho, caja.bottom() - y);
        QRectF ocupado;
        pintor.drawText(lugar, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto, &ocupado);
        y += ocupado.height() + 2;
    };

    pintor.setPen(Color_Texto);
    escribir(Titulo_Figura(), Fuente(12, true));
    escribir(Nota_Figura(), Fuente(10));

    // The bar is the scale itself: linear between the scheme's colours, as Color() is.
    const QRectF barra(caja.left(), y + 2, ancho - 16, 12);
    QLinearGradient degradado(barra.topLeft(), barra.topRight());
    const auto& paradas = escala_.Paradas();
    const double minimo = escala_.Minimo();
    // Must not be 0: it divides the positions of the colours and of the marks.
    const double rango = escala_.Maximo() - minimo;
    for (const Parada_Escala& p : paradas) {
        // The gradient takes positions from 0 to 1: on a scale from 30 to 70 the colour for 50
        // stands at (50 - 30) / 40 = 0.5.
        degradado.setColorAt((p.valor - minimo) / rango, A_Qcolor(p.color));
    }
    pintor.setPen(QPen(Color_Borde, 0.6));
    pintor.setBrush(degradado);
    pintor.drawRect(barra);
    pintor.setFont(Fuente(10));
    const QFontMetricsF medidas(pintor.font());
    for (const double marca : escala_.Marcas()) {
        // The same proportion as for the colours, in pixels of the bar, so a mark stands under
        // exactly its colour.
        const double x = barra.left() + barra.width() * (marca - minimo) / rango;
        pintor.setPen(QPen(Color_Borde, 0.6));
        pintor.drawLine(QPointF(x, barra.bottom()), QPointF(x, barra.bottom() + 3));
        QString texto = QLocale().toString(marca, 'f', 0);
        if (figura_ == Figura_Mapa::Diferencia_Nacional && marca > 0) {
            texto.prepend(QLatin1Char('+'));
        }
        // Half the width is taken off to centre the number under its mark. At the right end half
        // of it sticks out past the bar, into the 16 pixels the bar leaves free.
        const double w = medidas.horizontalAdvance(texto);
        pintor.setPen(Color_Texto);
        // Text placed by a point sits on its baseline, so the ascent is added to bring its top 4
        // pixels below the bar.
        pintor.drawText(QPointF(x - w / 2, barra.bottom() + 4 + medidas.ascent()), texto);
    }
    y = barra.bottom() + 6 + medidas.height() + 4;

    // The swatches of what has no colour of the scale.
    std::vector<std::pair<QColor, QString>> muestras{
        {Color_Sin_Resultados, QStringLiteral("Dependencias Federales: sin resultados")}};
    // Starts at the second entry, as entry 0 is no state. The swatch appears only if at least one
    // state lacks the chosen figure.
    if (std::any_of(
            cifras_.Estados.begin() + 1, cifras_.Estados.end(),
            [this](const Cifras_Estado& c) { return !Valor_Figura(figura_, c, cifras_); })) {
        // With a scope set, a missing value is explained by the filter; without one it is simply
        // absent.
        muestras.emplace_back(Color_Sin_Dato, !ambito_.isEmpty()
                                                  ? QStringLiteral("sin centros en el filtro")
                                                  : QStringLiteral("sin dato"));
    }
    for (const auto& [color, texto] : muestras) {
        // In a small window the swatches give way: one that would run into the box below is left
        // out, together with those after it.
        if (y + 12 > caja_exterior_.top()) {
            break;
        }
        pintor.setPen(QPen(Color_Borde, 0.6));
        pintor.setBrush(color);
        pintor.drawRect(QRectF(caja.left(), y, 14, 10));
        pintor.setPen(Color_Texto);
        pintor.drawText(QPointF(caja.left() + 19, y + medidas.ascent() - 1), texto);
        y += 14;
    }

    // The vote abroad, a box of its own.
    const Cifras_Estado& exterior = cifras_.Exterior;
    // Computed once and passed on to the box's text; the swatch asks for its colour by code, as
    // the states do.
    const auto valor = Valor_Figura(figura_, exterior, cifras_);
    pintor.setPen(QPen(Color_Borde, 0.8));
    pintor.setBrush(Qt::white);
    pintor.drawRect(caja_exterior_);
    const QRectF muestra(caja_exterior_.left() + 6, caja_exterior_.top() + 6, 30,
                         caja_exterior_.height() - 12);
    pintor.setBrush(Color_Estado(Codigo_Exterior));
    // A marked vote abroad gets the same black line of 3 pixels as a marked state, here around the
    // swatch.
    pintor.setPen(QPen(marcado_ == Codigo_Exterior ? Qt::black : Color_Borde,
                       marcado_ == Codigo_Exterior ? 3.0 : 0.6));
    pintor.drawRect(muestra);
    pintor.setPen(Color_Texto);
    const double x = muestra.right() + 6;
    // What the swatch and the gaps leave of the box's width; the lines below are cut to it.
    const double ancho_texto = caja_exterior_.right() - x - 4;
    pintor.setPen(Color_Texto);
    pintor.setFont(Fuente(11, true));
    // Baseline of the first line: the top of the box, a gap of 4 and the ascent of the bold font.
    double linea = caja_exterior_.top() + 4 + QFontMetricsF(pintor.font()).ascent();
    pintor.drawText(QPointF(x, linea), QStringLiteral("Exterior"));
    linea += 3;
    pintor.setFont(Fuente(10));
    const QFontMetricsF metricas(pintor.font());
    for (const QString& texto : Texto_Caja_Exterior(valor)) {
        // Moves down before writing, because linea still holds the baseline of the line above.
        linea += metricas.height();
        // A text too long for the box ends in an ellipsis instead of running over its border.
        pintor.drawText(QPointF(x, linea), metricas.elidedText(texto, Qt::ElideRight, ancho_texto));
    }
}
