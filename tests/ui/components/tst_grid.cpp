// SPDX-License-Identifier: GPL-3.0-or-later
// TAdvStringGrid: storage of merged blocks, clearing rows, the row-change and
// click events, fixed cells, hidden columns, copying and batched fills.
#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "Apariencia.h"
#include "GridDelegate.h"
#include "GridModel.h"
#include "TAdvStringGrid.h"

#include <QPainter>
#include <QStandardItemModel>

namespace {

// The mesa list's header: two fixed rows, one fixed column, the merged blocks
// of the mesa list's column layout.
std::unique_ptr<TAdvStringGrid> Grid_Dos_Cabeceras(int filas = 30)
{
    // Columns, fixed cells and rows are set before anything is merged, since the blocks are given
    // in those cells. MergeCells takes column, row, width and height.
    auto grid = std::make_unique<TAdvStringGrid>();
    grid->setColCount(12);
    grid->setFixedRows(2);
    grid->setFixedCols(1);
    grid->setRowCount(filas);
    // Columns 0 to 3 have one caption over both header rows. The other columns share group
    // captions in row 0, over 4 to 6, 7 to 8 and 9 to 11, and keep their own cells in row 1.
    for (int c = 0; c <= 3; ++c) {
        grid->MergeCells(c, 0, 1, 2);
    }
    grid->MergeCells(4, 0, 3, 1);
    grid->MergeCells(7, 0, 2, 1);
    grid->MergeCells(9, 0, 3, 1);
    // Together 1030 pixels in a grid 700 wide, so the last columns start out of view. The mouse
    // tests use columns up to 5, which begins at 470.
    const int anchos[] = {50, 45, 300, 40, 35, 35, 35, 45, 45, 110, 140, 150};
    for (int c = 0; c < 12; ++c) {
        grid->setColWidths(c, anchos[c]);
    }
    grid->resize(700, 400);
    return grid;
}

// Row i says "r<i>" in column 0 and its column number elsewhere, red in column 1, centred in
// column 2; it gives as many rows as filas says at the time, and counts the rows it makes.
struct Fuente_Prueba final : GridRowSource
{
    int filas = 0;
    // Mutable because row() is const and still has to count its calls.
    mutable int hechas = 0;

    int rowCount() const override { return filas; }
    int columnCount() const override { return 12; }
    // Fills cells that the caller has already sized, and needs at least three of them, as columns
    // 1 and 2 get their colour and alignment without a check.
    void row(int index, std::vector<GridCell>& cells) const override
    {
        ++hechas;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            cells[c].text = c == 0 ? QStringLiteral("r%1").arg(index) : QString::number(c);
        }
        cells[1].setColor(qRgb(0xFF, 0, 0));
        cells[2].setAlignment(Qt::AlignHCenter);
    }
};

// Records the grid's events in order, as one comparable list.
struct Registro_Eventos
{
    QStringList eventos;
    // The answer given to every row change asked for; false refuses them all.
    bool permitir = true;

    // The connections keep the address of this object, so it must not be copied or moved once
    // made. Entries read "cambia old->new" and "click row,column", with the row first, unlike the
    // column-first order of Cells.
    explicit Registro_Eventos(TAdvStringGrid& grid)
    {
        QObject::connect(&grid, &TAdvStringGrid::OnRowChanging,
                         [this](int viejo, int nuevo, bool& allow) {
                             eventos << QStringLiteral("cambia %1->%2").arg(viejo).arg(nuevo);
                             allow = permitir;
                         });
        QObject::connect(&grid, &TAdvStringGrid::OnClickCell, [this](int fila, int col) {
            eventos << QStringLiteral("click %1,%2").arg(fila).arg(col);
        });
    }
};

// The model holds only the cells outside the fixed rows and columns. With two fixed rows and one
// fixed column, grid column 3, row 4 is model row 2, column 2. The cell has to be in view for the
// point to be of use in a click.
QPoint Centro_Celda(const TAdvStringGrid& grid, int col, int row)
{
    const QModelIndex index = grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols());
    return grid.visualRect(index).center();
}

} // namespace

// Two ways of addressing cells meet in these tests. The grid counts from its fixed cells and names
// the column first; the model, the view's spans and the header sections leave the fixed cells out,
// and the model and spans name the row first. With two fixed rows, grid row 2 is model row 0.
class TestGrid final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void modelPassesTester();
    void mergedBlockKeepsTextInBaseCell();
    void mergeReplacesOverlappingBlocks();
    void clearRowsRemovesTextsAndPropertiesOnly();
    void rowCountKeepsContents();
    void rowChangingComesBeforeEveryChange();
    void noEventWithoutChange();
    void refusedChangeKeepsRow();
    void clicksOnFixedCells();
    void hiddenColumn();
    void copyHeaderAndSelectedRows();
    void batchEmitsOnce();
    void rowSourceIsReadThroughEveryPath();
    void displayOnlyTakesNoInput();
    void figuresFitTheirColumns_data();
    void figuresFitTheirColumns();
    void delegatePaintsFromRolesAlone();
    void modelCachesOneSourceRow();
    void tallRowsWrapAtWords_data();
    void tallRowsWrapAtWords();
    void tallRowPaintsEveryLine();
};

