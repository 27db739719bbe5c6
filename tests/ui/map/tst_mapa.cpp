// SPDX-License-Identifier: GPL-3.0-or-later
// The map panel over the embedded tables: colours of states against figures summed here
// independently, clicks and hover on the painted map, the filter's outline, saved files and the
// text alternative.
#include "Cifras_Estados.h"
#include "Dibujo_Mapa.h"
#include "Panel_Mapa_Estados.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

namespace {

// no and si cover the mesas of a state, while registrados and emitidos cover only its centres with
// published registration figures. Turnout must therefore be emitidos over registrados, and never
// the state's full vote over registrados.
struct Independiente
{
    int64_t no = 0;
    int64_t si = 0;
    int64_t registrados = 0;
    int64_t emitidos = 0;
};

// Per state from the mesas' own state codes and a plain scan for the published centres.
std::map<int, Independiente> Sumar(const Unidad_99& datos, const Lista_Procedencia& procedencia)
{
    std::map<int, Independiente> sumas;
    std::map<int32_t, int64_t> validos;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        sumas[m.Estado].no += m.Votos_No;
        sumas[m.Estado].si += m.Votos_Si;
        // The first six digits of the key are the centre's number, and stoi drops the leading
        // zeros: "00004003" gives "000040", which is 40.
        validos[std::stoi(m.Clave.substr(0, 6))] += m.Votos_No + m.Votos_Si;
    }
    std::map<int32_t, int> estado_de;
    for (const TRegistro_Centros& c : datos.Lista_Centros()) {
        estado_de[c.Numero] = c.Estado;
    }
    // This loop needs validos and estado_de complete, so it comes after both scans.
    for (const TRegistro_Procedencia& p : procedencia.Registros()) {
        if (p.Registrados == 0) {
            continue; // no turnout to take
        }
        // at() throws for a centre missing from the list, where operator[] would quietly add its
        // figures to a state 0.
        Independiente& s = sumas[estado_de.at(p.Numero)];
        s.registrados += p.Registrados;
        // Votes cast are the centre's valid votes, summed from its mesas, plus the published null
        // votes.
        s.emitidos += validos[p.Numero] + p.Nulos;
    }
    return sumas;
}

// A shape's position in the drawing need not be its state code, so the code is searched for. The
// result is -1 when no shape carries it.
int Rasgo_De(const Dibujo_Mapa& dibujo, int codigo)
{
    for (int i = 0; i < dibujo.Rasgos(); ++i) {
        if (dibujo.Codigo(i) == codigo) {
            return i;
        }
    }
    return -1;
}

} // namespace

class tst_mapa : public QObject
{
    Q_OBJECT

private:
    // The tables and sums are loaded once in initTestCase and then only read. panel_ is rebuilt
    // for each test, so a figure or an outline set by one does not reach the next.
    Unidad_99 datos_;
    Lista_Procedencia procedencia_;
    std::map<int, Independiente> sumas_;
    std::unique_ptr<Panel_Mapa_Estados> panel_;

    // Looked up on each call, because init replaces the panel and a stored pointer would dangle.
    QWidget* Lienzo() const { return panel_->findChild<QWidget*>(QStringLiteral("Lienzo_Mapa")); }

    // A point well inside a state, where no border or antialiasing touches the pixel.
    QPoint Punto_Interior(int codigo) const
    {
        const Dibujo_Mapa& dibujo = panel_->Dibujo();
        const int rasgo = Rasgo_De(dibujo, codigo);
        const QRectF limites = dibujo.Limites(rasgo);
        // The centre of the bounding box can lie outside an irregular shape, so rows are tried
        // outwards from it. y stays fixed and paso grows: 0 tries the middle row, 1 tries half a
        // pixel below and above, and the search ends at the top and bottom edges.
        for (double y = limites.center().y(), paso = 0; paso < limites.height(); paso += 1) {
            for (const double yy : {y + paso / 2, y - paso / 2}) {
                for (double x = limites.left(); x < limites.right(); x += 1) {
                    const QRectF vecindad(x - 3, yy - 3, 6, 6);
                    // The point counts only if the corners of a square reaching 3 pixels to each
                    // side belong to the same shape. That margin also absorbs the fraction lost
                    // when the point is cut to whole pixels.
                    if (dibujo.Rasgo_En({x, yy}) == rasgo) {
                        bool dentro = true;
                        for (const QPointF esquina :
                             {vecindad.topLeft(), vecindad.topRight(), vecindad.bottomLeft(),
                              vecindad.bottomRight()}) {
                            dentro = dentro && dibujo.Rasgo_En(esquina) == rasgo;
                        }
                        if (dentro) {
                            return QPoint(static_cast<int>(x), static_cast<int>(yy));
                        }
                    }
                }
            }
        }
        // A null point means that no place had enough room around it;
        // Color_Es_La_Escala_De_La_Cifra checks for that.
        return {};
    }

private slots:
    void initTestCase()
    {
        // Expected texts such as "70,0 %" have a decimal comma, so the locale must not depend on
        // the machine.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
        Progreso_Nulo nulo;
        // The order counts: procedencia_ is loaded from the filled tables, and Sumar reads both.
        datos_.Cargar_Tablas(nulo);
        procedencia_.Cargar(datos_);
        sumas_ = Sumar(datos_, procedencia_);
    }

