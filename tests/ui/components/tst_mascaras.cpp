// SPDX-License-Identifier: GPL-3.0-or-later
// Number masks, typed-number conversions and the code-page conversion, each
// run with both separator conventions.
#include <QTest>

#include <cmath>
#include <limits>

#include "Conversiones.h"
#include "Mascaras.h"
#include "Texto_1252.h"

namespace {

// Runs table-driven checks of the two number masks, the typed-number parsers, the percentage
// conversion and the code-page conversion, comparing each result with a literal text or number.
// Mask cases are written once with "," and "." and become two rows each, one for each pair of
// separators declared here. The decimal and percentage parsers loop over both decimal signs
// instead, while the integer parser and the code-page checks take no separators. No state passes
// from one test to another: a row carries its inputs and its expected result.
struct Separadores
{
    const char* nombre;
    QString miles;
    QString decimal;
};

// The two sets swap the same characters, so code that hard-wires either one fails half of the
// rows.
const Separadores Punto_Coma{"miles , decimal .", QStringLiteral(","), QStringLiteral(".")};
const Separadores Coma_Punto{"miles . decimal ,", QStringLiteral("."), QStringLiteral(",")};

// Expected texts are written with "," for thousands and "." for decimals.
QString Con_Separadores(const QString& canonico, const Separadores& s)
{
    // Building a new text in one pass keeps the swap right: with "." for thousands, "1,234.50"
    // gives "1.234,50", whereas replacing one sign after the other in place would turn both into
    // the same character.
    QString texto;
    for (const QChar c : canonico) {
        if (c == u',') {
            texto += s.miles;
        } else if (c == u'.') {
            texto += s.decimal;
        } else {
            texto += c;
        }
    }
    return texto;
}

} // namespace

// Qt Test pairs a slot with the one of the same name plus "_data": that one fills the table first,
// then the test slot runs once per row. Renaming one of a pair without the other breaks the link.
class TestMascaras final : public QObject
{
    Q_OBJECT

private slots:
    void mascaraEntero_data();
    void mascaraEntero();
    void mascaraDecimal_data();
    void mascaraDecimal();
    void convertirEntero_data();
    void convertirEntero();
    void convertirDecimal_data();
    void convertirDecimal();
    void porcentajeACentesimas_data();
    void porcentajeACentesimas();
    void texto1252();
};

// Adds two rows for a case, streaming value, thousands, decimal and expected text. The calling
// table must already have declared four columns in that order and of those types.
static void Filas_Por_Separadores(const char* caso, double valor, const char* esperado)
{
    for (const Separadores* s : {&Punto_Coma, &Coma_Punto}) {
        QTest::addRow("%s, %s", caso, s->nombre)
            << valor << s->miles << s->decimal << Con_Separadores(QString::fromUtf8(esperado), *s);
    }
}

void TestMascaras::mascaraEntero_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("miles");
    // The integer test never fetches this column; it is declared because the shared helper streams
    // a value for it.
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("esperado");
    Filas_Por_Separadores("cero vacio", 0.0, "");
    // The mask tests the rounded value for zero, not the input: 0.4 and -0.4 both give an empty
    // text, with no stray "0" or "-".
    Filas_Por_Separadores("redondea a cero", 0.4, "");
    Filas_Por_Separadores("negativo a cero", -0.4, "");
    Filas_Por_Separadores("mitad arriba", 0.5, "1");
    Filas_Por_Separadores("mitad negativa", -0.5, "-1");
    // Separates halves away from zero from halves to even, which would give "2" here.
    Filas_Por_Separadores("2.5 lejos de cero", 2.5, "3");
    Filas_Por_Separadores("sin grupo", 999.0, "999");
    Filas_Por_Separadores("un grupo", 1626.0, "1,626");
    Filas_Por_Separadores("votos nacionales", 5791959.0, "5,791,959");
    Filas_Por_Separadores("negativo agrupado", -1234567.0, "-1,234,567");
    // Rounding comes before grouping: the carry adds a seventh digit and with it a second
    // separator.
    Filas_Por_Separadores("acarreo al grupo", 999999.5, "1,000,000");
    Filas_Por_Separadores("mas digitos que la mascara", 123456789012.0, "123,456,789,012");
    // 2^60 has 19 digits: the 19th is lost to the 18-digit step.
    Filas_Por_Separadores("18 digitos", 1152921504606846976.0, "1,152,921,504,606,846,980");
    // The double holds 123456789012345683968; kept to 18 digits, ...683 followed by 968 rounds up
    // to ...684, and zeros fill the last three places.
    Filas_Por_Separadores("18 digitos grande", 123456789012345683968.0,
                          "123,456,789,012,345,684,000");
}

