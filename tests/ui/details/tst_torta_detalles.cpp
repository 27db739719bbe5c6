// SPDX-License-Identifier: GPL-3.0-or-later
// The details window over small hand-made tables: the pie panel at its edges, rows without
// votes, what the tree leaves out, the two grid layouts, and the code-page round trip of node
// texts.

#include "Programa_Prueba.h"
#include "Tablas_Detalles.h"

#include "GridCells.h"
#include "TPanel.h"
#include "TVrPieGraph.h"
#include "TfcShapeBtn.h"
#include "TfcTreeView.h"

#include <QApplication>
#include <QEnterEvent>
#include <QStyleFactory>
#include <QTest>

namespace {

const QColor Rojo{0xFF, 0x00, 0x00};
const QColor Negro{0x00, 0x00, 0x00};
const QColor Granate{0x80, 0x00, 0x00};

// Shown state of the pie panel: visibility, gauge value and rim, the two captions.
QString Torta(TForma_Detalles& ventana)
{
    auto* panel = Control<TPanel>(ventana, "Panel_Torta");
    auto* grafico = Control<TVrPieGraph>(ventana, "VrPieGraph1");
    return QStringLiteral("%1 %2 %3 [%4] [%5]")
        .arg(panel->isVisible() ? QStringLiteral("visible") : QStringLiteral("oculto"))
        .arg(grafico->Value())
        .arg(grafico->UsedShadowColor() == Rojo ? QStringLiteral("rojo")
                                                : QStringLiteral("granate"))
        .arg(Control<TPanel>(ventana, "Panel_No")->Caption(),
             Control<TPanel>(ventana, "Panel_Si")->Caption());
}

// How the header rows show: a base cell's text, "<" inside a block opened to the left, "^"
// inside a block opened above; then each column's width.
QStringList Encabezado(const TAdvStringGrid& grid)
{
    QStringList filas;
    for (int row = 0; row < 2; ++row) {
        QStringList celdas;
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (grid.IsBaseCell(col, row)) {
                celdas << grid.Cells(col, row);
            } else {
                celdas << (row == 1 && grid.CellSpanY(col, row) == 2 ? QStringLiteral("^")
                                                                     : QStringLiteral("<"));
            }
        }
        filas << celdas.join(QLatin1Char('|'));
    }
    QStringList anchos;
    for (int col = 0; col < grid.ColCount(); ++col) {
        anchos << QString::number(grid.ColWidths(col));
    }
    filas << anchos.join(QLatin1Char(','));
    return filas;
}

// The tree as indented texts, depth first.
QStringList Aplanar(const QTreeWidgetItem* nodo, int nivel = 0)
{
    QStringList lineas{QString(nivel, QLatin1Char(' ')) + nodo->text(0)};
    for (int i = 0; i < nodo->childCount(); ++i) {
        lineas << Aplanar(nodo->child(i), nivel + 1);
    }
    return lineas;
}

} // namespace

class Prueba_Torta_Detalles final : public Prueba_Ventanas
{
    Q_OBJECT

private slots:
    void torta_por_fila_data()
    {
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("torta");
        // The gauge keeps its last value when the panel hides; row 2 comes first in each run.
        QTest::newRow("0,00 NO: lowest value")
            << 2 << QStringLiteral("visible 1 granate [NO 0,00 %] [SI 100,00 %]");
        QTest::newRow("97,08 NO: maroon rim")
            << 3 << QStringLiteral("visible 9708 granate [NO 97,08 %] [SI 2,92 %]");
        QTest::newRow("97,09 NO: red rim")
            << 4 << QStringLiteral("visible 9709 rojo [NO 97,09 %] [SI 2,91 %]");
        QTest::newRow("100,00 NO: capped")
            << 5 << QStringLiteral("visible 9930 rojo [NO 100,00 %] [SI 0,00 %]");
        QTest::newRow("tie") << 6
                             << QStringLiteral("visible 5000 granate [NO 50,00 %] [SI 50,00 %]");
        QTest::newRow("no votes") << 7
                                  << QStringLiteral("visible 1 granate [NO 0,00 %] [SI 0,00 %]");
        QTest::newRow("first empty end row")
            << 8 << QStringLiteral("oculto 1 granate [NO 0,00 %] [SI 100,00 %]");
        QTest::newRow("second empty end row")
            << 9 << QStringLiteral("oculto 1 granate [NO 0,00 %] [SI 100,00 %]");
    }