// Fails a test that leaves a grid on the desktop; the tests hold theirs in a unique_ptr or on the
// stack.
void TestGrid::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Takes the grid through each kind of change while testers listen to both tables. A tester checks
// the model again at its signals, so a missing or wrongly ordered signal fails at the step that
// caused it.
void TestGrid::modelPassesTester()
{
    auto grid = Grid_Dos_Cabeceras();
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The header rows are a table of their own, which the header view paints.
    QAbstractItemModelTester cabecera(qobject_cast<GridModel*>(grid->model())->headerRows(),
                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid->setCells(1, 0, QStringLiteral("Num\rcentro"));
    grid->setRowCount(200);
    grid->setCells(3, 50, QStringLiteral("x"));
    grid->setFontColor(3, 50, Qt::red);
    grid->setAlignment(3, 50, Qt::AlignRight);
    {
        // The 198 writes are announced together when the batch closes, and the tester then checks
        // that one announcement.
        TAdvStringGrid::Batch lote(*grid);
        for (int r = 2; r < 200; ++r) {
            grid->setCells(0, r, QString::number(r));
        }
    }
    grid->ClearRows(2, 100);
    // Columns are taken away and given back, then rows are cut, so removal and insertion are both
    // seen by the testers.
    grid->setColCount(10);
    grid->setColCount(12);
    grid->setRowCount(5);
    // Moves the border between header and body, which changes the size of both tables at once.
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    // With one fixed row and no fixed column, model cell (0, 0) is now grid column 0, row 1.
    QCOMPARE(grid->model()->data(grid->model()->index(0, 0)).toString(), QString());
    QCOMPARE(qobject_cast<GridModel*>(grid->model())->headerRows()->rowCount(), 1);
}

void TestGrid::mergedBlockKeepsTextInBaseCell()
{
    auto grid = Grid_Dos_Cabeceras();
    grid->setCells(1, 1,
                   QStringLiteral("Num\rcentro")); // written to row 1, lands in the block's base
    // Column 5 lies in the block from 4 to 6, so the text is stored at column 4 and also read back
    // through column 6.
    grid->setCells(5, 0, QStringLiteral("Votos"));
    grid->setAlignment(4, 0, Qt::AlignHCenter);

    QCOMPARE(grid->Cells(1, 0), QStringLiteral("Num\rcentro"));
    QCOMPARE(grid->Cells(1, 1), QStringLiteral("Num\rcentro"));
    QCOMPARE(grid->Cells(4, 0), QStringLiteral("Votos"));
    QCOMPARE(grid->Cells(6, 0), QStringLiteral("Votos"));
    QVERIFY(grid->IsBaseCell(1, 0));
    QVERIFY(!grid->IsBaseCell(1, 1));
    QVERIFY(grid->IsBaseCell(4, 1)); // row 1 under "Votos" is not merged
    QVERIFY(!grid->IsBaseCell(6, 0));
    // Asked of any cell in a block, the span is that of the whole block, here 3 wide from its
    // middle cell.
    QCOMPARE(grid->CellSpanX(5, 0), 3);
    QCOMPARE(grid->CellSpanY(5, 0), 1);
    QCOMPARE(grid->CellSpanY(1, 1), 2);
    QCOMPARE(grid->CellSpanX(4, 1), 1);
    QCOMPARE(grid->Alignment(4, 0), Qt::AlignHCenter);

    // A body block: the view spans it too.
    grid->MergeCells(2, 5, 3, 1);
    grid->setCells(4, 5, QStringLiteral("tres"));
    QCOMPARE(grid->Cells(2, 5), QStringLiteral("tres"));
    // The view counts without the fixed cells and takes the row first: grid column 2, row 5 is row
    // 3, column 1.
    QCOMPARE(grid->columnSpan(3, 1), 3);
    // A block across the header and the body is refused.
    grid->MergeCells(5, 1, 1, 2);
    QVERIFY(grid->IsBaseCell(5, 2));
    QCOMPARE(grid->CellSpanY(5, 1), 1);
}

void TestGrid::mergeReplacesOverlappingBlocks()
{
    // The search layout after the level layout: the old blocks must not survive.
    auto grid = Grid_Dos_Cabeceras();
    grid->setColCount(10);
    // Clearing starts at row 1, so the one-row blocks in row 0 stay, and the merges that follow
    // fall on top of them. The block from 7 to 9 covers the older one from 7 to 8.
    grid->ClearRows(1, grid->RowCount() - 1);
    grid->MergeCells(3, 0, 1, 2);
    grid->MergeCells(4, 0, 3, 1);
    grid->MergeCells(7, 0, 3, 1);
    grid->setCells(7, 0, QStringLiteral("Porcentajes"));

    grid->setColCount(12);
    grid->ClearRows(1, grid->RowCount() - 1);
    for (int c = 0; c <= 2; ++c) {
        grid->MergeCells(c, 0, 1, 2);
    }
    grid->MergeCells(3, 0, 3, 1);
    // Overlaps two older blocks at once, 4 to 6 and 7 to 9, and has to replace both.
    grid->MergeCells(6, 0, 3, 1);
    grid->MergeCells(9, 0, 3, 1);

    // Lists each cell of row 0 that starts a block, as column, width and height: "3:3x1" starts at
    // column 3 and is three wide and one high. A block left over would add or change an entry.
    QStringList bloques;
    for (int c = 0; c < 12; ++c) {
        if (grid->IsBaseCell(c, 0)) {
            bloques << QStringLiteral("%1:%2x%3")
                           .arg(c)
                           .arg(grid->CellSpanX(c, 0))
                           .arg(grid->CellSpanY(c, 0));
        }
    }
    QCOMPARE(bloques, (QStringList{"0:1x2", "1:1x2", "2:1x2", "3:3x1", "6:3x1", "9:3x1"}));
    // "Porcentajes" was stored in column 7. The block is now based at column 6, which has no text,
    // and column 8 reads from that base as well.
    QCOMPARE(grid->Cells(6, 0), QString()); // the old text lies inside the new block
    QCOMPARE(grid->Cells(8, 0), QString());
}

void TestGrid::clearRowsRemovesTextsAndPropertiesOnly()
{
    auto grid = Grid_Dos_Cabeceras(10);
    for (int r = 2; r < 8; ++r) {
        grid->setCells(4, r, QStringLiteral("v%1").arg(r));
        grid->setFontColor(4, r, Qt::red);
        grid->setAlignment(4, r, Qt::AlignRight);
    }
    // Lies in a row about to be cleared, to show that clearing undoes merges along with texts,
    // colours and alignment.
    grid->MergeCells(5, 4, 2, 1);

    // Takes a first row and a count, so rows 3 and 4 are cleared. The counts 0 and -3 that follow
    // must do nothing, or row 2 would lose its text.
    grid->ClearRows(3, 2);
    grid->ClearRows(2, 0);
    grid->ClearRows(2, -3);

    QCOMPARE(grid->RowCount(), 10);
    // One text per row with its content, colour, alignment and the width of the block at column 5.
    // Rows 3 and 4 come out empty, black, left-aligned and unmerged, and the rows around them as
    // they were written.
    QStringList filas;
    for (int r = 2; r < 8; ++r) {
        filas << QStringLiteral("%1 %2 %3 %4")
                     .arg(grid->Cells(4, r), grid->FontColor(4, r).name())
                     .arg(grid->Alignment(4, r))
                     .arg(grid->CellSpanX(5, r));
    }
    const QString rojo = QColor(Qt::red).name();
    const QString negro = QColor(Qt::black).name();
    const int derecha = Qt::AlignRight;
    const int izquierda = Qt::AlignLeft;
    QCOMPARE(filas, (QStringList{
                        QStringLiteral("v2 %1 %2 1").arg(rojo).arg(derecha),
                        QStringLiteral(" %1 %2 1").arg(negro).arg(izquierda),
                        QStringLiteral(" %1 %2 1").arg(negro).arg(izquierda),
                        QStringLiteral("v5 %1 %2 1").arg(rojo).arg(derecha),
                        QStringLiteral("v6 %1 %2 1").arg(rojo).arg(derecha),
                        QStringLiteral("v7 %1 %2 1").arg(rojo).arg(derecha),
                    }));
    // Row 2, column 4 of the view is grid column 5, row 4, where the block was.
    QCOMPARE(grid->columnSpan(2, 4), 1); // the body span went with the merge

    // Clearing row 1 takes the two-row header blocks apart but keeps row 0.
    grid->setCells(2, 0, QStringLiteral("\rNombre"));
    // The caption in row 0 outlives its block because it was stored in the block's base cell. The
    // block over columns 4 to 6 lies in row 0 alone and keeps its width.
    grid->ClearRows(1, grid->RowCount() - 1);
    QCOMPARE(grid->Cells(2, 0), QStringLiteral("\rNombre"));
    QCOMPARE(grid->CellSpanY(2, 0), 1);
    QCOMPARE(grid->CellSpanX(4, 0), 3);
}

void TestGrid::rowCountKeepsContents()
{
    auto grid = Grid_Dos_Cabeceras(6);
    grid->setCells(3, 5, QStringLiteral("fin"));
    grid->setRowCount(12262);
    // The model leaves out the two header rows: 12262 - 2 = 12260.
    QCOMPARE(grid->model()->rowCount(), 12260);
    QCOMPARE(grid->Cells(3, 5), QStringLiteral("fin"));
    grid->setCells(11, 12261, QStringLiteral("ultima"));
    QCOMPARE(grid->Cells(11, 12261), QStringLiteral("ultima"));
    // Row 12000 no longer exists after the cut to 100 rows, so the current row falls back to the
    // last one, 99.
    grid->setRow(12000);
    grid->setRowCount(100);
    QCOMPARE(grid->Row(), 99);
    QCOMPARE(grid->Cells(3, 5), QStringLiteral("fin"));
    grid->setRowCount(0);
    QCOMPARE(grid->RowCount(), 3); // never fewer rows than the header plus one
}

// Each way of moving, by program, keys and mouse, has to announce the change once, with the old
// and the new row.
void TestGrid::rowChangingComesBeforeEveryChange()
{
    auto grid = Grid_Dos_Cabeceras(30);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    QCOMPARE(grid->Row(), 2);
    Registro_Eventos registro(*grid);
    // A second listener, which looks at the grid during the announcement: the current row must
    // still be the old one, so that a handler can refuse the move.
    QObject::connect(grid.get(), &TAdvStringGrid::OnRowChanging, [&grid](int viejo, int, bool&) {
        QCOMPARE(grid->Row(), viejo); // raised before the change
    });

    grid->setRow(5);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QTest::keyClick(grid.get(), Qt::Key_Up);
    QTest::keyClick(grid.get(), Qt::Key_End);
    QTest::keyClick(grid.get(), Qt::Key_Home);
    QTest::keyClick(grid.get(), Qt::Key_PageDown);
    // How many rows a page holds depends on the height in view, so it is measured here and used in
    // the expected list. Page Up then comes back to row 2, the first below the header.
    const int pagina = grid->Row() - 2;
    QTest::keyClick(grid.get(), Qt::Key_PageUp);
    // A click in another row gives two events, first the row change and then the click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Centro_Celda(*grid, 3, 4));

    QVERIFY(pagina > 5);
    QCOMPARE(registro.eventos, (QStringList{
                                   "cambia 2->5",
                                   "cambia 5->6",
                                   "cambia 6->5",
                                   "cambia 5->29",
                                   "cambia 29->2",
                                   QStringLiteral("cambia 2->%1").arg(2 + pagina),
                                   QStringLiteral("cambia %1->2").arg(2 + pagina),
                                   "cambia 2->4",
                                   "click 4,3",
                               }));
    QCOMPARE(grid->Row(), 4);
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    // Grid row 4 is model row 2, and the selection follows the current row.
    QCOMPARE(grid->selectionModel()->selectedRows().front().row(), 2);
}

void TestGrid::noEventWithoutChange()
{
    auto grid = Grid_Dos_Cabeceras(30);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    Registro_Eventos registro(*grid);

    grid->setRow(2);                         // already current
    grid->setRow(1);                         // a header row
    grid->setRow(30);                        // beyond the rows
    QTest::keyClick(grid.get(), Qt::Key_Up); // already at the first data row
    QTest::keyClick(grid.get(), Qt::Key_Home);
    // The click is still reported, though the row does not change.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      Centro_Celda(*grid, 5, 2)); // the current row
    // The one real move of this test, made so that Down and End can be tried at the last row.
    grid->setRow(29);
    QTest::keyClick(grid.get(), Qt::Key_Down); // already at the last row
    QTest::keyClick(grid.get(), Qt::Key_End);

    QCOMPARE(registro.eventos, (QStringList{"click 2,5", "cambia 2->29"}));
}

// Since each refusal leaves the current row at 2, every later attempt starts from there again:
// Down asks for 3 and not for 8. The click on row 6 is reported even though the move to it was
// refused.
void TestGrid::refusedChangeKeepsRow()
{
    auto grid = Grid_Dos_Cabeceras(30);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    Registro_Eventos registro(*grid);
    registro.permitir = false;

    grid->setRow(7);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Centro_Celda(*grid, 3, 6));

    QCOMPARE(registro.eventos,
             (QStringList{"cambia 2->7", "cambia 2->3", "cambia 2->6", "click 6,3"}));
    QCOMPARE(grid->Row(), 2);
    // The selection must not run ahead of the refusal: model row 0 is still grid row 2.
    QCOMPARE(grid->selectionModel()->selectedRows().front().row(), 0);
}

