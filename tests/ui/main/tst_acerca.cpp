// SPDX-License-Identifier: GPL-3.0-or-later
// The About page: unscrambled author texts, the picture animation, links and hover colours.

#include "Receptor_Direcciones.h"
#include "Tablas_Prueba.h"
#include "Ventana_Prueba.h"

#include "Apariencia.h"
#include "TStaticText.h"
#include "TfcImager.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Takes the addresses the program asks the desktop to open, and opens nothing.
void Entrar(QWidget* control)
{
    // Centre in the control's own coordinates; the event also needs the same point relative to its
    // window and to the screen, so it is mapped twice below.
    const QPointF centro = QRectF(control->rect()).center();
    QEnterEvent entrada(centro, control->mapTo(control->window(), centro),
                        control->mapToGlobal(centro));
    // sendEvent delivers before it returns, so a caller can check the hover colours on its next
    // line without running the event loop.
    QApplication::sendEvent(control, &entrada);
}

// Counterpart of Entrar. A leave event carries no position, so a plain QEvent of that type is
// enough.
void Salir(QWidget* control)
{
    QEvent salida(QEvent::Leave);
    QApplication::sendEvent(control, &salida);
}

// Calls the timer's handler directly and notes the sponge amount after each call, so the result
// has one entry per tick and does not depend on real time.
QList<int> Ticks(TForm1& form, const TfcImager& imagen, int veces)
{
    QList<int> esponja;
    for (int i = 0; i < veces; ++i) {
        form.Timer1Timer();
        esponja << imagen.Sponge();
    }
    return esponja;
}

} // namespace

// Each test builds its own window as a local variable and shares no state with the others, so they
// can run singly or in any order.
class Prueba_Acerca final : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test, once its locals are gone: a top-level widget still alive here was
    // left behind by that test.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void textos();
    void atribucion_de_los_limites();
    void animacion();
    void primer_tick_detiene_el_reloj();
    void ritmo_de_la_animacion();
    void enlaces();
    void colores_de_enlaces();
    void colores_de_botones();
};

void Prueba_Acerca::textos()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    // The page's controls exist only after its first show; before this click the lookups below
    // would return null and be dereferenced.
    v.Pulsar("fcButtonGroup4fcShapeBtn9");
    QStringList campos;
    for (const char* nombre : {"StaticText5", "Muestra1", "MyMailAddress", "MyWebAddress",
                               "Muestra4", "Muestra5", "Muestra6"}) {
        campos << v.Control<QLabel>(nombre)->text();
    }
    QCOMPARE(campos,
             (QStringList{"1.0.0.218", "Equipo Resultados Velmora",
                          QStringLiteral(u"Sin dirección de correo"),
                          "https://web.archive.org/web/2007/http://www.esdata.info/",
                          "Calle Inventada 123, Edificio Ficticio, Piso 0",
                          "Ciudad Imaginaria 0000, Velmora", "(000) 555-0100 / (000) 555-0199"}));
    QCOMPARE(v.Control("StaticText5")->geometry(), QRect(110, 6, 350, 17));
    QCOMPARE(v.Control("Muestra6")->geometry(), QRect(110, 126, 350, 17));
    QCOMPARE(v.Control<TStaticText>("StaticText5")->Color(), QColor::fromRgb(Color_Celeste));
    QCOMPARE(v.Control("fcShapeBtn3")->geometry(), QRect(24, 288, 217, 49));
}