    void torta_por_fila()
    {
        QFETCH(int, fila);
        QFETCH(QString, torta);
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            Elegir(arbol, Nodo(arbol, {3, 1, 1}));
            TAdvStringGrid& grid = Grid(ventana);
            QCOMPARE(grid.RowCount(), 10);
            QCOMPARE(grid.Row(), 2);
            QCOMPARE(Torta(ventana), QStringLiteral("visible 1 granate [NO 0,00 %] [SI 100,00 %]"));
            Pulsar_Celda(grid, 1, fila);
            QCOMPARE(grid.Row(), fila);
            QCOMPARE(Torta(ventana), torta);
        }));
    }

    // Row changes by keyboard update the panel as clicks do.
    void torta_con_teclado()
    {
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            Elegir(arbol, Nodo(arbol, {3, 1, 1}));
            TAdvStringGrid& grid = Grid(ventana);
            grid.setFocus();
            QTest::keyClick(&grid, Qt::Key_Down);
            QTest::keyClick(&grid, Qt::Key_Down);
            QCOMPARE(grid.Row(), 4);
            QCOMPARE(Torta(ventana), QStringLiteral("visible 9709 rojo [NO 97,09 %] [SI 2,91 %]"));
        }));
    }

    void cabeceras_no_cambian_la_torta()
    {
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            Elegir(arbol, Nodo(arbol, {3, 1, 1}));
            TAdvStringGrid& grid = Grid(ventana);
            Pulsar_Celda(grid, 4, 4);
            const QString visible = Torta(ventana);
            Pulsar_Celda(grid, 4, 0);
            Pulsar_Celda(grid, 8, 1);
            QCOMPARE(Torta(ventana), visible);
            Pulsar_Celda(grid, 4, 9);
            const QString oculto = Torta(ventana);
            QVERIFY(oculto.startsWith(QStringLiteral("oculto")));
            Pulsar_Celda(grid, 7, 0);
            QCOMPARE(Torta(ventana), oculto);
        }));
    }

    // At the municipality the parish without votes lists empty vote and percentage cells, and
    // choosing it hides the panel; at that parish its mesa shows 0,00, 0,00 and 100,00 in black.
    void fila_sin_votos()
    {
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            Elegir(arbol, Nodo(arbol, {3, 1}));
            TAdvStringGrid& grid = Grid(ventana);
            QCOMPARE(Fila(grid, 3),
                     (QStringList{"2", "GUACHARA", "1", "1", "", "", "", "", "", ""}));
            QVERIFY(!grid.CellAt(7, 3).hasColor && !grid.CellAt(8, 3).hasColor);
            Pulsar_Celda(grid, 1, 3);
            QVERIFY(Torta(ventana).startsWith(QStringLiteral("oculto")));

            Elegir(arbol, Nodo(arbol, {3, 1, 2}));
            QCOMPARE(Fila(grid, 2), (QStringList{"1", "ESCUELA SIN VOTOS", "", "01", "", "", "",
                                                 "0,00", "0,00", "100,00"}));
            QCOMPARE(grid.FontColor(7, 2), Negro);
            QCOMPARE(grid.FontColor(8, 2), Negro);
        }));
    }

    // The mesas of one centre: the name on the first, the ditto text on the others; winner
    // colours per pair, black on a tie, an empty cell for a zero figure.
    void mesas_de_un_centro()
    {
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            Elegir(arbol, Nodo(arbol, {3, 1, 1}));
            TAdvStringGrid& grid = Grid(ventana);
            const QString ditto = QStringLiteral("          ' '    ' '    ' '");
            QCOMPARE(Columna(grid, 1),
                     (QStringList{"ESCUELA BORDES", ditto, ditto, ditto, ditto, ditto}));
            QCOMPARE(Fila(grid, 2), (QStringList{"1", "ESCUELA BORDES", "", "01", "", "5", "5",
                                                 "0,00", "100,00", "100,00"}));
            QCOMPARE(Fila(grid, 3).mid(3),
                     (QStringList{"02", "9.708", "292", "10.000", "97,08", "2,92", "100,00"}));
            QCOMPARE(Fila(grid, 5).mid(4), (QStringList{"7", "", "7", "100,00", "0,00", "100,00"}));
            const auto colores = [&grid](int row) {
                QStringList c;
                for (int col : {4, 5, 7, 8}) {
                    c << (grid.FontColor(col, row) == Rojo ? QStringLiteral("R")
                                                           : QStringLiteral("n"));
                }
                return c.join(QString());
            };
            QCOMPARE(colores(2), QStringLiteral("nRnR"));
            QCOMPARE(colores(5), QStringLiteral("RnRn"));
            QCOMPARE(colores(6), QStringLiteral("nnnn"));
            QCOMPARE(grid.Alignment(0, 2), Qt::AlignRight);
            QCOMPARE(grid.Alignment(1, 2), Qt::AlignLeft);
            for (int col = 2; col <= 9; ++col) {
                QCOMPARE(grid.Alignment(col, 2), Qt::AlignRight);
            }
        }));
    }

    // A state without centres and the remote post 98 get no node and no row; a municipality
    // whose own row is missing opens on its first parish; a parish without centres is left out.
    void estados_ocultos()
    {
        Programa_Prueba programa(Tablas_Estados_Ocultos());
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            QCOMPARE(arbol.topLevelItemCount(), 1);
            QCOMPARE(
                Aplanar(arbol.topLevelItem(0)),
                (QStringList{"VENEZUELA", " 3-EDO. APURE", "  2-MP. BIRUACA", "   1-PQ. BIRUACA"}));
            Elegir(arbol, arbol.topLevelItem(0));
            TAdvStringGrid& grid = Grid(ventana);
            QCOMPARE(grid.RowCount(), 5);
            QCOMPARE(Fila(grid, 2), (QStringList{"1", "APURE", "1", "1", "120", "80", "200",
                                                 "60,00", "40,00", "100,00"}));
        }));
    }

    // Each layout shows only its own header texts, whichever came before it.
    void dos_disposiciones()
    {
        const QStringList entidades{"|\rEntidad|\rCentros|\rMesas|Votos|<|<|Porcentajes|<|<",
                                    "^|^|^|^|No|Si|Total|% No|% Si|Total",
                                    "35,150,50,45,50,50,60,45,45,45"};
        const QStringList centros{
            "|\rCentro de Votación|\rmesa|Votos|<|<|Porcentajes|<|<|Ubicación Geográfica|<|<",
            "^|^|^|No|Si|Total|% No|% Si|Total|Estado|Municipio|Parroquia",
            "35,250,40,35,35,35,45,45,45,110,130,150"};
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        for (const int modo : {1, 2, 1, 2}) {
            QVERIFY(programa.Con_Detalles(modo, [&](TForma_Detalles& ventana) {
                QCOMPARE(Encabezado(Grid(ventana)), modo == 1 ? entidades : centros);
                QCOMPARE(Ajustes(Grid(ventana), 2), QStringList());
            }));
        }
    }

    // The three shape buttons light up while the pointer is over them.
    void colores_al_pasar()
    {
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            for (const char* nombre : {"Boton_Ocultar", "Boton_Cerrar", "fcShapeBtn1"}) {
                auto* boton = Control<TfcShapeBtn>(ventana, nombre);
                const QColor reposo = boton->Color();
                QEnterEvent entrar(QPointF(5, 5), QPointF(5, 5), boton->mapToGlobal(QPointF(5, 5)));
                QApplication::sendEvent(boton, &entrar);
                QCOMPARE(boton->Color(), QColor(0x38, 0xB0, 0xDE));
                QEvent salir(QEvent::Leave);
                QApplication::sendEvent(boton, &salir);
                QCOMPARE(boton->Color(), reposo);
                QCOMPARE(reposo, QApplication::palette().color(QPalette::Button));
            }
        }));
    }

    // The bottom bar holds the gauge and the buttons whole, at their sizes, within its bevel.
    void barra_inferior_entera()
    {
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            Elegir(arbol, Nodo(arbol, {3, 1, 1}));
            const auto en_ventana = [&](const QWidget* w, const QRect& r) {
                return QRect(w->mapTo(&ventana, r.topLeft()), r.size());
            };
            auto* barra = Control(ventana, "fcPanel16");
            const QRect interior = en_ventana(barra, barra->contentsRect());
            QVERIFY(ventana.rect().contains(en_ventana(barra, barra->rect())));
            const QList<std::pair<const char*, QSize>> partes{{"VrPieGraph1", {52, 52}},
                                                              {"Panel_Torta", {190, 52}},
                                                              {"Boton_Ocultar", {189, 32}},
                                                              {"Boton_Cerrar", {188, 32}}};
            for (const auto& [nombre, tamano] : partes) {
                QWidget* parte = Control(ventana, nombre);
                QVERIFY(parte->isVisible());
                QCOMPARE(parte->size(), tamano);
                QVERIFY2(interior.contains(en_ventana(parte, parte->rect())), nombre);
            }
        }));
    }

    // The real pointer over a button as the window closes or the button is hidden: no leave
    // comes, and yet the button is back at the face, also at the next opening with the pointer
    // elsewhere.
    void boton_apagado_al_ocultarse()
    {
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        const QColor cara = QApplication::palette().color(QPalette::Button);
        const QColor luz(0x38, 0xB0, 0xDE);
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            auto* buscar = Control<TfcShapeBtn>(ventana, "fcShapeBtn1");
            QTest::mouseMove(buscar);
            QTRY_COMPARE(buscar->Color(), luz);
            Control(ventana, "Tab_Busqueda")->hide();
            QCOMPARE(buscar->Color(), cara);
            Control(ventana, "Tab_Busqueda")->show();
            // Con_Detalles closes with a click on "Cerrar", the pointer resting on it.
            QTest::mouseMove(Control(ventana, "Boton_Cerrar"));
            QTRY_COMPARE(Control<TfcShapeBtn>(ventana, "Boton_Cerrar")->Color(), luz);
        }));
        auto* cerrar = Control<TfcShapeBtn>(programa.Detalles(), "Boton_Cerrar");
        QCOMPARE(cerrar->Color(), cara);
        QTest::mouseMove(&programa.Form(), QPoint(5, 5));
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            for (const char* nombre : {"Boton_Ocultar", "Boton_Cerrar", "fcShapeBtn1"}) {
                QCOMPARE(Control<TfcShapeBtn>(ventana, nombre)->Color(), cara);
            }
        }));
    }
};

QTEST_MAIN(Prueba_Torta_Detalles)
#include "tst_torta_detalles.moc"