void TestGrid::clicksOnFixedCells()
{
    auto grid = Grid_Dos_Cabeceras(30);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    Registro_Eventos registro(*grid);
    QHeaderView* cabecera = grid->horizontalHeader();
    QHeaderView* columnaFija = grid->verticalHeader();
    const int alto = grid->DefaultRowHeight();

    // Row 0 and row 1 of column 5 ("Votos" over "Si"), the fixed column at row 3, the corner.
    const int x5 = cabecera->sectionViewportPosition(4) + 10;
    // Both header rows are painted in one header view, so the height of the click decides the row:
    // half a row down is row 0, one and a half is row 1.
    QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, QPoint(x5, alto / 2));
    QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, QPoint(x5, alto + alto / 2));
    // Section 1 of the vertical header is grid row 3, after the two header rows.
    QTest::mouseClick(columnaFija->viewport(), Qt::LeftButton, {},
                      QPoint(10, columnaFija->sectionViewportPosition(1) + alto / 2));
    // The corner of a QTableView is a button of its own. A click 3 pixels below the first row's
    // height falls in row 1.
    QWidget* esquina = grid->findChild<QAbstractButton*>();
    QVERIFY(esquina != nullptr);
    QTest::mouseClick(esquina, Qt::LeftButton, {}, QPoint(10, alto + 3));

    // Events name the cell that was clicked, not the base of its block: row 0 gives column 5
    // although the block starts at 4, and the corner gives row 1 although that block starts at row
    // 0. None of these clicks moves the current row.
    QCOMPARE(registro.eventos, (QStringList{"click 0,5", "click 1,5", "click 3,0", "click 1,0"}));
    QCOMPARE(grid->Row(), 2);
    QCOMPARE(cabecera->height(), 2 * alto);
    QCOMPARE(columnaFija->width(), 50);
    QCOMPARE(columnaFija->sectionSize(20), alto);
}