// The boundary file's attribution sits between the two panels, touching no other control.
void Prueba_Acerca::atribucion_de_los_limites()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    v.Pulsar("fcButtonGroup4fcShapeBtn9");
    const QWidget* atribucion = v.Control("Label_Atribucion");
    QCOMPARE(v.Control<QLabel>("Label_Atribucion")->text(),
             QStringLiteral("Límites estatales: geoBoundaries (INE, OCHA), CC BY 3.0 IGO"));
    const std::pair<const char*, QRect> vecinos[] = {
        {"Panel_Imagen", QRect(24, 6, 220, 251)},
        {"fcShapeBtn3", QRect(24, 288, 217, 49)},
        {"Panel_Datos_Mios", QRect(266, 6, 480, 150)},
        {"Panel_Creador", QRect(266, 178, 479, 159)},
    };
    // The literal rectangle is first matched with the real control, so the overlap check that
    // follows speaks of the actual layout. The two right-hand panels leave 22 free pixel rows
    // between them: 6 + 150 = 156 up to 178.
    for (const auto& [nombre, lugar] : vecinos) {
        QCOMPARE(v.Control(nombre)->geometry(), lugar);
        QVERIFY2(!lugar.intersects(atribucion->geometry()), nombre);
    }
    QVERIFY(atribucion->isVisible());
    // The text must fit the label's width in the font really in use, or it would be cut off.
    QVERIFY(atribucion->fontMetrics().horizontalAdvance(
                v.Control<QLabel>("Label_Atribucion")->text()) <= atribucion->width());
}

void Prueba_Acerca::animacion()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    auto* reloj = v.Control<QTimer>("Timer1");
    v.Pulsar("fcButtonGroup4fcShapeBtn9");
    QCOMPARE(v.Pagina(), v.Control("Tab_Acerca"));
    QVERIFY(reloj->isActive());
    const auto& imagen = *v.Control<TfcImager>("fcImager10");
    QCOMPARE(imagen.Picture().size(), QSize(186, 214));

    // Ticks driven by hand, with no event loop in between.
    v.Form().Iniciar_Animacion();
    QList<int> esperada;
    for (int valor = 290; valor >= 0; valor -= 10) {
        esperada << valor;
    }
    // 30 ticks take the amount from 300 down to 0 in steps of 10. Reaching 0 does not stop the
    // timer: the 31st tick finds nothing left to take away, stops it and leaves 0.
    QCOMPARE(Ticks(v.Form(), imagen, 30), esperada);
    QVERIFY(reloj->isActive());
    QCOMPARE(Ticks(v.Form(), imagen, 1), QList<int>{0});
    QVERIFY(!reloj->isActive());
    QCOMPARE(imagen.Shown(), imagen.Picture());

    // A restart while running begins again from 300.
    v.Form().Iniciar_Animacion();
    // Ten ticks from 300 give 300 - 100 = 200, so the restart below happens in mid-run.
    QCOMPARE(Ticks(v.Form(), imagen, 10).last(), 200);
    v.Form().Iniciar_Animacion();
    QCOMPARE(Ticks(v.Form(), imagen, 2), (QList<int>{290, 280}));

    // Leaving the page does not stop it; on its own it runs out plain.
    v.Pulsar("fcShapeBtn3");
    QCOMPARE(v.Pagina(), v.Control("Tab_Principal"));
    QVERIFY(reloj->isActive());
    // This wait runs the event loop, so the real timer takes over from 280: 28 ticks down to 0 and
    // one more that stops it.
    QTRY_VERIFY(!reloj->isActive());
    QCOMPARE(imagen.Sponge(), 0);
}

// The page is built at its first show, after that tick: it shows the picture plain until the
// animation's own first tick.
void Prueba_Acerca::primer_tick_detiene_el_reloj()
{
    TForm1 form;
    auto* reloj = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(reloj->isActive());
    // The timer already runs when the form is built, and its first tick stops it while the picture
    // does not exist yet.
    QTRY_VERIFY(!reloj->isActive());
    QVERIFY(form.findChild<TfcImager*>(QStringLiteral("fcImager10")) == nullptr);
    form.fcButtonGroup4fcShapeBtn9Click();
    // No event loop runs between the click handler and this check, so no tick can have set the
    // amount to 290 yet.
    QCOMPARE(form.findChild<TfcImager*>(QStringLiteral("fcImager10"))->Sponge(), 0);
    QVERIFY(reloj->isActive());
}

