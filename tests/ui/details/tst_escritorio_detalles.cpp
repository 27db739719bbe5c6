// SPDX-License-Identifier: GPL-3.0-or-later
// The details window on the desktop, over the embedded tables: its icon, the focus chain of both
// modes with the left panel shown and folded, working it by keyboard alone, the names assistive
// technology reads, the texts too wide for the grid, and copying grid rows with their header.

#include "Programa_Prueba.h"
#include "Tablas_Detalles.h"

#include "Celdas_Prueba.h"
#include "Foco_Prueba.h"

#include "TPanel.h"
#include "TRadioGroup.h"
#include "TfcShapeBtn.h"
#include "TfcTreeView.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QTreeWidgetItem>

namespace {

// A key to whatever has the focus, as the user's keyboard sends it.
void Tecla(TForma_Detalles& ventana, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    // The key goes to the widget that holds the window's focus at that moment, so a Tab sent by
    // one call decides where the next call types. With no focus widget the window itself gets the
    // key.
    QWidget* foco = ventana.focusWidget();
    QTest::keyClick(foco != nullptr ? foco : &ventana, tecla, mod);
}

QAccessibleInterface* Accesible(QObject* control)
{
    // Qt owns the interface, so callers must not delete it. They use the result directly, so the
    // control has to exist and have an accessible interface.
    return QAccessible::queryAccessibleInterface(control);
}

QStringList Descripciones_De_Columnas(TAdvStringGrid& grid)
{
    // Columns are asked in order, so a description's place in the list is its column number in the
    // accessible table.
    QAccessibleTableInterface* tabla = Accesible(&grid)->tableInterface();
    QStringList columnas;
    for (int c = 0; c < tabla->columnCount(); ++c) {
        columnas << tabla->columnDescription(c);
    }
    return columnas;
}

// What Ctrl+C put on the clipboard, as lines of fields.
QList<QStringList> Pegado()
{
    QList<QStringList> lineas;
    // Empty parts are kept: a trailing line break would give one more record holding a single
    // empty field, so comparing sizes also checks how the text ends.
    for (const QString& linea : QApplication::clipboard()->text().split(u'\n')) {
        lineas << linea.split(u'\t');
    }
    return lineas;
}

QString Descripcion_Torta(TForma_Detalles& ventana)
{
    // The panel's accessible description carries the percentages of the row it shows, so the pie
    // can be checked as text.
    return Accesible(Control(ventana, "Panel_Torta"))->text(QAccessible::Description);
}

// The chains are in Tab order, and the first name is also where the check starts. Only the left
// panel's controls for the open mode belong to them.
const QStringList Cadena_Arbol{"fcTreeView1", "AdvStringGrid1", "Boton_Ocultar", "Boton_Cerrar"};
// A radio group is a single stop, written as the group's name, a slash and the caption of the
// button that takes the focus.
const QStringList Cadena_Busqueda{"Edit1",       "RadioGroup2/Votos", "RadioGroup1/Votos por el NO",
                                  "fcShapeBtn1", "AdvStringGrid1",    "Boton_Ocultar",
                                  "Boton_Cerrar"};
const QStringList Cadena_Plegada{"AdvStringGrid1", "Boton_Ocultar", "Boton_Cerrar"};

} // namespace

