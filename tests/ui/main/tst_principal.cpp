// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start sequence, mesa list, guards, the details window, closing, and what
// happens when a close or a sort arrives while the list is being filled.

#include "Tablas_Prueba.h"
#include "Ventana_Prueba.h"

#include "TPanel.h"
#include "TRadioGroup.h"
#include "TfcStatusBar.h"
#include "Unidad_Detalles.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <array>

namespace {

// The texts are compared whole, blanks included, so a change in the spacing of these ditto marks
// breaks the tests. They stand in the number and name columns on a centre's second and later rows.
const QString Repite_Numero = QStringLiteral("' ' ");
const QString Repite_Nombre = QStringLiteral("          ' '    ' '    ' '");
const QColor Rojo{0xFF, 0x00, 0x00};
const QColor Negro{0x00, 0x00, 0x00};

// Records, from the paint events of the status bar, every panel text as it is painted:
// "panel:text". A text set without being painted at once would be missing.
class Grabador_Estado final : public QObject
{
public:
    explicit Grabador_Estado(TfcStatusBar& barra) : barra_(barra)
    {
        // The filter sees the paint event before the bar handles it, so the recorder has to be
        // installed before the texts of interest are set; textos_de_progreso does so before Abrir.
        barra_.installEventFilter(this);
    }
    // This reaches the bar through a reference, so the bar must outlive the recorder. Declaring
    // the recorder after the Ventana_Prueba gives that order, since locals are destroyed in
    // reverse.
    ~Grabador_Estado() override { barra_.removeEventFilter(this); }

    const QStringList& Textos() const { return textos_; }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            for (int panel = 0; panel < TfcStatusBar::Panel_Count; ++panel) {
                const QString texto = barra_.text(panel);
                // A text is recorded when it differs from the one at the last paint, so plain
                // repaints add nothing. pintados_ starts with null strings, which compare equal to
                // empty ones: a panel empty from the start leaves no entry, while one cleared
                // later gives "0:". Panels are scanned by index, so if 0 and 2 change between two
                // paints, the entry of 0 comes first.
                if (texto != pintados_[panel]) {
                    pintados_[panel] = texto;
                    textos_ << QStringLiteral("%1:%2").arg(panel).arg(texto);
                }
            }
        }
        // False lets the event go on to the bar, so recording does not stop the painting.
        return false;
    }

private:
    TfcStatusBar& barra_;
    QString pintados_[TfcStatusBar::Panel_Count];
    QStringList textos_;
};

// The texts of some cells of a grid at each close request its window receives, before the
// window acts on it.
class Grabador_Cierre final : public QObject
{
public:
    Grabador_Cierre(QWidget& ventana, const TAdvStringGrid& grid) : ventana_(ventana), grid_(grid)
    {
        ventana_.installEventFilter(this);
    }
    ~Grabador_Cierre() override { ventana_.removeEventFilter(this); }

    QStringList Celdas() const { return celdas_; }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Close) {
            // A later close request overwrites the cells of an earlier one, so after a refused
            // close and a second one Celdas gives the state at the second. With eight mesas the
            // data rows are 2 to 9: these are the last row's number and the NO votes of the first
            // and last rows.
            celdas_ = {grid_.Cells(0, 9), grid_.Cells(4, 2), grid_.Cells(4, 9)};
        }
        return false;
    }

private:
    QWidget& ventana_;
    const TAdvStringGrid& grid_;
    QStringList celdas_;
};

// Runs accion from the event loop at its next turn, which during a fill is inside it.
template <class F> void Durante_El_Llenado(F accion)
{
    // A queued call is posted even when the caller is on the receiver's own thread, so nothing
    // runs here; it waits until events are processed. The actions capture locals by reference, so
    // they must have run before the calling test returns.
    QMetaObject::invokeMethod(qApp, std::move(accion), Qt::QueuedConnection);
}

} // namespace

// QTest keeps data columns as meta types, so addColumn and QFETCH do not compile for these two
// types without the declarations.
Q_DECLARE_METATYPE(Tablas_Carga)
Q_DECLARE_METATYPE(std::optional<Tablas_Carga>)

