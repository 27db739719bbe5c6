// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grafico_Porcentaje.h"

#include <qcustomplot.h>

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Draws a histogram of the % NO of the centres, with bars that show either the number of centres
// or their valid votes. Actualizar and Fijar_Ponderado change the stored state and pass through
// Dibujar, which rebuilds the bars, axis, national line, title and table from it. Marcar keeps its
// own histogram for the marked centres, so a change of weighting can redraw both series without
// new data. Hover text, selections and table rows work on the same bins, bin k covering k to k +
// 1.
QVector<double> Claves()
{
    QVector<double> k(Casillas_Porcentaje);
    for (int i = 0; i < Casillas_Porcentaje; ++i) {
        k[i] = i + 0.5;
    }
    return k;
}

// Starts from zeros and fills what the histogram holds, so one not yet calculated gives flat bars
// of the full length. The histogram must not have more bins than Casillas_Porcentaje.
QVector<double> Alturas(const Histograma_Porcentaje& h, bool ponderado)
{
    QVector<double> v(Casillas_Porcentaje, 0.0);
    for (std::size_t i = 0; i < h.Cuentas.size() && i < h.Votos.size(); ++i) {
        v[static_cast<int>(i)] = ponderado ? static_cast<double>(h.Votos[i]) : h.Cuentas[i];
    }
    return v;
}

} // namespace

Grafico_Porcentaje::Grafico_Porcentaje(QWidget* padre)
    : Grafico_Base(QStringLiteral("Porcentaje_No"),
                   QStringLiteral("Histograma del % NO de los centros"), padre)
{
    QCustomPlot* p = Plot();
    p->xAxis->setLabel(QStringLiteral("% NO del centro"));
    p->xAxis->setRange(0, 100);
    barras_ = new QCPBars(p->xAxis, p->yAxis);
    barras_->setName(QStringLiteral("Centros"));
    // Full width makes neighbouring bars touch, as each bin is one unit wide; the marked bars are
    // narrower so the main bar shows on both sides.
    barras_->setWidth(1.0);
    barras_->setPen(QPen(QColor(150, 40, 40)));
    barras_->setBrush(QColor(214, 96, 77));
    marcadas_ = new QCPBars(p->xAxis, p->yAxis);
    marcadas_->setName(QStringLiteral("Centros seleccionados"));
    marcadas_->setWidth(0.6);
    marcadas_->setPen(Qt::NoPen);
    marcadas_->setBrush(QColor(0, 90, 200));
    linea_nacional_ = new QCPItemStraightLine(p);
    linea_nacional_->setPen(QPen(Qt::black, 1.5, Qt::DashLine));
    texto_nacional_ = new QCPItemText(p);
    texto_nacional_->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the vertical position is a fraction of the plot area, with 0 at the top. The label
    // follows the national share sideways but stays at the top edge whatever the y scale is.
    texto_nacional_->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    texto_nacional_->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    texto_nacional_->setPadding(QMargins(3, 3, 3, 3));
    Leyenda_Abajo();
}

void Grafico_Porcentaje::Actualizar(Histograma_Porcentaje histograma, double nacional,
                                    bool reconstruidos)
{
    histograma_ = std::move(histograma);
    nacional_ = nacional;
    reconstruidos_ = reconstruidos;
    Dibujar();
}

// Needs no new calculation, since the histogram carries both counts and votes. An unchanged value
// skips the redraw.
void Grafico_Porcentaje::Fijar_Ponderado(bool ponderado)
{
    if (ponderado != ponderado_) {
        ponderado_ = ponderado;
        Dibujar();
    }
}

void Grafico_Porcentaje::Marcar(std::span<const Centro_Distribucion> marcados,
                                Opciones_Distribucion opciones)
{
    // Kept as a member because Dibujar needs it again when the weighting changes.
    marcado_ = Calcular_Histograma_Porcentaje(marcados, opciones);
    marcadas_->setData(Claves(), Alturas(marcado_, ponderado_), true);
}

