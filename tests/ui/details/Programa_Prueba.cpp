// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programa_Prueba.h"

#include "TfcLabel.h"
#include "TfcShapeBtn.h"
#include "TfcTreeView.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

// Builds the program for one test and drives it through its own widgets. The constructor gives the
// start sequence a load callback that fills the tables and then sets cargada_, the flag Abrir
// waits on; Abrir has to come first, since Con_Detalles and Ordenar_Por click on the main window
// it shows. Con_Detalles hands the open details window to a step, and the free functions below let
// that step find nodes, move through the tree, read the grid and click its cells.
Programa_Prueba::Programa_Prueba(std::optional<Tablas_Carga> tablas)
    : programa_([this, tablas](Progreso_Carga& progreso) {
          // tablas is captured by value, so the callback does not depend on the constructor's
          // argument still being there when the load runs. The flag is set after the tables are
          // filled, so whoever sees it true can read them.
          tablas ? Datos().Cargar_Tablas(progreso, *tablas) : Cargar_Tablas_Embebidas(progreso);
          cargada_ = true;
      })
{
}

TForma_Detalles& Programa_Prueba::Detalles()
{
    TForma_Detalles* detalles = programa_.Detalles_Construidos();
    if (detalles == nullptr) {
        // qFatal ends the process, so the dereference below is not reached with a null pointer.
        qFatal("the details window is built by its first Detalles or Búsqueda");
    }
    return *detalles;
}

bool Programa_Prueba::Abrir()
{
    // Showing the window sets off the load that raises cargada_. The wait gives up after 20000 ms,
    // and a timeout makes Abrir return false without asking modelos_.
    programa_.Mostrar();
    // The start sequence runs inside one event dispatch: once the load is seen over, so is the
    // fill after it.
    // The mesa list, shown, is under the model checks from now on.
    return QTest::qWaitFor([this] { return cargada_; }, 20000) && modelos_.Vigilados() > 0;
}

bool Programa_Prueba::Con_Detalles(int modo, const std::function<void(TForma_Detalles&)>& paso)
{
    // The click further down does not return until the modal run is over, so what has to happen
    // inside that run is set up before it. corrida and paso can be captured by reference because
    // this call is still on the stack meanwhile.
    bool corrida = false;
    // Polls until the modal run is on; its activation was posted when the window was shown, so
    // a call posted now runs after it.
    // The details window may not exist yet: the button builds it.
    auto* sondeo = new QTimer(&Form());
    sondeo->setInterval(1);
    QObject::connect(sondeo, &QTimer::timeout, sondeo, [this, sondeo, &paso, &corrida] {
        TForma_Detalles* detalles = programa_.Detalles_Construidos();
        if (detalles == nullptr || QApplication::activeModalWidget() != detalles) {
            return;
        }
        // Stopped at once: deleteLater acts later, and another tick before then would queue paso a
        // second time.
        sondeo->stop();
        sondeo->deleteLater();
        QTimer::singleShot(0, detalles, [detalles, &paso, &corrida] {
            // A failed QVERIFY or QCOMPARE in paso returns from paso alone, so Boton_Cerrar is
            // still clicked and the modal run still ends.
            corrida = true;
            paso(*detalles);
            QTest::mouseClick(Control<TfcShapeBtn>(*detalles, "Boton_Cerrar"), Qt::LeftButton);
        });
    });
    sondeo->start();
    // Turns null if the deferred delete has already run, which makes the delete below a no-op.
    // Otherwise that delete removes the timer before its lambda can outlive the locals it refers
    // to.
    const QPointer<QTimer> sigue(sondeo);
    const char* boton = modo == 1 ? "fcButtonGroup4fcShapeBtn7" : "fcButtonGroup4fcShapeBtn8";
    if (auto* b = Form().findChild<TfcShapeBtn*>(QString::fromLatin1(boton))) {
        QTest::mouseClick(b, Qt::LeftButton);
    }
    delete sigue.data(); // the button refused: no modal run to wait for
    // Asked for again after the click, because the first opening is what builds the window.
    const TForma_Detalles* detalles = programa_.Detalles_Construidos();
    return corrida && detalles != nullptr && !detalles->isVisible() && Form().isVisible();
}

void Programa_Prueba::Ordenar_Por(const QString& clave, bool descendente)
{
    QTest::mouseClick(Form().findChild<TfcShapeBtn*>(QStringLiteral("fcButtonGroup4fcShapeBtn4")),
                      Qt::LeftButton);
    const QString orden =
        descendente ? QStringLiteral("Descendente") : QStringLiteral("Ascendente");
    // One pass checks both the key and the direction, each matched by its exact caption. A clave
    // that matches no caption leaves the key selection as it was.
    for (QRadioButton* item : Form().findChildren<QRadioButton*>()) {
        if (item->text() == clave || item->text() == orden) {
            item->setChecked(true);
        }
    }
    QTest::mouseClick(Form().findChild<TfcShapeBtn*>(QStringLiteral("fcButtonGroup5fcShapeBtn1")),
                      Qt::LeftButton);
}

