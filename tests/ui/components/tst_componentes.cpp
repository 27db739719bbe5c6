// SPDX-License-Identifier: GPL-3.0-or-later
// Status bar, pie gauge, image component, tree, page control and shape button.
#include <QApplication>
#include <QBuffer>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <memory>
#include <set>

#include "Decodificar_Jpeg.h"
#include "Esponja.h"
#include "TPageControl.h"
#include "TTabSheet.h"
#include "TVrPieGraph.h"
#include "TfcButtonGroup.h"
#include "TfcImager.h"
#include "TfcShapeBtn.h"
#include "TfcStatusBar.h"
#include "TfcTreeView.h"

namespace {

// Counts the paint events a widget receives.
class Contador_Pintado final : public QObject
{
public:
    // Counting starts here, so paints that came earlier, such as the first one on showing the
    // window, are not in the count.
    explicit Contador_Pintado(QWidget& widget) { widget.installEventFilter(this); }
    int veces = 0;

protected:
    // Runs before the widget handles the event; returning false lets the widget paint as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++veces;
        }
        return false;
    }
};

// A picture with a distinct colour in every pixel, so any move shows.
QImage Imagen_De_Prueba()
{
    // At this size red reaches 23 * 10 = 230 and green 17 * 13 = 221, so neither passes 255 and
    // the two together already tell every pixel apart. A larger picture would wrap and lose that.
    QImage imagen(24, 18, QImage::Format_RGB32);
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            imagen.setPixel(x, y, qRgb(x * 10, y * 13, (x * y) % 256));
        }
    }
    return imagen;
}

// Encodes in memory at quality 95, so the decoded colours stay near the originals. The result of
// save is not looked at here; the caller checks that the bytes are not empty.
QByteArray Jpeg_De(const QImage& imagen)
{
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "JPG", 95);
    return datos;
}

// The set is ordered, which std::includes needs when one picture's colours are looked for in
// another's.
std::set<QRgb> Colores(const QImage& imagen)
{
    std::set<QRgb> colores;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            colores.insert(imagen.pixel(x, y));
        }
    }
    return colores;
}

// Writes the node, then each child's whole branch, as one text per node: two spaces for each
// level, the text, and " +" when the node is expanded. A collapsed node at level 1 gives "
// 99-EMBAJADAS". The list is handed down and back by value, so the caller only uses the returned
// one.
QStringList Arbol_Plano(const QTreeWidgetItem* nodo, QStringList lineas = {})
{
    lineas << QString(TfcTreeView::Level(nodo) * 2, u' ') + TfcTreeView::Text(nodo) +
                  (nodo->isExpanded() ? QStringLiteral(" +") : QString());
    for (int i = 0; i < nodo->childCount(); ++i) {
        lineas = Arbol_Plano(nodo->child(i), lineas);
    }
    return lineas;
}

} // namespace

// Qt Test runs each private slot as a test, with two exceptions: cleanup runs after every test,
// and a slot ending in _data fills the table for the test of the same name, which then runs once
// for each row.
class TestComponentes final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void statusBarPaintsAtOnce();
    void statusBarPaintsOnlyItsPanel();
    void statusBarPanels();
    void statusBarTextsAsDrawTextPlacesThem();
    void pieClampsValue();
    void pieSameValueDoesNothing();
    void pieUsedSpan_data();
    void pieUsedSpan();
    void imagerDecodesAndRefusesBadData();
    void spongeZeroShowsStoredPicture();
    void spongeScatterIsSeededAndStaysInPicture();
    void spongeOfOneMovesNothing();
    void treeOperations();
    void treeChangeOnlyFromUser();
    void pageControlProgramChangeIsSilent();
    void pageBuiltWhenFirstActive();
    void shapeButtonSignals();
};

