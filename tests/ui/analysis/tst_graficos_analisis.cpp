// SPDX-License-Identifier: GPL-3.0-or-later
#include "Centros_Analisis.h"
#include "Graficos_Analisis.h"
#include "Procedencia.h"
#include "Progreso_Carga.h"
#include "Unidad_99.h"
#include "Ventana_Analisis.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// The charts beside the centre table, opened from their module as the program opens them, over
// the embedded tables: a click on a bin filters the table to exactly its centres, the charts
// follow the filter, selected rows are marked.
class TestGraficosAnalisis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clickOnABinFiltersTheTableToExactlyItsCentres_data();
    void clickOnABinFiltersTheTableToExactlyItsCentres();
    void selectedRowsAreMarkedOnTheFingerprint();

private:
    QCustomPlot* Plot(const QString& grafico) const;
    // Rows of the table, counted here from the rows' own figures, that pass the condition.
    std::vector<int>
    Filas_Donde(const std::function<bool(const Centro_Analisis&)>& condicion) const;

    // The data and its provenance list are loaded once for the whole run; only the window is made
    // anew for each test, so no filter or selection carries over.
    Unidad_99 datos_;
    Lista_Procedencia procedencia_;
    std::unique_ptr<Ventana_Analisis> ventana_;
};

namespace {

// The whole percent that holds a share, cut down and not rounded: 705 of 1000 gives 70500 / 1000 =
// 70, the bin from 70 to 71. Multiplying first keeps the integer division from giving 0. The total
// must not be 0, which callers test beforehand.
int Punto(int64_t parte, int64_t total)
{
    return static_cast<int>(parte * 100 / total);
}

} // namespace

void TestGraficosAnalisis::initTestCase()
{
    Progreso_Nulo nulo;
    datos_.Cargar_Tablas(nulo);
    procedencia_.Cargar(datos_);
}

void TestGraficosAnalisis::init()
{
    ventana_ = std::make_unique<Ventana_Analisis>(Construir_Tabla_Analisis(datos_, procedencia_),
                                                  "prueba");
    Agregar_Graficos(*ventana_);
    ventana_->resize(1400, 800);
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    // The plot may arrive after the window is exposed, so it is retried. Only once it is there
    // does the absence of the notice label mean anything.
    QTRY_VERIFY(Plot(QStringLiteral("Huella")) != nullptr);
    QVERIFY(ventana_->findChild<QLabel*>(QStringLiteral("Aviso_Graficos")) == nullptr);
}

void TestGraficosAnalisis::cleanup()
{
    // The window goes first, so a top-level widget still alive afterwards is one that outlived it.
    ventana_.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QCustomPlot* TestGraficosAnalisis::Plot(const QString& grafico) const
{
    // Looks for the chart's own widget first and then for the plot inside it, as the name "Plot"
    // alone doesn't say which chart. Null while either is absent, which init() relies on to retry.
    QWidget* g = ventana_->findChild<QWidget*>(grafico);
    return g != nullptr ? g->findChild<QCustomPlot*>(QStringLiteral("Plot")) : nullptr;
}

// The indices come out in ascending order, so a list in the table's order must be sorted before it
// is compared with this one.
std::vector<int> TestGraficosAnalisis::Filas_Donde(
    const std::function<bool(const Centro_Analisis&)>& condicion) const
{
    std::vector<int> filas;
    const std::vector<Centro_Analisis>& centros = ventana_->Tabla().Centros;
    for (std::size_t i = 0; i < centros.size(); ++i) {
        if (condicion(centros[i])) {
            filas.push_back(static_cast<int>(i));
        }
    }
    return filas;
}

void TestGraficosAnalisis::clickOnABinFiltersTheTableToExactlyItsCentres_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("grafico");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("descripcion");
    // In the fingerprint x is the turnout and y the NO share, both the lower edge of the bin;
    // estado 0 leaves the whole country.
    QTest::newRow("fingerprint, the country")
        << 0 << QStringLiteral("Huella") << 70 << 60
        << QStringLiteral("Huella: participación 70–71 %, NO 60–61 %");
    QTest::newRow("fingerprint, Zulia")
        << 21 << QStringLiteral("Huella") << 67 << 63
        << QStringLiteral("Huella: participación 67–68 %, NO 63–64 %");
    // Here x is the NO share, and y only places the click just above the base of the bar.
    QTest::newRow("share, Miranda") << 13 << QStringLiteral("Porcentaje_No") << 74 << 0
                                    << QStringLiteral("% NO del centro 74–75 %");
}

