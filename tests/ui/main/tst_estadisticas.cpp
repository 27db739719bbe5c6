// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics page: figures and shares in two regional settings, zero counters, layout, the
// page saved as a file.

#include "Guardado_Prueba.h"
#include "Tablas_Prueba.h"
#include "Ventana_Prueba.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>

// Opens the statistics page in a test window and compares the text of AdvStringGrid2, the coverage
// labels and the exported CSV with fixed expectations. The grid has 14 rows: a caption row, eleven
// figures and two blank rows, with names, values and percentages in columns 0 to 2. Tests that
// depend on number formats set the default locale before they create the window, and cleanup puts
// the C locale back so that no setting reaches the next test. An empty optional loads the embedded
// tables, which are also the ones that bring a coverage text.
Q_DECLARE_METATYPE(std::optional<Tablas_Carga>)

namespace {

// Includes the caption and the blank rows, so the expected lists have 14 entries.
QStringList Columna(const TAdvStringGrid& grid, int col)
{
    QStringList textos;
    for (int row = 0; row < grid.RowCount(); ++row) {
        textos << grid.Cells(col, row);
    }
    return textos;
}

// Writes the figures of a "," / "." text in the separators of the given locale.
QStringList En_Local(QStringList textos, const QLocale& local)
{
    for (QString& texto : textos) {
        // The placeholder keeps the two replacements apart: for German "1,234.56" ends as
        // "1.234,56". Replacing the comma by a point directly would let the next step turn that
        // point into a comma as well, giving "1,234,56".
        texto.replace(u',', u'\x01')
            .replace(u'.', local.decimalPoint())
            .replace(u'\x01', local.groupSeparator());
    }
    return textos;
}

} // namespace

class Prueba_Estadisticas final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Comes before the check, because a failing QVERIFY returns at once and would leave the
        // locale set.
        QLocale::setDefault(QLocale::c());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void cifras_data();
    void cifras();
    void contadores_en_cero();
    void disposicion();
    void cobertura();
    void guardar_como_csv();
};

void Prueba_Estadisticas::cifras_data()
{
    QTest::addColumn<std::optional<Tablas_Carga>>("tablas");
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<QStringList>("valores");
    QTest::addColumn<QStringList>("porcentajes");

    // A zero counter is an empty cell in the value column, but its share is still written as "0.00
    // %".
    const QStringList pequenas_valores{"Valor", "5", "8", "3,122", "1,869", "4,991", "4",
                                       "1",     "",  "5", "2",     "1",     "",      ""};
    // Vote shares are taken of the total votes, 3,122 / 4,991 = 62.55 %; centre shares of the 5
    // centres, 4 / 5 = 80 %; mesa shares of the 8 mesas, 5 / 8 = 62.5 %. The centre and mesa
    // totals themselves have no share.
    const QStringList pequenas_porcentajes{
        "Porcentaje %", "",       "",        "62.55 %", "37.45 %", "100.00 %", "80.00 %",
        "20.00 %",      "0.00 %", "62.50 %", "25.00 %", "12.50 %", "",         ""};
    // The outcomes add up to their totals: 6,743 + 1,563 + 16 = 8,322 centres and 9,654 + 2,582 +
    // 22 = 12,258 mesas.
    const QStringList embebidas_valores{"Valor",     "8,322", "12,258", "5,791,959", "3,983,658",
                                        "9,775,617", "6,743", "1,563",  "16",        "9,654",
                                        "2,582",     "22",    "",       ""};
    const QStringList embebidas_porcentajes{
        "Porcentaje %", "",       "",        "59.25 %", "40.75 %", "100.00 %", "81.03 %",
        "18.78 %",      "0.19 %", "78.76 %", "21.06 %", "0.18 %",  "",         ""};

    const QLocale puntos(QLocale::English, QLocale::UnitedStates);
    const QLocale comas(QLocale::German, QLocale::Germany);
    // Makes sure the second locale really swaps both separators; otherwise its rows would repeat
    // the first locale's test.
    QCOMPARE(comas.groupSeparator(), QStringLiteral("."));
    QCOMPARE(comas.decimalPoint(), QStringLiteral(","));
    for (const QLocale& local : {puntos, comas}) {
        // The locale name, such as de_DE, keeps the row tags distinct.
        const QByteArray nombre = local.name().toLatin1();
        QTest::newRow(("tablas pequenas " + nombre).constData())
            << std::optional(Tablas_Pequenas()) << local << En_Local(pequenas_valores, local)
            << En_Local(pequenas_porcentajes, local);
        QTest::newRow(("tablas embebidas " + nombre).constData())
            << std::optional<Tablas_Carga>() << local << En_Local(embebidas_valores, local)
            << En_Local(embebidas_porcentajes, local);
    }
}