// A test that leaves a window alive fails here, before it can disturb the next one. That is why
// the tests keep their windows on the stack or in a unique_ptr.
void TestComponentes::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// A new text has to be painted inside setText itself, so the first count is read before any events
// are processed.
void TestComponentes::statusBarPaintsAtOnce()
{
    TfcStatusBar barra;
    barra.resize(783, 17);
    barra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&barra));
    // Paints still pending from showing the bar are used up here, before the counter is attached.
    QCoreApplication::processEvents();
    Contador_Pintado pintado(barra);

    barra.setText(2, QStringLiteral("Recuperando Mesa 0 de 12258"));
    QCOMPARE(pintado.veces, 1); // no event loop ran
    QCOMPARE(barra.text(2), QStringLiteral("Recuperando Mesa 0 de 12258"));

    // Neither the same text again nor a panel number past the last may ask for a paint. The event
    // loop runs before the count is read, so a deferred paint would show up too.
    barra.setText(2, QStringLiteral("Recuperando Mesa 0 de 12258"));
    barra.setText(7, QStringLiteral("fuera"));
    QCoreApplication::processEvents();
    QCOMPARE(pintado.veces, 1);

    // Of these two calls only the second changes the panel, so the count goes from 1 to 2 and not
    // to 3.
    barra.setText(0, QString()); // already empty
    barra.setText(0, QStringLiteral("12258/12258"));
    QCOMPARE(pintado.veces, 2);
}