class Prueba_Principal final : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts have a comma for thousands and a point for decimals, as in "1,036" and
    // "47.24". Fixing the locale keeps them from depending on the machine that runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // This runs after the test function has returned and its locals are gone. topLevelWidgets
    // lists hidden windows too, so a window that was closed but not destroyed fails here, next to
    // the test that left it.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void ventana();
    void arranque_data();
    void arranque();
    void procedencia_de_los_centros();
    void mesas_especiales_data();
    void mesas_especiales();
    void textos_de_progreso_data();
    void textos_de_progreso();
    void botones_protegidos_antes_de_cargar();
    void cierre_durante_el_llenado();
    void orden_durante_el_llenado();
    void regreso_de_detalles_data();
    void regreso_de_detalles();
    void error_de_carga_data();
    void error_de_carga();
    void cerrar_libera_las_listas_data();
    void cerrar_libera_las_listas();
};

void Prueba_Principal::ventana()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    QCOMPARE(v.Form().windowTitle(), QStringLiteral("Resultados Velmora 15/8/2004"));
    QCOMPARE(v.Form().size(), QSize(783, 540));
    QCOMPARE(v.Control("Barra_Estado")->height(), 17);

    // The buttons stand in a row with gaps of 4: 0 + 124 + 4 = 128, 128 + 123 + 4 = 255, and so on
    // up to 636. The row does not follow the numbers in the names: Btn5 is the last one.
    const std::pair<const char*, QRect> botones[] = {
        {"fcButtonGroup4fcShapeBtn4", {0, 0, 124, 26}},
        {"fcButtonGroup4fcShapeBtn6", {128, 0, 123, 26}},
        {"fcButtonGroup4fcShapeBtn7", {255, 0, 123, 26}},
        {"fcButtonGroup4fcShapeBtn8", {382, 0, 123, 26}},
        {"fcButtonGroup4fcShapeBtn9", {509, 0, 123, 26}},
        {"fcButtonGroup4fcShapeBtn5", {636, 0, 123, 26}},
    };
    for (const auto& [nombre, sitio] : botones) {
        QCOMPARE(v.Control(nombre)->geometry(), sitio);
    }

    // The grid grows with the window; the wait panel keeps its place and size.
    auto* grid = v.Control("AdvStringGrid1");
    const QSize antes = grid->size();
    // The window gains 217 in width and 160 in height, and the grid must gain the same. The
    // comparison is retried because a layout may settle only after events have been processed. The
    // wait panel is asked for afterwards, so one that scaled with the window would miss its fixed
    // rectangle.
    v.Form().resize(1000, 700);
    QTRY_COMPARE(grid->size(), antes + QSize(1000 - 783, 700 - 540));
    v.Form().Mostrar_Espera(QStringLiteral("Un momento"));
    QCOMPARE(v.Control("Panel_Wait")->geometry(), QRect(70, 180, 600, 110));
    QCOMPARE(v.Control<QLabel>("fcLabel1")->text(), QStringLiteral("Un momento"));
    v.Form().Ocultar_Espera();

    // The other pages are built by their first show, and only once.
    const std::array<std::array<const char*, 4>, 3> paginas = {{
        {"fcButtonGroup4fcShapeBtn4", "Tab_Clasificar", "RadioGroup1", "fcButtonGroup5fcShapeBtn2"},
        {"fcButtonGroup4fcShapeBtn6", "Tab_Estadisticas", "AdvStringGrid2", "fcShapeBtn8"},
        {"fcButtonGroup4fcShapeBtn9", "Tab_Acerca", "fcImager10", "fcShapeBtn3"},
    }};
    for (const auto& [boton, pagina, control, regreso] : paginas) {
        // The order of the steps is the test: the control must be missing before the first press,
        // and the second visit is what would create a duplicate for findChildren to count.
        QVERIFY2(v.Control(control) == nullptr, control);
        v.Pulsar(boton);
        QCOMPARE(v.Pagina(), v.Control(pagina));
        QWidget* hecho = v.Control(control);
        QVERIFY2(hecho != nullptr && hecho->isVisible(), control);
        v.Pulsar(regreso);
        v.Pulsar(boton);
        QCOMPARE(v.Form().findChildren<QWidget*>(QString::fromLatin1(control)).size(), 1);
        v.Pulsar(regreso);
    }
}