void TestGrid::hiddenColumn()
{
    auto grid = Grid_Dos_Cabeceras(6);
    grid->setCells(1, 2, QStringLiteral("31"));
    grid->setCells(2, 2, QStringLiteral("CENTRO"));
    grid->setCells(3, 2, QStringLiteral("1"));

    // Width 0 hides a column instead of making it very narrow; its cells stay stored, and a later
    // width above 0 shows it again.
    grid->setColWidths(2, 0);
    QCOMPARE(grid->ColWidths(2), 0);
    QVERIFY(grid->isColumnHidden(1));
    QCOMPARE(grid->horizontalHeader()->sectionSize(1), 0);
    QCOMPARE(grid->Cells(2, 2), QStringLiteral("CENTRO")); // hidden, still stored
    // The copied text begins with a header line, which section() drops. In the line of row 2 the
    // empty fixed column comes first, then "31", and "1" follows straight after, as the hidden
    // column is left out.
    QVERIFY(grid->SelectedText().section(u'\n', 1).startsWith(QStringLiteral("\t31\t1\t")));

    grid->setColWidths(2, 50);
    QVERIFY(!grid->isColumnHidden(1));
    QCOMPARE(grid->columnWidth(1), 50);

    // The fixed column hides through the vertical header.
    grid->setColWidths(0, 0);
    QVERIFY(grid->verticalHeader()->isHidden());
    grid->setColWidths(0, 35);
    QVERIFY(!grid->verticalHeader()->isHidden());
    QCOMPARE(grid->verticalHeader()->width(), 35);
}

