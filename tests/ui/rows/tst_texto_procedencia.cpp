// SPDX-License-Identifier: GPL-3.0-or-later
// What a user is told about where a centre's figures come from, and how much is published.
#include <QTest>

#include "Texto_Procedencia.h"

// Checks the Spanish texts about published figures against records filled in by hand. The full
// wording is compared for one centre and for the overall coverage, while the variants with missing
// data are checked by the sentences that must appear or be absent.
class TestTextoProcedencia final : public QObject
{
    Q_OBJECT

private slots:
    void textoProcedencia();
};

void TestTextoProcedencia::textoProcedencia()
{
    // Turnout adds null votes to valid ones: (1036 + 20) / 1494 = 70,68 %.
    const TRegistro_Procedencia once{11, 1494, 20, Forma_Votacion::Electronica, 538 + 498};
    QCOMPARE(
        Texto_Procedencia(&once, u".", u","),
        QStringLiteral(u"Totales publicados.\n"
                       u"Fuente: resultados por centro del Consejo Nacional Electoral.\n"
                       u"Presentados en 2004-2007 por el sitio de resultados esdata.info.\n"
                       u"Leídos de las copias de ese sitio en el Internet Archive.\n"
                       u"Electores inscritos: 1.494; votos nulos: 20; participación: 70,68 %.\n"
                       u"Votación electrónica.\n"
                       u"El reparto de sus votos entre las mesas es una reconstrucción."));
    // No registered voters published: no turnout; zero figures written out.
    const TRegistro_Procedencia sin_padron{40, 0, 0, Forma_Votacion::Desconocida, 10};
    // With zero registered voters there is nothing to divide by, so the sentence must end right
    // after the null votes.
    const QString texto = Texto_Procedencia(&sin_padron, u",", u".");
    QVERIFY(texto.contains(u"Electores inscritos: 0; votos nulos: 0.\n"));
    QVERIFY(texto.contains(u"Forma de votación no publicada."));
    QVERIFY(!texto.contains(u"participación"));
    // A null record means nothing was published for the centre, and the text then says its figures
    // are reconstructed.
    QVERIFY(Texto_Procedencia(nullptr, u",", u".").startsWith(u"Cifras reconstruidas"));

    const Cobertura_Publicada c{8322, 6265, 9775617, 8956463};
    // The percentage weighs votes, not centres: 8956463 / 9775617 = 91.62 %, whereas 6265 of 8322
    // centres would be about 75 %.
    QCOMPARE(Texto_Cobertura(c, u",", u"."),
             QStringLiteral(u"Cifras publicadas por centro: 6,265 de 8,322 centros, 91.62 % de "
                            u"los votos válidos; el resto, reconstruido. "
                            u"Fuente: resultados por centro del Consejo Nacional Electoral. "
                            u"Presentados en 2004-2007 por el sitio de resultados esdata.info. "
                            u"Leídos de las copias de ese sitio en el Internet Archive."));
}

QTEST_APPLESS_MAIN(TestTextoProcedencia)
#include "tst_texto_procedencia.moc"
