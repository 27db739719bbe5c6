// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guardar_Grid.h"
#include "TAdvStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

// The save menu on a grid, driven by keys with the file dialog replaced: which rows the
// provider is asked for, the file it leads to, and what a failed write shows.
class TestGuardarGrid : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and cleanup() after it, so each one starts
    // with a new grid and an empty list of requests.
    void init();
    void cleanup();
    void menuOffersCopyAndBothSaves();
    void ctrlSSavesWholeGridOrSelectedBlock();
    void unwritablePathShowsPathAndReason();
    void dialogStartsInDocumentsOrHome();
    void fileNamesSayWhatTheyHold();

private:
    // Has no parent to delete it, so cleanup() must.
    TAdvStringGrid* grid_ = nullptr;
    // Data row ranges as the save asked for them, before the provider narrows them to the rows it
    // has.
    std::vector<std::pair<int, int>> pedidos_;
    // The path the replaced dialog answers with; empty stands for a cancel. init() does not reset
    // it, so a test that saves sets or clears it first.
    QString elegido_;
    // The start path the last save offered, recorded even when the answer is a cancel.
    QString inicial_;
};

void TestGuardarGrid::init()
{
    grid_ = new TAdvStringGrid;
    grid_->setColCount(2);
    grid_->setRowCount(8);
    grid_->setFixedRows(2);
    // The cells hold grid row numbers, 2 to 7, while the provider writes data row numbers, 0 to 5,
    // so the saved file shows which of the two it was made from.
    for (int r = 2; r < 8; ++r) {
        grid_->setCells(1, r, QString::number(r));
    }
    pedidos_.clear();
    Instalar_Guardado(*grid_, [this](int primera, int ultima) -> std::optional<Tabla_Guardable> {
        pedidos_.emplace_back(primera, ultima);
        Tabla_Exportada tabla{.Nombre = "filas",
                              .Descripcion = "Filas",
                              .Origen = {},
                              .Columnas = {"N"},
                              .Filas = {},
                              .Filtro = "lo que la ventana filtra"};
        // Both ends are clipped to the six rows there are: a request for 0 to INT_MAX yields rows
        // 0 to 5.
        for (int i = std::max(primera, 0); i <= std::min(ultima, 5); ++i) {
            tabla.Filas.push_back({Celda_Exportada::De_Entero(i)});
        }
        return Tabla_Guardable{tabla, QStringLiteral("filas")};
    });
    Dialogo_Guardar_Archivo() = [this](QWidget*, const QString& inicial, const QString&, QString*) {
        inicial_ = inicial;
        return elegido_;
    };
    grid_->show();
    grid_->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(grid_));
}

void TestGuardarGrid::cleanup()
{
    delete grid_;
    grid_ = nullptr;
    // Waits until no top-level window is visible, so that one still closing does not reach into
    // the next test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::ranges::none_of(QApplication::topLevelWidgets(),
                                     [](QWidget* w) { return w->isVisible(); }));
}

void TestGuardarGrid::menuOffersCopyAndBothSaves()
{
    auto* menu = grid_->findChild<QMenu*>(QStringLiteral("Menu_Grid"));
    QVERIFY(menu);
    QStringList textos;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator()) {
            textos << a->text();
        }
    }
    QCOMPARE(textos, (QStringList{QStringLiteral("Copiar"), QStringLiteral("Guardar como CSV…"),
                                  QStringLiteral("Guardar como Excel…")}));
    // Shift+F10 opens it for keyboard users.
    QTest::keyClick(grid_, Qt::Key_F10, Qt::ShiftModifier);
    // Retried, as the popup may take a moment to appear.
    QTRY_VERIFY(menu->isVisible());
    menu->close();
}

