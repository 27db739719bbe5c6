// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grafico_Huella.h"

#include <qcustomplot.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The bin of a plot coordinate, or -1 outside [0, casillas).
int Casilla_En(double v, int casillas)
{
    // Flooring keeps -0.3 out of bin 0, where a plain cast would put it. The range is checked
    // while the value is still a double, so NaN and huge values give -1 without being cast.
    const double k = std::floor(v);
    return k >= 0 && k < casillas ? static_cast<int>(k) : -1;
}

// Unlike Casilla_En, moves an outside coordinate to the nearest edge bin, which suits the corners
// of a drag. With 100 bins, -0.3 gives 0 and 100.0 gives 99.
int Acotar(double v, int casillas)
{
    return std::clamp(static_cast<int>(std::floor(v)), 0, casillas - 1);
}

QString Rango_Casillas_Participacion(int desde, int hasta)
{
    // A single bin is handled first so that the bin over 100 alone reads "más de 100 %" and not as
    // an open range.
    if (desde == hasta) {
        return Rango_Participacion(desde);
    }
    // The last bin has no upper edge to print. A range from 95 into it becomes "desde 95 % (y más
    // de 100 %)".
    if (hasta == Casilla_Sobre_100) {
        return QStringLiteral("desde %1 % (y más de 100 %)").arg(desde);
    }
    // Both arguments are bins, while the text needs edges: bins 60 to 64 span the points 60 to 65,
    // hence the added 1.
    return Rango_Puntos(desde, hasta + 1);
}

} // namespace

QString Rango_Participacion(int casilla)
{
    if (casilla == Casilla_Sobre_100) {
        return QStringLiteral("más de 100 %");
    }
    return Rango_Puntos(casilla, casilla + 1);
}

Grafico_Huella::Grafico_Huella(QWidget* padre)
    : Grafico_Base(QStringLiteral("Huella"), QStringLiteral("Huella: participación y % NO"), padre)
{
    QCustomPlot* p = Plot();
    p->xAxis->setLabel(QStringLiteral("Participación (%)"));
    p->yAxis->setLabel(QStringLiteral("% NO"));
    p->xAxis->setRange(0, Huella::Columnas);
    p->yAxis->setRange(0, Huella::Filas);

    mapa_ = new QCPColorMap(p->xAxis, p->yAxis);
    mapa_->setName(QStringLiteral("Votos válidos"));
    mapa_->removeFromLegend();
    // Each bin keeps its own flat colour; blending neighbours would suggest values between bins.
    mapa_->setInterpolate(false);
    mapa_->setTightBoundary(true);
    mapa_->data()->setSize(Huella::Columnas, Huella::Filas);
    // The colour map's range names the centres of its first and last cells, not their outer edges.
    // Starting at 0.5 puts cell 0 in the middle of the interval 0 to 1, in step with Casilla_En.
    mapa_->data()->setRange(QCPRange(0.5, Huella::Columnas - 0.5),
                            QCPRange(0.5, Huella::Filas - 0.5));
    QCPColorGradient gradiente;
    gradiente.setColorStopAt(0.0, QColor(255, 247, 188));
    gradiente.setColorStopAt(0.4, QColor(254, 178, 76));
    gradiente.setColorStopAt(0.75, QColor(227, 26, 28));
    gradiente.setColorStopAt(1.0, QColor(99, 0, 38));
    gradiente.setNanHandling(QCPColorGradient::nhTransparent);

    escala_ = new QCPColorScale(p);
    escala_->setType(QCPAxis::atRight);
    // Set before the scale is attached, because the map adopts the scale type of the colour scale
    // at that moment.
    escala_->setDataScaleType(QCPAxis::stLogarithmic);
    escala_->axis()->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    escala_->axis()->setNumberFormat(QStringLiteral("gb"));
    escala_->axis()->setLabel(QStringLiteral("Votos válidos por casilla"));
    p->plotLayout()->addElement(1, 1, escala_);
    mapa_->setColorScale(escala_);
    // the scale hands its gradient to the map: set it there, empty bins left unpainted
    escala_->setGradient(gradiente);
    // Sharing the top and bottom margins keeps the colour scale exactly as tall as the plot area,
    // whatever room the axis labels take.
    auto* margenes = new QCPMarginGroup(p);
    p->axisRect()->setMarginGroup(QCP::msBottom | QCP::msTop, margenes);
    escala_->setMarginGroup(QCP::msBottom | QCP::msTop, margenes);

    // Plottables on one layer are drawn in the order they were added: the map first, then the
    // marked centres, then the national point on top.
    marcados_ = p->addGraph();
    marcados_->setName(QStringLiteral("Centros seleccionados"));
    marcados_->setLineStyle(QCPGraph::lsNone);
    marcados_->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::white, 1), QColor(0, 150, 255), 7));
    nacional_ = p->addGraph();
    nacional_->setName(QStringLiteral("Nacional (centros publicados)"));
    nacional_->setLineStyle(QCPGraph::lsNone);
    nacional_->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCrossCircle, QPen(Qt::black, 2), Qt::white, 13));
    Leyenda_Abajo();
}

