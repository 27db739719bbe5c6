// SPDX-License-Identifier: GPL-3.0-or-later
// What a string grid paints again: the style draws a scroll bar again only when its look
// changes, and a repaint shows the same pixels; the headers' size hints take no row texts; a batch
// of body rows leaves the header rows unrepainted.
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

#include "Apariencia.h"
#include "GridDelegate.h"
#include "GridModel.h"
#include "GridScrollBar.h"
#include "TAdvStringGrid.h"

namespace {

// Gives filas rows and counts those it makes.
struct Fuente_Contada final : GridRowSource
{
    int filas = 0;
    mutable int hechas = 0;

    int rowCount() const override { return filas; }
    int columnCount() const override { return 4; }
    void row(int index, std::vector<GridCell>& cells) const override
    {
        ++hechas;
        for (GridCell& cell : cells) {
            cell.text = QStringLiteral("fila %1").arg(index);
        }
    }
};

} // namespace

class TestGridRepintado final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void styleDrawsOnlyANewLook();
    void headerHintsTakeNoRowTexts();
    void bodyBatchLeavesHeaderRows();
    void rememberedAdvancesFollowTheFont();
};

void TestGridRepintado::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Layout passes repaint the bars though nothing on them changed: those repaints show the pixels
// the style drew, where it drew them, and a change of range, page or position has it draw anew.
void TestGridRepintado::styleDrawsOnlyANewLook()
{
    const auto pantalla = [](const QWidget& ventana) {
        return ventana.screen()->grabWindow(ventana.winId()).toImage();
    };
    TAdvStringGrid grid;
    grid.setColCount(12);
    grid.setRowCount(400);
    grid.setScrollBars(true);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    auto* horizontal = qobject_cast<GridScrollBar*>(grid.horizontalScrollBar());
    auto* vertical = qobject_cast<GridScrollBar*>(grid.verticalScrollBar());
    QVERIFY(horizontal != nullptr && vertical != nullptr);
    QTRY_VERIFY(horizontal->isVisible() && vertical->isVisible());
    QTRY_VERIFY(horizontal->StyleDrawings() > 0 && vertical->StyleDrawings() > 0);
    QCoreApplication::sendPostedEvents();
    // Both bars drawn by the style last: away from their look and back.
    for (GridScrollBar* barra : {horizontal, vertical}) {
        barra->setValue(barra->value() + 1);
        barra->repaint();
        barra->setValue(barra->value() - 1);
        barra->repaint();
    }
    const QImage dibujada = pantalla(grid);
    QVERIFY(!dibujada.isNull());

    const int antes = horizontal->StyleDrawings() + vertical->StyleDrawings();
    for (int i = 0; i < 3; ++i) {
        grid.setColWidths(3, 80 + i % 2); // each a layout pass over unchanged bars
        grid.setColWidths(3, 80 + i % 2 + 1);
        grid.setColWidths(3, 64);
        horizontal->repaint();
        vertical->repaint();
    }
    QCOMPARE(horizontal->StyleDrawings() + vertical->StyleDrawings(), antes);
    QCOMPARE(pantalla(grid), dibujada);

    vertical->setValue(vertical->value() + 10);
    vertical->repaint();
    QCOMPARE(vertical->StyleDrawings() + horizontal->StyleDrawings(), antes + 1);
    QVERIFY(pantalla(grid) != dibujada);
    vertical->setValue(vertical->value() - 10);
    vertical->repaint();
    vertical->repaint();
    QCOMPARE(vertical->StyleDrawings() + horizontal->StyleDrawings(), antes + 2);
    QCOMPARE(pantalla(grid), dibujada);
    const int maximo = vertical->maximum();
    grid.setRowCount(800);
    QTRY_VERIFY(vertical->maximum() > maximo);
    vertical->repaint();
    QCOMPARE(vertical->StyleDrawings() + horizontal->StyleDrawings(), antes + 3);
}

