// SPDX-License-Identifier: GPL-3.0-or-later
// The sorting page: every key in both orders, read back from the mesa grid.

#include "Tablas_Prueba.h"
#include "Ventana_Prueba.h"

#include "TRadioGroup.h"
#include "TfcStatusBar.h"

#include <QApplication>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

// Drives the real window through its sort page and checks the result in two places, the shared
// list behind Datos() and the text of AdvStringGrid1. Each test opens its own window, which loads
// either the small tables or, when the optional is empty, the embedded ones, and the window must
// be open before the list or the grid is read. Row positions follow one layout: two header rows,
// one row per mesa, two trailing rows. Thousands separators depend on the default locale set once
// before the first test.
Q_DECLARE_METATYPE(std::optional<Tablas_Carga>)

namespace {

// The values serve as item indexes in RadioGroup1 and, plus 3, as grid columns, so their order
// must match both.
enum Clave
{
    Centro,
    Votos_No,
    Votos_Si,
    Votos_Total,
    Porc_No,
    Porc_Si
};
// Item indexes in RadioGroup2.
enum Orden
{
    Ascendente,
    Descendente
};

// Takes the header and trailing rows too, so comparing two snapshots covers the whole grid.
QList<QStringList> Filas(const TAdvStringGrid& grid)
{
    QList<QStringList> filas;
    for (int row = 0; row < grid.RowCount(); ++row) {
        filas << Fila(grid, row);
    }
    return filas;
}

// Skips the two header rows and the two trailing ones: with 8 mesas the grid has 12 rows and this
// returns rows 2 to 9.
QStringList Columna_Datos(const TAdvStringGrid& grid, int col)
{
    QStringList textos;
    for (int row = 2; row < grid.RowCount() - 2; ++row) {
        textos << grid.Cells(col, row);
    }
    return textos;
}

// Copies the keys in the list's present order, so the result stays comparable after a later sort
// rearranges the list.
std::vector<std::string> Claves_Mesas()
{
    std::vector<std::string> claves;
    for (const TRegistro_Mesas& mesa : Datos().Lista_Mesas()) {
        claves.emplace_back(mesa.Clave);
    }
    return claves;
}

// A figure as the grid shows it ("1,234", "47.22"; empty for 0).
double Cifra(QString texto)
{
    return texto.remove(u',').isEmpty() ? 0.0 : texto.toDouble();
}

// Sorts through the page as a user does: "Clasificar", the two choices, "Clasificar".
void Clasificar(const Ventana_Prueba& v, Clave clave, Orden orden)
{
    // A failed QCOMPARE in this helper leaves only the helper; the calling test goes on and meets
    // the wrong page or order in its own checks.
    v.Pulsar("fcButtonGroup4fcShapeBtn4");
    QCOMPARE(v.Pagina(), v.Control("Tab_Clasificar"));
    v.Control<TRadioGroup>("RadioGroup1")->Item(clave)->click();
    v.Control<TRadioGroup>("RadioGroup2")->Item(orden)->click();
    v.Pulsar("fcButtonGroup5fcShapeBtn1");
    QCOMPARE(v.Pagina(), v.Control("Tab_Principal"));
}

void Fuentes_De_Datos()
{
    QTest::addColumn<std::optional<Tablas_Carga>>("tablas");
    QTest::addColumn<int>("mesas");
    QTest::newRow("tablas pequenas") << std::optional(Tablas_Pequenas()) << 8;
    // An empty optional selects the embedded tables.
    QTest::newRow("tablas embebidas") << std::optional<Tablas_Carga>() << 12258;
}

} // namespace

class Prueba_Clasificar final : public QObject
{
    Q_OBJECT

private slots:
    // Cifra and the expected texts such as "1,615" need the comma as group separator and the point
    // as decimal sign.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after every data row, when the test's local window has already been destroyed; a widget
    // left open would fail here.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void cifras_ordenadas_data();
    void cifras_ordenadas();
    void centro_votacion_data() { Fuentes_De_Datos(); }
    void centro_votacion();
    void porcentaje_si_como_no_data() { Fuentes_De_Datos(); }
    void porcentaje_si_como_no();
    void votos_si_embebidos();
    void cancelar();
};

void Prueba_Clasificar::cifras_ordenadas_data()
{
    QTest::addColumn<std::optional<Tablas_Carga>>("tablas");
    QTest::addColumn<int>("mesas");
    QTest::addColumn<int>("clave");
    QTest::addColumn<int>("orden");
    const char* claves[] = {
        "", "Votos NO", "Votos SI", "Votos Total", "Porcentaje NO", "Porcentaje SI"};
    // Starts at Votos_No, so the empty first entry of claves only keeps the indexes aligned with
    // the enum. Five keys, two orders and two sources give 20 rows.
    for (int clave = Votos_No; clave <= Porc_Si; ++clave) {
        for (int orden : {Ascendente, Descendente}) {
            const char* sentido = orden == Ascendente ? "ascendente" : "descendente";
            QTest::addRow("tablas pequenas, %s %s", claves[clave], sentido)
                << std::optional(Tablas_Pequenas()) << 8 << clave << orden;
            QTest::addRow("tablas embebidas, %s %s", claves[clave], sentido)
                << std::optional<Tablas_Carga>() << 12258 << clave << orden;
        }
    }
}