// The mesa list's header over three data rows; Shift with the arrows, a Shift-click or a drag
// select a block, which Ctrl+C copies under the header captions; a plain move selects one row.
void TestGrid::copyHeaderAndSelectedRows()
{
    auto grid = Grid_Dos_Cabeceras(9);
    const QStringList arriba{
        "", "", "", "", "Votos", "", "", "Porcentajes", "", "Ubicación Geográfica"};
    const QStringList abajo{"",          "Num\rcentro", "\rNombre Centro de Votación",
                            "Num\rmesa", "No",          "Si",
                            "Total",     "% No",        "% Si",
                            "Estado",    "Municipio",   "Parroquia"};
    // As the windows write them: a text for a merged block lands in its base cell.
    for (int c = 0; c < 12; ++c) {
        // Empty captions are skipped on purpose: one written to column 5 would land in the block's
        // base at column 4 and wipe "Votos". The upper list has only ten entries, and value()
        // gives an empty text for columns 10 and 11.
        if (!arriba.value(c).isEmpty()) {
            grid->setCells(c, 0, arriba[c]);
        }
        grid->setCells(c, 1, abajo[c]);
    }
    // Texts that could upset a table split by tabs and line ends: leading spaces and quotes, a tab
    // and a carriage return inside one cell, and an empty cell in the middle of a row.
    const QList<QStringList> filas{
        {"4", "' ' ", "          ' '    ' '    ' '", "2", "197", "220", "417", "47.24", "52.76",
         "DTTO. CAPITAL", "LIBERTADOR", "SAN JUAN"},
        {"5", "31", "CENTRO\tAMBULATORIO\rURBANO", "1", "246", "275", "521", "47.22", "52.78",
         "DTTO. CAPITAL", "LIBERTADOR", "LA PASTORA"},
        {"6", "32", "ESC. ESTADAL EL CORO", "1", "548", "", "548", "100.00", "0.00",
         "DTTO. CAPITAL", "LIBERTADOR", "EL RECREO"},
    };
    for (int f = 0; f < filas.size(); ++f) {
        for (int c = 0; c < 12; ++c) {
            grid->setCells(c, 3 + f, filas[f][c]);
        }
    }
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    // Copies with the keyboard and splits the clipboard into lines and fields, so a stray tab or
    // line end in a cell would show as an extra entry.
    const auto pegado = [&grid] {
        QTest::keySequence(grid.get(), QKeySequence::Copy);
        QList<QStringList> lineas;
        for (const QString& linea : QApplication::clipboard()->text().split(u'\n')) {
            lineas << linea.split(u'\t');
        }
        return lineas;
    };
    // What a copied header looks like: the group caption and the column's own are joined with a
    // space, as in "Votos Si" for column 5, a carriage return inside a caption becomes a space,
    // and one at its start is dropped.
    const QStringList cabecera{"",
                               "Num centro",
                               "Nombre Centro de Votación",
                               "Num mesa",
                               "Votos No",
                               "Votos Si",
                               "Votos Total",
                               "Porcentajes % No",
                               "Porcentajes % Si",
                               "Ubicación Geográfica Estado",
                               "Ubicación Geográfica Municipio",
                               "Ubicación Geográfica Parroquia"};
    // Only this cell changes on its way to the clipboard, its tab and carriage return each turning
    // into a space.
    QStringList como_se_ve = filas[1];
    como_se_ve[2] = QStringLiteral("CENTRO AMBULATORIO URBANO");

    grid->setRow(3);
    // Each Shift+Down moves the current row and keeps the start of the block: from row 3 to row 5,
    // three rows.
    QTest::keyClick(grid.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(grid->Row(), 5);
    QCOMPARE(pegado(), (QList<QStringList>{cabecera, filas[0], como_se_ve, filas[2]}));

    // Without Shift the block is given up, and row 4 alone becomes the start for the Shift-click
    // below.
    QTest::keyClick(grid.get(), Qt::Key_Up);
    QCOMPARE(pegado(), (QList<QStringList>{cabecera, como_se_ve}));

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      Centro_Celda(*grid, 2, 5));
    QCOMPARE(pegado(), (QList<QStringList>{cabecera, como_se_ve, filas[2]}));

    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, Centro_Celda(*grid, 2, 5));
    // Built by hand as a drag: no button causes the move, but the left one is given as held down.
    QMouseEvent arrastre(QEvent::MouseMove, Centro_Celda(*grid, 2, 3),
                         grid->viewport()->mapToGlobal(Centro_Celda(*grid, 2, 3)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &arrastre);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, Centro_Celda(*grid, 2, 3));
    QCOMPARE(grid->Row(), 3);
    // Dragged upwards, from row 5 to row 3, yet the lines come out from top to bottom.
    QCOMPARE(pegado(), (QList<QStringList>{cabecera, filas[0], como_se_ve, filas[2]}));
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 3);

    // A hidden column leaves both lines; a refill of the row count selects the current row alone.
    grid->setColWidths(2, 0);
    grid->setRowCount(10);
    QStringList sin_nombre = cabecera;
    sin_nombre.removeAt(2);
    // The current row is 3, where the drag ended, so the first data row is the one left in the
    // copy, without its third field.
    QStringList fila_sin_nombre = filas[0];
    fila_sin_nombre.removeAt(2);
    QCOMPARE(pegado(), (QList<QStringList>{sin_nombre, fila_sin_nombre}));
}