// In a window with another widget waiting to be painted, a new text reaches the screen at once
// and alone: the other widget is painted by the event loop, as it would have been anyway.
void TestComponentes::statusBarPaintsOnlyItsPanel()
{
    QWidget ventana;
    auto* columna = new QVBoxLayout(&ventana);
    columna->setContentsMargins(0, 0, 0, 0);
    auto* otro = new QLabel(QStringLiteral("antes"), &ventana);
    auto* barra = new TfcStatusBar(&ventana);
    columna->addWidget(otro, 1);
    columna->addWidget(barra);
    ventana.resize(783, 120);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QCoreApplication::processEvents();
    Contador_Pintado otro_pintado(*otro);
    Contador_Pintado barra_pintada(*barra);
    // In window coordinates, because grabWindow below takes its area relative to the window.
    const QRect panel = barra->panelRect(1).translated(barra->pos());
    // Reads the pixels back from the screen. Grabbing the widget instead would make it paint
    // afresh and prove nothing about what had been shown. The fixed format lets the pictures be
    // compared with one another.
    const auto en_pantalla = [&] {
        return ventana.screen()
            ->grabWindow(ventana.winId(), panel.x(), panel.y(), panel.width(), panel.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage antes = en_pantalla();

    // The label is changed first, so its paint is already waiting when the bar paints. No events
    // run until both counts have been read.
    otro->setText(QStringLiteral("después"));
    barra->setText(1, QStringLiteral("Cargando centros"));
    QCOMPARE(otro_pintado.veces, 0);
    QCOMPARE(barra_pintada.veces, 1);
    const QImage ahora = en_pantalla();
    QVERIFY(ahora != antes);
    // This grab makes the bar paint once more, so it has to come after the check of its paint
    // count.
    QCOMPARE(ahora,
             barra->grab(barra->panelRect(1)).toImage().convertToFormat(QImage::Format_RGB32));

    QCoreApplication::processEvents();
    QCOMPARE(otro_pintado.veces, 1);
}

// Panels 0 and 1 have fixed widths of 100 and 150, and panel 2 takes what is left: 783 - 250 =
// 533, then 900 - 250 = 650 after the resize. The bar need not be shown for this.
void TestComponentes::statusBarPanels()
{
    TfcStatusBar barra;
    barra.resize(783, 17);
    QCOMPARE(barra.height(), 17);
    QCOMPARE(barra.panelRect(0), QRect(0, 0, 100, 17));
    QCOMPARE(barra.panelRect(1), QRect(100, 0, 150, 17));
    QCOMPARE(barra.panelRect(2), QRect(250, 0, 533, 17));
    barra.resize(900, 17);
    QCOMPARE(barra.panelWidth(2), 650);
}

// Each text is laid out once, when set; on screen it stands exactly where drawText puts it,
// clipped to its panel alike, markup shown as typed; a font set later lays it out anew.
void TestComponentes::statusBarTextsAsDrawTextPlacesThem()
{
    TfcStatusBar barra;
    barra.resize(783, 17);
    // Builds the expected picture from the bar's own: the border stays, the inside is wiped with
    // the window colour, and the text is drawn again with drawText. Only the placing of the text
    // is therefore compared.
    const auto esperada = [&barra](int panel, const QString& texto) {
        QImage imagen = barra.grab(barra.panelRect(panel)).toImage();
        QPainter pintor(&imagen);
        // The border takes 1 pixel on each side, but 3 on the right of panels 0 and 1. Panel 0,
        // 100 x 17, leaves an inside of 96 x 15 starting at (1, 1), and the text gets 2 pixels
        // less at either end, 92 in all.
        const QRect marco = barra.panelRect(panel).adjusted(1, 1, panel < 2 ? -3 : -1, -1);
        // The grabbed image starts at the panel's own corner, so bar coordinates are moved back by
        // that corner.
        pintor.fillRect(marco.translated(-barra.panelRect(panel).topLeft()),
                        barra.palette().color(QPalette::Window));
        pintor.setFont(barra.font());
        pintor.setPen(barra.palette().color(QPalette::WindowText));
        pintor.drawText(marco.adjusted(2, 0, -2, 0).translated(-barra.panelRect(panel).topLeft()),
                        Qt::AlignLeft | Qt::AlignVCenter, texto);
        return imagen;
    };
    const struct
    {
        int panel;
        QString texto;
    } casos[] = {
        {2, QStringLiteral("Leyendo Mesa 1000 de 8322")},
        {0, QStringLiteral("Terminado le lectura de mesas: 8322")}, // wider than its panel
        {1, QStringLiteral("<b>Ñandú</b> ágil")},
    };
    for (const auto& caso : casos) {
        // The panel is emptied and grabbed first, so that the last check can tell that text was
        // really drawn; two blank pictures would also be equal.
        barra.setText(caso.panel, QString());
        const QImage vacia = barra.grab(barra.panelRect(caso.panel)).toImage();
        barra.setText(caso.panel, caso.texto);
        QCOMPARE(barra.grab(barra.panelRect(caso.panel)).toImage(),
                 esperada(caso.panel, caso.texto));
        QVERIFY(barra.grab(barra.panelRect(caso.panel)).toImage() != vacia);
    }
    // Panel 1 still holds the last text of the loop and is not set again, so only the font change
    // can have laid it out anew. The expected picture reads the bar's font at the time of the call
    // and follows it.
    QFont mayor = barra.font();
    mayor.setPixelSize(14);
    barra.setFont(mayor);
    QCOMPARE(barra.grab(barra.panelRect(1)).toImage(), esperada(1, casos[2].texto));
}

// The value is kept from 1 to the maximum: 0 and -5 become 1, 10001 becomes 10000. Lowering the
// maximum to 5000 pulls a value of 10000 down with it, and the maximum itself never goes below 1,
// so 0 leaves both at 1.
void TestComponentes::pieClampsValue()
{
    TVrPieGraph torta;
    // Set before the values, as each one is limited by the maximum in force when it is given.
    torta.setMaxValue(10000);
    QStringList valores;
    for (const int v : {0, -5, 1, 6135, 9930, 10000, 10001, 2000000}) {
        torta.setValue(v);
        valores << QString::number(torta.Value());
    }
    QCOMPARE(valores, (QStringList{"1", "1", "1", "6135", "9930", "10000", "10000", "10000"}));
    torta.setMaxValue(5000);
    QCOMPARE(torta.Value(), 5000);
    torta.setMaxValue(0);
    QCOMPARE(torta.MaxValue(), 1);
    QCOMPARE(torta.Value(), 1);
}

void TestComponentes::pieSameValueDoesNothing()
{
    TVrPieGraph torta;
    torta.setMaxValue(10000);
    torta.setValue(6135);
    torta.setDepth(7);
    torta.setUsedShadowColor(QColor(0x80, 0, 0));
    torta.resize(52, 52);
    torta.show();
    QVERIFY(QTest::qWaitForWindowExposed(&torta));
    QCoreApplication::processEvents();
    Contador_Pintado pintado(torta);

    torta.setValue(6135);
    torta.setMaxValue(10000);
    torta.setDepth(7);
    // This colour, the free ones and the outline were not set above, so no paint follows only if
    // they equal the pie's initial colours. Changing one of those defaults makes this test fail.
    torta.setUsedColor(Qt::red);
    torta.setUsedShadowColor(QColor(0x80, 0, 0));
    torta.setFreeColor(Qt::blue);
    torta.setFreeShadowColor(QColor(0, 0, 0x80));
    torta.setOutlineColor(Qt::black);
    QCoreApplication::processEvents();
    QCOMPARE(pintado.veces, 0);

    torta.setUsedShadowColor(Qt::red);
    // Waits, since the paint may come from the event loop. It also has to arrive before the next
    // change, because two pending updates could be joined into one paint.
    QTRY_COMPARE(pintado.veces, 1);
    torta.setValue(9930);
    QTRY_COMPARE(pintado.veces, 2);
}

// Angles are in sixteenths of a degree, as QPainter takes them, so a full circle is 360 * 16 =
// 5760. Results are rounded to the nearest: 9930 of 10000 is 5719.68 and gives 5720, and 1 of
// 10000 is 0.576 and gives 1, so the smallest value still shows.
void TestComponentes::pieUsedSpan_data()
{
    QTest::addColumn<int>("valor");
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("arco16");
    QTest::newRow("minimo") << 1 << 10000 << 1;
    QTest::newRow("mitad") << 5000 << 10000 << 2880;
    QTest::newRow("tope") << 9930 << 10000 << 5720;
    QTest::newRow("lleno") << 10000 << 10000 << 5760;
    QTest::newRow("cuarto") << 25 << 100 << 1440;
}

void TestComponentes::pieUsedSpan()
{
    QFETCH(int, valor);
    QFETCH(int, maximo);
    QFETCH(int, arco16);
    QCOMPARE(TVrPieGraph::UsedSpan16(valor, maximo), arco16);
}

void TestComponentes::imagerDecodesAndRefusesBadData()
{
    const QByteArray jpeg = Jpeg_De(Imagen_De_Prueba());
    QVERIFY(!jpeg.isEmpty());
    const QImage decodificada = Decodificar_Jpeg(jpeg);
    QCOMPARE(decodificada.size(), QSize(24, 18));
    QCOMPARE(decodificada.format(), QImage::Format_RGB32);
    // Column 20 was made with red 20 * 10 = 200, so anything from 177 to 223 passes.
    QVERIFY(qAbs(qRed(decodificada.pixel(20, 2)) - 200) < 24); // JPEG is lossy, not that lossy

    TfcImager imager;
    QVERIFY(imager.LoadJpeg(jpeg));
    QCOMPARE(imager.Picture(), decodificada);
    // Nothing, plain text, a JPEG cut in half and one cut after its first two bytes. The half file
    // matters most: its header is good, yet it must be refused and not shown in part.
    for (const QByteArray& malo :
         {QByteArray(), QByteArray("no es una imagen"), jpeg.left(jpeg.size() / 2), jpeg.left(2)}) {
        QVERIFY(Decodificar_Jpeg(malo).isNull());
        QVERIFY(!imager.LoadJpeg(malo));
    }
    QCOMPARE(imager.Picture(), decodificada); // a refused picture leaves the old one

    // A header claiming 60000 x 60000 pixels is refused before anything is allocated.
    QByteArray enorme = jpeg;
    // FF C0 marks the baseline frame header. After the marker come a two-byte length and one byte
    // of precision, which puts the height at offset 5 and the width at offset 7. The length 2 is
    // given because the bytes are not text.
    const qsizetype sof = enorme.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    for (const qsizetype lado : {sof + 5, sof + 7}) {
        // JPEG stores the high byte first: 0xEA60 is 60000.
        enorme[lado] = char(0xEA);
        enorme[lado + 1] = char(0x60);
    }
    QVERIFY(Decodificar_Jpeg(enorme).isNull());
}

// The scatter is made for what is shown and never written into the stored picture. This is why
// amount 0 can bring back the exact original after 300 has moved its pixels.
void TestComponentes::spongeZeroShowsStoredPicture()
{
    TfcImager imager;
    imager.setPicture(Imagen_De_Prueba());
    QCOMPARE(imager.Shown(), imager.Picture());
    imager.setSponge(300);
    QVERIFY(imager.Shown() != imager.Picture());
    imager.setSponge(0);
    QCOMPARE(imager.Sponge(), 0);
    QCOMPARE(imager.Shown(), imager.Picture());
    QCOMPARE(imager.Picture(), Imagen_De_Prueba());
}

void TestComponentes::spongeScatterIsSeededAndStaysInPicture()
{
    TfcImager a;
    TfcImager b;
    a.setPicture(Imagen_De_Prueba());
    b.setPicture(Imagen_De_Prueba());
    a.setRandomSeed(2004);
    b.setRandomSeed(2004);
    // Both get the same seed and then the same amounts in the same order, and they are compared
    // after each one, so a difference shows at the step where it arises.
    for (const int cantidad : {300, 290, 280, 10}) {
        a.setSponge(cantidad);
        b.setSponge(cantidad);
        QCOMPARE(a.Shown(), b.Shown());
    }
    // The same amount again keeps the scatter as it is.
    const qint64 clave = a.Shown().cacheKey();
    // A QImage gets a new cacheKey when it is altered or replaced, so an equal key means no new
    // scatter was made, not just one that looks alike.
    a.setSponge(10);
    QCOMPARE(a.Shown().cacheKey(), clave);

    // Every pixel comes from the picture itself: no colour appears from outside it.
    a.setSponge(50);
    const std::set<QRgb> originales = Colores(a.Picture());
    const std::set<QRgb> dispersos = Colores(a.Shown());
    QVERIFY(
        std::includes(originales.begin(), originales.end(), dispersos.begin(), dispersos.end()));
    QCOMPARE(a.Shown().size(), a.Picture().size());

    // Both imagers have gone through the same amounts, so only the new seed can make them differ.
    b.setRandomSeed(7);
    b.setSponge(50);
    QVERIFY(a.Shown() != b.Shown());
}

void TestComponentes::spongeOfOneMovesNothing()
{
    // With amount 1 every offset c is 0, so r1 and r2 are 0 too.
    QImage imagen = Imagen_De_Prueba();
    Fuente_Aleatoria azar(99);
    Aplicar_Esponja(imagen, 1, azar);
    QCOMPARE(imagen, Imagen_De_Prueba());

    // The limit is exclusive: 2000 draws below 6 must stay within 0 to 5 and reach all six values.
    // A limit of 0 leaves nothing to choose from and gives 0.
    std::set<int> vistos;
    for (int i = 0; i < 2000; ++i) {
        const int n = azar.Siguiente(6);
        QVERIFY(n >= 0 && n < 6);
        vistos.insert(n);
    }
    QCOMPARE(vistos.size(), std::size_t{6});
    QCOMPARE(azar.Siguiente(0), 0);
}

// Builds a branch four levels deep, with the top node at level 0 and no parent. Adding nodes
// selects none of them.
void TestComponentes::treeOperations()
{
    TfcTreeView arbol;
    QTreeWidgetItem* raiz = arbol.AddTopNode(QStringLiteral("VENEZUELA"));
    QTreeWidgetItem* estado = arbol.AddChild(raiz, QStringLiteral("12-EDO. MERIDA"));
    QTreeWidgetItem* municipio = arbol.AddChild(estado, QStringLiteral("15-MP. PUEBLO LLANO"));
    QTreeWidgetItem* parroquia = arbol.AddChild(municipio, QStringLiteral("1-CM. PUEBLO LLANO"));
    arbol.AddChild(raiz, QStringLiteral("99-EMBAJADAS"));

    // No line ends in " +", so nodes stay collapsed when children are added. The second child of
    // the root comes last because the first one's whole branch is written before it.
    QCOMPARE(Arbol_Plano(raiz),
             (QStringList{"VENEZUELA", "  12-EDO. MERIDA", "    15-MP. PUEBLO LLANO",
                          "      1-CM. PUEBLO LLANO", "  99-EMBAJADAS"}));
    QCOMPARE(TfcTreeView::Level(parroquia), 3);
    QCOMPARE(TfcTreeView::Parent(parroquia), municipio);
    QCOMPARE(TfcTreeView::Parent(TfcTreeView::Parent(parroquia)), estado);
    QCOMPARE(TfcTreeView::Parent(raiz), nullptr);
    QCOMPARE(TfcTreeView::Level(raiz), 0);
    QCOMPARE(arbol.Selected(), nullptr);
    QCOMPARE(arbol.indentation(), 19);
}

void TestComponentes::treeChangeOnlyFromUser()
{
    TfcTreeView arbol;
    QTreeWidgetItem* raiz = arbol.AddTopNode(QStringLiteral("VENEZUELA"));
    arbol.AddChild(raiz, QStringLiteral("1-DTTO. CAPITAL"));
    arbol.AddChild(raiz, QStringLiteral("2-EDO ANZOATEGUI"));
    arbol.resize(250, 300);
    arbol.show();
    QVERIFY(QTest::qWaitForWindowExposed(&arbol));
    QStringList cambios;
    connect(&arbol, &TfcTreeView::OnChange, this,
            [&cambios](QTreeWidgetItem* nodo) { cambios << nodo->text(0); });

    arbol.setFocus(Qt::TabFocusReason); // focus alone chooses nothing
    QCoreApplication::processEvents();
    QTest::mouseClick(arbol.viewport(), Qt::LeftButton, {}, arbol.visualItemRect(raiz).center());
    // Expanding is done by the program and reports nothing, but it is needed: Key_Down moves over
    // visible nodes only, and the children of a collapsed root are not visible.
    arbol.expandItem(raiz);
    QTest::keyClick(&arbol, Qt::Key_Down);
    QTest::keyClick(&arbol, Qt::Key_Down);
    QCOMPARE(cambios, (QStringList{"VENEZUELA", "1-DTTO. CAPITAL", "2-EDO ANZOATEGUI"}));

    // A node is current at this point, and emptying the tree takes it away without reporting a
    // change.
    arbol.Clear();
    QCOMPARE(cambios.size(), 3);
    QCOMPARE(arbol.topLevelItemCount(), 0);
}

void TestComponentes::pageControlProgramChangeIsSilent()
{
    TPageControl paginas;
    auto* acerca = new TTabSheet(QStringLiteral("Acerca"));
    auto* principal = new TTabSheet(QStringLiteral("Principal"));
    paginas.addPage(acerca);
    paginas.addPage(principal);
    // Created after the pages are added, so only what happens from here on is counted.
    QSignalSpy cambios(&paginas, &TPageControl::OnChange);
    QCOMPARE(paginas.ActivePage(), acerca);
    QVERIFY(!paginas.tabsVisible());

    paginas.setActivePage(principal);
    QCOMPARE(paginas.ActivePage(), principal);
    // A sheet that was never added to this control; asking for it leaves the active page as it
    // was.
    TTabSheet ajena;
    paginas.setActivePage(&ajena);
    QCOMPARE(paginas.ActivePage(), principal);
    QCOMPARE(cambios.size(), 0);

    // Only a user's choice of a shown tab raises the event.
    paginas.setTabsVisible(true);
    paginas.resize(300, 200);
    paginas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&paginas));
    auto* pestanas = paginas.findChild<QTabBar*>();
    // The second page is active, so clicking tab 0 is a real change. The control is shown first so
    // that the tab has a place to click on.
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(0).center());
    QCOMPARE(cambios.size(), 1);
    QCOMPARE(paginas.ActivePage(), acerca);
}

