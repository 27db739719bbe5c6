// SPDX-License-Identifier: GPL-3.0-or-later
// The details window's grid saved as CSV through its own menu action, over the embedded tables:
// a state's municipalities and a parish's mesas, read back against the loader's records.

#include "Guardado_Prueba.h"
#include "Procedencia.h"
#include "Programa_Prueba.h"
#include "Reglas.h"
#include "TfcTreeView.h"

#include <QTest>

#include <map>

namespace {

// The saved records after the header line, by column caption.
std::vector<std::map<std::string, std::string>> Por_Columna(const Csv_Guardado& guardado)
{
    std::vector<std::map<std::string, std::string>> filas;
    const auto& r = guardado.Registros;
    // Record 0 is the header, so data starts at 1. With no records the loop never runs and r[0] is
    // not touched.
    for (std::size_t i = 1; i < r.size(); ++i) {
        auto& fila = filas.emplace_back();
        // Stops at the shorter of header and record. A missing field gets no key, so at() on it
        // throws instead of yielding an empty text, and a repeated caption would keep its last
        // value.
        for (std::size_t c = 0; c < r[0].size() && c < r[i].size(); ++c) {
            fila[r[0][c]] = r[i][c];
        }
    }
    return filas;
}

// Plain digits without thousands separators, as the file has them. The 64-bit parameter leaves
// room for the sum of two vote figures.
std::string Cifra(int64_t valor)
{
    return std::to_string(valor);
}

} // namespace

class Prueba_Guardar_Detalles final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Usar_Locale_De_Prueba(); }
    // Runs after each test function and fails it if a window is still open.
    void cleanup() { QCOMPARE(Ventanas_Visibles(), QStringList()); }

    void municipios_de_un_estado()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            Bajar(Arbol(ventana), {12});
            const Csv_Guardado guardado = Guardar_Y_Leer_Csv(Grid(ventana));
            // The suggested file name comes from the node chosen in the tree.
            QVERIFY2(guardado.Inicial.endsWith(QStringLiteral("/estado-merida.csv")),
                     qPrintable(guardado.Inicial));
            QVERIFY(!guardado.Registros.empty());
            QVERIFY(guardado.Paquete.contains(QStringLiteral("\"title\": \"Municipios")));

            std::vector<const TRegistro_Geografica*> esperadas;
            for (const TRegistro_Geografica& g : Datos().Lista_Geografica()) {
                // Zeros for municipality and parish select the level just below state 12, its
                // municipalities.
                if (Listada_En_Nivel(g, 12, 0, 0)) {
                    esperadas.push_back(&g);
                }
            }
            const auto filas = Por_Columna(guardado);
            // Must come before the loop, which uses one index for both lists; a failed QCOMPARE
            // leaves the lambda, so esperadas[i] stays in range.
            QCOMPARE(filas.size(), esperadas.size());
            QVERIFY(filas.size() > 1);
            for (std::size_t i = 0; i < filas.size(); ++i) {
                // Paired by position, so the file must keep the order of the loader's list.
                const TRegistro_Geografica& g = *esperadas[i];
                const auto& f = filas[i];
                QCOMPARE(f.at("Código Estado"), "12");
                QCOMPARE(f.at("Código Municipio"), Cifra(g.Municipio));
                QCOMPARE(f.at("Centros"), Cifra(g.Centros));
                QCOMPARE(f.at("Mesas"), Cifra(g.Mesas));
                QCOMPARE(f.at("Votos No"), Cifra(g.Votos_No));
                QCOMPARE(f.at("Votos Si"), Cifra(g.Votos_Si));
                // The braces widen the first figure to 64 bits before the addition, so the sum
                // cannot overflow a narrower type.
                QCOMPARE(f.at("Votos Total"), Cifra(int64_t{g.Votos_No} + g.Votos_Si));
            }
        }));
    }

    void mesas_de_una_parroquia()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        QVERIFY(programa.Con_Detalles(1, [&](TForma_Detalles& ventana) {
            // The path is state 12, municipality 15, parish 1, the same codes the filter below
            // uses.
            Bajar(Arbol(ventana), {12, 15, 1});
            const Csv_Guardado guardado = Guardar_Y_Leer_Csv(Grid(ventana));
            QVERIFY2(guardado.Inicial.endsWith(QStringLiteral(".csv")),
                     qPrintable(guardado.Inicial));

            std::vector<const TRegistro_Mesas*> esperadas;
            for (const TRegistro_Mesas& m : Datos().Lista_Mesas()) {
                if (Mesa_De_Parroquia(m, 12, 15, 1)) {
                    esperadas.push_back(&m);
                }
            }
            const auto filas = Por_Columna(guardado);
            QCOMPARE(filas.size(), esperadas.size());
            // A fixed figure besides the computed one, so that a filter and a grid wrong in the
            // same way do not agree unnoticed.
            QCOMPARE(filas.size(), std::size_t{7});
            for (std::size_t i = 0; i < filas.size(); ++i) {
                const TRegistro_Mesas& m = *esperadas[i];
                const auto& f = filas[i];
                // The first six characters of Clave are the centre's code and the next two the
                // mesa. Going through a number drops leading zeros, so "01" is expected as "1".
                const int32_t centro = std::stoi(m.Clave.substr(0, 6));
                QCOMPARE(f.at("Centro"), Cifra(centro));
                QCOMPARE(f.at("Mesa"), Cifra(std::stoi(m.Clave.substr(6, 2))));
                QCOMPARE(f.at("Votos No"), Cifra(m.Votos_No));
                QCOMPARE(f.at("Votos Si"), Cifra(m.Votos_Si));
                QCOMPARE(f.at("Votos Total"), Cifra(m.Votos_Total));
                // Every row names its centre: no ditto marks in a file.
                QVERIFY(!f.at("Nombre Centro").empty());
                QVERIFY(f.at("Nombre Centro").find('\'') == std::string::npos);
                // A centre the lookup finds has published figures; a null result means they were
                // reconstructed.
                const bool publicada = Procedencia().Buscar(centro) != nullptr;
                QCOMPARE(f.at("Cifras del centro"), publicada ? "publicadas" : "reconstruidas");
            }
            // Decimal commas on screen, a point in the file.
            QCOMPARE(filas[0].at("% No"), "63.96");
        }));
    }
};

QTEST_MAIN(Prueba_Guardar_Detalles)
#include "tst_guardar_detalles.moc"