void TestMascaras::mascaraEntero()
{
    QFETCH(double, valor);
    QFETCH(QString, miles);
    QFETCH(QString, esperado);
    QCOMPARE(Mascara_Entero(valor, miles), esperado);
}

void TestMascaras::mascaraDecimal_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("miles");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("esperado");
    // Unlike the integer mask, zero is shown here.
    Filas_Por_Separadores("cero", 0.0, "0.00");
    Filas_Por_Separadores("cien", 100.0, "100.00");
    Filas_Por_Separadores("un entero", 5.0, "5.00");
    Filas_Por_Separadores("menor que uno", 0.07, "0.07");
    // 0.125 is exact in binary, so it is a true half and goes away from zero.
    Filas_Por_Separadores("mitad exacta", 0.125, "0.13");
    Filas_Por_Separadores("mitad exacta negativa", -0.125, "-0.13");
    Filas_Por_Separadores("otra mitad exacta", 1.375, "1.38");
    // The stored double decides, not the typed digits: 2.675 and 1.005 are held slightly below the
    // half and go down, 0.005 slightly above and goes up.
    Filas_Por_Separadores("binario bajo la mitad", 2.675, "2.67");
    Filas_Por_Separadores("1.005 bajo la mitad", 1.005, "1.00");
    Filas_Por_Separadores("0.005 sobre la mitad", 0.005, "0.01");
    Filas_Por_Separadores("acarreo", 99.996, "100.00");
    // The sign goes once the rounded digits are all zero.
    Filas_Por_Separadores("negativo pequeno sin signo", -0.004, "0.00");
    Filas_Por_Separadores("agrupado", 1234567.891, "1,234,567.89");
    Filas_Por_Separadores("negativo agrupado", -9775617.5, "-9,775,617.50");
    Filas_Por_Separadores("porcentaje", 100.0 * 5791959 / 9775617, "59.25");
    // Doubles near 10^15 are 0.125 apart, so this half is exact; 16 whole digits and two decimals
    // use up the 18 digits.
    Filas_Por_Separadores("mitad a 10^15", 1000000000000000.125, "1,000,000,000,000,000.13");
    Filas_Por_Separadores("18 digitos", 1152921504606846976.0, "1,152,921,504,606,846,980.00");
}

void TestMascaras::mascaraDecimal()
{
    QFETCH(double, valor);
    QFETCH(QString, miles);
    QFETCH(QString, decimal);
    QFETCH(QString, esperado);
    QCOMPARE(Mascara_Decimal(valor, miles, decimal), esperado);
}

