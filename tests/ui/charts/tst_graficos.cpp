// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grafico_Digitos.h"
#include "Grafico_Huella.h"
#include "Grafico_Porcentaje.h"
#include "Panel_Distribuciones.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets std::vector<int> be a column type in the data tables below, written with addColumn and read
// back with QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Rows 0-9 of the window's list; the filter leaves the even ones and row 7. Turnout, % NO:
// rows 0, 2 and 8 share the bin (50, 30), row 7 is at (100, 30.3), row 6 over 100 %; row 4 is
// reconstructed (no registered voters).
const std::vector<Centro_Distribucion> Centros = {
    {.Votos_No = 30, .Votos_Si = 70, .Registrados = 200, .Nulos = 0, .Publicado = true},
    {.Votos_No = 31, .Votos_Si = 69, .Registrados = 200, .Nulos = 0, .Publicado = true},
    {.Votos_No = 302, .Votos_Si = 698, .Registrados = 2000, .Nulos = 4, .Publicado = true},
    {.Votos_No = 80, .Votos_Si = 20, .Registrados = 125, .Nulos = 0, .Publicado = true},
    {.Votos_No = 33, .Votos_Si = 67, .Registrados = 0, .Nulos = 0, .Publicado = false},
    {.Votos_No = 80, .Votos_Si = 20, .Registrados = 125, .Nulos = 0, .Publicado = true},
    {.Votos_No = 64, .Votos_Si = 36, .Registrados = 90, .Nulos = 0, .Publicado = true},
    {.Votos_No = 303, .Votos_Si = 697, .Registrados = 1000, .Nulos = 0, .Publicado = true},
    {.Votos_No = 3015, .Votos_Si = 6985, .Registrados = 20000, .Nulos = 0, .Publicado = true},
    {.Votos_No = 12, .Votos_Si = 88, .Registrados = 400, .Nulos = 0, .Publicado = true},
};
// These are indices into Centros, and the charts report those same indices rather than positions
// in this filter: a click on the bin of row 6 gives 6, although it stands fourth here. The odd
// rows that are left out share bins with nothing expected below, so a chart that ignored the
// filter would show wrong counts.
const std::vector<int> Filtradas = {0, 2, 4, 6, 7, 8};

// Turns chart coordinates into a widget pixel through the plot's own axes, so the result holds
// only for the plot's current size and axis ranges. The cast drops the fraction of a pixel, which
// is why callers aim at the middle of a bin (50.5, 30.5) or a little inside an edge (40.2) instead
// of on a boundary.
QPoint Pixel(const QCustomPlot* plot, double x, double y)
{
    return {static_cast<int>(plot->xAxis->coordToPixel(x)),
            static_cast<int>(plot->yAxis->coordToPixel(y))};
}

} // namespace

// The panel over a small list: what a click or a rectangle on each chart reports, the
// reconstructed switch, hover and table texts, marks, and the saved files.
class TestGraficos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and, where there is a data table,
    // around each of its rows, so no marks, switch state or reported choices carry over.
    void init();
    void cleanup();
    // Qt Test pairs a slot with its table by the _data suffix; renaming one without the other
    // leaves the test without its rows.
    void clickReportsExactlyTheBinsCentres_data();
    void clickReportsExactlyTheBinsCentres();
    void rectangleReportsTheCentresOfEveryBinInside();
    void enterOnATableRowChoosesItsBin_data();
    void enterOnATableRowChoosesItsBin();
    void reconstructedSwitchEntersThemAndTitlesSaySo();
    void hoverAndTableSayWhatEachBinHolds();
    void selectedRowsAreMarked();
    void filterWithNoCentreLeavesEveryChartEmpty();
    void savedFilesOpen_data();
    void savedFilesOpen();

private:
    QWidget* Pagina(Grafico_Base* g);

    std::unique_ptr<Panel_Distribuciones> panel_;
    // Each call of the panel's choice callback, in order: the rows chosen and the description that
    // came with them. Tests check its size too, so a choice reported twice fails.
    std::vector<std::pair<std::vector<int>, QString>> elegidos_;
};