void Prueba_Estadisticas::cifras()
{
    QFETCH(std::optional<Tablas_Carga>, tablas);
    QFETCH(QLocale, local);
    QFETCH(QStringList, valores);
    QFETCH(QStringList, porcentajes);
    // Set before the window exists, so everything it formats uses this locale.
    QLocale::setDefault(local);
    Ventana_Prueba v(tablas);
    QVERIFY(v.Abrir());

    v.Pulsar("fcButtonGroup4fcShapeBtn6");
    QCOMPARE(v.Pagina(), v.Control("Tab_Estadisticas"));
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid2");
    QCOMPARE(Columna(grid, 1), valores);
    QCOMPARE(Columna(grid, 2), porcentajes);

    // Every visit fills the page again, with the same figures.
    v.Pulsar("fcShapeBtn8");
    QCOMPARE(v.Pagina(), v.Control("Tab_Principal"));
    // The same grid object is read again, so rows appended or sums accumulated by the second
    // filling would show as a difference.
    v.Pulsar("fcButtonGroup4fcShapeBtn6");
    QCOMPARE(Columna(grid, 1), valores);
    QCOMPARE(Columna(grid, 2), porcentajes);
}

void Prueba_Estadisticas::contadores_en_cero()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Ventana_Prueba v(Tablas_Sin_Mesas());
    QVERIFY(v.Abrir());
    v.Pulsar("fcButtonGroup4fcShapeBtn6");
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid2");
    // Even the centre and mesa totals are empty here, which makes every divisor zero.
    QCOMPARE(Columna(grid, 1),
             (QStringList{"Valor", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    // With nothing to divide by, the shares read "0.00 %", while the total row keeps its "100.00
    // %".
    QCOMPARE(Columna(grid, 2),
             (QStringList{"Porcentaje %", "", "", "0.00 %", "0.00 %", "100.00 %", "0.00 %",
                          "0.00 %", "0.00 %", "0.00 %", "0.00 %", "0.00 %", "", ""}));
}

// The share of published figures, on the statistics and About pages once the embedded tables
// are loaded, whether a page was first shown before the load ended or after; tables of a test
// carry no provenance and say nothing.
void Prueba_Estadisticas::cobertura()
{
    // The expected sentence carries German separators, "6.265" and "91,62 %".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString esperado =
        QStringLiteral(u"Cifras publicadas por centro: 6.265 de 8.322 "
                       u"centros, 91,62 % de los votos válidos; el resto, "
                       u"reconstruido. "
                       u"Fuente: resultados por centro del Consejo Nacional Electoral. "
                       u"Presentados en 2004-2007 por el sitio de resultados esdata.info. "
                       u"Leídos de las copias de ese sitio en el Internet Archive.");
    const auto textos = [](const Ventana_Prueba& v) {
        QStringList vistos;
        for (const char* rotulo : {"Label_Cobertura_Estadisticas", "Label_Cobertura"}) {
            const auto* texto = qobject_cast<const QLabel*>(v.Control(rotulo));
            // A missing label gives a text of its own, so it cannot pass for the empty label
            // expected with the small tables.
            vistos << (texto != nullptr ? texto->text() : QStringLiteral("(no label)"));
        }
        return vistos;
    };
    for (const bool durante_la_carga : {false, true}) {
        Ventana_Prueba v(std::nullopt);
        QStringList antes;
        if (durante_la_carga) {
            // The About page by its button while the load runs; the statistics page is
            // guarded until the mesas are loaded.
            v.Antes_De_Cargar([&] {
                v.Pulsar("fcButtonGroup4fcShapeBtn9");
                antes << v.Control<QLabel>("Label_Cobertura")->text();
            });
        }
        QVERIFY(v.Abrir());
        v.Visitar_Paginas();
        // One empty string proves both that the hook ran and that the label had no text yet;
        // without the hook the list stays empty.
        QCOMPARE(antes, durante_la_carga ? QStringList{QString()} : QStringList());
        // Both labels carry the same sentence, also the About label that was already on show
        // before the load ended.
        QCOMPARE(textos(v), QStringList(2, esperado));
    }
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    v.Visitar_Paginas();
    QCOMPARE(textos(v), QStringList(2, QString()));
}

void Prueba_Estadisticas::disposicion()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    v.Pulsar("fcButtonGroup4fcShapeBtn6");
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid2");

    QCOMPARE(Columna(grid, 0),
             (QStringList{"Rubro", "Centros:", "Mesas:", "Votos por el NO:", "Votos por el SI:",
                          "Votos Totales", "Centros donde ganó el NO", "Centros donde ganó el SI",
                          "Centros donde empataron", "Mesas donde ganó el NO",
                          "Mesas donde ganó el SI", "Mesas donde empataron", "", ""}));
    QCOMPARE((QList<int>{grid.ColWidths(0), grid.ColWidths(1), grid.ColWidths(2)}),
             (QList<int>{140, 80, 90}));
    QCOMPARE(grid.RowCount(), 14);
    QVERIFY(grid.DisplayOnly());
    for (int row = 0; row < grid.RowCount(); ++row) {
        QCOMPARE(grid.Alignment(0, row), Qt::AlignLeft);
        // Rows 12 and 13 are the blank ones and keep the left alignment.
        QCOMPARE(grid.Alignment(1, row), row <= 11 ? Qt::AlignRight : Qt::AlignLeft);
        // Rows 1 and 2, the centre and mesa totals, have no percentage and stay left-aligned like
        // the blank rows.
        QCOMPARE(grid.Alignment(2, row),
                 row == 0 || (row >= 3 && row <= 11) ? Qt::AlignRight : Qt::AlignLeft);
    }
    QCOMPARE(v.Control("Panel_Totales")->geometry(), QRect(178, 42, 335, 380));
    QCOMPARE(v.Control("fcShapeBtn8")->size(), QSize(113, 25));
}

void Prueba_Estadisticas::guardar_como_csv()
{
    // The comparison below strips commas as group separators, which fits only a locale that groups
    // with them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Ventana_Prueba v;
    QVERIFY(v.Abrir());
    v.Pulsar("fcButtonGroup4fcShapeBtn6");
    TAdvStringGrid& grid = v.Grid("AdvStringGrid2");
    QCOMPARE(grid.contextMenuPolicy(), Qt::CustomContextMenu);

    const Csv_Guardado guardado = Guardar_Y_Leer_Csv(grid);
    QVERIFY2(guardado.Inicial.endsWith(QStringLiteral("/estadisticas.csv")),
             qPrintable(guardado.Inicial));
    const auto& registros = guardado.Registros;
    // One caption record and eleven figures; the two blank grid rows are not exported.
    QCOMPARE(registros.size(), std::size_t{1 + 11});
    // The accompanying text writes its share with a decimal comma and its counts ungrouped,
    // although the default locale here is English.
    QVERIFY(guardado.Paquete.contains(
        QStringLiteral("6265 de los 8322 centros con resultados (91,6 %")));
    QCOMPARE(registros[0], (std::vector<std::string>{"Rubro", "Valor", "Porcentaje %"}));
    // Each line holds the page's figures, without the separators, the " %" and the colons.
    for (int fila = 1; fila <= 11; ++fila) {
        // Grid and file both start with one caption line, so a grid row and its record share the
        // same index.
        const auto& registro = registros[static_cast<std::size_t>(fila)];
        QCOMPARE(registro.size(), std::size_t{3});
        QString rubro = grid.Cells(0, fila);
        if (rubro.endsWith(u':')) {
            rubro.chop(1);
        }
        QCOMPARE(QString::fromStdString(registro[0]), rubro);
        // "9,775,617" on the page is "9775617" in the file, and an empty cell stays an empty
        // field.
        QCOMPARE(QString::fromStdString(registro[1]), grid.Cells(1, fila).remove(u','));
        // "81.03 %" becomes "81.03"; the unit is already in the column's caption.
        QCOMPARE(QString::fromStdString(registro[2]),
                 grid.Cells(2, fila).remove(QStringLiteral(" %")));
    }
}

QTEST_MAIN(Prueba_Estadisticas)
#include "tst_estadisticas.moc"