// Stores the bins and repaints the map, the national point, the title and the table. The votes
// must hold an entry for every bin, as the loop indexes them without a check.
void Grafico_Huella::Actualizar(Huella huella, Punto_Agregado nacional, bool reconstruidos)
{
    huella_ = std::move(huella);
    QCPColorMapData* datos = mapa_->data();
    int64_t maximo = 1;
    for (int y = 0; y < Huella::Filas; ++y) {
        for (int x = 0; x < Huella::Columnas; ++x) {
            const int64_t v = huella_.Votos[static_cast<std::size_t>(Huella::Casilla(x, y))];
            maximo = std::max(maximo, v);
            // Empty bins become NaN, which the gradient paints as transparent. Zero has no place
            // on a logarithmic scale and would otherwise take a colour.
            datos->setCell(
                x, y, v > 0 ? static_cast<double>(v) : std::numeric_limits<double>::quiet_NaN());
        }
    }
    // A logarithmic range needs a positive lower end, so it starts at 1. The upper end is at least
    // 10, which leaves one full decade even when the bins hold few or no votes.
    mapa_->setDataRange(QCPRange(1, std::max<double>(10, static_cast<double>(maximo))));

    // The point is cleared first, so an earlier one does not linger when the new national figures
    // are missing.
    nacional_->data()->clear();
    nacional_->setName(reconstruidos ? QStringLiteral("Nacional (todos los centros)")
                                     : QStringLiteral("Nacional (centros publicados)"));
    // A negative share means there is no figure. Turnout above 100 is drawn at 100.5, inside the
    // last column, while the detail text below prints the real value.
    if (nacional.Participacion >= 0 && nacional.Porcentaje_No >= 0) {
        nacional_->addData(std::min(nacional.Participacion, 100.5), nacional.Porcentaje_No);
    }
    const QLocale l;
    const QString titulo =
        QStringLiteral("Huella: participación y % NO\n") + Linea_Procedencia(reconstruidos);
    QString detalle = QStringLiteral("%1 centros, %2 votos válidos")
                          .arg(Numero(huella_.Centros_Usados), Numero(huella_.Votos_Usados));
    if (huella_.Sin_Participacion > 0) {
        detalle += QStringLiteral("\n%1 sin electores registrados, fuera del gráfico")
                       .arg(Numero(huella_.Sin_Participacion));
    }
    if (nacional.Participacion >= 0) {
        detalle += QStringLiteral("\nNacional: participación %1 %, NO %2 %")
                       .arg(l.toString(nacional.Participacion, 'f', 1),
                            l.toString(nacional.Porcentaje_No, 'f', 1));
    }
    Fijar_Titulo(titulo, detalle);
    Tabla_Cambiada();
}

// Places each marked centre at its exact turnout and % NO instead of at a bin. The series is
// replaced whole, so an empty span removes the marks.
void Grafico_Huella::Marcar(std::span<const Centro_Distribucion> marcados,
                            Opciones_Distribucion opciones)
{
    QVector<double> x;
    QVector<double> y;
    for (const Centro_Distribucion& c : marcados) {
        // Widened to 64 bits before adding, so the sum of two large counts cannot overflow.
        const int64_t validos = int64_t{c.Votos_No} + c.Votos_Si;
        // Besides the centres that the options exclude, this drops those without registered voters
        // or valid votes, which would divide by zero below.
        if (!Centro_Entra(c, opciones) || c.Registrados <= 0 || validos <= 0) {
            continue;
        }
        // Turnout counts null votes, but % NO does not. With 300 NO, 190 SI, 10 null and 800
        // registered, turnout is 500 / 800 = 62.5 % and NO is 300 / 490 = 61.2 %.
        const double participacion = 100.0 * static_cast<double>(validos + c.Nulos) / c.Registrados;
        x.append(participacion > 100.0 ? 100.5 : participacion);
        y.append(100.0 * c.Votos_No / static_cast<double>(validos));
    }
    marcados_->setData(x, y);
}