void Prueba_Principal::arranque_data()
{
    QTest::addColumn<std::optional<Tablas_Carga>>("tablas");
    QTest::addColumn<int>("mesas");
    QTest::newRow("tablas pequenas") << std::optional(Tablas_Pequenas()) << 8;
    // The empty optional selects the embedded tables instead of the small ones built for the
    // tests.
    QTest::newRow("tablas embebidas") << std::optional<Tablas_Carga>() << 12258;
}

void Prueba_Principal::arranque()
{
    QFETCH(std::optional<Tablas_Carga>, tablas);
    QFETCH(int, mesas);
    Ventana_Prueba v(tablas);
    QVERIFY(v.Abrir());
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");

    // Two header rows come before the mesas and two blank rows after them, so 8 mesas make 12
    // rows. The mesas fill rows 2 to mesas + 1, which here is 2 to 9.
    QCOMPARE(grid.RowCount(), mesas + 4);
    QCOMPARE(Fila(grid, mesas + 2), QStringList(12, QString()));
    QCOMPARE(Fila(grid, mesas + 3), QStringList(12, QString()));
    // The first data row opens a centre, so it must show a real number and name and not the ditto
    // marks.
    QVERIFY(!grid.Cells(1, 2).isEmpty() && grid.Cells(1, 2) != Repite_Numero);
    QVERIFY(!grid.Cells(2, 2).isEmpty() && grid.Cells(2, 2) != Repite_Nombre);

    // Row 5: the second mesa of centre 30; row 6: centre 31's only mesa.
    QCOMPARE(Fila(grid, 5).mid(0, 9), (QStringList{"4", Repite_Numero, Repite_Nombre, "2", "197",
                                                   "220", "417", "47.24", "52.76"}));
    // The running number is the grid row minus one. The percentages are shares of the row's total
    // with two decimals: 246 of 521 is 47.22 and 275 of 521 is 52.78.
    QCOMPARE(Fila(grid, 6),
             (QStringList{"5", "31", "CENTRO AMBULATORIO URBANO", "1", "246", "275", "521", "47.22",
                          "52.78", "DTTO. CAPITAL", "LIBERTADOR", "LA PASTORA"}));
    // The larger side is red and the smaller one black, in votes and in percentages alike. Here
    // 275 SI votes beat 246 NO votes, so columns 5 and 8 are red while 4 and 7 stay black.
    const QColor colores[] = {grid.FontColor(4, 6), grid.FontColor(5, 6), grid.FontColor(7, 6),
                              grid.FontColor(8, 6)};
    QCOMPARE(colores[0], Negro);
    QCOMPARE(colores[1], Rojo);
    QCOMPARE(colores[2], Negro);
    QCOMPARE(colores[3], Rojo);
    QCOMPARE(grid.Alignment(0, 6), Qt::AlignRight);
    QCOMPARE(grid.Alignment(3, 6), Qt::AlignHCenter);
    QCOMPARE(grid.Alignment(8, 6), Qt::AlignRight);
    QCOMPARE(grid.Alignment(9, 6), Qt::AlignLeft);

    // The header as laid out once.
    // Every cell of a merged block reads as its base cell.
    QCOMPARE(Fila(grid, 0),
             (QStringList{"", "Num\rcentro", "\rNombre Centro de Votación", "Num\rmesa", "Votos",
                          "Votos", "Votos", "Porcentajes", "Porcentajes", "Ubicación Geográfica",
                          "Ubicación Geográfica", "Ubicación Geográfica"}));
    QCOMPARE(Fila(grid, 1).mid(4), (QStringList{"No", "Si", "Total", "% No", "% Si", "Estado",
                                                "Municipio", "Parroquia"}));
    // "Votos" covers columns 4 to 6, and the name header covers both header rows. These spans are
    // why a text repeats when row 0 is read cell by cell.
    QCOMPARE(grid.CellSpanX(4, 0), 3);
    QCOMPARE(grid.CellSpanY(2, 0), 2);
    QCOMPARE(grid.ColWidths(2), 300);

    auto* barra = v.Control<TfcStatusBar>("Barra_Estado");
    QCOMPARE((QStringList{barra->text(0), barra->text(1), barra->text(2)}),
             QStringList(3, QString()));
    QVERIFY(!v.Control("Panel_Wait")->isVisible());
    QCOMPARE(v.Pagina(), v.Control("Tab_Principal"));
}

