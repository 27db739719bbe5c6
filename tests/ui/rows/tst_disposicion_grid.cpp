// SPDX-License-Identifier: GPL-3.0-or-later
// A grid's layout object: the header builder's checks, the header laid out on a grid (and
// replaced by another), and the records a save reads only while the grid shows their rows.
#include "Disposicion_Grid.h"
#include "Filas_Resultados.h"
#include "TAdvStringGrid.h"

#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// Row i says "f<i>"; the table of rows primera..ultima names them in its description.
struct Filas_Prueba final : Filas_Con_Registros
{
    int filas = 3;
    int rowCount() const override { return filas; }
    int columnCount() const override { return 3; }
    void row(int index, std::vector<GridCell>& cells) const override
    {
        cells[1].text = QStringLiteral("f%1").arg(index);
    }
    std::optional<Tabla_Exportada> Tabla(int primera, int ultima) const override
    {
        ultima = std::min(ultima, filas - 1);
        if (primera > ultima) {
            return std::nullopt;
        }
        Tabla_Exportada tabla;
        tabla.Descripcion = "filas " + std::to_string(primera) + "-" + std::to_string(ultima);
        return tabla;
    }
};

// "text/alignment/spanXxspanY" of each base cell of the header rows, "-" inside a block.
QStringList Cabecera(const TAdvStringGrid& grid)
{
    QStringList celdas;
    for (int row = 0; row < grid.FixedRows(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            celdas << (grid.IsBaseCell(col, row) ? QStringLiteral("%1/%2/%3x%4")
                                                       .arg(grid.Cells(col, row))
                                                       .arg(int(grid.Alignment(col, row)))
                                                       .arg(grid.CellSpanX(col, row))
                                                       .arg(grid.CellSpanY(col, row))
                                                 : QStringLiteral("-"));
        }
    }
    return celdas;
}

constexpr int I = Qt::AlignLeft;
constexpr int D = Qt::AlignRight;
constexpr int C = Qt::AlignHCenter;

} // namespace

class Prueba_Disposicion final : public QObject
{
    Q_OBJECT

private slots:
    void encabezado_rechaza_lo_que_no_cabe_data()
    {
        QTest::addColumn<std::function<void(Encabezado_Grid&)>>("agregar");
        QTest::newRow("columna de mas") << std::function<void(Encabezado_Grid&)>(
            [](Encabezado_Grid& e) { e.Celda(4, 0, QStringLiteral("x")); });
        QTest::newRow("grupo que se sale") << std::function<void(Encabezado_Grid&)>(
            [](Encabezado_Grid& e) { e.Grupo(2, 4, QStringLiteral("x")); });
        QTest::newRow("fila de mas") << std::function<void(Encabezado_Grid&)>(
            [](Encabezado_Grid& e) { e.Celda(0, 2, QStringLiteral("x")); });
        QTest::newRow("sobre otro") << std::function<void(Encabezado_Grid&)>(
            [](Encabezado_Grid& e) { e.Celda(1, 1, QStringLiteral("x")); });
        QTest::newRow("columna negativa") << std::function<void(Encabezado_Grid&)>(
            [](Encabezado_Grid& e) { e.Celda(-1, 0, QStringLiteral("x")); });
    }