void Grafico_Porcentaje::Dibujar()
{
    const QVector<double> alturas = Alturas(histograma_, ponderado_);
    barras_->setData(Claves(), alturas, true);
    barras_->setName(ponderado_ ? QStringLiteral("Votos válidos") : QStringLiteral("Centros"));
    marcadas_->setData(Claves(), Alturas(marcado_, ponderado_), true);
    QCustomPlot* p = Plot();
    p->yAxis->setLabel(ponderado_ ? QStringLiteral("Votos válidos") : QStringLiteral("Centros"));
    const double maximo =
        alturas.isEmpty() ? 0.0 : *std::max_element(alturas.begin(), alturas.end());
    // Leaves 8 % of headroom, so a highest bar of 250 gives an axis up to 270. The lower limit of
    // 1 avoids an empty range when every bar is zero.
    p->yAxis->setRange(0, std::max(1.0, maximo * 1.08));

    const QLocale l;
    // A negative national share means there is none, and both the line and its label are hidden.
    const bool hay_nacional = nacional_ >= 0;
    linea_nacional_->setVisible(hay_nacional);
    texto_nacional_->setVisible(hay_nacional);
    if (hay_nacional) {
        // A straight line item runs endlessly through its two points. Equal x values make it
        // vertical, and the y values only have to differ.
        linea_nacional_->point1->setCoords(nacional_, 0);
        linea_nacional_->point2->setCoords(nacional_, 1);
        texto_nacional_->position->setCoords(nacional_, 0.0);
        texto_nacional_->setText(
            QStringLiteral("Nacional\n%1 %").arg(l.toString(nacional_, 'f', 2)));
    }
    Fijar_Titulo(QStringLiteral("% NO por centro\n") + Linea_Procedencia(reconstruidos_),
                 QStringLiteral("%1 centros, %2 votos válidos\n%3")
                     .arg(Numero(histograma_.Centros_Usados), Numero(histograma_.Votos_Usados),
                          ponderado_ ? QStringLiteral("Barras: votos válidos")
                                     : QStringLiteral("Barras: número de centros")));
    Tabla_Cambiada();
}

QString Grafico_Porcentaje::Texto_En(double x, double /*y*/) const
{
    const double k = std::floor(x);
    // The check on the double comes before the cast, and the empty test covers hovering before any
    // data is set.
    if (k < 0 || k >= Casillas_Porcentaje || histograma_.Cuentas.empty()) {
        return {};
    }
    const auto i = static_cast<std::size_t>(k);
    return QStringLiteral("NO %1\n%2 centros, %3 votos válidos")
        .arg(Rango_Puntos(static_cast<int>(k), static_cast<int>(k) + 1),
             Numero(histograma_.Cuentas[i]), Numero(histograma_.Votos[i]));
}

Seleccion_Grafico Grafico_Porcentaje::Elegir(double x0, double x1, double y0, double y1) const
{
    // A click outside the bins selects nothing, while a drag is clamped to the first and last bin.
    if (x0 == x1 && y0 == y1 && (x0 < 0 || x0 >= Casillas_Porcentaje)) {
        return {};
    }
    const int a = std::clamp(static_cast<int>(std::floor(x0)), 0, Casillas_Porcentaje - 1);
    const int b = std::clamp(static_cast<int>(std::floor(x1)), 0, Casillas_Porcentaje - 1);
    Seleccion_Grafico s;
    for (int k = a; k <= b; ++k) {
        const auto centros = histograma_.Centros.De(k);
        s.Centros.insert(s.Centros.end(), centros.begin(), centros.end());
    }
    std::ranges::sort(s.Centros);
    // The end edge is one past the last bin: a drag from 40.2 to 44.7 takes bins 40 to 44 and is
    // described as 40 to 45.
    s.Descripcion = QStringLiteral("% NO del centro %1").arg(Rango_Puntos(a, b + 1));
    return s;
}

std::optional<QPointF> Grafico_Porcentaje::Punto_De_Fila(int fila) const
{
    // Every bin has a table row, even an empty one, so the row number is the bin number and half a
    // unit more is its centre. Texto_En ignores the y value.
    if (fila < 0 || fila >= static_cast<int>(histograma_.Cuentas.size())) {
        return std::nullopt;
    }
    return QPointF(fila + 0.5, 0.5);
}

QStringList Grafico_Porcentaje::Cabecera_Tabla() const
{
    return {QStringLiteral("% NO"), QStringLiteral("Centros"), QStringLiteral("Votos válidos")};
}

std::vector<QStringList> Grafico_Porcentaje::Filas_Tabla() const
{
    std::vector<QStringList> filas;
    // Votes are read with the index of the counts, so both lists must have the same length.
    for (std::size_t k = 0; k < histograma_.Cuentas.size(); ++k) {
        const int i = static_cast<int>(k);
        filas.push_back(
            {Rango_Puntos(i, i + 1), Numero(histograma_.Cuentas[k]), Numero(histograma_.Votos[k])});
    }
    return filas;
}
