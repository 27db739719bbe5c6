// SPDX-License-Identifier: GPL-3.0-or-later
// The row sources of the result grids over small hand-made records: the ditto rule, both masks
// with both separator pairs, winner colours and ties, empty percentages, stripped prefixes.
#include "Filas_Resultados.h"
#include "Progreso_Carga.h"
#include "Unidad_99.h"

#include <QTest>

namespace {

// Builds each row source from records written by hand, asks it for single rows and compares their
// cells as short strings. Fila() turns what a source answers into strings and T() writes the
// expected ones in the same shape, so a failed comparison prints readable cells. Mesa() makes a
// record whose total and percentages agree with its two vote figures. The tests share these
// helpers and constants but no changing state, so their order does not matter.
constexpr QRgb Rojo = qRgb(0xFF, 0, 0);
constexpr QRgb Negro = qRgb(0, 0, 0);

// The first string groups thousands and the second marks decimals: 1500000 and 75 come out as
// 1,500,000 and 75.00 with this set, and as 1.500.000 and 75,00 with the next.
const Separadores Ingles{QStringLiteral(","), QStringLiteral("."), QLatin1Char('.')};
const Separadores Espanol{QStringLiteral("."), QStringLiteral(","), QLatin1Char(',')};

// "text/colour/alignment" of each cell, colour and alignment only where the cell sets them.
QStringList Fila(const GridRowSource& fuente, int index)
{
    // The source fills the cells by index, so the vector needs one element for each column before
    // the call.
    std::vector<GridCell> cells(static_cast<std::size_t>(fuente.columnCount()));
    fuente.row(index, cells);
    QStringList textos;
    for (const GridCell& c : cells) {
        // A colour other than the two known ones becomes "?" and so fails a comparison, while a
        // cell without a colour leaves that part empty. Alignment 0 means the source set none,
        // which is not the same as an explicit left alignment.
        textos << QStringLiteral("%1/%2/%3")
                      .arg(c.text)
                      .arg(c.hasColor ? (c.color == Rojo    ? "r"
                                         : c.color == Negro ? "n"
                                                            : "?")
                                      : "")
                      .arg(c.hasAlignment ? int(c.alignment) : 0);
    }
    return textos;
}

// The last two digits of clave number the mesa and the ones before them the centre: "00012301" is
// mesa 01 of centre 123. The shares come from the votes, so 10 and 30 give 25 and 75.
TRegistro_Mesas Mesa(const char* clave, const char* centro, int32_t no, int32_t si)
{
    TRegistro_Mesas m;
    m.Clave = clave;
    m.Nombre_Centro = centro;
    m.Votos_No = no;
    m.Votos_Si = si;
    m.Votos_Total = no + si;
    m.Porc_No = Porcentaje(no, si);
    m.Porc_Si = Porcentaje(si, no);
    return m;
}

constexpr int I = Qt::AlignLeft;
constexpr int D = Qt::AlignRight;
constexpr int C = Qt::AlignHCenter;

// Must keep the shape Fila() writes, or the comparisons fail. Pass 0 where the cell is expected to
// leave its alignment unset.
QString T(const char* texto, const char* color, int alineacion)
{
    return QStringLiteral("%1/%2/%3")
        .arg(QString::fromUtf8(texto), QLatin1String(color))
        .arg(alineacion);
}

} // namespace

class Prueba_Filas final : public QObject
{
    Q_OBJECT

private slots:
    void entidades()
    {
        TRegistro_Geografica estado;
        // State 13 shows as 1 below: the first column is the row's position counted from one, not
        // the state's number.
        estado.Estado = 13;
        estado.Nombre_Estado = "EDO. MIRANDA";
        estado.Centros = 1234;
        estado.Mesas = 5678;
        estado.Votos_No = 1500000;
        estado.Votos_Si = 500000;
        // The copy keeps the centre and mesa counts, so its row shows that those stay while the
        // vote columns go blank.
        TRegistro_Geografica vacio = estado;
        vacio.Estado = 14;
        vacio.Nombre_Estado = "EDO. SIN VOTOS";
        vacio.Votos_No = 0;
        vacio.Votos_Si = 0;
        const Filas_Entidades ingles({estado, vacio}, Ingles);
        QCOMPARE(ingles.rowCount(), 2);
        QCOMPARE(
            Fila(ingles, 0),
            QStringList({T("1", "", D), T("MIRANDA", "", 0), T("1,234", "", D), T("5,678", "", D),
                         T("1,500,000", "r", D), T("500,000", "n", D), T("2,000,000", "", D),
                         T("75.00", "r", D), T("25.00", "n", D), T("100.00", "", D)}));
        // No votes: a tie in black, and no shares.
        QCOMPARE(Fila(ingles, 1),
                 QStringList({T("2", "", D), T("SIN VOTOS", "", 0), T("1,234", "", D),
                              T("5,678", "", D), T("", "n", D), T("", "n", D), T("", "", D),
                              T("", "", D), T("", "", D), T("", "", D)}));
        const Filas_Entidades espanol({estado}, Espanol);
        // Cells 4 to 7 are the two vote figures, their sum and the first share, enough to see both
        // separators change.
        QCOMPARE(Fila(espanol, 0).mid(4, 4),
                 QStringList({T("1.500.000", "r", D), T("500.000", "n", D), T("2.000.000", "", D),
                              T("75,00", "r", D)}));
    }

