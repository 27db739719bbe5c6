// SPDX-License-Identifier: GPL-3.0-or-later
// The details window in search mode over the embedded tables, opened from the main window's
// "Búsqueda": the hits of each kind of search, refused input, the order after a sort, and what
// carries over from one opening to the next.

#include "Programa_Prueba.h"

#include "TPanel.h"
#include "TRadioGroup.h"
#include "TVrPieGraph.h"
#include "Texto_1252.h"
#include "TfcLabel.h"
#include "TfcShapeBtn.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

namespace {

// Drives the search mode of the details window with simulated typing and clicks, then reads back
// its title, hit count, grid and pie panel. A test builds a Programa_Prueba, opens it, and passes
// Con_Detalles a lambda that works on the window while it is showing; mode 2 is the search layout.
// Expected results are either fixed figures for the embedded tables or lists computed from Datos()
// in list order. Window state outlives an opening, so tests about carry-over call Con_Detalles
// twice on the same program.
const QColor Rojo{0xFF, 0x00, 0x00};

// Types the text into Edit1, picks the two radio items by clicking them, and presses
// "Buscar Ahora".
void Buscar(TForma_Detalles& ventana, const QString& texto, int clase, int lado)
{
    // The box keeps its text between searches and openings, and keyClicks adds to what is there,
    // so without the clear a second "100" would be typed as "100100".
    auto* edit = Control<QLineEdit>(ventana, "Edit1");
    edit->clear();
    QTest::keyClicks(edit, texto);
    // The explicit point is near the item's top left corner. By default mouseClick aims at the
    // centre, which on a radio button wider than its label can miss the clickable part.
    QTest::mouseClick(Control<TRadioGroup>(ventana, "RadioGroup2")->Item(clase), Qt::LeftButton, {},
                      QPoint(6, 6));
    QTest::mouseClick(Control<TRadioGroup>(ventana, "RadioGroup1")->Item(lado), Qt::LeftButton, {},
                      QPoint(6, 6));
    // Pressed last, because both choices persist from earlier searches and this one must run with
    // the values just set.
    QTest::mouseClick(Control<TfcShapeBtn>(ventana, "fcShapeBtn1"), Qt::LeftButton);
}

// The label text as shown, such as "16 Aciertos". It is empty until the first search and stays as
// it was when input is refused.
QString Aciertos(TForma_Detalles& ventana)
{
    return Control<QLabel>(ventana, "Aciertos")->text();
}

// isVisible() also needs every ancestor to be showing, so the answer means something only inside a
// Con_Detalles lambda.
bool Torta_Visible(TForma_Detalles& ventana)
{
    return Control<TPanel>(ventana, "Panel_Torta")->isVisible();
}

// Item positions in RadioGroup2, used directly as indexes by Buscar, so they must follow the order
// of the radio items.
enum Clase
{
    Votos = 0,
    Con_Decimales = 1,
    // Compares only the whole part of the percentage: 50 also finds 50,99, which is why it gives
    // 198 hits where Con_Decimales gives 22.
    Sin_Decimales = 2
};
// Item positions in RadioGroup1. No is the one already chosen at the first opening.
enum Lado
{
    No = 0,
    Si = 1
};

} // namespace