    void init()
    {
        panel_ = std::make_unique<Panel_Mapa_Estados>(Calcular_Cifras_Mapa(datos_, procedencia_));
        panel_->resize(760, 720);
        panel_->show();
        // The tests take pixel positions from the drawing, so the window must be on screen with
        // its size settled before they start.
        QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
    }

    void cleanup()
    {
        // The panel must go before the check, since it is a top-level window itself.
        panel_.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void Color_Es_La_Escala_De_La_Cifra_data()
    {
        QTest::addColumn<int>("figura");
        QTest::addColumn<int>("codigo");
        for (const int codigo : {1, 21, 8, 6}) {
            const QByteArray e = QByteArray::number(codigo);
            // The figure travels as an int, which needs no meta type declaration; the test casts
            // it back.
            QTest::newRow("% NO, " + e) << int(Figura_Mapa::Porcentaje_No) << codigo;
            QTest::newRow("diferencia, " + e) << int(Figura_Mapa::Diferencia_Nacional) << codigo;
            QTest::newRow("participación, " + e) << int(Figura_Mapa::Participacion) << codigo;
        }
    }

    void Color_Es_La_Escala_De_La_Cifra()
    {
        QFETCH(int, figura);
        QFETCH(int, codigo);
        const auto f = static_cast<Figura_Mapa>(figura);
        panel_->Poner_Figura(f);
        const Independiente& s = sumas_.at(codigo);
        int64_t no = 0;
        int64_t validos = 0;
        // The national share is taken from summed votes and not as the mean of state percentages,
        // so a state weighs by its votes.
        for (const auto& [estado, suma] : sumas_) {
            no += suma.no;
            validos += suma.no + suma.si;
        }
        const double porc_no = 100.0 * s.no / (s.no + s.si);
        // The difference is in percentage points: a state at 60 % against a nation at 55 % gives
        // 5. The leading 100.0 makes the divisions floating; between the integer counts alone a
        // share below one would become 0.
        const double valor = f == Figura_Mapa::Porcentaje_No ? porc_no
                             : f == Figura_Mapa::Diferencia_Nacional
                                 ? porc_no - 100.0 * no / validos
                                 : 100.0 * s.emitidos / s.registrados;
        const Dibujo_Mapa& dibujo = panel_->Dibujo();
        // The colour comes from the drawing's own scale, so this tests that the right value
        // reaches the scale, not the scale's colours.
        const Color_RGB c = dibujo.Escala().Color(valor);
        const QColor esperado(c.r, c.g, c.b);
        QCOMPARE(dibujo.Color(Rasgo_De(dibujo, codigo)), esperado);
        // And that colour is what the screen shows inside the state.
        const QPoint dentro = Punto_Interior(codigo);
        QVERIFY(!dentro.isNull());
        const QImage imagen = Lienzo()->grab().toImage();
        QCOMPARE(QColor(imagen.pixel(dentro)), esperado);
    }

    void Clic_Da_El_Estado_data()
    {
        QTest::addColumn<int>("codigo");
        for (const int codigo : {21, 1, 6, 15, 24, 2}) {
            QTest::newRow(QByteArray::number(codigo)) << codigo;
        }
    }

    void Clic_Da_El_Estado()
    {
        QFETCH(int, codigo);
        QSignalSpy elegidos(panel_.get(), &Panel_Mapa_Estados::Estado_Elegido);
        int llamado = -1;
        // A choice is announced both by the signal and by this callback, and one click must reach
        // both with the same code.
        panel_->Al_Elegir_Estado([&llamado](int c) { llamado = c; });
        const QPoint punto = Punto_Interior(codigo);
        QTest::mouseMove(Lienzo(), punto);
        const QString nombre = panel_->Dibujo().Nombre(Rasgo_De(panel_->Dibujo(), codigo));
        // The hover text may follow the mouse move a little later, hence the retry.
        QTRY_VERIFY(panel_->findChild<QLabel*>(QStringLiteral("Estado_Senalado"))
                        ->text()
                        .startsWith(nombre + QStringLiteral(": NO ")));
        QTest::mouseClick(Lienzo(), Qt::LeftButton, {}, punto);
        QCOMPARE(elegidos.count(), 1);
        QCOMPARE(elegidos.at(0).at(0).toInt(), codigo);
        QCOMPARE(llamado, codigo);
    }

    void Clic_Fuera_De_Los_Estados()
    {
        QSignalSpy elegidos(panel_.get(), &Panel_Mapa_Estados::Estado_Elegido);
        const Dibujo_Mapa& dibujo = panel_->Dibujo();
        // The vote abroad's box reports 99; the sea and the Federal Dependencies nothing.
        QTest::mouseClick(Lienzo(), Qt::LeftButton, {}, dibujo.Caja_Exterior().center().toPoint());
        QCOMPARE(elegidos.count(), 1);
        QCOMPARE(elegidos.at(0).at(0).toInt(), int{Codigo_Exterior});
        // A point 20 pixels in from the top right corner, which is sea.
        QTest::mouseClick(Lienzo(), Qt::LeftButton, {}, QPoint(Lienzo()->width() - 20, 20));
        const QRectF dependencias = dibujo.Limites(Rasgo_De(dibujo, 0));
        // The shape with code 0 need not fill its bounding box, so the middle line is scanned in
        // half pixels for a point that really hits it.
        for (double x = dependencias.left(); x < dependencias.right(); x += 0.5) {
            const QPointF p(x, dependencias.center().y());
            if (dibujo.Rasgo_En(p) == Rasgo_De(dibujo, 0)) {
                QTest::mouseClick(Lienzo(), Qt::LeftButton, {}, p.toPoint());
                break;
            }
        }
        // Still the one signal from the box: neither the sea nor the Federal Dependencies added
        // another.
        QCOMPARE(elegidos.count(), 1);
    }

    // The filter's state is outlined: the picture changes around it and nowhere else.
    void Estado_Del_Filtro_Contorneado()
    {
        const QImage antes = Lienzo()->grab().toImage();
        panel_->Marcar_Estado(13);
        const QImage despues = Lienzo()->grab().toImage();
        QRect cambios;
        for (int y = 0; y < antes.height(); ++y) {
            for (int x = 0; x < antes.width(); ++x) {
                if (antes.pixel(x, y) != despues.pixel(x, y)) {
                    // Uniting with the empty rectangle gives the pixel itself, so cambios grows
                    // into the smallest rectangle around the changed pixels.
                    cambios |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(!cambios.isEmpty());
        const QRectF miranda = panel_->Dibujo().Limites(Rasgo_De(panel_->Dibujo(), 13));
        // The outline straddles the border, so 3 pixels of its width are allowed outside the
        // state's limits. The width check that follows rules out a small mark somewhere inside.
        QVERIFY2(miranda.adjusted(-3, -3, 3, 3).contains(cambios),
                 qPrintable(QStringLiteral("changes outside Miranda")));
        QVERIFY(cambios.width() > miranda.width() / 2);
        // Code 0 removes the outline, and the picture must return to the first one pixel for
        // pixel.
        panel_->Marcar_Estado(0);
        QCOMPARE(Lienzo()->grab().toImage(), antes);
    }

    // Figures of a filter's centres: states it leaves out are grey and say so.
    void Cifras_De_Un_Filtro()
    {
        Cifras_Mapa cifras = Calcular_Cifras_Mapa(datos_, procedencia_);
        for (int e = 1; e <= Estados_Mapa; ++e) {
            // States 21 and 9 keep figures and the rest are emptied: 21 tests a known value, 9 a
            // coloured state to set against an empty one.
            if (e != 21 && e != 9) {
                cifras.Estados[e] = {};
            }
        }
        cifras.Estados[21].Votos_No = 700; // 70 %
        cifras.Estados[21].Votos_Si = 300;
        panel_->Poner_Cifras(cifras, QStringLiteral("del filtro"));
        const Dibujo_Mapa& dibujo = panel_->Dibujo();
        const Color_RGB c = dibujo.Escala().Color(70.0);
        QCOMPARE(dibujo.Color(Rasgo_De(dibujo, 21)), QColor(c.r, c.g, c.b));
        QCOMPARE(dibujo.Color(Rasgo_De(dibujo, 7)), dibujo.Color_Estado(1));
        // State 9 still has votes, so a drawing that painted everything in the grey of missing
        // data would fail here.
        QVERIFY(dibujo.Color(Rasgo_De(dibujo, 7)) != dibujo.Color(Rasgo_De(dibujo, 9)));
        QVERIFY(dibujo.Nota_Figura().endsWith(QStringLiteral(" centros del filtro")));
        const QStringList lineas = panel_->Texto_Tabla(false).split(QLatin1Char('\n'));
        QCOMPARE(lineas[21].section(QLatin1Char('\t'), 2, 2), QStringLiteral("70,0 %"));
        QCOMPARE(lineas[7].section(QLatin1Char('\t'), 2, 2), QStringLiteral("sin dato"));
    }

    void Archivos_Guardados_Se_Abren()
    {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QString error;
        const QString png = carpeta.filePath(QStringLiteral("mapa.png"));
        // The ending is in capitals on purpose: the format must be recognised whatever the case.
        const QString svg = carpeta.filePath(QStringLiteral("mapa.SVG"));
        const QString pdf = carpeta.filePath(QStringLiteral("mapa.pdf"));
        for (const QString& ruta : {png, svg, pdf}) {
            QVERIFY2(panel_->Guardar_En(ruta, error), qPrintable(error));
        }
        const QImage imagen(png);
        // The PNG has twice the canvas size in both directions, while the SVG below keeps the
        // canvas size in its view box.
        QCOMPARE(imagen.size(), Lienzo()->size() * 2);
        QCOMPARE(imagen.text(QStringLiteral("Copyright")), Texto_Atribucion);
        QSvgRenderer dibujo(svg);
        QVERIFY(dibujo.isValid());
        QCOMPARE(dibujo.viewBoxF().size(), QSizeF(Lienzo()->size()));
        QFile archivo_svg(svg);
        QVERIFY(archivo_svg.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(archivo_svg.readAll()).contains(Texto_Atribucion));
        QFile archivo_pdf(pdf);
        QVERIFY(archivo_pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = archivo_pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // Exactly one page. The line break or blank after "Page" keeps the "/Type /Pages" node
        // from being counted.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);

        // An ending that is not supported and a folder that does not exist must both return false,
        // and a reason must be left in error.
        QVERIFY(!panel_->Guardar_En(carpeta.filePath(QStringLiteral("mapa.gif")), error));
        QVERIFY(!panel_->Guardar_En(carpeta.filePath(QStringLiteral("no/hay/mapa.png")), error));
        QVERIFY(!error.isEmpty());
    }

    void Alternativa_De_Texto_Tiene_Cada_Estado()
    {
        panel_->Poner_Figura(Figura_Mapa::Participacion);
        panel_->findChild<QPushButton*>(QStringLiteral("Copiar_Tabla_Mapa"))->click();
        const QStringList lineas =
            QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One heading, 24 states, and the two lines for the vote abroad and the Federal
        // Dependencies make 27.
        QCOMPARE(lineas.size(), 1 + 24 + 2);
        QCOMPARE(lineas[0], QStringLiteral("Código\tEstado\tParticipación\t"
                                           "Centros con cifras publicadas"));
        const Dibujo_Mapa& dibujo = panel_->Dibujo();
        for (int codigo = 1; codigo <= 24; ++codigo) {
            const Independiente& s = sumas_.at(codigo);
            const QString valor = QLocale().toString(100.0 * s.emitidos / s.registrados, 'f', 1);
            QCOMPARE(lineas[codigo].section(QLatin1Char('\t'), 0, 2),
                     QStringLiteral("%1\t%2\t%3 %")
                         .arg(codigo)
                         .arg(dibujo.Nombre(Rasgo_De(dibujo, codigo)), valor));
        }
        QCOMPARE(lineas[25].section(QLatin1Char('\t'), 1, 2), QStringLiteral("Exterior\tsin dato"));
        QCOMPARE(lineas[26].section(QLatin1Char('\t'), 1, 2),
                 QStringLiteral("Dependencias Federales\tsin resultados"));

        // Screen readers read the same cells.
        auto* tabla = panel_->findChild<QTableWidget*>(QStringLiteral("Tabla_Mapa"));
        panel_->findChild<QPushButton*>(QStringLiteral("Ver_Tabla_Mapa"))->click();
        QTRY_VERIFY(tabla->isVisible());
        QAccessibleInterface* acceso = QAccessible::queryAccessibleInterface(tabla);
        QVERIFY(acceso && acceso->tableInterface());
        QVERIFY(!acceso->text(QAccessible::Name).isEmpty());
        // The heading is not a table row, so there are 26 rows and a state sits at its code minus
        // one: row 20 is state 21, Zulia, and row 11 picked below is state 12.
        QCOMPARE(acceso->tableInterface()->rowCount(), 26);
        QCOMPARE(acceso->tableInterface()->cellAt(20, 1)->text(QAccessible::Name),
                 QStringLiteral("Zulia"));

        // Enter on a row picks its state, as a click on the map does.
        QSignalSpy elegidos(panel_.get(), &Panel_Mapa_Estados::Estado_Elegido);
        tabla->setFocus();
        tabla->setCurrentCell(11, 1);
        QTest::keyClick(tabla, Qt::Key_Return);
        QCOMPARE(elegidos.count(), 1);
        QCOMPARE(elegidos.at(0).at(0).toInt(), 12);
    }
};

QTEST_MAIN(tst_mapa)
#include "tst_mapa.moc"