// A centre's number and name tell where its figures come from: centre 11's published totals,
// the reconstructed ESC BAS UNIT TIZNAO; the ditto rows of a centre tell it too.
void Prueba_Principal::procedencia_de_los_centros()
{
    Ventana_Prueba v(std::nullopt);
    QVERIFY(v.Abrir());
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");
    QCOMPARE(Fila(grid, 2).mid(1, 6),
             (QStringList{"11", "COLEGIO SAN FRANCISCO JAVIER", "1", "538", "498", "1,036"}));
    const QString once = grid.ToolTipAt(2, 2);
    // The turnout agrees with the row read above: 538 + 498 = 1,036 valid votes and 0 null ones,
    // out of 1,494 registered, give 69.34 %.
    QCOMPARE(once,
             QStringLiteral(u"COLEGIO SAN FRANCISCO JAVIER\n"
                            u"Totales publicados.\n"
                            u"Fuente: resultados por centro del Consejo Nacional Electoral.\n"
                            u"Presentados en 2004-2007 por el sitio de resultados esdata.info.\n"
                            u"Leídos de las copias de ese sitio en el Internet Archive.\n"
                            u"Electores inscritos: 1,494; votos nulos: 0; participación: "
                            u"69.34 %.\n"
                            u"Votación electrónica.\n"
                            u"El reparto de sus votos entre las mesas es una "
                            u"reconstrucción."));
    QCOMPARE(grid.ToolTipAt(1, 2), once);
    QCOMPARE(grid.ToolTipAt(4, 2), QString());
    QCOMPARE(grid.ToolTipAt(2, 1), QString()); // the header
    // In the embedded tables this row shows ditto marks in its name cell, as arranque checks, yet
    // the tooltip must spell out the centre's name.
    QVERIFY(grid.ToolTipAt(2, 5).startsWith(u"ESC BASC JOSE GIL FORTUL\nTotales publicados"));

    int tiznao = -1;
    // The loop stops at the first match, because a row that does not match puts -1 back and a
    // match ends the condition. The result is the centre's first row, where its number is written
    // out.
    for (int row = 2; row < grid.RowCount() && tiznao == -1; ++row) {
        tiznao = grid.Cells(1, row) == QStringLiteral("11,446") ? row : -1;
    }
    QVERIFY(tiznao != -1);
    QVERIFY(grid.ToolTipAt(2, tiznao).startsWith(u"ESC BAS UNIT TIZNAO\nCifras reconstruidas"));

    // The model gives the same text as tooltip and as the cell's description.
    const QModelIndex celda = grid.model()->index(0, 1);
    // The model's rows leave out the two header rows, so its row 0 is grid row 2, the row whose
    // tooltip is in once.
    QCOMPARE(celda.data(Qt::ToolTipRole).toString(), once);
    QCOMPARE(celda.data(Qt::AccessibleDescriptionRole).toString(), once);
    // A column without a source text must give an invalid QVariant, not an empty string.
    QVERIFY(!grid.model()->index(0, 3).data(Qt::ToolTipRole).isValid());
}

void Prueba_Principal::mesas_especiales_data()
{
    QTest::addColumn<std::optional<Tablas_Carga>>("tablas");
    QTest::addColumn<int>("sin_si");
    QTest::addColumn<int>("empates");
    QTest::newRow("tablas pequenas") << std::optional(Tablas_Pequenas()) << 1 << 1;
    QTest::newRow("tablas embebidas") << std::optional<Tablas_Carga>() << 24 << 22;
}