    void mesas_de_una_parroquia()
    {
        const Filas_Mesas_Parroquia fuente({Mesa("00012301", "ESCUELA A", 10, 30),
                                            Mesa("00012302", "ESCUELA A", 20, 20),
                                            Mesa("00012401", "LICEO B", 2, 1)},
                                           Espanol);
        // Of 40 votes, 10 are 25,00 and 30 are 75,00. Here the second side wins, so red moves to
        // it along with its share.
        QCOMPARE(Fila(fuente, 0),
                 QStringList({T("1", "", D), T("ESCUELA A", "", 0), T("", "", D), T("01", "", D),
                              T("10", "n", D), T("30", "r", D), T("40", "", D), T("25,00", "n", D),
                              T("75,00", "r", D), T("100,00", "", D)}));
        // The same centre as the row above: the ditto text; a tie in black.
        QCOMPARE(Fila(fuente, 1).mid(1, 8),
                 QStringList({T("          ' '    ' '    ' '", "", 0), T("", "", D), T("02", "", D),
                              T("20", "n", D), T("20", "n", D), T("40", "", D), T("50,00", "n", D),
                              T("50,00", "n", D)}));
        QCOMPARE(Fila(fuente, 2).at(1), T("LICEO B", "", 0));
    }

    void aciertos_de_busqueda()
    {
        // Without geography there are no place names to look up, so the last three cells are
        // expected blank, though still left aligned.
        const Unidad_99 sin_geografia;
        const Filas_Busqueda fuente(sin_geografia, {Mesa("01234507", "ESCUELA A", 1234, 0)},
                                    Ingles);
        QCOMPARE(fuente.rowCount(), 1);
        // A zero vote count is blank, but its share reads 0.00 because the row has votes; a row
        // without votes leaves the shares empty too.
        QCOMPARE(
            Fila(fuente, 0),
            QStringList({T("1", "", D), T("ESCUELA A", "", I), T("07", "", C), T("1,234", "r", D),
                         T("", "n", D), T("1,234", "", D), T("100.00", "r", D), T("0.00", "n", D),
                         T("100.00", "", D), T("", "", I), T("", "", I), T("", "", I)}));
    }

    void lista_de_mesas_sin_lista()
    {
        const Unidad_99 sin_datos;
        Filas_Mesas fuente(sin_datos, Ingles);
        fuente.Fijar_Listas(10);
        QCOMPARE(fuente.rowCount(), 0); // no list, no rows, whatever the fill says
    }