void TestGraficos::init()
{
    // Set before the panel is built, because the expected texts use this locale's separators:
    // 11.100 for thousands and 1,0 for decimals.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
    panel_ = std::make_unique<Panel_Distribuciones>();
    panel_->resize(900, 700);
    panel_->Fijar_Centros(Centros);
    panel_->Mostrar_Filas(Filtradas);
    elegidos_.clear();
    // The callback holds this and writes to elegidos_, so the panel must not outlive the test
    // object; cleanup destroys it after each test.
    panel_->Fijar_Al_Elegir([this](std::vector<int> filas, QString descripcion) {
        elegidos_.emplace_back(std::move(filas), std::move(descripcion));
    });
    panel_->show();
    // Mouse positions are computed from the axes, so the window has to be on screen before a test
    // asks for pixels.
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
}

void TestGraficos::cleanup()
{
    panel_.reset();
    // A dialog, tooltip or second window left open by a test fails here, in the test that left it.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Brings the tab holding the chart to the front, since a plot on a hidden page is not visible for
// the mouse tests. Returns that page, or nullptr when no tab holds the chart.
QWidget* TestGraficos::Pagina(Grafico_Base* g)
{
    auto* pestanas = panel_->findChild<QTabWidget*>(QStringLiteral("Graficos"));
    for (int i = 0; i < pestanas->count(); ++i) {
        // isAncestorOf is false for the widget itself, so a chart that is the page directly needs
        // the second comparison.
        if (pestanas->widget(i)->isAncestorOf(g) || pestanas->widget(i) == g) {
            pestanas->setCurrentIndex(i);
            return pestanas->widget(i);
        }
    }
    return nullptr;
}

void TestGraficos::clickReportsExactlyTheBinsCentres_data()
{
    QTest::addColumn<int>("grafico");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<std::vector<int>>("filas");
    QTest::addColumn<QString>("descripcion");
    // The first column is the index in Graficos(): 0 fingerprint, 1 share of NO, 2 last digit, 3
    // second digit. Row 2 lands here because (302 + 698 + 4) / 2000 is 50.2 % turnout, null votes
    // included, and 302 / 1000 is 30.2 % NO.
    QTest::newRow("fingerprint bin") << 0 << 50.5 << 30.5 << std::vector<int>{0, 2, 8}
                                     << QStringLiteral("Huella: participación 50–51 %, NO 30–31 %");
    // Row 6 has 100 votes for 90 registered, about 111 %; everything above 100 % shares one bin
    // drawn from 100 to 101, hence x = 100.5.
    QTest::newRow("turnout over 100")
        << 0 << 100.5 << 64.5 << std::vector<int>{6}
        << QStringLiteral("Huella: participación más de 100 %, NO 64–65 %");
    QTest::newRow("empty bin") << 0 << 10.5 << 10.5 << std::vector<int>{} << QString();
    // A height of 0.5 lies inside the bar of a bin with at least one centre.
    QTest::newRow("share bin") << 1 << 30.5 << 0.5 << std::vector<int>{0, 2, 7, 8}
                               << QStringLiteral("% NO del centro 30–31 %");
    // Digit bars are centred on the digit itself, so x is 3.0 and not 3.5. Only row 7 (303)
    // qualifies: row 4 also has a NO ending in 3, but it is reconstructed and left out.
    QTest::newRow("last digit 3") << 2 << 3.0 << 0.5 << std::vector<int>{7}
                                  << QStringLiteral("Último dígito del NO y del SI: 3");
    // Row 0 has a second digit 0 in both figures, 30 and 70, yet must be reported once.
    QTest::newRow("second digit 0") << 3 << 0.0 << 0.5 << std::vector<int>{0, 2, 7, 8}
                                    << QStringLiteral("Segundo dígito del NO y del SI: 0");
}

void TestGraficos::clickReportsExactlyTheBinsCentres()
{
    QFETCH(int, grafico);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(std::vector<int>, filas);
    QFETCH(QString, descripcion);
    Grafico_Base* g = panel_->Graficos()[static_cast<std::size_t>(grafico)];
    QVERIFY(Pagina(g));
    QTRY_VERIFY(g->Plot()->isVisible());
    QTest::mouseClick(g->Plot(), Qt::LeftButton, {}, Pixel(g->Plot(), x, y));
    // An empty expected list means the callback is not called at all, not that it is called with
    // no rows.
    if (filas.empty()) {
        QVERIFY(elegidos_.empty());
        return;
    }
    QCOMPARE(elegidos_.size(), std::size_t{1});
    QCOMPARE(elegidos_[0].first, filas);
    QCOMPARE(elegidos_[0].second, descripcion);
}

void TestGraficos::rectangleReportsTheCentresOfEveryBinInside()
{
    Grafico_Huella* g = panel_->Huella_Grafico();
    Pagina(g);
    QCustomPlot* plot = g->Plot();
    // turnout 40-70 %, NO 25-70 %: rows 0, 2, 8 (50, 30), row 6 (over 100 %) stays out
    QTest::mousePress(plot, Qt::LeftButton, {}, Pixel(plot, 40.2, 69.8));
    // The move between press and release makes this a drag; the corners lie just inside bins 40,
    // 69 and 25, and the description names the full edges of those bins.
    QTest::mouseMove(plot, Pixel(plot, 55, 50));
    QTest::mouseRelease(plot, Qt::LeftButton, {}, Pixel(plot, 69.8, 25.2));
    QCOMPARE(elegidos_.size(), std::size_t{1});
    QCOMPARE(elegidos_[0].first, (std::vector<int>{0, 2, 8}));
    QCOMPARE(elegidos_[0].second, QStringLiteral("Huella: participación 40–70 %, NO 25–70 %"));
}

void TestGraficos::enterOnATableRowChoosesItsBin_data()
{
    QTest::addColumn<int>("grafico");
    QTest::addColumn<int>("fila");
    QTest::addColumn<std::vector<int>>("filas");
    QTest::newRow("fingerprint, first bin with centres") << 0 << 0 << std::vector<int>{0, 2, 8};
    // The fingerprint table lists only bins that hold centres: 50–51, 99–100 and over 100 %, so
    // its third row is row 6.
    QTest::newRow("fingerprint, third") << 0 << 2 << std::vector<int>{6};
    QTest::newRow("share 30-31") << 1 << 30 << std::vector<int>{0, 2, 7, 8};
    QTest::newRow("last digit 3") << 2 << 3 << std::vector<int>{7};
    QTest::newRow("row of the test") << 2 << 10 << std::vector<int>{};
}

void TestGraficos::enterOnATableRowChoosesItsBin()
{
    QFETCH(int, grafico);
    QFETCH(int, fila);
    QFETCH(std::vector<int>, filas);
    Grafico_Base* g = panel_->Graficos()[static_cast<std::size_t>(grafico)];
    Pagina(g);
    g->findChild<QPushButton*>(QStringLiteral("Ver_Tabla"))->click();
    auto* tabla = g->findChild<QTableView*>(QStringLiteral("Tabla_Grafico"));
    QTRY_VERIFY(tabla->isVisible());
    tabla->setFocus();
    tabla->setCurrentIndex(tabla->model()->index(fila, 0));
    QTest::keyClick(tabla, Qt::Key_Return);
    if (filas.empty()) {
        QVERIFY(elegidos_.empty());
        return;
    }
    QCOMPARE(elegidos_.size(), std::size_t{1});
    QCOMPARE(elegidos_[0].first, filas);
}

void TestGraficos::reconstructedSwitchEntersThemAndTitlesSaySo()
{
    auto* interruptor = panel_->findChild<QCheckBox*>(QStringLiteral("Incluir_Reconstruidos"));
    QVERIFY(interruptor);
    // The order matters: the loop ends with the switch on, and the click after it needs row 4 to
    // be in the chart.
    for (const bool con : {false, true}) {
        interruptor->setChecked(con);
        for (Grafico_Base* g : panel_->Graficos()) {
            QCOMPARE(g->Titulo().contains(QStringLiteral("Incluye centros reconstruidos")), con);
            QCOMPARE(g->Titulo().contains(QStringLiteral("Solo centros con cifras publicadas")),
                     !con);
        }
        // Of the six filtered rows, five are published; row 4 is the sixth, and its 33 of 100
        // votes fall in bin 33.
        QCOMPARE(panel_->Porcentaje_Grafico()->Datos().Centros_Usados, con ? 6 : 5);
        QCOMPARE(panel_->Porcentaje_Grafico()->Datos().Cuentas[33], con ? 1 : 0);
        // no registered voters: the fingerprint cannot place it either way
        QCOMPARE(panel_->Huella_Grafico()->Datos().Centros_Usados, 5);
        QCOMPARE(panel_->Huella_Grafico()->Datos().Sin_Participacion, con ? 1 : 0);
    }
    Pagina(panel_->Porcentaje_Grafico());
    QCustomPlot* plot = panel_->Porcentaje_Grafico()->Plot();
    QTest::mouseClick(plot, Qt::LeftButton, {}, Pixel(plot, 33.5, 0.5));
    QCOMPARE(elegidos_.size(), std::size_t{1});
    QCOMPARE(elegidos_[0].first, (std::vector<int>{4}));
}

void TestGraficos::hoverAndTableSayWhatEachBinHolds()
{
    Grafico_Huella* h = panel_->Huella_Grafico();
    Pagina(h);
    // The votes are the valid ones of rows 0, 2 and 8: 100 + 1,000 + 10,000. The 4 null votes of
    // row 2 count for turnout but not here.
    QCOMPARE(h->Texto_Sobre(Pixel(h->Plot(), 50.5, 30.5)),
             QStringLiteral("Participación 50–51 %, NO 30–31 %\n3 centros, 11.100 votos válidos"));
    QCOMPARE(h->Texto_Sobre(Pixel(h->Plot(), 100.5, 64.5)),
             QStringLiteral("Participación más de 100 %, NO 64–65 %\n1 centros, 100 votos "
                            "válidos"));
    // Row 7 has exactly 100 % turnout and belongs to the bin 99–100 %; only values above 100 go to
    // the last one.
    QCOMPARE(h->Texto_Tabla(), QStringLiteral("Participación\t% NO\tCentros\tVotos válidos\n"
                                              "50–51 %\t30–31 %\t3\t11.100\n"
                                              "99–100 %\t30–31 %\t1\t1.000\n"
                                              "más de 100 %\t64–65 %\t1\t100\n"));
    // digits: observed of NO and SI together; the last row carries the test
    const QStringList filas =
        panel_->Ultimo_Grafico()->Texto_Tabla().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header, ten digits and the test line. Five centres give ten figures, so each digit is
    // expected 1,0 times; 0 comes twice from row 0 (30, 70) and 5 twice from row 8 (3015, 6985).
    QCOMPARE(filas.size(), 12);
    QCOMPARE(filas[1], QStringLiteral("0\t2\t1,0\t1"));
    QCOMPARE(filas[6], QStringLiteral("5\t2\t1,0\t1"));
    QCOMPARE(filas[11].section(QLatin1Char('\t'), 0, 0), QStringLiteral("χ²"));

    auto* cifras = panel_->findChild<QComboBox*>(QStringLiteral("Cifras_Digitos"));
    cifras->setCurrentIndex(cifras->findText(QStringLiteral("NO")));
    // With NO alone each of the five published centres gives one figure instead of two.
    QCOMPARE(panel_->Ultimo_Grafico()->Datos().Cifras_Usadas, 5);
    QVERIFY(panel_->Ultimo_Grafico()->Titulo().startsWith(QStringLiteral("Último dígito del NO ")));
}

void TestGraficos::selectedRowsAreMarked()
{
    panel_->Marcar_Filas({2, 6, 4});
    QCustomPlot* huella = panel_->Huella_Grafico()->Plot();
    const QCPGraph* marcas = huella->graph(0);
    QCOMPARE(marcas->name(), QStringLiteral("Centros seleccionados"));
    QCOMPARE(marcas->dataCount(), 2); // the reconstructed row 4 is not drawn
    QCOMPARE(marcas->data()->at(0)->key, 50.2);
    // Row 6 is marked in the middle of the over-100 bin, not at its real 111 %.
    QCOMPARE(marcas->data()->at(1)->key, 100.5);
    const auto* barras = qobject_cast<QCPBars*>(panel_->Porcentaje_Grafico()->Plot()->plottable(1));
    // The second plottable holds the selected centres per bin: row 2 in bin 30 and row 6 in bin
    // 64.
    QCOMPARE(barras->data()->at(30)->value, 1.0);
    QCOMPARE(barras->data()->at(64)->value, 1.0);
    panel_->Marcar_Filas({});
    QCOMPARE(marcas->dataCount(), 0);
}

void TestGraficos::filterWithNoCentreLeavesEveryChartEmpty()
{
    panel_->Mostrar_Filas({});
    QCOMPARE(panel_->Huella_Grafico()->Datos().Centros_Usados, 0);
    QVERIFY(panel_->Huella_Grafico()->Titulo().contains(QStringLiteral("\n0 centros, 0 votos")));
    QVERIFY(panel_->Ultimo_Grafico()->Titulo().contains(QStringLiteral("no hay prueba")));
    // Without figures there is nothing to test, so the last line shows dashes in place of numbers.
    QVERIFY(
        panel_->Ultimo_Grafico()->Texto_Tabla().endsWith(QStringLiteral("χ²\t—\tsin cifras\t—\n")));
    QCustomPlot* plot = panel_->Huella_Grafico()->Plot();
    // The same spot reports rows 0, 2 and 8 under the usual filter, so silence here shows that the
    // old bins are gone.
    QTest::mouseClick(plot, Qt::LeftButton, {}, Pixel(plot, 50.5, 30.5));
    QVERIFY(elegidos_.empty());
    // and back: the same rows give the same bins
    panel_->Mostrar_Filas(Filtradas);
    QCOMPARE(panel_->Huella_Grafico()->Datos().Centros_Usados, 5);
}

void TestGraficos::savedFilesOpen_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("png") << QStringLiteral("png");
    QTest::newRow("svg") << QStringLiteral("svg");
    QTest::newRow("pdf") << QStringLiteral("pdf");
}