// The slots build their own program and work on the details window inside the function given to
// Con_Detalles, where mode 1 opens the tree and mode 2 the search. A failed QCOMPARE or QVERIFY in
// that function returns only from the function, not from the slot, so the call itself is wrapped
// in QVERIFY.
class Prueba_Escritorio_Detalles final : public Prueba_Ventanas
{
    Q_OBJECT

private slots:
    void icono()
    {
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        // A copied QIcon shares its data with the source and keeps its cacheKey, so this copy can
        // stand for the main window's icon in the comparison below.
        const QIcon principal = programa.Form().windowIcon();
        QCOMPARE(principal.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        // One icon for both windows, so its pictures are decoded once.
        QVERIFY(programa.Con_Detalles(1, [&principal](TForma_Detalles& ventana) {
            // Equal keys mean shared data. Two icons loaded separately from the same pictures
            // would have different keys and fail here.
            QCOMPARE(ventana.windowIcon().cacheKey(), principal.cacheKey());
        }));
    }

    void cadena_de_foco_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("plegado");
        QTest::addColumn<QStringList>("cadena");
        QTest::newRow("arbol") << 1 << false << Cadena_Arbol;
        QTest::newRow("busqueda") << 2 << false << Cadena_Busqueda;
        // Folded to one pixel the left panel is passed by.
        QTest::newRow("arbol plegado") << 1 << true << Cadena_Plegada;
        QTest::newRow("busqueda plegada") << 2 << true << Cadena_Plegada;
    }

