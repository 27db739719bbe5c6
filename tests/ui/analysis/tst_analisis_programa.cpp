// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window reached from the program's windows over the embedded tables: the
// shortcut and the grids' menus, scoped to what they show; Enter opening the details window at
// the centre's parish; the start with --analisis. Expectations come from the loaded lists.

#include "Filas_Resultados.h"
#include "Programa_Prueba.h"
#include "Reglas.h"
#include "Texto_1252.h"
#include "TfcShapeBtn.h"
#include "TfcTreeView.h"
#include "Ventana_Analisis.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Gives the entries of the grid's menu in the order they appear, leaving separators out so a
// caller can compare plain lists of texts. A grid with no child named Menu_Grid gives an empty
// list, so a comparison fails there with both lists shown instead of following a null pointer.
QStringList Textos_Menu(QWidget& grid)
{
    QStringList textos;
    if (auto* menu = grid.findChild<QMenu*>(QStringLiteral("Menu_Grid"))) {
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator()) {
                textos << a->text();
            }
        }
    }
    return textos;
}

} // namespace

// Each test builds its own Programa_Prueba on the stack, so an analysis window left by one test
// can't satisfy the checks of the next.
class Prueba_Analisis_Programa final : public Prueba_Ventanas
{
    Q_OBJECT

private slots:
    void el_atajo_abre_todo_el_pais()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QCOMPARE(programa.Programa().Analisis_Construida(), nullptr); // not built at start
        auto* grid = programa.Form().findChild<TAdvStringGrid*>(QStringLiteral("AdvStringGrid1"));
        QCOMPARE(Textos_Menu(*grid), (QStringList{"Copiar", "Guardar como CSV…",
                                                  "Guardar como Excel…", "Analizar centros…"}));
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        Ventana_Analisis* analisis = programa.Programa().Analisis_Construida();
        QVERIFY(analisis != nullptr);
        QVERIFY(analisis->isVisible());
        QCOMPARE(analisis->windowTitle(), QStringLiteral("Análisis de centros"));
        const TEstadisticas& e = Datos().Estadisticas();
        // With no filter, the window's rows and subtotals must agree with the totals of the loaded
        // data. The int64_t braces widen the totals because QCOMPARE wants the same type on both
        // sides.
        QCOMPARE(static_cast<int>(analisis->Filas_Filtradas().size()), e.Total_Centros);
        QCOMPARE(analisis->Subtotales().Votos_No, int64_t{e.Total_No});
        QCOMPARE(analisis->Subtotales().Mesas, int64_t{e.Total_Mesas});
        analisis->close();
    }

    void el_menu_de_detalles_lleva_su_nodo()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        // A municipality of the first state that has one, read from the lists.
        const TRegistro_Geografica* municipio = nullptr;
        for (const TRegistro_Geografica& g : Datos().Lista_Geografica()) {
            // A row with Municipio set and Parroquia at 0 stands for a municipality as a whole. It
            // must also pass Con_Nodo, since the test goes down the tree to it.
            if (g.Municipio != 0 && g.Parroquia == 0 && g.Con_Datos && Con_Nodo(g)) {
                municipio = &g;
                break;
            }
        }
        QVERIFY(municipio != nullptr);
        // A check that fails inside the lambda leaves the lambda, not the test, so the checks on
        // the analysis window stay outside it.
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            Bajar(Arbol(ventana), {municipio->Estado, municipio->Municipio});
            QCOMPARE(Textos_Menu(Grid(ventana)).last(), QStringLiteral("Analizar centros…"));
            ventana.findChild<QAction*>(QStringLiteral("Analizar_Centros"))->trigger();
            // The action has to hide the details window before trigger() returns; there is no
            // waiting here.
            QVERIFY(!ventana.isVisible());
        }));
        Ventana_Analisis* analisis = programa.Programa().Analisis_Construida();
        QVERIFY(analisis != nullptr && analisis->isVisible());
        QCOMPARE(int(analisis->Filtro().Estado), int(municipio->Estado));
        QCOMPARE(int(analisis->Filtro().Municipio), int(municipio->Municipio));
        QCOMPARE(analisis->Subtotales().Centros, int64_t{municipio->Centros});
        QCOMPARE(analisis->Subtotales().Mesas, int64_t{municipio->Mesas});
        QCOMPARE(analisis->Subtotales().Votos_No, int64_t{municipio->Votos_No});
        QCOMPARE(analisis->Subtotales().Votos_Si, int64_t{municipio->Votos_Si});
        analisis->close();
    }

    void enter_abre_la_parroquia_del_centro()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        programa.Programa().Abrir_Analisis(0, 0, 0);
        Ventana_Analisis& analisis = *programa.Programa().Analisis_Construida();
        // A centre that is not the first of its parish, far down the table.
        auto* tabla = analisis.findChild<QTableView*>(QStringLiteral("Tabla_Centros"));
        const auto& filas = analisis.Filas_Filtradas();
        // The filtered rows are indices into Tabla().Centros, so row f of the view is reached
        // through filas[f], not through Centros[f].
        const auto de = [&](int f) -> const Centro_Analisis& {
            return analisis.Tabla()
                .Centros[static_cast<std::size_t>(filas[static_cast<std::size_t>(f)])];
        };
        // Walks up from the last row until the row above belongs to the same place. With places 7,
        // 7, 8, 9 at the end, it passes 9 and 8 and stops at the second 7. Stopping at row 1 keeps
        // fila - 1 inside the list.
        int fila = static_cast<int>(filas.size()) - 1;
        while (fila > 1 && de(fila - 1).Lugar != de(fila).Lugar) {
            --fila;
        }
        const Centro_Analisis& centro = de(fila);
        const Lugar_Analisis& lugar = analisis.Tabla().Lugar_De(centro);
        tabla->setFocus();
        tabla->setCurrentIndex(tabla->model()->index(fila, 0));

        // Copies of what the details window showed, because the checks run after it has been
        // closed.
        bool visto = false;
        TForma_Detalles::Lugar_Pedido lugar_visto;
        QStringList fila_vista;
        QStringList fila_anterior;
        int fila_grid = 0;
        QTimer sondeo;
        sondeo.setInterval(1);
        // The details window is modal and holds keyClick until it closes, so the timer must
        // already be running to look at it from inside that wait.
        connect(&sondeo, &QTimer::timeout, this, [&] {
            TForma_Detalles* d = programa.Programa().Detalles_Construidos();
            if (d == nullptr || QApplication::activeModalWidget() != d) {
                return;
            }
            // Stopped before queueing the reading, so a later tick can't queue a second one.
            sondeo.stop();
            // Reads on a later pass of the event loop, not within this tick. With d as context,
            // the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, d, [&, d] {
                visto = true;
                lugar_visto = d->Lugar_Actual();
                TAdvStringGrid& grid = Grid(*d);
                fila_vista = Fila(grid, grid.Row());
                fila_grid = grid.Row();
                if (grid.Row() > 2) {
                    fila_anterior = Fila(grid, grid.Row() - 1);
                }
                // Closing the window is what lets the keyClick below return.
                QTest::mouseClick(Control<TfcShapeBtn>(*d, "Boton_Cerrar"), Qt::LeftButton);
            });
        });
        sondeo.start();
        QTest::keyClick(tabla, Qt::Key_Return);
        QVERIFY(visto);
        QCOMPARE(lugar_visto,
                 (TForma_Detalles::Lugar_Pedido{lugar.Estado, lugar.Municipio, lugar.Parroquia}));
        // The centre's first mesa: its name written out, not the mark of a repeated centre.
        const QString nombre = Texto_Desde_1252(centro.Nombre);
        QVERIFY2(fila_vista.value(Col_Niveles::Nombre) == nombre,
                 qPrintable(fila_vista.join(QLatin1Char('|')) + QStringLiteral(" / ") + nombre));
        // Without this, a centre at the top of the grid would leave fila_anterior empty, and the
        // next check would pass by comparing the name with an empty string.
        QVERIFY(fila_grid > 2);
        QVERIFY(fila_anterior.value(Col_Niveles::Nombre) != nombre);
        QVERIFY(analisis.isVisible());
        analisis.close();
    }

    void con_analisis_al_iniciar()
    {
        Programa_Prueba programa;
        // Asked for before Abrir(), while nothing is loaded; the window may appear after Abrir()
        // has returned, so its presence is retried below.
        programa.Programa().Abrir_Analisis_Al_Cargar();
        QVERIFY(programa.Abrir());
        QTRY_VERIFY(programa.Programa().Analisis_Construida() != nullptr &&
                    programa.Programa().Analisis_Construida()->isVisible());
        programa.Programa().Analisis_Construida()->close();
    }
};

QTEST_MAIN(Prueba_Analisis_Programa)
#include "tst_analisis_programa.moc"