void TestGraficos::savedFilesOpen()
{
    QFETCH(QString, tipo);
    QTemporaryDir carpeta;
    for (Grafico_Base* g : panel_->Graficos()) {
        // The extension decides the format, and the object name keeps the charts' files apart in
        // the folder.
        const QString ruta = carpeta.filePath(g->objectName() + QLatin1Char('.') + tipo);
        QString error;
        QVERIFY2(g->Guardar(ruta, &error), qPrintable(error));
        if (tipo == QLatin1String("png")) {
            const QImage imagen(ruta);
            QVERIFY(!imagen.isNull());
            QVERIFY(imagen.width() >= 320);
        } else if (tipo == QLatin1String("svg")) {
            QSvgRenderer svg(ruta);
            QVERIFY(svg.isValid());
            QVERIFY(!svg.viewBox().isEmpty());
        } else {
            QFile pdf(ruta);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF-"));
            // The character after /Page is part of each pattern because the page tree's /Type
            // /Pages would otherwise match without any page being present.
            QVERIFY(bytes.contains("/Type /Page\n") || bytes.contains("/Type /Page\r") ||
                    bytes.contains("/Type /Page ") || bytes.contains("/Type/Page"));
        }
    }
    QString error;
    // An extension that is not supported must fail with a message that names the accepted ones.
    QVERIFY(!panel_->Huella_Grafico()->Guardar(carpeta.filePath(QStringLiteral("x.gif")), &error));
    QVERIFY(error.contains(QStringLiteral(".png")));
}

QTEST_MAIN(TestGraficos)
#include "tst_graficos.moc"