// Run by its timer, as the user sees it: the same amounts, 30 steps over about half a second.
void Prueba_Acerca::ritmo_de_la_animacion()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    auto* reloj = v.Control<QTimer>("Timer1");
    // The start-up tick must be over before the lambda below is connected: it would look up a
    // picture that is not built yet.
    QTRY_VERIFY(!reloj->isActive());
    // The program's own event loop: QTRY's polling naps would slow a fast timer down.
    QEventLoop bucle;
    QList<int> vistos;
    // Slots run in connection order, and the program's own was connected earlier, so the lambda
    // sees the amount this tick has just set. The tick that stops the timer also ends the loop.
    connect(reloj, &QTimer::timeout, &bucle, [&] {
        vistos << v.Control<TfcImager>("fcImager10")->Sponge();
        if (!reloj->isActive()) {
            bucle.quit();
        }
    });
    // If the timer never stopped, the loop would still end after ten seconds and the comparison
    // below would fail instead of hanging.
    QTimer::singleShot(10000, &bucle, &QEventLoop::quit);
    QElapsedTimer cronometro;
    cronometro.start();
    v.Pulsar("fcButtonGroup4fcShapeBtn9");
    bucle.exec();
    const qint64 ms = cronometro.elapsed();
    QList<int> esperados;
    for (int valor = 290; valor >= 0; valor -= 10) {
        esperados << valor;
    }
    // The stopping tick is recorded too, hence a second 0 and 31 values in all.
    esperados << 0;
    QCOMPARE(vistos, esperados);
    // At least 450 ms for 31 ticks means about 14.5 ms each; the upper bound is wide to allow for
    // a slow machine.
    QVERIFY2(ms >= 450 && ms < 5000, qPrintable(QString::number(ms)));
}

void Prueba_Acerca::enlaces()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    v.Pulsar("fcButtonGroup4fcShapeBtn9");
    Receptor_Direcciones receptor;
    auto* correo = v.Control<QLabel>("MyMailAddress");
    auto* web = v.Control<QLabel>("MyWebAddress");
    // No mail address: its link asks for nothing; the web link opens the address shown.
    QTest::mouseClick(correo, Qt::LeftButton);
    QTest::mouseClick(web, Qt::LeftButton);
    // Exactly one entry covers both clicks: an address requested by the mail label would appear
    // ahead of the web one.
    QCOMPARE(receptor.pedidas, QStringList{web->text()});
}

void Prueba_Acerca::colores_de_enlaces()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    v.Pulsar("fcButtonGroup4fcShapeBtn9");
    for (const char* nombre : {"MyMailAddress", "MyWebAddress"}) {
        auto* enlace = v.Control<QLabel>(nombre);
        // Reads text and background colour anew at every call, so the same lambda serves before,
        // during and after the hover.
        const auto colores = [enlace] {
            return QList<QColor>{enlace->palette().color(QPalette::WindowText),
                                 enlace->palette().color(QPalette::Window)};
        };
        QCOMPARE(colores(), (QList<QColor>{Qt::white, QColor(0x80, 0, 0)}));
        Entrar(enlace);
        QCOMPARE(colores(), (QList<QColor>{Qt::blue, Qt::white}));
        Salir(enlace);
        QCOMPARE(colores(), (QList<QColor>{Qt::white, QColor(0x80, 0, 0)}));
    }
}

void Prueba_Acerca::colores_de_botones()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    // These buttons are spread over several pages, and those pages must have been shown once for
    // their buttons to be found.
    v.Visitar_Paginas();
    for (const char* nombre :
         {"fcButtonGroup4fcShapeBtn4", "fcButtonGroup4fcShapeBtn6", "fcButtonGroup4fcShapeBtn7",
          "fcButtonGroup4fcShapeBtn8", "fcButtonGroup4fcShapeBtn9", "fcButtonGroup4fcShapeBtn5",
          "fcButtonGroup5fcShapeBtn1", "fcButtonGroup5fcShapeBtn2", "fcShapeBtn8", "fcShapeBtn3"}) {
        auto* boton = v.Control<TfcShapeBtn>(nombre);
        QVERIFY2(boton != nullptr, nombre);
        // The pointer may rest over a button when the window opens.
        Salir(boton);
        QCOMPARE(boton->Color(), Color_Cara_Boton());
        Entrar(boton);
        QCOMPARE(boton->Color(), QColor::fromRgb(Color_Hover_Boton));
        Salir(boton);
        // Leaving must bring back the normal face colour, not just drop the hover one.
        QCOMPARE(boton->Color(), Color_Cara_Boton());
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(Prueba_Acerca)
#include "tst_acerca.moc"
