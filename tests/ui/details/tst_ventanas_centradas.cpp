// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows on a desktop with a window manager: each appears centred on the screen by its
// outer frame, title bar included; the details window at every opening, the main window back
// where the user left it when it shows again.

#include "Programa_Prueba.h"
#include "Tablas_Detalles.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

namespace {

// A loaded machine's window manager may take seconds to frame and move a window.
constexpr int Espera_Ms = 30000;

// Twice the offset of the frame's centre from the centre of the screen's free area, so a
// window an odd number of pixels smaller than the screen may be off by one.
QPoint Descentrado(const QWidget& ventana)
{
    const QRect area = ventana.screen()->availableGeometry();
    const QRect marco = ventana.frameGeometry();
    return (marco.topLeft() + marco.bottomRight()) - (area.topLeft() + area.bottomRight());
}

// Once the window manager has framed it: on X a window without its title bar is not there yet.
bool Centrada(const QWidget& ventana)
{
    const bool enmarcada = QGuiApplication::platformName() != QLatin1String("xcb") ||
                           ventana.frameGeometry().height() > ventana.height();
    const QPoint d = Descentrado(ventana);
    return enmarcada && std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
}

} // namespace

class Prueba_Ventanas_Centradas final : public Prueba_Ventanas
{
    Q_OBJECT

private slots:
    // Each window moved away by the user in turn: the details window is centred again at its
    // next opening, the main window shows again where it was put.
    void centradas()
    {
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        TForm1& principal = programa.Form();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        QTRY_VERIFY2_WITH_TIMEOUT(Centrada(principal),
                                  qPrintable(QDebug::toString(Descentrado(principal))), Espera_Ms);
        principal.move(20, 30);
        QTRY_COMPARE_WITH_TIMEOUT(principal.pos(), QPoint(20, 30), Espera_Ms);
        for (const int modo : {1, 2, 1}) {
            QPoint desvio;
            QVERIFY(programa.Con_Detalles(modo, [&](TForma_Detalles& ventana) {
                if (!QTest::qWaitFor([&] { return Centrada(ventana); }, Espera_Ms)) {
                    desvio = Descentrado(ventana);
                    qWarning() << modo << ventana.frameGeometry() << ventana.geometry()
                               << ventana.screen()->availableGeometry();
                }
                ventana.move(40, 50);
                QTRY_COMPARE_WITH_TIMEOUT(ventana.pos(), QPoint(40, 50), Espera_Ms);
            }));
            QCOMPARE(desvio, QPoint());
            QTRY_COMPARE_WITH_TIMEOUT(principal.pos(), QPoint(20, 30), Espera_Ms);
        }
    }
};

QTEST_MAIN(Prueba_Ventanas_Centradas)
#include "tst_ventanas_centradas.moc"