class Prueba_Busqueda_Detalles final : public Prueba_Ventanas
{
    Q_OBJECT

private slots:
    // Values in a row follow the order of the addColumn calls, and casos() fetches them by these
    // names. The expected title repeats the text exactly as typed, not the number read from it.
    void casos_data()
    {
        QTest::addColumn<int>("clase");
        QTest::addColumn<int>("lado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("aciertos");
        QTest::addColumn<QStringList>(
            "primera"); // first columns of the first hit; empty: not checked

        // The cells run number, centre, mesa, NO, SI, total, then the three percentages and the
        // state. A zero vote figure shows as an empty cell while a zero percentage shows as
        // "0,00", so 56 NO and 0 SI give "56", "", "56", "100,00", "0,00".
        QTest::newRow("0 SI votes")
            << int(Votos) << int(Si) << "0"
            << "Mesas con 0 votos por el SI" << 24 << QStringList{"1",      "ESC BAS UNIT TIZNAO",
                                                                  "01",     "56",
                                                                  "",       "56",
                                                                  "100,00", "0,00",
                                                                  "100,00", "BARINAS"};
        // A valid search without hits still changes the title and the count, unlike refused input.
        QTest::newRow("0 NO votes") << int(Votos) << int(No) << "0"
                                    << "Mesas con 0 votos por el NO" << 0 << QStringList{};
        QTest::newRow("100 NO votes") << int(Votos) << int(No) << "100"
                                      << "Mesas con 100 votos por el NO" << 16 << QStringList{};
        QTest::newRow("100 SI votes") << int(Votos) << int(Si) << "100"
                                      << "Mesas con 100 votos por el SI" << 28 << QStringList{};
        // A leading $ marks hexadecimal: $64 is 6 * 16 + 4 = 100, hence the same 16 hits as "100".
        QTest::newRow("100 NO votes in hexadecimal")
            << int(Votos) << int(No) << "$64"
            << "Mesas con $64 votos por el NO" << 16 << QStringList{};
        // Leading spaces are accepted and kept in the title, where the separating space and the
        // two typed ones make three.
        QTest::newRow("100 NO votes after spaces")
            << int(Votos) << int(No) << "  100"
            << "Mesas con   100 votos por el NO" << 16 << QStringList{};
        // A negative number is accepted here and finds nothing, although -1 is refused in
        // entrada_rechazada_data.
        QTest::newRow("negative votes") << int(Votos) << int(No) << "-5"
                                        << "Mesas con -5 votos por el NO" << 0 << QStringList{};
        QTest::newRow("50 % NO") << int(Con_Decimales) << int(No) << "50"
                                 << "Mesas con 50 % por el NO" << 22 << QStringList{};
        // The same 22 hits as the NO side, since a mesa split evenly has 50 % on both.
        QTest::newRow("50 % SI") << int(Con_Decimales) << int(Si) << "50"
                                 << "Mesas con 50 % por el SI" << 22 << QStringList{};
        QTest::newRow("50 % NO whole") << int(Sin_Decimales) << int(No) << "50"
                                       << "Mesas con 50 % por el NO" << 198 << QStringList{};
        QTest::newRow("100 % NO") << int(Con_Decimales) << int(No) << "100"
                                  << "Mesas con 100 % por el NO" << 24 << QStringList{};
        QTest::newRow("100 % SI") << int(Con_Decimales) << int(Si) << "100"
                                  << "Mesas con 100 % por el SI" << 0 << QStringList{};
        QTest::newRow("62,5 % NO") << int(Con_Decimales) << int(No) << "62,5"
                                   << "Mesas con 62,5 % por el NO" << 7 << QStringList{};
        // Dropping the decimals turns -0,5 into 0, so this finds the mesas with less than 1 % SI:
        // 31, against the 24 that have no SI votes at all.
        QTest::newRow("-0,5 % SI whole") << int(Sin_Decimales) << int(Si) << "-0,5"
                                         << "Mesas con -0,5 % por el SI" << 31 << QStringList{};
        QTest::newRow("-0,5 % NO whole") << int(Sin_Decimales) << int(No) << "-0,5"
                                         << "Mesas con -0,5 % por el NO" << 0 << QStringList{};
    }

    void casos()
    {
        QFETCH(int, clase);
        QFETCH(int, lado);
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        QFETCH(int, aciertos);
        QFETCH(QStringList, primera);
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            TAdvStringGrid& grid = Grid(ventana);
            // Taken before the search because a search without hits leaves the row count alone,
            // and the checks below need the old figure.
            const int filas_antes = grid.RowCount();
            Buscar(ventana, texto, clase, lado);
            QCOMPARE(Titulo(ventana), titulo);
            QCOMPARE(Aciertos(ventana), QStringLiteral("%1 Aciertos").arg(aciertos));
            // Two header rows and two empty end rows surround the hits, so 24 hits make 28 rows.
            QCOMPARE(grid.RowCount(), aciertos > 0 ? aciertos + 4 : filas_antes);
            QCOMPARE(Columna(grid, 0).size(), aciertos > 0 ? aciertos : filas_antes - 4);
            if (aciertos > 0) {
                // Column 0 numbers the hits from 1, so the last number must equal the count.
                QCOMPARE(Columna(grid, 0).last(), QString::number(aciertos));
            } else {
                QCOMPARE(Fila(grid, 2).join(QString()), QString());
                QVERIFY(!Torta_Visible(ventana));
            }
            // The row just after the last hit is the first empty end row: row 26 for 24 hits.
            // Without hits this is row 2 again.
            QCOMPARE(Fila(grid, aciertos + 2).join(QString()), QString());
            if (!primera.isEmpty()) {
                QCOMPARE(Fila(grid, 2).mid(0, primera.size()), primera);
            }
        }));
    }

    // The first hit of a search for mesas without SI votes: its colours and alignments, and the
    // pie panel showing it.
    void primer_acierto_y_torta()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            Buscar(ventana, QStringLiteral("0"), Votos, Si);
            TAdvStringGrid& grid = Grid(ventana);
            // Rows 0 and 1 are headers, so a search with hits leaves its first hit selected.
            QCOMPARE(grid.Row(), 2);
            // Columns 3 and 4 hold the NO and SI votes, 6 and 7 their percentages. The winner of
            // each pair is red, and here NO wins 56 to 0.
            QCOMPARE(grid.FontColor(3, 2), Rojo);
            QCOMPARE(grid.FontColor(4, 2), QColor(Qt::black));
            QCOMPARE(grid.FontColor(6, 2), Rojo);
            QCOMPARE(grid.FontColor(7, 2), QColor(Qt::black));
            // Indexed by grid column, 0 to 11: the mesa number is centred, the figures go right,
            // and the centre and the three place names go left.
            const QList<Qt::AlignmentFlag> alineaciones{
                Qt::AlignRight, Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignRight,
                Qt::AlignRight, Qt::AlignRight, Qt::AlignRight,   Qt::AlignRight,
                Qt::AlignRight, Qt::AlignLeft,  Qt::AlignLeft,    Qt::AlignLeft};
            for (int col = 0; col < 12; ++col) {
                QCOMPARE(grid.Alignment(col, 2), alineaciones[col]);
            }
            // The first hit's centre, ESC BAS UNIT TIZNAO, has reconstructed figures.
            QVERIFY(grid.ToolTipAt(1, 2).startsWith(u"ESC BAS UNIT TIZNAO\nCifras reconstruidas"));
            QCOMPARE(grid.ToolTipAt(3, 2), QString());
            QVERIFY(Torta_Visible(ventana));
            QCOMPARE(Control<TPanel>(ventana, "Panel_No")->Caption(),
                     QStringLiteral("NO 100,00 %"));
            QCOMPARE(Control<TPanel>(ventana, "Panel_Si")->Caption(), QStringLiteral("SI 0,00 %"));
            auto* grafico = Control<TVrPieGraph>(ventana, "VrPieGraph1");
            // The gauge counts hundredths of a percent, so 100,00 would be 10000, but it is capped
            // at 9930 while the caption keeps the true figure.
            QCOMPARE(grafico->Value(), 9930);
            QCOMPARE(grafico->UsedShadowColor(), Rojo);
        }));
    }

    // Every hit names its state, municipality and parish as the name lookup gives them, abroad
    // too (countries and cities are municipality and parish names there).
    void lugares_de_los_aciertos()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        const Unidad_99& datos = Datos();
        // A zero municipality or parish asks for the name one level up, so (e, 0, 0) is the state
        // and (e, m, 0) the municipality. The prefix comes off before the conversion from code
        // page 1252.
        const auto nombre = [&datos](int e, int m, int p) {
            return Texto_Desde_1252(Quitar_Prefijo(
                datos.Nombre_Geografico(static_cast<std::uint8_t>(e), static_cast<std::uint8_t>(m),
                                        static_cast<std::uint8_t>(p))));
        };
        // Walks the mesas in list order and adds one entry per match, repeats included, so
        // comparing with the grid checks order and number as well as names.
        const auto lugares_esperados = [&](auto acierta) {
            QStringList lugares;
            for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
                if (acierta(m)) {
                    lugares << nombre(m.Estado, 0, 0) + QLatin1Char('|') +
                                   nombre(m.Estado, m.Municipio, 0) + QLatin1Char('|') +
                                   nombre(m.Estado, m.Municipio, m.Parroquia);
                }
            }
            return lugares;
        };
        // NO votes of a mesa abroad: that search hits at least one mesa of state 99.
        int votos_exterior = -1;
        for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
            if (m.Estado == 99) {
                votos_exterior = m.Votos_No;
                break;
            }
        }
        // Stops here if no mesa abroad was found; otherwise -1 would go on to the search, which
        // refuses it.
        QVERIFY(votos_exterior >= 0);
        // The cast drops the decimals, the same rule Sin_Decimales follows.
        const QStringList esperados_50 =
            lugares_esperados([](const TRegistro_Mesas& m) { return int(m.Porc_No) == 50; });
        // The state is not part of the condition, because the search covers the whole list and
        // other states may have the same figure.
        const QStringList esperados_exterior = lugares_esperados(
            [=](const TRegistro_Mesas& m) { return m.Votos_No == votos_exterior; });
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            const auto lugares = [&ventana] {
                TAdvStringGrid& grid = Grid(ventana);
                QStringList textos;
                // Skips the two headers and the two end rows: with 198 hits RowCount() is 202 and
                // the loop runs from 2 to 199.
                for (int row = 2; row <= grid.RowCount() - 3; ++row) {
                    textos << grid.Cells(9, row) + QLatin1Char('|') + grid.Cells(10, row) +
                                  QLatin1Char('|') + grid.Cells(11, row);
                }
                return textos;
            };
            Buscar(ventana, QStringLiteral("50"), Sin_Decimales, No);
            QCOMPARE(lugares(), esperados_50);
            // Run in the same window, so rows left over from the longer first search would also
            // show up here.
            Buscar(ventana, QString::number(votos_exterior), Votos, No);
            QCOMPARE(lugares(), esperados_exterior);
        }));
    }

    // Refused input leaves the last title and hit count, hides the panel and empties the data
    // rows, keeping the row count.
    void entrada_rechazada_data()
    {
        QTest::addColumn<int>("clase");
        QTest::addColumn<QString>("texto");
        QTest::newRow("empty") << int(Votos) << "";
        QTest::newRow("letters") << int(Votos) << "abc";
        // Decimals are refused for votes only; the percentage searches accept "62,5".
        QTest::newRow("decimals as votes") << int(Votos) << "2,5";
        QTest::newRow("trailing text") << int(Votos) << "100x";
        QTest::newRow("-1 votes") << int(Votos) << "-1";
        QTest::newRow("-1 %") << int(Con_Decimales) << "-1";
        QTest::newRow("-1 % whole") << int(Sin_Decimales) << "-1";
        QTest::newRow("letters as %") << int(Con_Decimales) << "cincuenta";
        // Percentages take a decimal comma, so the point makes this unreadable as a number.
        QTest::newRow("point as %") << int(Con_Decimales) << "62.5";
    }

    void entrada_rechazada()
    {
        QFETCH(int, clase);
        QFETCH(QString, texto);
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            // An accepted search first gives the window a known title, count, panel and 16 + 4
            // rows for the refused one to keep or clear.
            Buscar(ventana, QStringLiteral("100"), Votos, No);
            QVERIFY(Torta_Visible(ventana));
            TAdvStringGrid& grid = Grid(ventana);
            QCOMPARE(grid.RowCount(), 20);
            // Asks for SI where the first search asked for NO, so a title rewritten by mistake
            // could not pass for the old one.
            Buscar(ventana, texto, clase, Si);
            QCOMPARE(Titulo(ventana), QStringLiteral("Mesas con 100 votos por el NO"));
            QCOMPARE(Aciertos(ventana), QStringLiteral("16 Aciertos"));
            QVERIFY(!Torta_Visible(ventana));
            QCOMPARE(grid.RowCount(), 20);
            QCOMPARE(Columna(grid, 1).join(QString()), QString());
            QCOMPARE(Ajustes(grid, 2), QStringList());
        }));
    }

    // After the main window sorts the list, the same search finds the same mesas in the list's
    // new order, numbered from 1 again.
    void busqueda_tras_ordenar()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        // Appends to the list it is given, so the caller must pass an empty one, and returns
        // Con_Detalles' result for QVERIFY.
        const auto buscar_mesas = [&programa](QStringList& filas) {
            return programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
                Buscar(ventana, QStringLiteral("100"), Votos, Si);
                TAdvStringGrid& grid = Grid(ventana);
                for (int row = 2; row <= grid.RowCount() - 3; ++row) {
                    filas << grid.Cells(0, row) + QLatin1Char('|') + grid.Cells(1, row) +
                                 QLatin1Char('|') + grid.Cells(2, row) + QLatin1Char('|') +
                                 grid.Cells(3, row);
                }
            });
        };
        // Reads the list afresh at each call, so a call after the sort yields the new order.
        const auto esperado = [] {
            QStringList filas;
            for (const TRegistro_Mesas& m : Datos().Lista_Mesas()) {
                if (m.Votos_Si == 100) {
                    filas << QStringLiteral("%1|%2|%3|%4")
                                 .arg(filas.size() + 1)
                                 .arg(Texto_Desde_1252(m.Nombre_Centro),
                                      QString::fromLatin1(m.Clave.substr(6, 2)))
                                 .arg(m.Votos_No);
                }
            }
            return filas;
        };
        QStringList antes;
        QVERIFY(buscar_mesas(antes));
        QCOMPARE(antes, esperado());
        programa.Ordenar_Por(QStringLiteral("Votos NO"), true);
        QStringList despues;
        QVERIFY(buscar_mesas(despues));
        QCOMPARE(despues, esperado());
        // Without this, a sort that moved nothing would let the comparisons above pass.
        QVERIFY(despues != antes);
        // Removes the running number, which changes with the order, then sorts, so that
        // "3|X|01|56" and "9|X|01|56" compare equal.
        const auto sin_numero = [](QStringList filas) {
            for (QString& f : filas) {
                f = f.section(QLatin1Char('|'), 1);
            }
            filas.sort();
            return filas;
        };
        QCOMPARE(sin_numero(despues), sin_numero(antes));
    }

    // A long text the search accepts (leading zeros) keeps the window at its size, at this
    // opening and the next: the title is cut to its label, and a short one shows whole again.
    void titulo_largo()
    {
        // Sixty zeros and "100" make 63 characters that still read as 100, so the hits must match
        // those of the short text.
        const QString largo = QString(60, QLatin1Char('0')) + QStringLiteral("100");
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        // The minimum size is returned too, because a long label could raise it.
        const auto tamanos = [](TForma_Detalles& ventana) {
            QTest::qWait(10); // the layout asks for a new size by a posted event
            return QList<QSize>{ventana.size(), ventana.minimumSize()};
        };
        // The second pass catches a size that changes only when the window is shown again.
        for (int apertura = 0; apertura < 2; ++apertura) {
            QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
                auto* titulo = Control<TfcLabel>(ventana, "Titulo_001");
                Buscar(ventana, QStringLiteral("100"), Votos, Si);
                const QList<QSize> corto = tamanos(ventana);
                const QString aciertos = Aciertos(ventana);
                QCOMPARE(corto.front(), QSize(783, 540));
                Buscar(ventana, largo, Votos, Si);
                QCOMPARE(Aciertos(ventana), aciertos);
                QCOMPARE(tamanos(ventana), corto);
                // text() keeps the full title and only shownText() is cut, ending in an ellipsis.
                QCOMPARE(titulo->text(),
                         QStringLiteral("Mesas con ") + largo + QStringLiteral(" votos por el SI"));
                QVERIFY(titulo->shownText().endsWith(QChar(0x2026)));
                QVERIFY(titulo->fontMetrics().horizontalAdvance(titulo->shownText()) <=
                        titulo->contentsRect().width());
                // geometry() is in the parent's coordinates, hence the comparison with the panel's
                // own rect().
                QVERIFY(Control(ventana, "fcPanel2")->rect().contains(titulo->geometry()));
                Buscar(ventana, QStringLiteral("100"), Votos, Si);
                QCOMPARE(titulo->shownText(), QStringLiteral("Mesas con 100 votos por el SI"));
            }));
        }
    }

    // The search text, the two choices, the hit count and the pie panel carry over to the next
    // opening; the title and the data rows do not.
    void entre_aperturas()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            QCOMPARE(Control<QLineEdit>(ventana, "Edit1")->text(), QString());
            QCOMPARE(Control<TRadioGroup>(ventana, "RadioGroup2")->ItemIndex(), 0);
            QCOMPARE(Control<TRadioGroup>(ventana, "RadioGroup1")->ItemIndex(), 0);
            QCOMPARE(Aciertos(ventana), QString());
            // The search box has the focus at opening, so the user can type at once.
            QCOMPARE(ventana.focusWidget(), Control<QLineEdit>(ventana, "Edit1"));
            Buscar(ventana, QStringLiteral("100"), Votos, Si);
            QCOMPARE(Aciertos(ventana), QStringLiteral("28 Aciertos"));
        }));
        QVERIFY(programa.Con_Detalles(2, [&](TForma_Detalles& ventana) {
            QCOMPARE(Control<QLineEdit>(ventana, "Edit1")->text(), QStringLiteral("100"));
            QCOMPARE(Control<TRadioGroup>(ventana, "RadioGroup2")->ItemIndex(), 0);
            QCOMPARE(Control<TRadioGroup>(ventana, "RadioGroup1")->ItemIndex(), 1);
            QCOMPARE(Aciertos(ventana), QStringLiteral("28 Aciertos"));
            QVERIFY(Torta_Visible(ventana));
            // Each opening starts from this title, not from that of the last search.
            QCOMPARE(Titulo(ventana), QStringLiteral("Titulo"));
            QCOMPARE(Columna(Grid(ventana), 1).join(QString()), QString());
        }));
    }
};

QTEST_MAIN(Prueba_Busqueda_Detalles)
#include "tst_busqueda_detalles.moc"
