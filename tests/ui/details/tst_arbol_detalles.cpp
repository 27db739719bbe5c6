// SPDX-License-Identifier: GPL-3.0-or-later
// The details window in tree mode over the embedded tables, opened from the main window's
// "Detalles": the tree, the title and headers per level, the level figures, the left panel, and
// what carries over from one opening to the next.

#include "Programa_Prueba.h"

#include "TPageControl.h"
#include "TSplitter.h"
#include "TTabSheet.h"
#include "Texto_1252.h"
#include "TfcShapeBtn.h"
#include "TfcTreeView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

namespace {

// Each case builds its own Programa_Prueba, opens it and drives the details window through clicks
// and tree choices, then compares what the widgets show with fixed figures or with Datos(). Apart
// from the last case, the checks run in a step passed to Con_Detalles, inside the modal run; the
// QVERIFY around that call tells whether the window opened and closed. The window outlives a modal
// run, so one case opens it several times to see what carries over. The state of the left panel is
// also read from the globals Panel_Izquierdo_Oculto and Ancho_Panel_Izquierdo.
const QColor Rojo{0xFF, 0x00, 0x00};
const QChar Cr = QLatin1Char('\r');

// Counts the nodes at depth buscado in the subtree of nodo, where nivel is the depth of nodo
// itself. Started at the root with nivel 0, depth 1 holds the states, 2 the municipalities and 3
// the parishes.
int Contar(const QTreeWidgetItem* nodo, int nivel, int buscado)
{
    int n = nivel == buscado ? 1 : 0;
    for (int i = 0; i < nodo->childCount(); ++i) {
        n += Contar(nodo->child(i), nivel + 1, buscado);
    }
    return n;
}

// Reads the flag of each node down to the leaves, so it also finds a node left expanded beneath a
// collapsed parent, which would not show on screen.
bool Algo_Expandido(const QTreeWidgetItem* nodo)
{
    for (int i = 0; i < nodo->childCount(); ++i) {
        if (nodo->child(i)->isExpanded() || Algo_Expandido(nodo->child(i))) {
            return true;
        }
    }
    return nodo->isExpanded();
}

// Drags the splitter by dx pixels with the left button held.
void Arrastrar(QWidget& divisor, int dx)
{
    const QPointF dentro(2, 10);
    // Taken once, before the drag. The divider moves while it is dragged, so mapping again later
    // would give another origin; adding dx to this point keeps the pointer exactly dx pixels from
    // the press.
    const QPointF global = divisor.mapToGlobal(dentro);
    QMouseEvent pulsar(QEvent::MouseButtonPress, dentro, global, Qt::LeftButton, Qt::LeftButton,
                       {});
    QApplication::sendEvent(&divisor, &pulsar);
    // A move has no button of its own, just the left one in the held set; the release below is the
    // reverse, naming the left button with none held. sendEvent delivers each event before it
    // returns, so the caller can compare widths straight away.
    QMouseEvent mover(QEvent::MouseMove, dentro + QPointF(dx, 0), global + QPointF(dx, 0),
                      Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&divisor, &mover);
    QMouseEvent soltar(QEvent::MouseButtonRelease, dentro + QPointF(dx, 0), global + QPointF(dx, 0),
                       Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&divisor, &soltar);
}

QStringList Codigos_Hijos(const QTreeWidgetItem* nodo)
{
    QStringList codigos;
    for (int i = 0; i < nodo->childCount(); ++i) {
        // The text before the first dash: "1-DTTO. CAPITAL" gives "1". Further dashes in the name
        // make no difference.
        codigos << nodo->child(i)->text(0).section(QLatin1Char('-'), 0, 0);
    }
    return codigos;
}

} // namespace

