// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grafico_Digitos.h"

#include <qcustomplot.h>

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Draws one digit test as paired bars for the digits 0 to 9, observed beside expected, with a
// narrower third series for the marked centres. Actualizar stores the finished test and the choice
// of counts, then refreshes the bars, the y range, the title and the table. Marcar runs the same
// test on the marked centres with that stored choice, so it has to come after Actualizar. Hover
// text, selections and table rows read the stored test, and Digito_En turns a plot coordinate back
// into a digit.
QVector<double> Claves()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// Rounds to the nearest digit, so digit d owns the interval from d - 0.5 up to but not including d
// + 0.5: 2.4 gives 2 and 2.5 gives 3. The result can fall outside 0 to 9 (-0.6 gives -1), and
// callers must check or clamp it.
int Digito_En(double x)
{
    return static_cast<int>(std::floor(x + 0.5));
}

} // namespace

QString Resumen_Prueba(const Prueba_Digitos& p)
{
    // With no counts used there is no statistic to report, so the text names the minimum count
    // instead.
    if (p.Cifras_Usadas == 0) {
        return QStringLiteral("Sin cifras de al menos %1 votos: no hay prueba.")
            .arg(Minimo_Cifra_Digitos);
    }
    const QLocale l;
    // Three decimals would show a tiny p-value as 0.000, so anything under 0.001 is written as "<
    // 0.001" in the locale's format.
    const QString valor_p = p.Valor_P < 0.001
                                ? QStringLiteral("< ") + l.toString(0.001, 'f', 3)
                                : QStringLiteral("= ") + l.toString(p.Valor_P, 'f', 3);
    return QStringLiteral("χ² = %1; gl = %2; p %3\n%4 centros, %5 cifras de al menos %6 votos")
        .arg(l.toString(p.Chi_Cuadrado, 'f', 2))
        .arg(p.Grados_Libertad)
        .arg(valor_p, Numero(p.Centros_Usados), Numero(p.Cifras_Usadas))
        .arg(Minimo_Cifra_Digitos);
}

Grafico_Digitos::Grafico_Digitos(Digito_Prueba digito, QWidget* padre)
    : Grafico_Base(digito == Digito_Prueba::Ultimo ? QStringLiteral("Ultimo_Digito")
                                                   : QStringLiteral("Segundo_Digito"),
                   digito == Digito_Prueba::Ultimo ? QStringLiteral("Prueba del último dígito")
                                                   : QStringLiteral("Prueba del segundo dígito"),
                   padre),
      digito_(digito)
{
    QCustomPlot* p = Plot();
    p->xAxis->setLabel(digito == Digito_Prueba::Ultimo ? QStringLiteral("Último dígito")
                                                       : QStringLiteral("Segundo dígito"));
    p->yAxis->setLabel(QStringLiteral("Cifras"));
    // Bars are centred on whole digits, so the range runs past 0 and 9 to show the outer pairs in
    // full.
    p->xAxis->setRange(-0.6, 9.6);
    auto ticker = QSharedPointer<QCPAxisTickerFixed>(new QCPAxisTickerFixed);
    ticker->setTickStep(1.0);
    p->xAxis->setTicker(ticker);
    p->xAxis->grid()->setVisible(false);

    // The group places the observed and expected bars next to each other around each digit;
    // without it both would be drawn at the same key and overlap.
    auto* grupo = new QCPBarsGroup(p);
    observados_ = new QCPBars(p->xAxis, p->yAxis);
    observados_->setName(QStringLiteral("Observadas"));
    observados_->setWidth(0.4);
    observados_->setPen(QPen(QColor(150, 40, 40)));
    observados_->setBrush(QColor(214, 96, 77));
    observados_->setBarsGroup(grupo);
    esperados_ = new QCPBars(p->xAxis, p->yAxis);
    esperados_->setName(digito == Digito_Prueba::Ultimo
                            ? QStringLiteral("Esperadas (ley uniforme)")
                            : QStringLiteral("Esperadas (ley de Benford)"));
    esperados_->setWidth(0.4);
    esperados_->setPen(QPen(QColor(90, 90, 90)));
    esperados_->setBrush(QColor(190, 190, 190));
    esperados_->setBarsGroup(grupo);
    // Left out of the group on purpose of position: these bars stay centred on the digit, over the
    // inner halves of the pair, and are narrower so both remain visible.
    marcados_ = new QCPBars(p->xAxis, p->yAxis);
    marcados_->setName(QStringLiteral("Centros seleccionados"));
    marcados_->setWidth(0.25);
    marcados_->setPen(Qt::NoPen);
    marcados_->setBrush(QColor(0, 90, 200));
    Leyenda_Abajo();
}

QString Grafico_Digitos::Cifras() const
{
    switch (conteo_) {
    case Conteo_Digitos::No:
        return QStringLiteral("del NO");
    case Conteo_Digitos::Si:
        return QStringLiteral("del SI");
    case Conteo_Digitos::Ambos:
        break;
    }
    return QStringLiteral("del NO y del SI");
}