TAdvStringGrid& Grid(TForma_Detalles& ventana)
{
    return *Control<TAdvStringGrid>(ventana, "AdvStringGrid1");
}

TfcTreeView& Arbol(TForma_Detalles& ventana)
{
    return *Control<TfcTreeView>(ventana, "fcTreeView1");
}

QString Titulo(TForma_Detalles& ventana)
{
    return Control<TfcLabel>(ventana, "Titulo_001")->text();
}

QTreeWidgetItem* Nodo(TfcTreeView& arbol, std::initializer_list<int> codigos)
{
    QTreeWidgetItem* nodo = arbol.topLevelItem(0);
    for (const int codigo : codigos) {
        // Reached when the tree has no root or an earlier code had no match. An empty codigos
        // skips the loop and gives the root itself.
        if (nodo == nullptr) {
            return nullptr;
        }
        QTreeWidgetItem* hijo = nullptr;
        // The dash keeps a short code from matching a longer one: 1 looks for "1-", which fits
        // "1-DTTO. CAPITAL" but not a text starting with "12-".
        const QString prefijo = QString::number(codigo) + QLatin1Char('-');
        for (int i = 0; i < nodo->childCount() && hijo == nullptr; ++i) {
            if (nodo->child(i)->text(0).startsWith(prefijo)) {
                hijo = nodo->child(i);
            }
        }
        nodo = hijo;
    }
    return nodo;
}

void Elegir(TfcTreeView& arbol, QTreeWidgetItem* nodo)
{
    arbol.setCurrentItem(nodo);
}

void Bajar(TfcTreeView& arbol, const QList<int>& codigos)
{
    Elegir(arbol, arbol.topLevelItem(0));
    QTreeWidgetItem* nodo = arbol.topLevelItem(0);
    for (const int codigo : codigos) {
        nodo->setExpanded(true);
        QTreeWidgetItem* hijo = nullptr;
        for (int i = 0; i < nodo->childCount() && hijo == nullptr; ++i) {
            if (nodo->child(i)->text(0).startsWith(QString::number(codigo) + QLatin1Char('-'))) {
                hijo = nodo->child(i);
            }
        }
        // A failure here returns from Bajar alone: the caller goes on, with the last node that was
        // found still chosen.
        QVERIFY2(hijo != nullptr, qPrintable(QString::number(codigo)));
        Elegir(arbol, hijo);
        nodo = hijo;
    }
}

QStringList Fila(const TAdvStringGrid& grid, int row)
{
    QStringList textos;
    for (int col = 0; col < grid.ColCount(); ++col) {
        textos << grid.Cells(col, row);
    }
    return textos;
}

QStringList Columna(const TAdvStringGrid& grid, int col)
{
    QStringList textos;
    // Leaves out two header rows at the top and two rows at the bottom. With RowCount 11 it reads
    // rows 2 to 8, seven texts; with 4 rows it returns an empty list.
    for (int row = 2; row <= grid.RowCount() - 3; ++row) {
        textos << grid.Cells(col, row);
    }
    return textos;
}

QStringList Ajustes(const TAdvStringGrid& grid, int first)
{
    QStringList ajustes;
    for (int row = first; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            const GridCell celda = grid.CellAt(col, row);
            if (celda.hasColor || celda.hasAlignment) {
                // A red cell at column 4, row 2 without its own alignment gives "4,2:#ff0000/0";
                // one with alignment alone has nothing between the colon and the slash.
                ajustes << QStringLiteral("%1,%2:%3/%4")
                               .arg(col)
                               .arg(row)
                               .arg(celda.hasColor ? QColor::fromRgb(celda.color).name()
                                                   : QString())
                               .arg(celda.hasAlignment ? int(celda.alignment) : 0);
            }
        }
    }
    return ajustes;
}

void Pulsar_Celda(TAdvStringGrid& grid, int col, int row)
{
    // The fixed rows share one horizontal header, so the row is picked by height within it: row 1
    // is clicked 3 pixels below the first default row height. Sections do not count the fixed
    // columns.
    if (row < grid.FixedRows()) {
        QHeaderView* cabecera = grid.horizontalHeader();
        const int section = col - grid.FixedCols();
        const QPoint punto(cabecera->sectionViewportPosition(section) + 3,
                           row * grid.DefaultRowHeight() + 3);
        QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, punto);
        return;
    }
    // The model holds the body alone, so grid coordinates are shifted by the fixed rows and
    // columns: with two fixed rows, grid row 2 is model row 0.
    const QModelIndex indice = grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(indice).center());
}

void Usar_Locale_De_Prueba()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
}

void Prueba_Ventanas::initTestCase()
{
    // Runs once before the first case, so the style and the locale are in place when a case builds
    // its windows.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Usar_Locale_De_Prueba();
}

void Prueba_Ventanas::cleanup()
{
    // Qt Test calls this after each test function and each data row. The Programa_Prueba local to
    // the case is gone by then, so a name listed here belongs to a window that outlived it.
    QCOMPARE(Ventanas_Visibles(), QStringList());
}

QStringList Ventanas_Visibles()
{
    QStringList nombres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            nombres << w->objectName();
        }
    }
    return nombres;
}