class Prueba_Arbol_Detalles final : public Prueba_Ventanas
{
    Q_OBJECT

private slots:
    void forma_del_arbol()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            QCOMPARE(arbol.topLevelItemCount(), 1);
            const QTreeWidgetItem* raiz = arbol.topLevelItem(0);
            QCOMPARE(raiz->text(0), QStringLiteral("VENEZUELA"));
            QStringList estados;
            // Codes 1 to 24 sit at child index code - 1, and 99 follows at index 24, which makes
            // 25 children in this order.
            for (int e = 1; e <= 24; ++e) {
                estados << QString::number(e);
            }
            estados << QStringLiteral("99");
            QCOMPARE(Codigos_Hijos(raiz), estados);
            QCOMPARE(raiz->child(0)->text(0), QStringLiteral("1-DTTO. CAPITAL"));
            QCOMPARE(raiz->child(1)->text(0), QStringLiteral("2-EDO ANZOATEGUI"));
            QCOMPARE(raiz->child(23)->text(0), QStringLiteral("24-EDO. VARGAS"));
            QCOMPARE(raiz->child(24)->text(0), QStringLiteral("99-EMBAJADAS"));
            // Totals over the whole tree, with the countries and cities under 99 counted as
            // municipalities and parishes.
            QCOMPARE(Contar(raiz, 0, 2), 397);
            QCOMPARE(Contar(raiz, 0, 3), 1227);
            QCOMPARE(Nodo(arbol, {12, 15, 1})->text(0), QStringLiteral("1-CM. PUEBLO LLANO"));
            QCOMPARE(Nodo(arbol, {12, 15})->text(0), QStringLiteral("15-MP. PUEBLO LLANO"));
            QCOMPARE(Nodo(arbol, {99, 11})->text(0), QStringLiteral("11-BRASIL"));
            QVERIFY(!Algo_Expandido(raiz));
            // Nothing is chosen on opening, so no node has filled the window yet: the title still
            // has its initial text and the grid has no names or cell settings.
            QCOMPARE(arbol.Selected(), nullptr);
            QCOMPARE(Titulo(ventana), QStringLiteral("Titulo"));
            TAdvStringGrid& grid = Grid(ventana);
            // Joining the column gives an empty string exactly when each cell is empty, whatever
            // the number of rows.
            QCOMPARE(Columna(grid, 1).join(QString()), QString());
            QCOMPARE(Ajustes(grid, 2), QStringList());
        }));
    }

    void titulo_y_encabezado_data()
    {
        QTest::addColumn<QList<int>>("codigos");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("encabezado"); // cells (1,0), (2,0), (3,0)
        QTest::addColumn<QList<int>>("anchos");      // columns 1 and 2
        QTest::addColumn<int>("filas");              // data rows listed
        // The captions of columns 2 and 3, which the rows below append to their own caption for
        // column 1. A parish lists mesas instead of entities, so its column 2 has no caption and
        // width 0, and column 1 widens from 150 to 300.
        const QStringList entidad{Cr + QStringLiteral("Centros"), Cr + QStringLiteral("Mesas")};
        const QStringList mesa{QString(), Cr + QStringLiteral("Mesa")};
        const QString centros_votacion = Cr + QStringLiteral("Centros de Votación");
        // 25 rows are the 24 states and 99. A filas of -1, as in the next row, means the number of
        // rows is not checked.
        QTest::newRow("country") << QList<int>{} << QStringLiteral("VENEZUELA")
                                 << (QStringList{Cr + QStringLiteral("Estados")} + entidad)
                                 << QList<int>{150, 50} << 25;
        QTest::newRow("state 1") << QList<int>{1} << QStringLiteral("DISTRITO CAPITAL")
                                 << (QStringList{Cr + QStringLiteral("Municipios")} + entidad)
                                 << QList<int>{150, 50} << -1;
        QTest::newRow("state 12") << QList<int>{12} << QStringLiteral("Estado MERIDA")
                                  << (QStringList{Cr + QStringLiteral("Municipios")} + entidad)
                                  << QList<int>{150, 50} << 23;
        QTest::newRow("municipality")
            << QList<int>{12, 15} << QStringLiteral("Municipio PUEBLO LLANO")
            << (QStringList{Cr + QStringLiteral("Parroquias")} + entidad) << QList<int>{150, 50}
            << -1;
        QTest::newRow("parish") << QList<int>{12, 15, 1} << QStringLiteral("Parroquia PUEBLO LLANO")
                                << (QStringList{centros_votacion} + mesa) << QList<int>{300, 0}
                                << 7;
        QTest::newRow("abroad") << QList<int>{99} << QStringLiteral("EMBAJADAS")
                                << (QStringList{Cr + QStringLiteral("Países")} + entidad)
                                << QList<int>{150, 50} << 62;
        QTest::newRow("country abroad")
            << QList<int>{99, 11} << QStringLiteral("Embajada de BRASIL")
            << (QStringList{Cr + QStringLiteral("Entidades")} + entidad) << QList<int>{150, 50}
            << -1;
        QTest::newRow("city abroad")
            << QList<int>{99, 11, 4} << QStringLiteral("RIO DE JANEIRO")
            << (QStringList{centros_votacion} + mesa) << QList<int>{300, 0} << -1;
    }

    void titulo_y_encabezado()
    {
        QFETCH(QList<int>, codigos);
        QFETCH(QString, titulo);
        QFETCH(QStringList, encabezado);
        QFETCH(QList<int>, anchos);
        QFETCH(int, filas);
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            // With no codes, as in the "country" row, this chooses the root alone.
            Bajar(Arbol(ventana), codigos);
            TAdvStringGrid& grid = Grid(ventana);
            QCOMPARE(Titulo(ventana), titulo);
            QCOMPARE((QStringList{grid.Cells(1, 0), grid.Cells(2, 0), grid.Cells(3, 0)}),
                     encabezado);
            QCOMPARE((QList<int>{grid.ColWidths(1), grid.ColWidths(2)}), anchos);
            // Row 2 is the first data row, just below the two header rows.
            QCOMPARE(grid.Row(), 2);
            if (filas >= 0) {
                // Two header rows and two closing rows come on top of the data: 25 states need 29
                // rows, and the 7 mesas of the parish need 11.
                QCOMPARE(grid.RowCount(), filas + 4);
                QCOMPARE(Columna(grid, 0).size(), filas);
                // Column 0 numbers the rows from 1, so its last text equals the number of rows.
                QCOMPARE(Columna(grid, 0).last(), QString::number(filas));
            }
        }));
    }

    void cifras_del_pais()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            Bajar(Arbol(ventana), {});
            TAdvStringGrid& grid = Grid(ventana);
            // The figures fit together: 515.598 + 403.477 = 919.075, and 515.598 / 919.075 gives
            // 56,10 %. The dots and commas come from the locale set in initTestCase.
            QCOMPARE(Fila(grid, 2),
                     (QStringList{"1", "DTTO. CAPITAL", "541", "886", "515.598", "403.477",
                                  "919.075", "56,10", "43,90", "100,00"}));
            // Columns 4 and 7 are the votes and percentage of one option, 5 and 8 those of the
            // other. In this row the larger pair is red and the smaller one black.
            QCOMPARE(grid.FontColor(4, 2), Rojo);
            QCOMPARE(grid.FontColor(5, 2), QColor(Qt::black));
            QCOMPARE(grid.FontColor(7, 2), Rojo);
            QCOMPARE(grid.FontColor(8, 2), QColor(Qt::black));
            // A state's grid row is its place in the tree plus 1: the second is in row 3 and the
            // 25th, EMBAJADAS, in row 26. The grid shows the name without the code and the "EDO"
            // that the tree text has.
            QCOMPARE(grid.Cells(1, 3), QStringLiteral("ANZOATEGUI"));
            QCOMPARE(grid.Cells(1, 7), QStringLiteral("BOLIVAR"));
            QCOMPARE(grid.Cells(1, 26), QStringLiteral("EMBAJADAS"));
            // The 25 states fill rows 2 to 26 of 29, so 27 and 28 are the two closing rows, and
            // both stay blank.
            QCOMPARE(Fila(grid, 27).join(QString()), QString()); // no totals row
            QCOMPARE(Fila(grid, 28).join(QString()), QString());
        }));
    }

    void mesas_de_una_parroquia()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            Bajar(Arbol(ventana), {12, 15, 1});
            TAdvStringGrid& grid = Grid(ventana);
            // Stands in the name column when a mesa belongs to the same centre as the row above.
            const QString ditto = QStringLiteral("          ' '    ' '    ' '");
            const QStringList nombres = Columna(grid, 1);
            QCOMPARE(nombres.size(), 7);
            // Seven mesas in four centres: three centres with two mesas and a last one with a
            // single mesa. The second mesa of a pair is at index 1, 3 or 5, and the mesa numbers
            // in column 3 start again at 01 with each centre.
            for (const int i : {1, 3, 5}) {
                QCOMPARE(nombres[i], ditto);
            }
            for (const int i : {0, 2, 4, 6}) {
                QVERIFY(!nombres[i].isEmpty() && nombres[i] != ditto);
            }
            QCOMPARE(nombres[2], QStringLiteral("UNIDAD EDUCATIVA MUTUS"));
            QCOMPARE(Columna(grid, 3), (QStringList{"01", "02", "01", "02", "01", "02", "01"}));
            QCOMPARE(Columna(grid, 2).join(QString()), QString());
            // From column 4 on: 912 + 514 = 1.426 votes, and 912 / 1.426 is 63,96 %.
            QCOMPARE(Fila(grid, 2).mid(4),
                     (QStringList{"912", "514", "1.426", "63,96", "36,04", "100,00"}));

            // Where each centre's figures come from, on its name and its ditto rows.
            const QString publicado = grid.ToolTipAt(1, 2);
            QVERIFY(publicado.startsWith(u"ESC BAS FOCION F CORDERO\nTotales publicados"));
            QVERIFY(publicado.contains(u"Electores inscritos: "));
            // Row 3 is the ditto row of the centre in row 2, so it has to give the same tooltip
            // although its own text names no centre.
            QCOMPARE(grid.ToolTipAt(1, 3), publicado);
            QVERIFY(
                grid.ToolTipAt(1, 4).startsWith(u"UNIDAD EDUCATIVA MUTUS\nCifras reconstruidas"));
            // The tooltip belongs to the name column; a vote cell in the same row has none.
            QCOMPARE(grid.ToolTipAt(4, 2), QString());
        }));
    }

    // Back at the municipality after its parish: the parish's extra rows keep no text, colour or
    // alignment, and the grid ends two rows below the last listed one.
    void vuelta_desde_una_parroquia()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            Bajar(arbol, {12, 15, 1});
            TAdvStringGrid& grid = Grid(ventana);
            // The 7 mesas and 4 fixed rows. The parish goes first because it has more rows than
            // its municipality, so going back has to shrink the grid.
            QCOMPARE(grid.RowCount(), 11);
            // Jumps straight to the node; it needs no way down from the root as Bajar takes, and
            // it is the step up that is under test.
            Elegir(arbol, Nodo(arbol, {12, 15}));
            const int listadas = static_cast<int>(Columna(grid, 0).size());
            // Makes sure that the parish did have extra rows; with as many rows in both, there
            // would be no leftovers to look for.
            QVERIFY(listadas < 7);
            QCOMPARE(grid.RowCount(), listadas + 4);
            // The listed rows are 2 to listadas + 1, so this looks at the closing rows, where the
            // parish had mesas before.
            QCOMPARE(Ajustes(grid, listadas + 2), QStringList());
            QCOMPARE((QList<int>{grid.ColWidths(1), grid.ColWidths(2)}), (QList<int>{150, 50}));
            QCOMPARE(grid.Cells(2, 0), Cr + QStringLiteral("Centros"));
            QCOMPARE(grid.Cells(3, 0), Cr + QStringLiteral("Mesas"));
            Elegir(arbol, Nodo(arbol, {12}));
            // The 23 municipalities of state 12 plus 4, the same number as in the "state 12" row
            // of titulo_y_encabezado_data.
            QCOMPARE(grid.RowCount(), 27);
        }));
    }

    // The parish follows the order the main window's sort gave Lista_Mesas, naming the centre
    // again wherever the row above belongs to another centre.
    void parroquia_tras_ordenar()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        // Sorted before the opening, since the sorting page is on the main window, which the modal
        // run blocks.
        programa.Ordenar_Por(QStringLiteral("Votos NO"), true);
        QStringList esperado;
        // Starts empty, so the first mesa found is listed with the name of its centre.
        std::string anterior;
        for (const TRegistro_Mesas& m : Datos().Lista_Mesas()) {
            if (m.Estado == 12 && m.Municipio == 15 && m.Parroquia == 1) {
                // The first six characters of Clave are what tells one centre from another here.
                const std::string centro = m.Clave.substr(0, 6);
                // Sorting by votes can separate the mesas of a centre. The order A, A, B gives a
                // name, a ditto and a name, while A, B, A gives three names, because only the row
                // just above counts.
                esperado << (centro == anterior ? QStringLiteral("          ' '    ' '    ' '")
                                                : Texto_Desde_1252(m.Nombre_Centro)) +
                                QLatin1Char('/') + QString::number(m.Votos_No);
                anterior = centro;
            }
        }
        QCOMPARE(esperado.size(), 7);
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            Bajar(Arbol(ventana), {12, 15, 1});
            TAdvStringGrid& grid = Grid(ventana);
            QStringList filas;
            // Rows 2 to 8, the seven data rows. The votes are compared as text, and
            // QString::number writes no thousands separator, so the match relies on counts below
            // 1.000.
            for (int row = 2; row < 9; ++row) {
                filas << grid.Cells(1, row) + QLatin1Char('/') + grid.Cells(4, row);
            }
            QCOMPARE(filas, esperado);
            // The numbering follows the rows as shown, not the order before the sort.
            QCOMPARE(Columna(grid, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        }));
    }

    void panel_izquierdo_con_divisor_arrastrado_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QString>("foco");
        // Each mode has its own starting width and its own control that gets the focus back when
        // the panel is shown again.
        QTest::newRow("tree") << 1 << 250 << QStringLiteral("fcTreeView1");
        QTest::newRow("search") << 2 << 140 << QStringLiteral("Edit1");
    }

    void panel_izquierdo_con_divisor_arrastrado()
    {
        QFETCH(int, modo);
        QFETCH(int, ancho);
        QFETCH(QString, foco);
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(modo, [&](TForma_Detalles& ventana) {
            auto* pagina = Control<TPageControl>(ventana, "PageControl1");
            auto* divisor = Control<TSplitter>(ventana, "Splitter1");
            auto* boton = Control<TfcShapeBtn>(ventana, "Boton_Ocultar");
            QCOMPARE(pagina->width(), ancho);
            // Moves the width away from the mode's own, 250 to 290 or 140 to 180, so that
            // restoring the wrong one of the two would show.
            Arrastrar(*divisor, 40);
            QCOMPARE(pagina->width(), ancho + 40);

            QTest::mouseClick(boton, Qt::LeftButton);
            QCOMPARE(Panel_Izquierdo_Oculto, true);
            // Hiding stores the dragged width for the way back. The page shrinks to 1 pixel, not
            // to 0, and the divider goes with it.
            QCOMPARE(Ancho_Panel_Izquierdo, ancho + 40);
            QCOMPARE(pagina->width(), 1);
            QVERIFY(!divisor->isVisible());
            QCOMPARE(boton->text(), QStringLiteral("Mostrar Panel Izquierdo"));
            // The control that had the focus is in the hidden panel, so the focus passes to the
            // grid.
            QCOMPARE(ventana.focusWidget(), &Grid(ventana));

            QTest::mouseClick(boton, Qt::LeftButton);
            QCOMPARE(Panel_Izquierdo_Oculto, false);
            // The second click brings back the dragged width, not the one the mode opens with.
            QCOMPARE(pagina->width(), ancho + 40);
            QVERIFY(divisor->isVisible());
            QCOMPARE(boton->text(), QStringLiteral("Ocultar Panel Izquierdo"));
            QCOMPARE(ventana.focusWidget()->objectName(), foco);
        }));
    }

    // Each opening shows the left panel at its mode's width whatever the last one left, rebuilds
    // the tree collapsed with nothing chosen, and resets the title; the tree keeps its state
    // through a search-mode opening.
    void entre_aperturas()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            Bajar(Arbol(ventana), {12, 15});
            // Leaves the panel hidden on purpose, so that the next opening has something to undo.
            QTest::mouseClick(Control<TfcShapeBtn>(ventana, "Boton_Ocultar"), Qt::LeftButton);
            QVERIFY(Panel_Izquierdo_Oculto);
        }));
        // Closed: the tree and the grid keep their contents.
        QCOMPARE(Arbol(programa.Detalles()).Selected()->text(0),
                 QStringLiteral("15-MP. PUEBLO LLANO"));
        QVERIFY(!Grid(programa.Detalles()).Cells(1, 2).isEmpty());

        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            QCOMPARE(Control<TPageControl>(ventana, "PageControl1")->width(), 140);
            QCOMPARE(Control<TPageControl>(ventana, "PageControl1")->ActivePage()->objectName(),
                     QStringLiteral("Tab_Busqueda"));
            // The title goes back to its initial text even though the tree, as the next line
            // checks, still has its chosen node.
            QCOMPARE(Titulo(ventana), QStringLiteral("Titulo"));
            QCOMPARE(Arbol(ventana).Selected()->text(0), QStringLiteral("15-MP. PUEBLO LLANO"));
        }));

        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            auto* boton = Control<TfcShapeBtn>(ventana, "Boton_Ocultar");
            QCOMPARE(Control<TPageControl>(ventana, "PageControl1")->width(), 250);
            QCOMPARE(Control<TPageControl>(ventana, "PageControl1")->ActivePage()->objectName(),
                     QStringLiteral("Tab_Arbol"));
            QVERIFY(Control<TSplitter>(ventana, "Splitter1")->isVisible());
            QCOMPARE(boton->text(), QStringLiteral("Ocultar Panel Izquierdo"));
            QCOMPARE(Titulo(ventana), QStringLiteral("Titulo"));
            TfcTreeView& arbol = Arbol(ventana);
            QCOMPARE(arbol.topLevelItemCount(), 1);
            QVERIFY(!Algo_Expandido(arbol.topLevelItem(0)));
            QCOMPARE(arbol.Selected(), nullptr);
            QCOMPARE(Columna(Grid(ventana), 1).join(QString()), QString());
            // One click has to hide the panel. Had the opening kept the hidden flag of the first
            // run, this click would show it instead.
            QTest::mouseClick(boton, Qt::LeftButton);
            QVERIFY(Panel_Izquierdo_Oculto);
            QCOMPARE(Control<TPageControl>(ventana, "PageControl1")->width(), 1);
        }));
    }

    // The close box and Escape end the modal run as "Cerrar" does.
    void cerrar_sin_el_boton_data()
    {
        QTest::addColumn<int>("manera");
        QTest::newRow("close box") << 0;
        QTest::newRow("escape") << 1;
    }

    void cerrar_sin_el_boton()
    {
        QFETCH(int, manera);
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        // Set inside the modal run, because once the click below returns the window is closed and
        // can no longer show that it was open. Con_Detalles is of no use here: it ends the run
        // with Boton_Cerrar, the very thing these two ways replace.
        bool abierta = false;
        // Two turns of the modal loop: the second comes after the activation. The click builds
        // the window, so it is found once the loop runs.
        QTimer::singleShot(0, &programa.Form(), [&] {
            QTimer::singleShot(0, &programa.Form(), [&] {
                TForma_Detalles* ventana = Forma_Detalles;
                abierta = ventana != nullptr && ventana->isVisible() &&
                          QApplication::activeModalWidget() == ventana;
                // Without a window there is nothing to close; abierta is already false, so the
                // QVERIFY after the click fails.
                if (ventana == nullptr) {
                    return;
                }
                if (manera == 0) {
                    ventana->close();
                } else {
                    // The key goes to the control with the focus, as when a user types, and has to
                    // take effect from there. The window itself gets it when no control has the
                    // focus.
                    QWidget* foco = ventana->focusWidget();
                    QTest::keyClick(foco != nullptr ? foco : ventana, Qt::Key_Escape);
                }
            });
        });
        // Returns once the modal run has ended, by which time both posted calls have been made.
        QTest::mouseClick(
            programa.Form().findChild<TfcShapeBtn*>(QStringLiteral("fcButtonGroup4fcShapeBtn7")),
            Qt::LeftButton);
        // Checked before Detalles() is called, which would end the whole process if the window had
        // not been built.
        QVERIFY(abierta);
        QVERIFY(!programa.Detalles().isVisible());
        QVERIFY(programa.Form().isVisible());
    }
};

QTEST_MAIN(Prueba_Arbol_Detalles)
#include "tst_arbol_detalles.moc"