// The key's column runs in the chosen order over the whole list, which keeps every mesa.
void Prueba_Clasificar::cifras_ordenadas()
{
    QFETCH(std::optional<Tablas_Carga>, tablas);
    QFETCH(int, mesas);
    QFETCH(int, clave);
    QFETCH(int, orden);
    Ventana_Prueba v(tablas);
    QVERIFY(v.Abrir());
    Clasificar(v, Clave(clave), Orden(orden));

    QCOMPARE(static_cast<int>(Datos().Lista_Mesas().size()), mesas);
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");
    QCOMPARE(grid.RowCount(), mesas + 4);
    const int columna = clave + 3; // Votos_No is column 4, Porc_Si column 8
    // Mesas fill rows 2 to mesas + 1, so the first comparison is row 3 against row 2. Equal
    // neighbours pass in both orders, since mesas may share a figure.
    for (int row = 3; row < mesas + 2; ++row) {
        const double anterior = Cifra(grid.Cells(columna, row - 1));
        const double actual = Cifra(grid.Cells(columna, row));
        QVERIFY2(orden == Ascendente ? anterior <= actual : anterior >= actual,
                 qPrintable(QStringLiteral("rows %1 and %2").arg(row - 1).arg(row)));
    }
    // Column 0 of the last mesa row holds the mesa count, "8" or "12,258", so the numbering
    // follows the position and not the mesa.
    QCOMPARE(grid.Cells(0, mesas + 1), QLocale().toString(mesas));
}

// "Centro Votación" descending reverses the load order; ascending restores it exactly, ditto
// marks included, whatever sort came before.
void Prueba_Clasificar::centro_votacion()
{
    QFETCH(std::optional<Tablas_Carga>, tablas);
    QFETCH(int, mesas);
    Ventana_Prueba v(tablas);
    QVERIFY(v.Abrir());
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");
    const QList<QStringList> carga = Filas(grid);
    std::vector<std::string> claves = Claves_Mesas();
    QCOMPARE(static_cast<int>(claves.size()), mesas);

    Clasificar(v, Centro, Descendente);
    std::reverse(claves.begin(), claves.end());
    QCOMPARE(Claves_Mesas(), claves);
    // The mesa number is the key from its seventh character on; stoi drops leading zeros, as the
    // grid does.
    QCOMPARE(grid.Cells(3, 2), QString::number(std::stoi(claves.front().substr(6))));

    // Sorting by votes in between scatters the centres, so the ascending sort has to rebuild the
    // load order from the keys rather than just reverse the list.
    Clasificar(v, Votos_Total, Descendente);
    Clasificar(v, Centro, Ascendente);
    QCOMPARE(Filas(grid), carga);
}

// Ascending by SI percentage orders the NO percentages as descending by NO does.
void Prueba_Clasificar::porcentaje_si_como_no()
{
    QFETCH(std::optional<Tablas_Carga>, tablas);
    QFETCH(int, mesas);
    Ventana_Prueba v(tablas);
    QVERIFY(v.Abrir());
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");

    Clasificar(v, Porc_No, Descendente);
    const QStringList por_no = Columna_Datos(grid, 7);
    Clasificar(v, Porc_Si, Ascendente);
    // Only the NO percentage texts are compared, so the order among mesas with equal percentages
    // does not matter.
    QCOMPARE(Columna_Datos(grid, 7), por_no);
    QCOMPARE(por_no.size(), mesas);
}

void Prueba_Clasificar::votos_si_embebidos()
{
    Ventana_Prueba v;
    QVERIFY(v.Abrir());
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");

    Clasificar(v, Votos_Si, Ascendente);
    const QStringList si = Columna_Datos(grid, 5);
    QCOMPARE(si.size(), 12258);
    // A zero shows as an empty cell, so the 24 mesas without SI votes come first and the 25th has
    // the first visible figure.
    QCOMPARE(si.mid(0, 24), QStringList(24, QString()));
    QVERIFY(!si[24].isEmpty());

    Clasificar(v, Votos_Si, Descendente);
    QCOMPARE(grid.Cells(5, 2), QStringLiteral("1,615"));
}

// "Cancelar" leaves the list, the grid, the status bar and the choices as they are.
void Prueba_Clasificar::cancelar()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");
    const QList<QStringList> antes = Filas(grid);
    const std::vector<std::string> claves = Claves_Mesas();

    v.Pulsar("fcButtonGroup4fcShapeBtn4");
    auto* clave = v.Control<TRadioGroup>("RadioGroup1");
    auto* orden = v.Control<TRadioGroup>("RadioGroup2");
    // The first visit offers the first item of each group; the clicks below move both away from
    // it, so a sort that ran anyway could show.
    QCOMPARE(clave->ItemIndex(), 0);
    QCOMPARE(orden->ItemIndex(), 0);
    clave->Item(Votos_Total)->click();
    orden->Item(Descendente)->click();
    v.Pulsar("fcButtonGroup5fcShapeBtn2");

    QCOMPARE(v.Pagina(), v.Control("Tab_Principal"));
    QCOMPARE(Filas(grid), antes);
    QCOMPARE(Claves_Mesas(), claves);
    auto* barra = v.Control<TfcStatusBar>("Barra_Estado");
    QCOMPARE((QStringList{barra->text(0), barra->text(1), barra->text(2)}),
             QStringList(3, QString()));
    // The second visit shows that cancelling drops the sort but keeps the two choices.
    v.Pulsar("fcButtonGroup4fcShapeBtn4");
    QCOMPARE(clave->ItemIndex(), int(Votos_Total));
    QCOMPARE(orden->ItemIndex(), int(Descendente));
}

QTEST_MAIN(Prueba_Clasificar)
#include "tst_clasificar.moc"