    // Forward and back, round to the first control again.
    void cadena_de_foco()
    {
        QFETCH(int, modo);
        QFETCH(bool, plegado);
        QFETCH(QStringList, cadena);
        Programa_Prueba programa(Tablas_Bordes_Torta());
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(modo, [&](TForma_Detalles& ventana) {
            // The click folds the panel that held the focus. The focus has to land on the grid,
            // neither staying on a control folded away nor moving to the clicked button.
            if (plegado) {
                QTest::mouseClick(Control<TfcShapeBtn>(ventana, "Boton_Ocultar"), Qt::LeftButton);
                QCOMPARE(Nombre_En_Foco(ventana.focusWidget()), QStringLiteral("AdvStringGrid1"));
            }
            // The walk starts at the chain's own first control, which is the grid when the panel
            // is folded. The buffer behind qPrintable lasts until this statement ends.
            Comprobar_Cadena_De_Foco(*Control(ventana, qPrintable(cadena.front())), cadena);
        }));
    }

    // Tree mode by keyboard alone: Enter chooses the current node, the arrows open nodes and move
    // the choice, the grid's keys move the pie panel's row, Escape closes.
    void arbol_por_teclado()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            arbol.setFocus(Qt::TabFocusReason);
            // The focus makes the root current without choosing it; Enter chooses it.
            QCOMPARE(arbol.Selected(), nullptr);
            // Focus alone must leave the heading at the text it has before a node is chosen.
            QCOMPARE(Titulo(ventana), QStringLiteral("Titulo"));
            Tecla(ventana, Qt::Key_Return);
            QCOMPARE(Titulo(ventana), QStringLiteral("VENEZUELA"));
            // Two header rows stand above the data and two empty rows below it, so 25 listed
            // entities make 29 rows.
            QCOMPARE(Grid(ventana).RowCount(), 25 + 4);
            // Right opens the root; only then is there a visible child for Down to move to and
            // choose.
            Tecla(ventana, Qt::Key_Right);
            Tecla(ventana, Qt::Key_Down);
            QCOMPARE(Titulo(ventana), QStringLiteral("DISTRITO CAPITAL"));
            // Choosing a node refills the grid and puts it on row 2, the first under the headers,
            // and the panel describes that row.
            QCOMPARE(Descripcion_Torta(ventana), QStringLiteral("NO 56,10 %, SI 43,90 %"));
            Tecla(ventana, Qt::Key_Down);
            QCOMPARE(Titulo(ventana), QStringLiteral("Estado ANZOATEGUI"));
            Tecla(ventana, Qt::Key_Up);
            Tecla(ventana, Qt::Key_Space); // already chosen: nothing changes
            QCOMPARE(Titulo(ventana), QStringLiteral("DISTRITO CAPITAL"));
            // Back to ANZOATEGUI, so the grid keys below work on that state's rows.
            Tecla(ventana, Qt::Key_Down);

            Tecla(ventana, Qt::Key_Tab);
            TAdvStringGrid& grid = Grid(ventana);
            QCOMPARE(ventana.focusWidget(), &grid);
            Tecla(ventana, Qt::Key_Down);
            // One Down from row 2, where the choice of the node left the grid.
            QCOMPARE(grid.Row(), 3);
            // Columns 7 and 8 hold the percentages for NO and SI in the tree layout. Taking the
            // expected text from the cells ties the panel to what the grid shows, decimal comma
            // included.
            QCOMPARE(Descripcion_Torta(ventana),
                     QStringLiteral("NO %1 %, SI %2 %").arg(grid.Cells(7, 3), grid.Cells(8, 3)));

            Tecla(ventana, Qt::Key_Escape);
            // Closing hides the window without destroying it, so it can still be asked here.
            QVERIFY(!ventana.isVisible());
        }));
    }

    // Search mode: Enter in the box runs the search; Enter on the focused button does too.
    void busqueda_por_teclado()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            auto* edit = Control<QLineEdit>(ventana, "Edit1");
            // The box has the focus on opening, with no click or Tab needed before typing.
            QCOMPARE(ventana.focusWidget(), edit);
            QTest::keyClicks(edit, QStringLiteral("100"));
            Tecla(ventana, Qt::Key_Return);
            QCOMPARE(Titulo(ventana), QStringLiteral("Mesas con 100 votos por el NO"));
            QCOMPARE(Control<QLabel>(ventana, "Aciertos")->text(), QStringLiteral("16 Aciertos"));

            // Two Tabs pass RadioGroup2 and stop at RadioGroup1, as in Cadena_Busqueda. Down then
            // changes the option there, and one more Tab reaches the button.
            Tecla(ventana, Qt::Key_Tab);
            Tecla(ventana, Qt::Key_Tab);
            Tecla(ventana, Qt::Key_Down); // "Votos por el SI"
            Tecla(ventana, Qt::Key_Tab);
            QCOMPARE(Nombre_En_Foco(ventana.focusWidget()), QStringLiteral("fcShapeBtn1"));
            // The keypad's Enter is a different key code from the Return used in the box, and the
            // button must accept it too.
            Tecla(ventana, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(Titulo(ventana), QStringLiteral("Mesas con 100 votos por el SI"));
            // The box still holds 100, so the change from 16 to 28 hits comes from the option
            // alone.
            QCOMPARE(Control<QLabel>(ventana, "Aciertos")->text(), QStringLiteral("28 Aciertos"));
        }));
    }

    void nombres_accesibles()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            QTest::keyClicks(Control(ventana, "Edit1"), QStringLiteral("0"));
            // Items count from 0, so this is the SI option. The point is near the item's top left
            // corner, on the button's mark; the default point is the centre, which can fall
            // outside the clickable part of a wide radio button with a short caption.
            QTest::mouseClick(Control<TRadioGroup>(ventana, "RadioGroup1")->Item(1), Qt::LeftButton,
                              {}, QPoint(6, 6));
            QTest::mouseClick(Control<TfcShapeBtn>(ventana, "fcShapeBtn1"), Qt::LeftButton);

            // The grid's name follows its heading, hence the search just run. The tree is listed
            // although the window is open in search mode: it needs its name there as well.
            const QList<std::pair<const char*, QString>> nombres{
                {"Edit1", "Buscar Mesas con"},
                {"RadioGroup2", "Tipo de cifra"},
                {"RadioGroup1", "Opción"},
                {"fcShapeBtn1", "Buscar Ahora"},
                {"AdvStringGrid1", "Mesas con 0 votos por el SI"},
                {"fcTreeView1", "Árbol geográfico"},
                {"Boton_Ocultar", "Ocultar Panel Izquierdo"},
                {"Boton_Cerrar", "Cerrar"},
                {"Panel_Torta", "Gráfico de torta"},
            };
            for (const auto& [control, nombre] : nombres) {
                QCOMPARE(Accesible(Control(ventana, control))->text(QAccessible::Name), nombre);
            }
            for (const char* grupo : {"RadioGroup1", "RadioGroup2"}) {
                auto* opciones = Control<TRadioGroup>(ventana, grupo);
                for (int i = 0; i < opciones->Count(); ++i) {
                    QCOMPARE(Accesible(opciones->Item(i))->text(QAccessible::Name),
                             opciones->Item(i)->text());
                }
            }
            // The first hit: mesa 01 of centre 11446, all its votes for NO.
            QCOMPARE(Descripcion_Torta(ventana), QStringLiteral("NO 100,00 %, SI 0,00 %"));
            // A description joins the group caption to the column's own, as "Votos" and "No" give
            // "Votos No". There are eleven: the first grid column, which has no caption, is not
            // among them, while a copied header starts with an empty field for it.
            QCOMPARE(
                Descripciones_De_Columnas(Grid(ventana)),
                (QStringList{"Centro de Votación", "mesa", "Votos No", "Votos Si", "Votos Total",
                             "Porcentajes % No", "Porcentajes % Si", "Porcentajes Total",
                             "Ubicación Geográfica Estado", "Ubicación Geográfica Municipio",
                             "Ubicación Geográfica Parroquia"}));
        }));
    }

    // Shift+Down twice from the first hit, Ctrl+C: the header captions and three rows as shown.
    void copiar_aciertos()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            QTest::keyClicks(Control(ventana, "Edit1"), QStringLiteral("100"));
            Tecla(ventana, Qt::Key_Return);
            TAdvStringGrid& grid = Grid(ventana);
            // Tecla types into the focus widget, which is still the search box, so the focus must
            // move before the selection keys.
            grid.setFocus(Qt::TabFocusReason);
            Tecla(ventana, Qt::Key_Down, Qt::ShiftModifier);
            Tecla(ventana, Qt::Key_Down, Qt::ShiftModifier);
            // Emptied first, so that text left from an earlier copy cannot pass for this one.
            QApplication::clipboard()->clear();
            Tecla(ventana, Qt::Key_C, Qt::ControlModifier);
            QList<QStringList> esperado{{"", "Centro de Votación", "mesa", "Votos No", "Votos Si",
                                         "Votos Total", "Porcentajes % No", "Porcentajes % Si",
                                         "Porcentajes Total", "Ubicación Geográfica Estado",
                                         "Ubicación Geográfica Municipio",
                                         "Ubicación Geográfica Parroquia"}};
            // The selection starts at the first hit, row 2, and two steps down extend it to row 4.
            for (int fila = 2; fila <= 4; ++fila) {
                esperado << Fila(grid, fila);
            }
            QCOMPARE(Pegado(), esperado);
            // Record 0 is the header and field 3 is "Votos No", so the first hit must show the
            // number searched for. This holds the copy to a known figure, not just to the grid.
            QCOMPARE(Pegado()[1][3], QStringLiteral("100"));
        }));
    }

    // Centre names of the search hits and names in the level grids (every state's
    // municipalities, every municipality's parishes) that are wider than their columns.
    void textos_que_no_caben()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QMap<QString, int> cortados;
        const auto comprobar = [&cortados](TAdvStringGrid& grid, const QString& donde) {
            // A fresh count for each grid; the totals by place are added up in cortados.
            Textos_Cortados cuenta;
            Comprobar_Textos_Cortados(grid, cuenta, 40);
            if (cuenta.cortados > 0) {
                cortados[donde] += cuenta.cortados;
            }
            // A failed check inside the helper returns only from the helper. Passing the state on
            // as false lets the QVERIFY in the loops stop the walk at the first failure.
            return !QTest::currentTestFailed();
        };
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            Control<TRadioGroup>(ventana, "RadioGroup2")->setItemIndex(2);
            for (const char* texto : {"30", "50", "70"}) {
                // setText replaces the previous number, where typed keys would be added to it.
                Control<QLineEdit>(ventana, "Edit1")->setText(QString::fromLatin1(texto));
                QTest::mouseClick(Control<TfcShapeBtn>(ventana, "fcShapeBtn1"), Qt::LeftButton);
                QVERIFY(comprobar(Grid(ventana), QStringLiteral("busqueda")));
            }
        }));
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            QTreeWidgetItem* raiz = arbol.topLevelItem(0);
            for (int e = 0; e < raiz->childCount(); ++e) {
                QTreeWidgetItem* estado = raiz->child(e);
                // Choosing a state lists its municipalities in the grid, and choosing one of those
                // lists its parishes.
                Elegir(arbol, estado);
                QVERIFY(comprobar(Grid(ventana), QStringLiteral("municipios")));
                for (int m = 0; m < estado->childCount(); ++m) {
                    Elegir(arbol, estado->child(m));
                    QVERIFY(comprobar(Grid(ventana), QStringLiteral("parroquias")));
                }
            }
        }));
        qInfo() << "cut cells" << cortados;
        // A missing place counts as 0, so these two lines fail if the walk met no cut text and the
        // checks had nothing to work on.
        QVERIFY(cortados.value(QStringLiteral("busqueda")) > 0);
        QVERIFY(cortados.value(QStringLiteral("parroquias")) > 0);
    }

    // Ctrl+Shift+End selects to the grid's end: the copy holds the parish's mesas, not the
    // empty spare rows below them.
    void copiar_hasta_el_final()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            // The path gives the codes of state, municipality and parish.
            Elegir(arbol, Nodo(arbol, {12, 15, 1}));
            TAdvStringGrid& grid = Grid(ventana);
            grid.setFocus(Qt::TabFocusReason);
            Tecla(ventana, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            // The selection itself does include the two empty end rows; it is the copy that drops
            // them.
            QCOMPARE(grid.SelectionBottom(), grid.RowCount() - 1);
            Tecla(ventana, Qt::Key_C, Qt::ControlModifier);
            const QList<QStringList> pegado = Pegado();
            // One header record plus the data rows. With the parish's 7 mesas the grid has 11
            // rows, and the copy has 1 + 11 - 4 = 8 records.
            QCOMPARE(pegado.size(), 1 + grid.RowCount() - 4);
            // Grid column 2 is hidden at this level and not copied, so the mesa in grid column 3
            // becomes field 2. The last data row lies just above the two empty ones.
            QCOMPARE(pegado.back().value(2), grid.Cells(3, grid.RowCount() - 3)); // its mesa
        }));
    }

    // At a parish the hidden column leaves the copy, and the level's headings name the columns.
    void copiar_mesas_de_una_parroquia()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            Elegir(arbol, Nodo(arbol, {12, 15, 1}));
            TAdvStringGrid& grid = Grid(ventana);
            QCOMPARE(Accesible(&grid)->text(QAccessible::Name),
                     QStringLiteral("Parroquia PUEBLO LLANO"));
            grid.setFocus(Qt::TabFocusReason);
            // With no selection extended, the copy takes the current row, which is row 2 after the
            // node is chosen.
            Tecla(ventana, Qt::Key_C, Qt::ControlModifier);
            // The tree layout's ten columns less the hidden one at index 2 leave nine fields, as
            // many as the header has.
            QStringList fila = Fila(grid, 2).mid(0, 10);
            fila.removeAt(2);
            QCOMPARE(Pegado(), (QList<QStringList>{{"", "Centros de Votación", "Mesa", "Votos No",
                                                    "Votos Si", "Votos Total", "Porcentajes % No",
                                                    "Porcentajes % Si", "Porcentajes Total"},
                                                   fila}));
            // With the hidden column gone, the votes for NO and SI are fields 3 and 4.
            QCOMPARE(fila.mid(3, 2), (QStringList{"912", "514"}));
        }));
    }
};

// Makes the main function with a QApplication and runs the slots. The moc file is included after
// it because the Q_OBJECT class is declared in this source.
QTEST_MAIN(Prueba_Escritorio_Detalles)
#include "tst_escritorio_detalles.moc"