void TestGrid::batchEmitsOnce()
{
    auto grid = Grid_Dos_Cabeceras(1000);
    QSignalSpy cambios(grid->model(), &QAbstractItemModel::dataChanged);
    // Outside a batch, every write announces itself at once.
    grid->setCells(3, 10, QStringLiteral("uno"));
    QCOMPARE(cambios.size(), 1);
    cambios.clear();
    {
        TAdvStringGrid::Batch exterior(*grid);
        {
            // Batches may be nested: closing the inner one announces nothing, and everything waits
            // for the outer one.
            TAdvStringGrid::Batch interior(*grid);
            for (int r = 2; r < 1000; ++r) {
                grid->setCells(4, r, QString::number(r));
                grid->setFontColor(4, r, Qt::red);
            }
        }
        grid->ClearRows(2, 10);
        // Checked with the outer batch still open, after 998 rows of text and colour and a
        // clearing.
        QCOMPARE(cambios.size(), 0);
    }
    QCOMPARE(cambios.size(), 1);
    // Clearing took rows 2 to 11 only, so row 500 still has its text.
    QCOMPARE(grid->Cells(4, 500), QStringLiteral("500"));
}

// Clicks on body and header and a key press must leave no trace: no event, no selected cell and no
// focus.
void TestGrid::displayOnlyTakesNoInput()
{
    auto grid = std::make_unique<TAdvStringGrid>();
    grid->setColCount(3);
    grid->setFixedCols(0);
    grid->setRowCount(14);
    grid->setDefaultRowHeight(21);
    grid->setDisplayOnly(true);
    grid->setScrollBars(false);
    grid->resize(320, 300);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    Registro_Eventos registro(*grid);

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Centro_Celda(*grid, 1, 5));
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    QTest::keyClick(grid.get(), Qt::Key_Down);

    QVERIFY(registro.eventos.isEmpty());
    QVERIFY(grid->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
    // With no fixed columns there is nothing for the vertical header to show. The horizontal one
    // is a single row of 21 pixels, the height given above.
    QVERIFY(grid->verticalHeader()->isHidden());
    QCOMPARE(grid->horizontalHeader()->height(), 21);
    QVERIFY(grid->isEnabled()); // display only, not greyed out
}

// Each row pairs a text with the width of the column it has to fit in; the flag picks the font,
// the header's when true and the cells' when false.
void TestGrid::figuresFitTheirColumns_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("negrita");
    QTest::addColumn<int>("ancho");
    QTest::newRow("votos de mesa") << "1,626" << false << 35;
    QTest::newRow("total de mesa") << "9,999" << false << 35;
    QTest::newRow("porcentaje") << "100.00" << false << 45;
    QTest::newRow("votos de estado") << "515,598" << false << 50;
    QTest::newRow("total de estado") << "1,919,075" << false << 60;
    QTest::newRow("numero de fila") << "12,258" << false << 50;
    QTest::newRow("numero en nivel") << "1,227" << false << 35;
    QTest::newRow("estadistica") << "9,775,617" << false << 80;
    QTest::newRow("porcentaje estadistica") << "100.00 %" << false << 90;
    QTest::newRow("cabecera Total") << "Total" << true << 35;
    QTest::newRow("cabecera centro") << "centro" << true << 45;
    QTest::newRow("cabecera % No") << "% No" << true << 45;
    QTest::newRow("cabecera Mesas") << "Mesas" << true << 45;
    QTest::newRow("cabecera Centros") << "Centros" << true << 50;
}

void TestGrid::figuresFitTheirColumns()
{
    QFETCH(QString, texto);
    QFETCH(bool, negrita);
    QFETCH(int, ancho);
    // Never shown; it is only asked for its fonts, so the texts are measured with those the grid
    // itself reports.
    const TAdvStringGrid grid;
    const QFontMetrics metricas(negrita ? grid.FixedFont() : grid.GridFont());
    // Text margins on both sides and the grid line.
    QVERIFY2(metricas.horizontalAdvance(texto) + 5 <= ancho,
             qPrintable(QStringLiteral("%1 px").arg(metricas.horizontalAdvance(texto))));
}