// Mesas without SI votes, tied mesas and a centre with three mesas.
void Prueba_Principal::mesas_especiales()
{
    QFETCH(std::optional<Tablas_Carga>, tablas);
    QFETCH(int, sin_si);
    QFETCH(int, empates);
    Ventana_Prueba v(tablas);
    QVERIFY(v.Abrir());
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");

    int vistas_sin_si = 0;
    int vistos_empates = 0;
    int tercera_mesa = -1;
    // The range leaves out the two headers and the two blank rows at the end. A blank row has an
    // empty SI cell and equal NO and SI cells, so including it would count it both as a mesa
    // without SI votes and as a tie.
    for (int r = 2; r < grid.RowCount() - 2; ++r) {
        // A count of zero SI votes is shown as an empty cell, while its percentage is still
        // written as 0.00. NO is then the larger side, so its two cells are red.
        if (grid.Cells(5, r).isEmpty()) {
            ++vistas_sin_si;
            QCOMPARE(grid.Cells(8, r), QStringLiteral("0.00"));
            QCOMPARE(grid.FontColor(4, r), Rojo);
            QCOMPARE(grid.FontColor(5, r), Negro);
            QCOMPARE(grid.FontColor(7, r), Rojo);
        }
        // With equal votes neither side is ahead, so none of the four coloured cells may be red.
        if (grid.Cells(4, r) == grid.Cells(5, r)) {
            ++vistos_empates;
            for (int col : {4, 5, 7, 8}) {
                QCOMPARE(grid.FontColor(col, r), Negro);
            }
        }
        if (tercera_mesa < 0 && grid.Cells(3, r) == QStringLiteral("3")) {
            tercera_mesa = r;
        }
    }
    QCOMPARE(vistas_sin_si, sin_si);
    QCOMPARE(vistos_empates, empates);

    // At least 4, so that the two rows before it are data rows too: 4 - 2 = 2 is the first one.
    QVERIFY(tercera_mesa >= 4);
    const int primera = tercera_mesa - 2;
    QCOMPARE(grid.Cells(3, primera), QStringLiteral("1"));
    QVERIFY(grid.Cells(1, primera) != Repite_Numero && !grid.Cells(1, primera).isEmpty());
    for (int r : {primera + 1, primera + 2}) {
        QCOMPARE(grid.Cells(1, r), Repite_Numero);
        QCOMPARE(grid.Cells(2, r), Repite_Nombre);
    }
}

void Prueba_Principal::textos_de_progreso_data()
{
    QTest::addColumn<std::optional<Tablas_Carga>>("tablas");
    QTest::addColumn<QStringList>("textos");

    // Progress texts come at steps of 1000. Reading 5 mesas reaches no step, so there is no
    // reading text, and filling 8 rows shows the text for 0 alone.
    QTest::newRow("tablas pequenas")
        << std::optional(Tablas_Pequenas()) << QStringList{"0:Terminado le lectura de mesas: 5",
                                                           "0:",
                                                           "2:Recuperando Mesa 0 de 8",
                                                           "0:8/8",
                                                           "0:",
                                                           "2:"};

    QStringList embebidas;
    // Reading reports from 1000 on and not at 0; the last step below 8322 is 8000.
    for (int i = 1000; i <= 8000; i += 1000) {
        embebidas << QStringLiteral("2:Leyendo Mesa %1 de 8322").arg(i);
    }
    // Clearing panel 2 leaves an entry here because a reading text stood in it. With the small
    // tables it was still empty at this point, so their list has no "2:" until after the fill.
    embebidas << "0:Terminado le lectura de mesas: 8322"
              << "0:"
              << "2:";
    // Unlike reading, the fill reports at 0 as well, so 12258 mesas give thirteen texts, from 0 to
    // 12000.
    for (int i = 0; i <= 12000; i += 1000) {
        embebidas << QStringLiteral("2:Recuperando Mesa %1 de 12258").arg(i);
    }
    embebidas << "0:12258/12258"
              << "0:"
              << "2:";
    QTest::newRow("tablas embebidas") << std::optional<Tablas_Carga>() << embebidas;
}

void Prueba_Principal::textos_de_progreso()
{
    QFETCH(std::optional<Tablas_Carga>, tablas);
    QFETCH(QStringList, textos);
    Ventana_Prueba v(tablas);
    // This has to come before Abrir, since the texts appear and vanish while the start sequence
    // runs.
    Grabador_Estado grabador(*v.Control<TfcStatusBar>("Barra_Estado"));
    QVERIFY(v.Abrir());
    QCOMPARE(grabador.Textos(), textos);
}