void TestMascaras::convertirEntero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("esperado");
    QTest::newRow("decimal") << "100" << 100;
    QTest::newRow("cero") << "0" << 0;
    QTest::newRow("espacios delante") << "   42" << 42;
    QTest::newRow("signo mas") << "+7" << 7;
    QTest::newRow("negativo") << "-25" << -25;
    // A typed -1 and a failed conversion give the same result, so a caller cannot tell them apart
    // by the return value.
    QTest::newRow("menos uno no convierte") << "-1" << -1;
    QTest::newRow("maximo") << "2147483647" << 2147483647;
    // Written as a literal, -2147483648 negates a number too large for int and gets a wider type,
    // which would not match the int column.
    QTest::newRow("minimo") << "-2147483648" << std::numeric_limits<int>::min();
    QTest::newRow("desborda") << "2147483648" << -1;
    QTest::newRow("desborda negativo") << "-2147483649" << -1;
    QTest::newRow("hex dolar") << "$1F" << 31;
    QTest::newRow("hex x") << "x1f" << 31;
    QTest::newRow("hex X") << "X1F" << 31;
    QTest::newRow("hex 0x") << "0x10" << 16;
    QTest::newRow("hex 0X") << "0XfF" << 255;
    QTest::newRow("hex negativo") << "-$10" << -16;
    QTest::newRow("hex con espacios") << "  $A" << 10;
    QTest::newRow("hex maximo") << "$7FFFFFFF" << 2147483647;
    // 80000000 in hexadecimal is 2147483648, one past the largest int; it fails rather than
    // wrapping to a negative.
    QTest::newRow("hex desborda") << "$80000000" << -1;
    QTest::newRow("hex sin digitos") << "$" << -1;
    QTest::newRow("0x sin digitos") << "0x" << -1;
    QTest::newRow("hex invalido") << "$G1" << -1;
    QTest::newRow("vacio") << "" << -1;
    QTest::newRow("solo espacios") << "   " << -1;
    QTest::newRow("solo signo") << "-" << -1;
    // Spaces are accepted in front only, unlike in the decimal conversion, which takes them on
    // both sides.
    QTest::newRow("espacio detras") << "12 " << -1;
    QTest::newRow("letras detras") << "12a" << -1;
    QTest::newRow("decimales") << "12.5" << -1;
    QTest::newRow("decimales coma") << "12,5" << -1;
    QTest::newRow("espacio tras signo") << "- 5" << -1;
    QTest::newRow("letras") << "abc" << -1;
    QTest::newRow("exponente") << "1e3" << -1;
}

void TestMascaras::convertirEntero()
{
    QFETCH(QString, texto);
    QFETCH(int, esperado);
    QCOMPARE(Convertir_Entero(texto), esperado);
}

void TestMascaras::convertirDecimal_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("separador");
    QTest::addColumn<double>("esperado");
    for (const QChar sep : {QChar(u'.'), QChar(u',')}) {
        // The sign that is not in force, used below to check that it is rejected and not skipped
        // as a thousands separator.
        const QString otro = sep == u'.' ? QStringLiteral(",") : QStringLiteral(".");
        const auto fila = [&](const char* caso, const QString& texto, double esperado) {
            QTest::addRow("%s, decimal %c", caso, char(sep.unicode())) << texto << sep << esperado;
        };
        const QString s(sep);
        fila("entero", "50", 50.0);
        fila("decimales", "62" + s + "5", 62.5);
        fila("espacios alrededor", "  62" + s + "5  ", 62.5);
        fila("signo menos", "-0" + s + "5", -0.5);
        fila("signo mas", "+3", 3.0);
        fila("sin parte entera", s + "5", 0.5);
        fila("separador al final", "5" + s, 5.0);
        fila("exponente", "1" + s + "5E2", 150.0);
        fila("exponente negativo", "25e-1", 2.5);
        fila("exponente con signo mas", "2e+1", 20.0);
        fila("menos uno", "-1", -1.0);
        fila("cero negativo", "-0", 0.0);
        // Too small for a double counts as zero, while too large, in the next row, counts as a
        // failure.
        fila("subdesborda a cero", "1e-400", 0.0);
        fila("desborda", "1e400", -1.0);
        fila("dos separadores", "1" + s + "2" + s + "3", -1.0);
        fila("otro separador", "62" + otro + "5", -1.0);
        fila("exponente sin digitos", "1e", -1.0);
        fila("exponente sin digitos con signo", "1e-", -1.0);
        fila("solo separador", s, -1.0);
        fila("vacio", "", -1.0);
        fila("letras", "abc", -1.0);
        fila("letras detras", "5x", -1.0);
        fila("espacio interior", "5 5", -1.0);
        fila("inf", "inf", -1.0);
        fila("hex", "$10", -1.0);
    }
}