void TestGrid::rowSourceIsReadThroughEveryPath()
{
    auto grid = Grid_Dos_Cabeceras(10);
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Written before the source is set, in a row the source will cover, to show that the source
    // takes its place.
    grid->setCells(3, 2, QStringLiteral("propia"));
    auto fuente = std::make_shared<Fuente_Prueba>();
    fuente->filas = 4;
    // The source's row 0 goes to grid row 2. With four rows it covers grid rows 2 to 5.
    grid->setRowSource(fuente, 2);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));

    // Rows 2..5 from the source (the cell written before is gone), rows 6.. the grid's own.
    QCOMPARE(grid->Cells(0, 2), QStringLiteral("r0"));
    QCOMPARE(grid->Cells(3, 2), QStringLiteral("3"));
    QCOMPARE(grid->Cells(0, 5), QStringLiteral("r3"));
    QCOMPARE(grid->Cells(1, 6), QString());
    QCOMPARE(grid->FontColor(1, 4), QColor(0xFF, 0, 0));
    QCOMPARE(grid->FontColor(2, 4), grid->DefaultFontColor());
    QCOMPARE(grid->Alignment(2, 4), Qt::AlignHCenter);
    const QModelIndex celda = grid->model()->index(1, 0); // grid (1, 3)
    QCOMPARE(grid->model()->data(celda).toString(), QStringLiteral("1"));
    QCOMPARE(grid->model()
                 ->data(grid->model()->index(1, 1), Qt::TextAlignmentRole)
                 .value<Qt::Alignment>(),
             Qt::AlignHCenter | Qt::AlignVCenter);
    // The fixed column is read through the vertical header: section 3 is grid row 5, which is the
    // source's row 3.
    QCOMPARE(grid->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("r3"));
    grid->setRow(3);
    QCOMPARE(grid->SelectedText().section(u'\n', 1),
             QStringLiteral("r1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11"));

    // Written cells of source rows are ignored; a row is made once for all its reads.
    grid->setCells(4, 3, QStringLiteral("x"));
    grid->setFontColor(4, 3, Qt::blue);
    QCOMPARE(grid->Cells(4, 3), QStringLiteral("4"));
    QCOMPARE(grid->FontColor(4, 3), grid->DefaultFontColor());
    // The reads before this were of row 3, so row 4 is not yet at hand and has to be made, once
    // for all twelve columns.
    fuente->hechas = 0;
    for (int col = 0; col < grid->ColCount(); ++col) {
        QVERIFY(!grid->Cells(col, 4).isEmpty());
    }
    QCOMPARE(fuente->hechas, 1);

    // A source that gives fewer rows (its data released) leaves them empty, read at once.
    fuente->filas = 1;
    // The source is asked for its row count at each read, so the cut to one row takes effect
    // without RowSourceChanged being called.
    QCOMPARE(grid->Cells(0, 2), QStringLiteral("r0"));
    QCOMPARE(grid->Cells(0, 3), QString());
    QCOMPARE(grid->FontColor(1, 3), grid->DefaultFontColor());
    fuente->filas = 0;
    grid->RowSourceChanged();
    grid->repaint(); // painting reads no row it is not given
    QCOMPARE(grid->Cells(0, 2), QString());

    // Clearing from its first row ends the source.
    fuente->filas = 4;
    // The source is still set, so its rows come back as soon as it gives them again.
    QCOMPARE(grid->Cells(0, 2), QStringLiteral("r0"));
    // Covers row 2 to the end, 8 rows of 10. From here on, cells written in these rows belong to
    // the grid and are kept.
    grid->ClearRows(2, grid->RowCount() - 2);
    QVERIFY(grid->RowSource() == nullptr);
    QCOMPARE(grid->Cells(0, 2), QString());
    grid->setCells(0, 2, QStringLiteral("propia"));
    QCOMPARE(grid->Cells(0, 2), QStringLiteral("propia"));
}