// Takes the test by value and moves it in. The stored choice of counts must be set before the
// title is built, because Cifras reads it.
void Grafico_Digitos::Actualizar(Prueba_Digitos prueba, Conteo_Digitos conteo, bool reconstruidos)
{
    prueba_ = std::move(prueba);
    conteo_ = conteo;
    QVector<double> observados(10);
    QVector<double> esperados(10);
    // Starting at 1 keeps the y range from collapsing to zero height when every count is zero.
    // With a highest bar of 640 the axis ends at 691.2.
    double maximo = 1.0;
    for (int d = 0; d < 10; ++d) {
        observados[d] = static_cast<double>(prueba_.Observados[static_cast<std::size_t>(d)]);
        esperados[d] = prueba_.Esperados[static_cast<std::size_t>(d)];
        maximo = std::max({maximo, observados[d], esperados[d]});
    }
    observados_->setData(Claves(), observados, true);
    esperados_->setData(Claves(), esperados, true);
    Plot()->yAxis->setRange(0, maximo * 1.08);

    const QString titulo =
        (digito_ == Digito_Prueba::Ultimo
             ? QStringLiteral("Último dígito %1 (ley uniforme)\n").arg(Cifras())
             : QStringLiteral("Segundo dígito %1 (ley de Benford)\n").arg(Cifras())) +
        Linea_Procedencia(reconstruidos);
    Fijar_Titulo(titulo, Resumen_Prueba(prueba_));
    Tabla_Cambiada();
}

// Replaces the whole marked series, so an empty span brings the bars back to zero. The y range is
// left as Actualizar set it.
void Grafico_Digitos::Marcar(std::span<const Centro_Distribucion> marcados,
                             Opciones_Distribucion opciones)
{
    const Prueba_Digitos m = Probar_Digitos(marcados, digito_, conteo_, opciones);
    QVector<double> v(10);
    for (int d = 0; d < 10; ++d) {
        v[d] = static_cast<double>(m.Observados[static_cast<std::size_t>(d)]);
    }
    marcados_->setData(Claves(), v, true);
}

QString Grafico_Digitos::Texto_En(double x, double /*y*/) const
{
    const int d = Digito_En(x);
    if (d < 0 || d > 9) {
        return {};
    }
    const auto i = static_cast<std::size_t>(d);
    return QStringLiteral("Dígito %1: %2 cifras observadas, %3 esperadas\n%4 centros")
        .arg(d)
        .arg(Numero(prueba_.Observados[i]), QLocale().toString(prueba_.Esperados[i], 'f', 1),
             Numero(prueba_.Centros.Cuantos(d)));
}

// Collects the centres of each digit between the two x values; y matters only for telling a click
// from a drag. It expects x0 <= x1, since the loop visits nothing otherwise.
Seleccion_Grafico Grafico_Digitos::Elegir(double x0, double x1, double y0, double y1) const
{
    // Equal corners mean a click, which selects nothing when it lands beyond the digits. A drag is
    // clamped instead: from -0.6 to 2.3 it covers digits 0 to 2.
    if (x0 == x1 && y0 == y1 && (Digito_En(x0) < 0 || Digito_En(x0) > 9)) {
        return {};
    }
    const int a = std::clamp(Digito_En(x0), 0, 9);
    const int b = std::clamp(Digito_En(x1), 0, 9);
    Seleccion_Grafico s;
    for (int d = a; d <= b; ++d) {
        const auto centros = prueba_.Centros.De(d);
        s.Centros.insert(s.Centros.end(), centros.begin(), centros.end());
    }
    // A centre can appear under two digits when both its NO and SI counts are tested, so
    // duplicates are removed. Sorting comes first because std::unique drops only adjacent repeats.
    std::ranges::sort(s.Centros);
    s.Centros.erase(std::unique(s.Centros.begin(), s.Centros.end()), s.Centros.end());
    const QString posicion =
        digito_ == Digito_Prueba::Ultimo ? QStringLiteral("último") : QStringLiteral("segundo");
    s.Descripcion =
        a == b ? QStringLiteral("%1 dígito %2: %3").arg(posicion, Cifras()).arg(a)
               : QStringLiteral("%1 dígito %2: %3 a %4").arg(posicion, Cifras()).arg(a).arg(b);
    // The position word opens the sentence, so its first letter is raised here; the format text
    // guarantees that the string is not empty.
    s.Descripcion[0] = s.Descripcion[0].toUpper();
    return s;
}

// The first ten table rows match the digits, so the row number is also the x coordinate. The y
// value only has to be some point, as Texto_En ignores it.
std::optional<QPointF> Grafico_Digitos::Punto_De_Fila(int fila) const
{
    if (fila < 0 || fila > 9) {
        return std::nullopt; // the last row holds the test, not a digit
    }
    return QPointF(fila, 0.5);
}

QStringList Grafico_Digitos::Cabecera_Tabla() const
{
    return {QStringLiteral("Dígito"), QStringLiteral("Observadas"), QStringLiteral("Esperadas"),
            QStringLiteral("Centros")};
}

std::vector<QStringList> Grafico_Digitos::Filas_Tabla() const
{
    const QLocale l;
    std::vector<QStringList> filas;
    for (int d = 0; d < 10; ++d) {
        const auto i = static_cast<std::size_t>(d);
        filas.push_back({QString::number(d), Numero(prueba_.Observados[i]),
                         l.toString(prueba_.Esperados[i], 'f', 1),
                         Numero(prueba_.Centros.Cuantos(d))});
    }
    // The closing row reuses the four digit columns for the statistic, the degrees of freedom and
    // the p-value. It is added even without counts, so the table has eleven rows in both cases.
    if (prueba_.Cifras_Usadas == 0) {
        filas.push_back({QStringLiteral("χ²"), QStringLiteral("—"), QStringLiteral("sin cifras"),
                         QStringLiteral("—")});
    } else {
        filas.push_back({QStringLiteral("χ²"), l.toString(prueba_.Chi_Cuadrado, 'f', 2),
                         QStringLiteral("gl %1").arg(prueba_.Grados_Libertad),
                         QStringLiteral("p %1").arg(l.toString(prueba_.Valor_P, 'g', 3))});
    }
    return filas;
}
