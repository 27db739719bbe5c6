// SPDX-License-Identifier: GPL-3.0-or-later
// The start the program runs (app/main.cpp): the embedded tables, the globals, the style and
// the desktop name, and the details window built by the first button that needs it.
#include "Arranque_Programa.h"
#include "TfcShapeBtn.h"
#include "Unidad_99.h"
#include "Unidad_Detalles.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// Clicks a button of the main window; the modal run it starts is closed with "Cerrar" once
// its activation is over. The window that ran modally, or nullptr.
TForma_Detalles* Abrir_Con(TForm1& principal, const char* boton)
{
    TForma_Detalles* vista = nullptr;
    QTimer sondeo;
    sondeo.setInterval(1);
    QObject::connect(&sondeo, &QTimer::timeout, &sondeo, [&] {
        auto* modal = qobject_cast<TForma_Detalles*>(QApplication::activeModalWidget());
        if (modal == nullptr) {
            return;
        }
        sondeo.stop();
        vista = modal;
        QTimer::singleShot(0, modal, [modal] {
            QTest::mouseClick(modal->findChild<TfcShapeBtn*>(QStringLiteral("Boton_Cerrar")),
                              Qt::LeftButton);
        });
    });
    sondeo.start();
    QTest::mouseClick(principal.findChild<TfcShapeBtn*>(QString::fromLatin1(boton)),
                      Qt::LeftButton);
    return vista;
}

} // namespace

class Prueba_Arranque final : public QObject
{
    Q_OBJECT

private slots:
    void arranque_del_programa()
    {
        QPointer<TForm1> principal;
        {
            Arranque_Programa programa;
            principal = &programa.Principal();
            QCOMPARE(Form1, principal.data());
            QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
            QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("resultados"));
            // Nothing has needed the details window yet.
            QCOMPARE(programa.Detalles_Construidos(), nullptr);
            QCOMPARE(Forma_Detalles, nullptr);

            programa.Mostrar();
            QVERIFY(QTest::qWaitFor([] { return Datos().Mesas_Cargadas(); }, 20000));
            QVERIFY(QTest::qWaitFor([&] {
                return !programa.Principal().findChild<QWidget*>("Panel_Wait")->isVisible();
            }));
            QCOMPARE(programa.Detalles_Construidos(), nullptr);

            // "Detalles" builds it; "Búsqueda" opens the same window again.
            TForma_Detalles* detalles =
                Abrir_Con(programa.Principal(), "fcButtonGroup4fcShapeBtn7");
            QVERIFY(detalles != nullptr);
            QCOMPARE(programa.Detalles_Construidos(), detalles);
            QCOMPARE(Forma_Detalles, detalles);
            QCOMPARE(Abrir_Con(programa.Principal(), "fcButtonGroup4fcShapeBtn8"), detalles);
            QVERIFY(programa.Principal().isVisible());
        }
        QVERIFY(principal.isNull());
        QCOMPARE(Form1, nullptr);
        QCOMPARE(Forma_Detalles, nullptr);
        QVERIFY(!Datos().Mesas_Cargadas());
    }

    // The start announces its end once, with the lists loaded and the list filled.
    void inicio_terminado_una_vez()
    {
        Arranque_Programa programa;
        QSignalSpy terminado(&programa, &Arranque_Programa::Inicio_Terminado);
        QVERIFY(!programa.Iniciado());
        programa.Mostrar();
        QVERIFY(programa.Esperar_Inicio(20000));
        QCOMPARE(terminado.size(), 1);
        QVERIFY(Datos().Mesas_Cargadas());
        QVERIFY(!programa.Principal().findChild<QWidget*>("Panel_Wait")->isVisible());
        QVERIFY(programa.Esperar_Inicio(0)); // already over: at once
        QTest::qWait(20);
        QCOMPARE(terminado.size(), 1);
    }

    // Both windows carry the program's caption, the details window as much as the main one.
    void titulo_de_las_ventanas()
    {
        Arranque_Programa programa([](Progreso_Carga&) {});
        const QString titulo = QStringLiteral("Resultados Velmora 15/8/2004");
        QCOMPARE(programa.Principal().windowTitle(), titulo);
        QCOMPARE(programa.Detalles().windowTitle(), titulo);
    }

    // Before the lists are loaded the two buttons build nothing.
    void sin_datos_no_hay_detalles()
    {
        Arranque_Programa programa([](Progreso_Carga&) {});
        programa.Mostrar();
        QTest::qWait(20);
        for (const char* boton : {"fcButtonGroup4fcShapeBtn7", "fcButtonGroup4fcShapeBtn8"}) {
            QTest::mouseClick(programa.Principal().findChild<TfcShapeBtn*>(boton), Qt::LeftButton);
        }
        QCOMPARE(programa.Detalles_Construidos(), nullptr);
    }

    // Qt's own texts in the windows (file dialog, standard buttons) are Spanish too, once, and
    // a second start adds no second translator.
    void textos_de_qt_en_espanol()
    {
        {
            Arranque_Programa primero([](Progreso_Carga&) {});
        }
        Arranque_Programa programa([](Progreso_Carga&) {});
        QCOMPARE(QMessageBox(QMessageBox::Question, {}, {}, QMessageBox::Save | QMessageBox::Cancel)
                     .button(QMessageBox::Cancel)
                     ->text(),
                 QStringLiteral("Cancelar"));
        QCOMPARE(qApp->findChildren<QTranslator*>().size(), 1);
    }
};

QTEST_MAIN(Prueba_Arranque)
#include "tst_arranque.moc"