void TestGraficosAnalisis::clickOnABinFiltersTheTableToExactlyItsCentres()
{
    QFETCH(int, estado);
    QFETCH(QString, grafico);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, descripcion);
    const bool huella = grafico == QLatin1String("Huella");
    if (estado != 0) {
        ventana_->Filtrar_Estado(estado);
    }
    const std::vector<int> esperadas = Filas_Donde([&](const Centro_Analisis& c) {
        const Lugar_Analisis& lugar = ventana_->Tabla().Lugar_De(c);
        // Validos() is tested before Punto divides by it. The NO share is the vertical axis of the
        // fingerprint but the horizontal one of the share chart, hence the choice between y and x.
        if (!c.Publicada || (estado != 0 && lugar.Estado != estado) || c.Validos() == 0 ||
            Punto(c.Votos_No, c.Validos()) != (huella ? y : x)) {
            return false;
        }
        // The fingerprint also needs a turnout, so centres with no registered voters or with more
        // ballots than voters are left out. For example, 690 valid and 15 null of 1000 registered
        // fall in bin 70.
        return !huella || (c.Registrados > 0 && c.Validos() + c.Nulos <= c.Registrados &&
                           Punto(c.Validos() + c.Nulos, c.Registrados) == x);
    });
    // Keeps the comparison from holding trivially between two empty lists.
    QVERIFY(esperadas.size() >= 3);

    QCustomPlot* plot = Plot(grafico);
    if (!huella) {
        auto* pestanas = ventana_->findChild<QTabWidget*>(QStringLiteral("Graficos"));
        pestanas->setCurrentIndex(1);
    }
    QTRY_VERIFY(plot->isVisible());
    // Brings the axes up to date with the present size and filter, since the pixel below is worked
    // out from them.
    plot->replot();
    // Half a unit in from each edge aims at the middle of the bin: 70 and 60 become 70.5 and 60.5,
    // so cutting to whole pixels doesn't slip into a neighbour.
    const QPoint pixel(static_cast<int>(plot->xAxis->coordToPixel(x + 0.5)),
                       static_cast<int>(plot->yAxis->coordToPixel(y + 0.5)));
    QTest::mouseClick(plot, Qt::LeftButton, {}, pixel);

    std::vector<int> filas = ventana_->Filas_Filtradas();
    std::ranges::sort(filas);
    QCOMPARE(filas, esperadas);
    const QString linea = ventana_->findChild<QLabel*>(QStringLiteral("Linea_Filtro"))->text();
    QVERIFY2(linea.contains(descripcion), qPrintable(linea));
    // the charts follow: they now draw just those centres
    QVERIFY(plot->accessibleDescription().contains(
        QStringLiteral("%1 centros,").arg(QLocale().toString(static_cast<int>(esperadas.size())))));
}

void TestGraficosAnalisis::selectedRowsAreMarkedOnTheFingerprint()
{
    auto* tabla = ventana_->findChild<QTableView*>(QStringLiteral("Tabla_Centros"));
    QVERIFY(tabla);
    tabla->selectRow(0);
    // Adds rows 1 to 5 to the selected row 0, which makes the six expected below.
    for (int fila = 1; fila < 6; ++fila) {
        tabla->selectionModel()->select(tabla->model()->index(fila, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    const std::vector<int> elegidas = ventana_->Filas_Seleccionadas();
    QCOMPARE(elegidas.size(), std::size_t{6});
    int con_participacion = 0;
    for (const int i : elegidas) {
        const Centro_Analisis& c = ventana_->Tabla().Centros[static_cast<std::size_t>(i)];
        // Counts the selected centres that have both a turnout and a NO share; the others have no
        // position on the fingerprint, so the marks may be fewer than six.
        con_participacion += c.Publicada && c.Registrados > 0 && c.Validos() > 0 ? 1 : 0;
    }
    // With none to mark, the count below would match an empty graph.
    QVERIFY(con_participacion > 0);
    const QCPGraph* marcas = Plot(QStringLiteral("Huella"))->graph(0);
    QCOMPARE(marcas->name(), QStringLiteral("Centros seleccionados"));
    // Retried, as the marks may follow the selection with a delay; clearing the selection must
    // then empty them.
    QTRY_COMPARE(marcas->dataCount(), con_participacion);
    tabla->clearSelection();
    QTRY_COMPARE(marcas->dataCount(), 0);
}

QTEST_MAIN(TestGraficosAnalisis)
#include "tst_graficos_analisis.moc"