// The table view asks its headers for a size hint at every geometry update; the stock hint
// makes and measures the fixed column's texts of up to 200 rows for it.
void TestGridRepintado::headerHintsTakeNoRowTexts()
{
    TAdvStringGrid grid;
    grid.setColCount(4);
    grid.setFixedRows(2);
    grid.setColWidths(0, 57);
    grid.setRowCount(5000);
    auto fuente = std::make_shared<Fuente_Contada>();
    fuente->filas = 4990;
    grid.setRowSource(fuente, 2);
    fuente->hechas = 0;
    QCOMPARE(grid.verticalHeader()->sizeHint().width(), 57);
    QCOMPARE(grid.horizontalHeader()->sizeHint().height(), 2 * grid.DefaultRowHeight());
    QCOMPARE(fuente->hechas, 0);

    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTRY_VERIFY(fuente->hechas > 0);
    QCOMPARE(grid.verticalHeader()->width(), 57);
    QCOMPARE(grid.horizontalHeader()->height(), 2 * grid.DefaultRowHeight());
    QVERIFY2(fuente->hechas < 100, qPrintable(QString::number(fuente->hechas)));
}

// A fill's batch (a row source, body cells) notifies the body once and the header rows not at
// all, so the header view does not paint them again; a batch that writes a header cell does.
void TestGridRepintado::bodyBatchLeavesHeaderRows()
{
    GridModel modelo;
    modelo.setGridColumns(4);
    modelo.setFixed(2, 1);
    modelo.setGridRows(50);
    QSignalSpy cabecera(modelo.headerRows(), &QAbstractItemModel::dataChanged);
    QSignalSpy captions(&modelo, &QAbstractItemModel::headerDataChanged);
    QSignalSpy cuerpo(&modelo, &QAbstractItemModel::dataChanged);
    const auto fuente = std::make_shared<Fuente_Contada>();
    fuente->filas = 20;
    modelo.beginBatch();
    modelo.setRowSource(fuente, 2);
    modelo.rowSourceChanged();
    modelo.setText(2, 30, QStringLiteral("propia"));
    modelo.setText(0, 31, QStringLiteral("fija"));
    modelo.clearRows(40, 5);
    modelo.endBatch();
    QCOMPARE(cabecera.count(), 0);
    for (const QList<QVariant>& aviso : captions) {
        QCOMPARE(aviso.at(0).value<Qt::Orientation>(), Qt::Vertical);
    }
    QCOMPARE(cuerpo.count(), 1);
    QCOMPARE(modelo.data(modelo.index(28, 1)).toString(), QStringLiteral("propia"));

    modelo.beginBatch();
    modelo.setText(1, 0, QStringLiteral("Mesa"));
    modelo.endBatch();
    QCOMPARE(cabecera.count(), 1);
    QCOMPARE(modelo.headerRows()->index(0, 1).data().toString(), QStringLiteral("Mesa"));
}

// The delegate remembers the advances of the texts it paints; a text it measured in one font or
// cell is cut, or not, as a delegate that never saw it would in another.
void TestGridRepintado::rememberedAdvancesFollowTheFont()
{
    QStandardItemModel modelo(1, 1);
    modelo.setItem(0, 0, new QStandardItem(QStringLiteral("Escuela Nacional Bolivariana")));
    const QModelIndex celda = modelo.index(0, 0);
    const auto pintar = [&celda](const GridDelegate& delegado, const QFont& fuente, int ancho) {
        QImage imagen(ancho, 17, QImage::Format_RGB32);
        imagen.fill(Qt::white);
        QPainter pintor(&imagen);
        pintor.setFont(fuente);
        QStyleOptionViewItem opcion;
        opcion.rect = imagen.rect();
        opcion.features = QStyleOptionViewItem::WrapText;
        delegado.paint(&pintor, opcion, celda);
        return imagen;
    };
    const QFont pequena = Fuente_Pixeles(11);
    const QFont grande = Fuente_Pixeles(15, true);
    GridDelegate usado;
    QList<QImage> vistas;
    for (const auto& [fuente, ancho] : {std::pair{pequena, 180}, std::pair{grande, 180},
                                        std::pair{pequena, 120}, std::pair{grande, 400}}) {
        const QImage imagen = pintar(usado, fuente, ancho);
        QCOMPARE(imagen, pintar(GridDelegate(), fuente, ancho));
        vistas << imagen;
    }
    // The cases take both paths: the text fits the small font's cell and is cut in the large.
    const QString texto = celda.data().toString();
    QVERIFY(GridText::fits(texto, pequena, GridText::room(180)));
    QVERIFY(!GridText::fits(texto, grande, GridText::room(180)));
    QVERIFY(!GridText::fits(texto, pequena, GridText::room(120)));
    QVERIFY(GridText::fits(texto, grande, GridText::room(400)));
    QVERIFY(vistas[0] != vistas[1]);
}

QTEST_MAIN(TestGridRepintado)
#include "tst_grid_repintado.moc"