// The delegate needs no grid: any model's roles are what it paints.
void TestGrid::delegatePaintsFromRolesAlone()
{
    QStandardItemModel modelo(1, 1);
    auto* item = new QStandardItem(QStringLiteral("XXXX"));
    item->setForeground(QColor(0xFF, 0, 0));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    modelo.setItem(0, 0, item);
    GridDelegate delegado;
    delegado.setLineColor(Qt::black);
    QImage imagen(100, 17, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    {
        // The painter has to be gone before the image is read, which the inner block makes sure
        // of.
        QPainter pintor(&imagen);
        pintor.setFont(Fuente_Pixeles(11));
        QStyleOptionViewItem opcion;
        opcion.rect = imagen.rect();
        delegado.paint(&pintor, opcion, modelo.index(0, 0));
    }
    // Red ink at the right of the cell only, where the alignment puts it.
    int izquierda = imagen.width();
    for (int y = 0; y < imagen.height() - 1; ++y) {
        for (int x = 0; x < imagen.width() - 1; ++x) {
            const QRgb p = imagen.pixel(x, y);
            // White has green at 255 and the black line has no red, so neither passes; pale edge
            // pixels of the letters are left out as well.
            if (qRed(p) > 200 && qGreen(p) < 100) {
                izquierda = std::min(izquierda, x);
            }
        }
    }
    QVERIFY2(izquierda > 50 && izquierda < imagen.width(), qPrintable(QString::number(izquierda)));
}

// The model alone, no view: a row of the source is made once for all the reads of its cells,
// and again after the source says its data changed.
void TestGrid::modelCachesOneSourceRow()
{
    GridModel modelo;
    modelo.setGridColumns(12);
    modelo.setFixed(2, 1);
    modelo.setGridRows(10);
    auto fuente = std::make_shared<Fuente_Prueba>();
    fuente->filas = 3;
    modelo.setRowSource(fuente, 2);
    // Setting the source may already have made rows, so counting starts here.
    fuente->hechas = 0;
    QStringList leidas;
    // Only the last row made is kept. Row 2 is made, read again, given up for row 3, and so has to
    // be made a second time; each pass reads two columns without adding to the count.
    for (const int row : {2, 2, 3, 3, 2, 8}) {
        leidas << modelo.cell(0, row).text + QLatin1Char('/') + modelo.cell(5, row).text;
    }
    QCOMPARE(leidas, (QStringList{"r0/5", "r0/5", "r1/5", "r1/5", "r0/5", "/"}));
    QCOMPARE(fuente->hechas, 3); // rows 2, 3, 2: row 8 is past the source
    // Row 2 was the last one made and would still be at hand, so the count reaching 4 shows that
    // it was dropped.
    modelo.rowSourceChanged();
    QCOMPARE(modelo.data(modelo.index(0, 0)).toString(), QStringLiteral("1"));
    QCOMPARE(fuente->hechas, 4);
    // These colours come from the row just made, so the count only grows again with the header of
    // row 3 below.
    QCOMPARE(modelo.data(modelo.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(modelo.data(modelo.index(0, 1), Qt::ForegroundRole).value<QColor>(),
             QColor(Qt::black));
    QCOMPARE(modelo.headerData(1, Qt::Vertical).toString(), QStringLiteral("r1"));
    QCOMPARE(fuente->hechas, 5);
}

// Only lines that fit in the height are given: at 30 pixels the third is left out, and at 80 there
// is room for all of them.
void TestGrid::tallRowsWrapAtWords_data()
{
    QTest::addColumn<int>("alto");
    QTest::addColumn<QStringList>("lineas");
    const QString texto = QStringLiteral("UNIDAD EDUCATIVA NACIONAL BOLIVARIANA");
    QTest::newRow("una linea") << 16 << QStringList{"UNIDAD EDUCATIVA"};
    QTest::newRow("dos lineas") << 30 << QStringList{"UNIDAD EDUCATIVA", "NACIONAL"};
    QTest::newRow("todas") << 80 << QStringList{"UNIDAD EDUCATIVA", "NACIONAL", "BOLIVARIANA"};
}

void TestGrid::tallRowsWrapAtWords()
{
    QFETCH(int, alto);
    QFETCH(QStringList, lineas);
    const QFont fuente = Fuente_Pixeles(11);
    const QString texto = QStringLiteral("UNIDAD EDUCATIVA NACIONAL BOLIVARIANA");
    // Measured from the first two words, so that exactly these fill a line whatever the font's
    // real widths are; "NACIONAL BOLIVARIANA" is wider and has to break again.
    const int ancho =
        QFontMetrics(fuente).horizontalAdvance(QStringLiteral("UNIDAD EDUCATIVA")) + 2;
    QCOMPARE(GridDelegate::visibleLines(texto, fuente, ancho, alto, true), lineas);
    // Without word wrap, or when it fits, the text stands whole on one line.
    QCOMPARE(GridDelegate::visibleLines(texto, fuente, ancho, alto, false), QStringList{texto});
    // At 1000 pixels the whole text fits, so wrapping is allowed but has nothing to do.
    QCOMPARE(GridDelegate::visibleLines(texto, fuente, 1000, alto, true), QStringList{texto});
}

// Ink on as many bands as the row holds lines: one in the windows' rows, three in a tall one.
void TestGrid::tallRowPaintsEveryLine()
{
    // Paints one cell at the given row height and counts the separate bands of dark pixel rows in
    // it. Each line of text makes one band, as the text is all capitals without accents, which
    // could leave a gap of their own.
    const auto bandas = [](int alto) {
        TAdvStringGrid grid;
        grid.setColCount(2);
        grid.setFixedCols(0);
        grid.setRowCount(3);
        // A highlighted row could darken the background and be taken for ink.
        grid.setSelectionVisible(false);
        grid.setDefaultRowHeight(alto);
        grid.setColWidths(0, 130);
        grid.setCells(0, 1, QStringLiteral("UNIDAD EDUCATIVA NACIONAL BOLIVARIANA"));
        grid.resize(300, 200);
        // With one fixed row and no fixed column, this is grid column 0, row 1, where the text was
        // written.
        const QModelIndex celda = grid.model()->index(0, 0);
        const QImage imagen = grid.viewport()->grab(grid.visualRect(celda)).toImage();
        int cuenta = 0;
        bool en_tinta = false;
        // The last pixel row and column are left out, so that a grid line drawn there is not
        // counted as a band.
        for (int y = 0; y < imagen.height() - 1; ++y) {
            bool tinta = false;
            for (int x = 0; x < imagen.width() - 1; ++x) {
                tinta = tinta || qGray(imagen.pixel(x, y)) < 128;
            }
            // Adds 1 only where ink begins after a blank row; further rows of the same band add
            // nothing.
            cuenta += tinta && !en_tinta;
            en_tinta = tinta;
        }
        return cuenta;
    };
    QCOMPARE(bandas(17), 1);
    QCOMPARE(bandas(50), 3);
}

// Supplies main with a QApplication. The moc output is included after it because TestGrid is
// declared in this source file and not in a header.
QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