QString Grafico_Huella::Texto_En(double x, double y) const
{
    const int cx = Casilla_En(x, Huella::Columnas);
    const int cy = Casilla_En(y, Huella::Filas);
    // The votes are empty until the first Actualizar, so there is nothing to look up yet.
    if (cx < 0 || cy < 0 || huella_.Votos.empty()) {
        return {};
    }
    const int k = Huella::Casilla(cx, cy);
    // All four texts go into one arg call, so a percent sign inside an inserted range cannot be
    // read as a placeholder.
    return QStringLiteral("Participación %1, NO %2\n%3 centros, %4 votos válidos")
        .arg(Rango_Participacion(cx), Rango_Puntos(cy, cy + 1), Numero(huella_.Centros.Cuantos(k)),
             Numero(huella_.Votos[static_cast<std::size_t>(k)]));
}

// Gathers the centres of every bin in the rectangle, corners included. It expects x0 <= x1 and y0
// <= y1; reversed corners would leave the loops empty.
Seleccion_Grafico Grafico_Huella::Elegir(double x0, double x1, double y0, double y1) const
{
    // Only a click outside the bins gives an empty selection; a drag that leaves the plot is cut
    // to the edge bins.
    if (x0 == x1 && y0 == y1 &&
        (Casilla_En(x0, Huella::Columnas) < 0 || Casilla_En(y0, Huella::Filas) < 0)) {
        return {};
    }
    const int ax = Acotar(x0, Huella::Columnas);
    const int bx = Acotar(x1, Huella::Columnas);
    const int ay = Acotar(y0, Huella::Filas);
    const int by = Acotar(y1, Huella::Filas);
    Seleccion_Grafico s;
    for (int y = ay; y <= by; ++y) {
        for (int x = ax; x <= bx; ++x) {
            const auto centros = huella_.Centros.De(Huella::Casilla(x, y));
            s.Centros.insert(s.Centros.end(), centros.begin(), centros.end());
        }
    }
    std::ranges::sort(s.Centros);
    s.Descripcion = QStringLiteral("Huella: participación %1, NO %2")
                        .arg(Rango_Casillas_Participacion(ax, bx), Rango_Puntos(ay, by + 1));
    return s;
}

std::optional<QPointF> Grafico_Huella::Punto_De_Fila(int fila) const
{
    // the table lists the bins with centres, by turnout then % NO
    int n = 0;
    for (int x = 0; x < Huella::Columnas && !huella_.Votos.empty(); ++x) {
        for (int y = 0; y < Huella::Filas; ++y) {
            // The counter advances only for bins with centres, because the count is tested first.
            // Loop order and test must stay the same as in Filas_Tabla, or a row would point at
            // another bin.
            if (huella_.Centros.Cuantos(Huella::Casilla(x, y)) > 0 && n++ == fila) {
                return QPointF(x + 0.5, y + 0.5);
            }
        }
    }
    return std::nullopt;
}

QStringList Grafico_Huella::Cabecera_Tabla() const
{
    return {QStringLiteral("Participación"), QStringLiteral("% NO"), QStringLiteral("Centros"),
            QStringLiteral("Votos válidos")};
}

// Lists only the bins that hold centres, column by column. A row number is therefore not a bin
// number, and Punto_De_Fila has to repeat this walk to find the bin.
std::vector<QStringList> Grafico_Huella::Filas_Tabla() const
{
    std::vector<QStringList> filas;
    if (huella_.Votos.empty()) {
        return filas;
    }
    for (int x = 0; x < Huella::Columnas; ++x) {
        for (int y = 0; y < Huella::Filas; ++y) {
            const int k = Huella::Casilla(x, y);
            if (huella_.Centros.Cuantos(k) == 0) {
                continue;
            }
            filas.push_back({Rango_Participacion(x), Rango_Puntos(y, y + 1),
                             Numero(huella_.Centros.Cuantos(k)),
                             Numero(huella_.Votos[static_cast<std::size_t>(k)])});
        }
    }
    return filas;
}