// Every way a page becomes active builds it first, once; a page never made active stays empty.
void TestComponentes::pageBuiltWhenFirstActive()
{
    TPageControl paginas;
    QStringList hechas;
    const auto pagina = [&hechas](const QString& nombre) {
        auto* hoja = new TTabSheet(nombre);
        // The name is copied into the builder, which may run long after this lambda has returned.
        // The list is held by reference, as all pages write to the same one. The label belongs to
        // its page and is deleted with it.
        hoja->setBuilder([hoja, nombre, &hechas] {
            hechas << nombre;
            new QLabel(nombre, hoja);
        });
        return hoja;
    };
    TTabSheet* primera = pagina(QStringLiteral("primera"));
    TTabSheet* segunda = pagina(QStringLiteral("segunda"));
    TTabSheet* tercera = pagina(QStringLiteral("tercera"));
    auto* tardia = new TTabSheet(QStringLiteral("tardia"));
    for (TTabSheet* hoja : {primera, segunda, tercera, tardia}) {
        paginas.addPage(hoja);
    }
    // The first page added becomes active, so it is built before the control is even shown; the
    // other pages wait.
    QCOMPARE(hechas, QStringList{"primera"});

    // The builder shows the page's contents with it: they are made before the page is shown.
    paginas.resize(300, 200);
    paginas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&paginas));
    // Going back and forth between two built pages must not run either builder again.
    paginas.setActivePage(segunda);
    paginas.setActivePage(primera);
    paginas.setActivePage(segunda);
    QCOMPARE(hechas, (QStringList{"primera", "segunda"}));
    QVERIFY(segunda->findChild<QLabel*>()->isVisible());
    QVERIFY(!tercera->Built() && tercera->findChild<QLabel*>() == nullptr);

    paginas.setTabsVisible(true);
    auto* pestanas = paginas.findChild<QTabBar*>();
    // A click takes the user's path to a page rather than setActivePage, and it has to build the
    // page as well.
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(2).center());
    QCOMPARE(paginas.ActivePage(), tercera);
    QVERIFY(tercera->findChild<QLabel*>()->isVisible());

    // A builder given to the active page runs at once.
    paginas.setActivePage(tardia);
    tardia->setBuilder([&hechas] { hechas << QStringLiteral("tardia"); });
    QCOMPARE(hechas, (QStringList{"primera", "segunda", "tercera", "tardia"}));
    QVERIFY(tardia->Built());
}