// Before any table is loaded the four guarded buttons do nothing; "Acerca" has no guard.
void Prueba_Principal::botones_protegidos_antes_de_cargar()
{
    Ventana_Prueba v(Tablas_Pequenas());
    // The checks live in a queued action, and a failing QVERIFY there returns from the lambda
    // alone. This flag proves that the action ran to its end; one that was never called would
    // otherwise go unnoticed.
    bool probado = false;
    v.Antes_De_Cargar([&] {
        Durante_El_Llenado([&] {
            QVERIFY(v.Control("Panel_Wait")->isVisible());
            QVERIFY(!Datos().Geografica_Cargada() && !Datos().Mesas_Cargadas());
            bool modal = false;
            // If a guard let the details window open, its modal loop would hold the test. The
            // probe closes whatever opens and notes it, so the mistake ends in a failed check
            // instead of a hang.
            const auto sondeo = Al_Abrir_Modal([&](QWidget* ventana) {
                modal = true;
                ventana->close();
            });
            for (const char* boton : {"fcButtonGroup4fcShapeBtn4", "fcButtonGroup4fcShapeBtn6",
                                      "fcButtonGroup4fcShapeBtn7", "fcButtonGroup4fcShapeBtn8"}) {
                v.Pulsar(boton);
                QCOMPARE(v.Pagina(), v.Control("Tab_Principal"));
                QVERIFY(v.Form().isVisible());
            }
            QVERIFY(!modal);
            QVERIFY(v.Control("RadioGroup1") == nullptr && v.Control("AdvStringGrid2") == nullptr);
            // Pressed last because it does change the page, which the comparisons in the loop
            // above rely on being the list page.
            v.Pulsar("fcButtonGroup4fcShapeBtn9");
            QCOMPARE(v.Pagina(), v.Control("Tab_Acerca"));
            probado = true;
        });
    });
    QVERIFY(v.Abrir());
    QVERIFY(probado);
    // The start sequence does not bring the list page back.
    QCOMPARE(v.Pagina(), v.Control("Tab_Acerca"));
    // The list was filled although another page was showing: 8 mesas plus the 4 header and blank
    // rows.
    QCOMPARE(v.Grid("AdvStringGrid1").RowCount(), 12);
}

// A close request during a fill waits for its end: the fill completes over the list it
// started with, then the window closes and releases the lists, and the list shows empty rows.
void Prueba_Principal::cierre_durante_el_llenado()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    TAdvStringGrid& grid = v.Grid("AdvStringGrid1");
    const Grabador_Cierre cierre(v.Form(), grid);
    v.Pulsar("fcButtonGroup4fcShapeBtn4");
    // Item 1 sorts by NO votes. In the small tables that puts 75 first and 1,000 last, the two
    // values checked after the close.
    v.Control<TRadioGroup>("RadioGroup1")->Item(1)->click();

    // Both flags start with the values the test rejects, so an action that never ran fails the
    // checks.
    bool en_llenado = false;
    bool cerrada = true;
    // The action is queued before the press because the press returns only once the fill is over;
    // by then it would be too late to act during it.
    Durante_El_Llenado([&] {
        en_llenado = v.Control("Panel_Wait")->isVisible();
        // close() gives false when the window refuses the event. The window must then still be
        // visible and the lists loaded, as the rows being filled are read from them.
        cerrada = v.Form().close();
        QVERIFY(v.Form().isVisible());
        QVERIFY(Datos().Mesas_Cargadas());
    });
    v.Pulsar("fcButtonGroup5fcShapeBtn1");
    QVERIFY(en_llenado);
    QVERIFY(!cerrada);

    // Nobody asks for a second close: the postponed one has been carried out by the time the press
    // returns.
    QVERIFY(!v.Form().isVisible());
    QVERIFY(!Datos().Geografica_Cargada() && !Datos().Centros_Cargados() &&
            !Datos().Mesas_Cargadas());
    // When the close went ahead every row was there, in the order of the sort by NO votes.
    QCOMPARE(cierre.Celdas(),
             QStringList({QStringLiteral("8"), QStringLiteral("75"), QStringLiteral("1,000")}));
    // The rows were made from the list, which is gone: they read and paint empty.
    QCOMPARE(grid.RowCount(), 12);
    for (int row = 2; row < grid.RowCount(); ++row) {
        QCOMPARE(Fila(grid, row).join(QString()), QString());
    }
    QCOMPARE(grid.FontColor(4, 2), grid.DefaultFontColor());
    // The picture itself is not looked at. Grabbing makes the grid paint its rows, and doing so
    // without the list behind them is the check.
    grid.grab();
}