void TestGuardarGrid::ctrlSSavesWholeGridOrSelectedBlock()
{
    QTemporaryDir carpeta;
    elegido_ = carpeta.filePath(QStringLiteral("salida.csv"));
    // A single current row does not count as a block, so this save asks for the whole grid.
    grid_->setRow(2);
    QTest::keyClick(grid_, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(inicial_.endsWith(QStringLiteral("/filas.csv")));
    QFile archivo(elegido_);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = archivo.readAll().split('\n');
    // The file ends with a line break, after which split() yields one empty piece. Lines end in
    // CRLF, so each piece before it keeps its carriage return.
    QCOMPARE(lineas.size(), 1 + 6 + 1); // header, six rows, end
    QCOMPARE(lineas[0], QByteArray("N\r"));
    // Closed so that the same object can open the file again after the second save overwrites it.
    archivo.close();
    // What the file holds is told beside it.
    QFile paquete(carpeta.filePath(QStringLiteral("datapackage.json")));

    // Rows 3 to 5 of the grid are data rows 1 to 3.
    grid_->setRow(3);
    QTest::keyClick(grid_, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid_, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid_, Qt::Key_S, Qt::ControlModifier);
    // The two fixed rows are subtracted: 3 - 2 = 1 and 5 - 2 = 3. The file name counts from one
    // instead, hence 2-4.
    QCOMPARE(pedidos_, (std::vector<std::pair<int, int>>{{0, INT_MAX}, {1, 3}}));
    QVERIFY(inicial_.endsWith(QStringLiteral("/filas-filas-2-4.csv")));
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    QCOMPARE(archivo.readAll(), QByteArray("N\r\n1\r\n2\r\n3\r\n"));
    archivo.close();
    QVERIFY(paquete.open(QIODevice::ReadOnly));
    // The selected rows' line follows the window's own filter.
    QVERIFY(paquete.readAll().contains(
        "\"description\": \"Filas; lo que la ventana filtra; filas 2 a 4 de la lista.\""));
    paquete.close();

    // Under one fixed row the same grid rows are data rows 2 to 4.
    grid_->setFixedRows(1);
    // Setting the row drops the earlier block, and the same keys select grid rows 3 to 5 again.
    // Now 3 - 1 = 2 and 5 - 1 = 4, which the file name gives as 3-5.
    grid_->setRow(3);
    QTest::keyClick(grid_, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid_, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid_, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(pedidos_.back(), std::make_pair(2, 4));
    QVERIFY(inicial_.endsWith(QStringLiteral("/filas-filas-3-5.csv")));
}

void TestGuardarGrid::unwritablePathShowsPathAndReason()
{
    elegido_ = QStringLiteral("/sin/carpeta/salida.xlsx");
    QString mensaje;
    // Must be armed before the trigger: the error box blocks inside trigger() and its own event
    // loop runs this timer, which reads the text and closes the box. If no box is up, mensaje
    // stays empty and the check below fails.
    QTimer::singleShot(0, this, [&mensaje] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caja) {
            mensaje = caja->text();
            caja->accept();
        }
    });
    grid_->findChild<QAction*>(QStringLiteral("Guardar_Excel"))->trigger();
    QVERIFY2(mensaje.contains(
                 QStringLiteral("«/sin/carpeta/salida.xlsx»: No existe el archivo o la carpeta")),
             qPrintable(mensaje));
    QVERIFY(!QFile::exists(elegido_));
}

void TestGuardarGrid::dialogStartsInDocumentsOrHome()
{
    QTemporaryDir casa;
    const QByteArray antes = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(casa.path()));
    elegido_.clear(); // cancelled
    QTest::keyClick(grid_, Qt::Key_S, Qt::ControlModifier);
    // Copied because the next save overwrites inicial_.
    const QString sin_documentos = inicial_;
    QVERIFY(QDir(casa.path()).mkdir(QStringLiteral("Documents")));
    QTest::keyClick(grid_, Qt::Key_S, Qt::ControlModifier);
    // Restored before the comparisons, since a failing one leaves the function at once and would
    // keep HOME pointing at a deleted folder.
    qputenv("HOME", antes);
    QCOMPARE(sin_documentos, casa.filePath(QStringLiteral("filas.csv")));
    QCOMPARE(inicial_, casa.filePath(QStringLiteral("Documents/filas.csv")));
}

void TestGuardarGrid::fileNamesSayWhatTheyHold()
{
    // Capitals become small, accents and the tilde of Ñ are dropped, and spaces turn into hyphens;
    // digits stay.
    QCOMPARE(Nombre_Archivo(QStringLiteral("estado MÉRIDA")), QStringLiteral("estado-merida"));
    QCOMPARE(Nombre_Archivo(QStringLiteral("parroquia CAÑO EL TIGRE")),
             QStringLiteral("parroquia-cano-el-tigre"));
    QCOMPARE(Nombre_Archivo(QStringLiteral("busqueda no 100 votos")),
             QStringLiteral("busqueda-no-100-votos"));
}

QTEST_MAIN(TestGuardarGrid)
#include "tst_guardar_grid.moc"