// The group places its buttons from the left with a gap of 4: the first is 124 wide, so the second
// starts at 128. The group owns the window, and the unique_ptr deletes it before cleanup looks for
// leftovers.
void TestComponentes::shapeButtonSignals()
{
    auto grupo = std::make_unique<TfcButtonGroup>(Qt::Horizontal, 4);
    auto* clasificar = new TfcShapeBtn(QStringLiteral("Clasificar"));
    auto* estadisticas = new TfcShapeBtn(QStringLiteral("Estadísticas"));
    clasificar->setFixedSize(124, 26);
    estadisticas->setFixedSize(123, 26);
    grupo->addButton(clasificar);
    grupo->addButton(estadisticas);
    grupo->resize(400, 26);
    grupo->show();
    QVERIFY(QTest::qWaitForWindowExposed(grupo.get()));
    QCOMPARE(clasificar->geometry(), QRect(0, 0, 124, 26));
    QCOMPARE(estadisticas->geometry(), QRect(128, 0, 123, 26));
    QCOMPARE(clasificar->cursor().shape(), Qt::PointingHandCursor);

    QSignalSpy entra(clasificar, &TfcShapeBtn::mouseEntered);
    QSignalSpy sale(clasificar, &TfcShapeBtn::mouseLeft);
    QSignalSpy pulsa(clasificar, &TfcShapeBtn::clicked);
    // Enter and leave are sent by hand, so the test does not depend on where the real pointer is.
    QEnterEvent entrada(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(clasificar, &entrada);
    QEvent salida(QEvent::Leave);
    QApplication::sendEvent(clasificar, &salida);
    QTest::mouseClick(clasificar, Qt::LeftButton);
    QCOMPARE(entra.size(), 1);
    QCOMPARE(sale.size(), 1);
    QCOMPARE(pulsa.size(), 1);

    // The initial colour is kept and put back, then compared with the palette, which shows that a
    // new button starts with the palette's Button colour.
    const QColor cara = clasificar->Color();
    clasificar->setColor(QColor(0x38, 0xB0, 0xDE));
    QCOMPARE(clasificar->Color(), QColor(0x38, 0xB0, 0xDE));
    clasificar->setColor(cara);
    QCOMPARE(clasificar->Color(), QApplication::palette().color(QPalette::Button));
}

// Makes the main function with its QApplication and runs the tests. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestComponentes)
#include "tst_componentes.moc"