// A sort asked for during a fill neither re-orders the list under it nor is lost: it runs
// once the fill has ended.
void Prueba_Principal::orden_durante_el_llenado()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    v.Pulsar("fcButtonGroup4fcShapeBtn4");
    auto* clave = v.Control<TRadioGroup>("RadioGroup1");
    auto* orden = v.Control<TRadioGroup>("RadioGroup2");
    clave->Item(1)->click();

    std::string primera_durante;
    // The key and the direction change while the first fill runs, so the two sorts can be told
    // apart: the first puts 00004002 in front, the second 00004003. The front key is read right
    // after the press, where an immediate sort would already show.
    Durante_El_Llenado([&] {
        QVERIFY(v.Control("Panel_Wait")->isVisible());
        clave->Item(0)->click();
        orden->Item(1)->click();
        v.Pulsar("fcButtonGroup5fcShapeBtn1");
        primera_durante = Datos().Lista_Mesas().front().Clave;
    });
    v.Pulsar("fcButtonGroup5fcShapeBtn1");

    QCOMPARE(primera_durante, std::string("00004002")); // fewest NO votes: 75
    // The key is six digits of centre followed by two of mesa: 000040 and 03 are centre 40, mesa
    // 3, as grid row 2 shows. The press above returned only after the postponed sort had run.
    QCOMPARE(Datos().Lista_Mesas().front().Clave, std::string("00004003"));
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");
    QCOMPARE(Fila(grid, 2).mid(0, 4), (QStringList{"1", "40", "GRUPO ESCOLAR CUARENTA", "3"}));
    QCOMPARE(Fila(grid, 9).mid(0, 4), (QStringList{"8", "11", "ESCUELA ONCE", "1"}));
    QCOMPARE(v.Pagina(), v.Control("Tab_Principal"));
    QVERIFY(!v.Control("Panel_Wait")->isVisible());
}

void Prueba_Principal::regreso_de_detalles_data()
{
    QTest::addColumn<QByteArray>("boton");
    QTest::addColumn<int>("modo");
    QTest::newRow("Detalles") << QByteArray("fcButtonGroup4fcShapeBtn7") << 1;
    QTest::newRow("Búsqueda") << QByteArray("fcButtonGroup4fcShapeBtn8") << 2;
}

// The main window hides while the details window is open in its mode, and comes back
// exactly as it was: no reload, the chosen order kept, no wait panel.
void Prueba_Principal::regreso_de_detalles()
{
    QFETCH(QByteArray, boton);
    QFETCH(int, modo);
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    v.Pulsar("fcButtonGroup4fcShapeBtn4");
    // Sorting first gives the list an order of the user's choosing, which the comparison of antes
    // and despues then expects to find again.
    v.Control<TRadioGroup>("RadioGroup1")->Item(3)->click();
    v.Pulsar("fcButtonGroup5fcShapeBtn1");
    const TAdvStringGrid& grid = v.Grid("AdvStringGrid1");
    QList<QStringList> antes;
    for (int r = 0; r < grid.RowCount(); ++r) {
        antes << Fila(grid, r);
    }

    bool visto = false;
    // The conditions are tested while the details window is open, since they no longer hold
    // afterwards. The handler must also close it, or the press would not return.
    const auto sondeo = Al_Abrir_Modal([&](QWidget* modal) {
        visto = modal == Forma_Detalles && Modo_Detalles == modo && !v.Form().isVisible();
        modal->close();
    });
    // Closing the details window while the main one is hidden must not end the program.
    QCOMPARE(Bucle_Del_Programa([&] { v.Pulsar(boton.constData()); }), Bucle_Sin_Fin);
    QVERIFY(visto);

    QVERIFY(v.Form().isVisible());
    QCOMPARE(v.Pagina(), v.Control("Tab_Principal"));
    QVERIFY(!v.Control("Panel_Wait")->isVisible());
    // One load, the one made by Abrir: coming back must not read the tables again.
    QCOMPARE(v.Cargas(), 1);
    QList<QStringList> despues;
    for (int r = 0; r < grid.RowCount(); ++r) {
        despues << Fila(grid, r);
    }
    QCOMPARE(despues, antes);
}