    void encabezado_rechaza_lo_que_no_cabe()
    {
        QFETCH(std::function<void(Encabezado_Grid&)>, agregar);
        Encabezado_Grid e({10, 20, 30, 40}, 2);
        e.Alta(1, QStringLiteral("alto"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, agregar(e));
        QCOMPARE(e.Celdas().size(), std::size_t{1});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (Encabezado_Grid({}, 1)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (Encabezado_Grid({10}, 3)));
    }

    void encabezado_en_el_grid()
    {
        TAdvStringGrid grid;
        grid.setColCount(6);
        grid.setFixedRows(2);
        grid.setRowCount(8);
        grid.setCells(3, 5, QStringLiteral("dato"));
        Encabezado_Grid ancho({30, 40, 50, 60, 70}, 2);
        ancho.Alta(0, QString(), Qt::AlignLeft)
            .Alta(1, QStringLiteral("\rNombre"), Qt::AlignHCenter)
            .Grupo(2, 4, QStringLiteral("Votos"), Qt::AlignHCenter)
            .Celda(2, 1, QStringLiteral("No"), Qt::AlignRight)
            .Celda(3, 1, QStringLiteral("Si"), Qt::AlignRight)
            .Celda(4, 1, QStringLiteral("Total"));
        Aplicar_Encabezado(grid, ancho);
        QCOMPARE(grid.ColCount(), 5);
        QCOMPARE(grid.RowCount(), 8); // kept, its rows emptied
        QCOMPARE(grid.Cells(3, 5), QString());
        QCOMPARE((QList<int>{grid.ColWidths(0), grid.ColWidths(2), grid.ColWidths(4)}),
                 (QList<int>{30, 50, 70}));
        QCOMPARE(Cabecera(grid),
                 (QStringList{"/1/1x2", "\rNombre/4/1x2", QStringLiteral("Votos/%1/3x1").arg(C),
                              "-", "-", "-", "-", QStringLiteral("No/%1/1x1").arg(D),
                              QStringLiteral("Si/%1/1x1").arg(D),
                              QStringLiteral("Total/%1/1x1").arg(I)}));

        // Another layout over it: the old blocks go; row 0 is not emptied, so an old caption
        // lies inside a new block and an old alignment stays where the new caption sets none.
        Encabezado_Grid otro({30, 40, 50, 60}, 2);
        otro.Alta(0, QString())
            .Grupo(1, 2, QStringLiteral("Lugar"))
            .Alta(3, QStringLiteral("\rMesa"));
        Aplicar_Encabezado(grid, otro);
        QCOMPARE(Cabecera(grid), (QStringList{"/1/1x2", QStringLiteral("Lugar/%1/2x1").arg(C), "-",
                                              QStringLiteral("\rMesa/%1/1x2").arg(I), "-",
                                              QStringLiteral("/%1/1x1").arg(I),
                                              QStringLiteral("/%1/1x1").arg(I), "-"}));
    }

    // What a save reads: the records of the rows shown, under the layout's file name; nothing
    // once they are emptied or the grid shows other rows.
    void registros_de_lo_que_se_muestra()
    {
        TAdvStringGrid grid;
        grid.setColCount(3);
        grid.setFixedRows(2);
        grid.setRowCount(10);
        Disposicion_Grid disposicion(grid);
        QVERIFY(!disposicion.Guardable(0, 5));
        disposicion.Preparar(Encabezado_Grid({10, 20, 30}, 2));
        disposicion.Mostrar(2, std::make_shared<Filas_Prueba>(), QStringLiteral("prueba"));
        QCOMPARE(grid.Cells(1, 3), QStringLiteral("f1"));
        const std::optional<Tabla_Guardable> guardable = disposicion.Guardable(1, 9);
        QVERIFY(guardable);
        QCOMPARE(guardable->Nombre_Archivo, QStringLiteral("prueba"));
        QCOMPARE(guardable->Tabla.Descripcion, std::string("filas 1-2"));

        grid.ClearRows(2, grid.RowCount() - 2); // the grid no longer shows them
        QVERIFY(!disposicion.Guardable(0, 5));
        disposicion.Mostrar(2, std::make_shared<Filas_Prueba>(), QStringLiteral("prueba"));
        QVERIFY(disposicion.Guardable(0, 5));
        disposicion.Vaciar(2);
        QVERIFY(!disposicion.Guardable(0, 5));
        QCOMPARE(grid.Cells(1, 3), QString());
        disposicion.Mostrar(2, std::make_shared<Filas_Prueba>(), QStringLiteral("prueba"));
        disposicion.Preparar(Encabezado_Grid({10, 20, 30}, 2));
        QVERIFY(!disposicion.Guardable(0, 5));
    }
};

QTEST_MAIN(Prueba_Disposicion)
#include "tst_disposicion_grid.moc"