    // The ditto marks follow the centre's number, never its name: two centres of one name in a
    // row each show their own; a centre's later mesas show the marks whatever their name says.
    void repeticion_por_numero_de_centro()
    {
        // Comparing names would go wrong twice: the third row would get the marks for repeating
        // ESCUELA A, and the fourth would show OTRO NOMBRE.
        const std::vector<TRegistro_Mesas> mesas{
            Mesa("00012301", "ESCUELA A", 1, 2), Mesa("00012302", "ESCUELA A", 1, 2),
            Mesa("00012401", "ESCUELA A", 1, 2), Mesa("00012402", "OTRO NOMBRE", 1, 2)};
        const QString marcas = QStringLiteral("          ' '    ' '    ' '");
        const QStringList por_numero{"ESCUELA A", marcas, "ESCUELA A", marcas};

        const Filas_Mesas_Parroquia parroquia(mesas, Espanol);
        QStringList nombres;
        for (int i = 0; i < parroquia.rowCount(); ++i) {
            // Fila() puts the text before the first slash and none of these names holds one, so
            // section 0 is the whole text.
            nombres << Fila(parroquia, i).at(Col_Niveles::Nombre).section(u'/', 0, 0);
        }
        QCOMPARE(nombres, por_numero);

        // The list of the main window: two centres of one name, two mesas each.
        const std::string_view geografica[] = {R"(3\EDO. APURE\0\\0\\)",
                                               R"(3\EDO. APURE\1\MP. A\0\\)",
                                               R"(3\EDO. APURE\1\MP. A\1\PQ. P\)"};
        // Both centres lie in the same place (3, 1, 1) and share a name, which leaves the number
        // as the one thing telling them apart.
        const std::string_view tabla_centros[] = {R"(123\3\1\1\ESCUELA A\)",
                                                  R"(124\3\1\1\ESCUELA A\)"};
        const std::string_view votos[] = {R"(123\1\2\1\2\)", R"(124\1\2\1\2\)"};
        Unidad_99 datos;
        Progreso_Nulo nulo;
        datos.Cargar_Tablas(nulo, {geografica, tabla_centros, votos});
        Filas_Mesas lista(datos, Espanol);
        lista.Fijar_Listas(4);
        QStringList centros;
        nombres.clear();
        for (int i = 0; i < lista.rowCount(); ++i) {
            const QStringList fila = Fila(lista, i);
            centros << fila.at(Col_Mesas::Centro).section(u'/', 0, 0);
            nombres << fila.at(Col_Mesas::Nombre_Centro).section(u'/', 0, 0);
        }
        // The centre column has a shorter mark of its own, which must appear in the same rows as
        // the name's.
        QCOMPARE(centros, (QStringList{"123", "' ' ", "124", "' ' "}));
        QCOMPARE(nombres, por_numero);
    }

    // The turnout in a centre's tooltip counts its null votes with its valid ones: a centre
    // with no valid vote counted here turns out by its null votes alone.
    void participacion_con_votos_nulos()
    {
        const Unidad_99 sin_mesas;
        Lista_Procedencia procedencia;
        // With 200 registered voters, 50 null votes and no valid ones, the turnout is (0 + 50) /
        // 200 = 25,00 %. The entry belongs to centre 123, the one in the mesa's key below.
        const std::vector<std::string_view> filas{R"(123\200\50\1\)"};
        procedencia.Cargar(filas, sin_mesas);
        const Filas_Mesas_Parroquia fuente({Mesa("00012301", "ESCUELA A", 0, 0)}, Espanol,
                                           procedencia);
        const QString ayuda = fuente.toolTip(0, Col_Niveles::Nombre);
        QVERIFY2(ayuda.contains(u"votos nulos: 50; participación: 25,00 %."), qPrintable(ayuda));
    }

    void estadisticas()
    {
        TEstadisticas e;
        e.Total_Centros = 3;
        e.Total_Mesas = 5;
        // Each side fits a signed 32-bit integer, but their sum of 4000000000 passes its limit of
        // 2147483647, so the values must be widened before they are added.
        e.Total_No = 2000000000;
        e.Total_Si = 2000000000;
        e.Centros_Gana_No = 2;
        e.Centros_Gana_Si = 1;
        const Filas_Estadisticas fuente(e, Espanol);
        QCOMPARE(fuente.rowCount(), 11);
        QCOMPARE(Fila(fuente, 0), QStringList({T("Centros:", "", 0), T("3", "", D), T("", "", 0)}));
        // The total in 64 bits.
        QCOMPARE(Fila(fuente, 4), QStringList({T("Votos Totales", "", 0), T("4.000.000.000", "", D),
                                               T("100,00 %", "", D)}));
        QCOMPARE(Fila(fuente, 2).at(2), T("50,00 %", "", D));
        // This share is of centres, 2 of 3, while the one in row 2 is of votes.
        QCOMPARE(Fila(fuente, 5).at(2), T("66,67 %", "", D));
        QCOMPARE(Fila(fuente, 7).at(1), T("", "", D)); // a zero count shows empty
    }
};

// The moc output is included after the class because Q_OBJECT is used inside a .cpp file.
QTEST_MAIN(Prueba_Filas)
#include "tst_filas.moc"