void Prueba_Principal::error_de_carga_data()
{
    QTest::addColumn<Tablas_Carga>("tablas");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("campo");
    for (const Tablas_Rotas& caso : Casos_Tablas_Rotas()) {
        QTest::newRow(caso.nombre)
            << caso.tablas << QString::fromLatin1(caso.tabla) << caso.fila << caso.campo;
    }
}

// A table that does not load is reported by table, row and field; the window stays usable
// with nothing loaded, and closes cleanly.
void Prueba_Principal::error_de_carga()
{
    QFETCH(Tablas_Carga, tablas);
    QFETCH(QString, tabla);
    QFETCH(int, fila);
    QFETCH(int, campo);
    Ventana_Prueba v(tablas);

    QString mensaje;
    // The probe has to exist before Abrir, because the message appears during the start sequence
    // and blocks it until accepted. Another kind of modal window is closed too, which leaves
    // mensaje empty and fails the checks below.
    const auto sondeo = Al_Abrir_Modal([&](QWidget* modal) {
        if (auto* aviso = qobject_cast<QMessageBox*>(modal)) {
            mensaje = aviso->text();
            aviso->accept();
        } else {
            modal->close();
        }
    });
    QVERIFY(v.Abrir());
    QVERIFY2(mensaje.contains(tabla), qPrintable(mensaje));
    // The blank after the row and the full stop after the field end the numbers, so row 1 is not
    // found in "fila 12" nor field 1 in "campo 12.".
    QVERIFY2(mensaje.contains(QStringLiteral("fila %1 ").arg(fila)), qPrintable(mensaje));
    QVERIFY2(mensaje.contains(QStringLiteral("campo %1.").arg(campo)), qPrintable(mensaje));

    // None of the three lists may remain, whichever table failed.
    QVERIFY(!Datos().Geografica_Cargada() && !Datos().Centros_Cargados() &&
            !Datos().Mesas_Cargadas());
    QVERIFY(!v.Control("Panel_Wait")->isVisible());
    auto* barra = v.Control<TfcStatusBar>("Barra_Estado");
    QCOMPARE((QStringList{barra->text(0), barra->text(1), barra->text(2)}),
             QStringList(3, QString()));
    // With nothing loaded the guard still holds this button back, while "Acerca" opens as usual.
    v.Pulsar("fcButtonGroup4fcShapeBtn6");
    QCOMPARE(v.Pagina(), v.Control("Tab_Principal"));
    v.Pulsar("fcButtonGroup4fcShapeBtn9");
    QCOMPARE(v.Pagina(), v.Control("Tab_Acerca"));
    QVERIFY(v.Form().close());
}

void Prueba_Principal::cerrar_libera_las_listas_data()
{
    QTest::addColumn<bool>("boton");
    QTest::newRow("Cerrar") << true;
    QTest::newRow("cierre de la ventana") << false;
}

void Prueba_Principal::cerrar_libera_las_listas()
{
    QFETCH(bool, boton);
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    QVERIFY(Datos().Geografica_Cargada() && Datos().Centros_Cargados() && Datos().Mesas_Cargadas());
    const int salida = Bucle_Del_Programa([&] {
        if (boton) {
            v.Pulsar("fcButtonGroup4fcShapeBtn5");
        } else {
            v.Form().close();
        }
    });
    // Both ways of closing must end the event loop with code 0, whereas closing the details window
    // in regreso_de_detalles must leave it running.
    QCOMPARE(salida, 0);
    QVERIFY(!v.Form().isVisible());
    QVERIFY(!Datos().Geografica_Cargada() && !Datos().Centros_Cargados() &&
            !Datos().Mesas_Cargadas());
}

QTEST_MAIN(Prueba_Principal)
#include "tst_principal.moc"