void TestMascaras::convertirDecimal()
{
    QFETCH(QString, texto);
    QFETCH(QChar, separador);
    QFETCH(double, esperado);
    QCOMPARE(Convertir_Decimal(texto, separador), esperado);
}

void TestMascaras::porcentajeACentesimas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("separador");
    QTest::addColumn<int>("esperado"); // -100000 for "does not convert"
    for (const QChar sep : {QChar(u'.'), QChar(u',')}) {
        const QString s(sep);
        const auto fila = [&](const char* caso, const QString& texto, int esperado) {
            QTest::addRow("%s, decimal %c", caso, char(sep.unicode())) << texto << sep << esperado;
        };
        // Hundredths of a percent: 61.35 times 100 gives 6135.
        fila("dos decimales", "61" + s + "35", 6135);
        fila("cero", "0" + s + "00", 0);
        fila("cien", "100" + s + "00", 10000);
        fila("umbral bajo", "97" + s + "08", 9708);
        fila("umbral alto", "97" + s + "09", 9709);
        fila("tope", "99" + s + "30", 9930);
        // The product lands just below a whole number and truncation drops it.
        fila("producto bajo el entero", "0" + s + "29", 28);
        fila("no convierte", "abc", -100000);
        // The text is a valid double, but its product with 100 does not fit an int, so no value
        // comes back.
        fila("fuera de rango", "1e300", -100000);
    }
}

void TestMascaras::porcentajeACentesimas()
{
    QFETCH(QString, texto);
    QFETCH(QChar, separador);
    QFETCH(int, esperado);
    QCOMPARE(Porcentaje_A_Centesimas(texto, separador).value_or(-100000), esperado);
}

void TestMascaras::texto1252()
{
    using namespace std::string_literals;
    using namespace std::string_view_literals;
    QCOMPARE(Texto_Desde_1252("CENTRO ESCOLAR"sv), QStringLiteral("CENTRO ESCOLAR"));
    // The literal is split because a hexadecimal escape takes every hex digit after it: "\xE1"
    // followed directly by "f" would read as one escape.
    QCOMPARE(Texto_Desde_1252("Ubicaci\xF3n Geogr\xE1"
                              "fica"sv),
             QStringLiteral(u"Ubicación Geográfica"));
    QCOMPARE(Texto_Desde_1252("\xD1"
                              "A\xD1"
                              "EZ \xFC"sv),
             QStringLiteral(u"ÑAÑEZ ü"));
    QCOMPARE(Texto_Desde_1252("\x80\x8A\x93\x94\x9F"sv), QStringLiteral(u"€Š“”Ÿ"));
    // The code page assigns no character to these five bytes; they map to the control characters
    // of the same number, which lets the round trip below recover them.
    QCOMPARE(Texto_Desde_1252("\x81\x8D\x8F\x90\x9D"sv),
             QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D"));
    // The view literal and the explicit length 3 carry the text past the embedded null, where a
    // plain C string would end.
    QCOMPARE(Texto_Desde_1252("a\0b"sv), QString::fromUtf16(u"a\0b", 3));
    QCOMPARE(Texto_Desde_1252({}), QString());

    // Every byte comes back from the text it was made into; what the code page cannot hold
    // becomes '?'.
    std::string todos;
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        todos.push_back(static_cast<char>(b));
    }
    QCOMPARE(Texto_A_1252(Texto_Desde_1252(todos)), todos);
    // U+0080 becomes '?' because byte 0x80 belongs to the euro sign, as the last character shows.
    QCOMPARE(Texto_A_1252(QStringLiteral(u"Ñ\u0080\u4E2D€")), "\xD1??\x80"s);
}

// The conversions need no application object, so the tests run without creating one.
QTEST_APPLESS_MAIN(TestMascaras)
#include "tst_mascaras.moc"
