// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cargador_Graficos.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The module opened as the program opens it: from the program's folder (the test runs beside
// it in the build tree), and the message when it is not there.
class TestCargadorGraficos : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void opensTheModuleBesideTheProgram();
    void looksBesideThenInTheInstalledFolder();
    void missingModuleSaysSoInSpanish();
};

void TestCargadorGraficos::opensTheModuleBesideTheProgram()
{
    QString error;
    std::unique_ptr<Panel_Graficos> panel(Abrir_Panel_Graficos(nullptr, error));
    QVERIFY2(panel, qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(panel->objectName(), QStringLiteral("Panel_Distribuciones"));
    std::vector<std::vector<int>> elegidos;
    panel->Fijar_Al_Elegir([&](std::vector<int> filas, QString) { elegidos.push_back(filas); });
    panel->Fijar_Centros({{.Votos_No = 30, .Votos_Si = 70, .Registrados = 200, .Publicado = true}});
    panel->Mostrar_Filas({0});
    panel->Marcar_Filas({0});
    // a second panel comes from the library already open
    std::unique_ptr<Panel_Graficos> otro(Abrir_Panel_Graficos(nullptr, error));
    QVERIFY(otro);
}

void TestCargadorGraficos::looksBesideThenInTheInstalledFolder()
{
    const QStringList rutas = Rutas_Modulo_Graficos(QStringLiteral("/opt/x/bin"));
    QCOMPARE(rutas.size(), 2);
    QCOMPARE(rutas[0], QStringLiteral("/opt/x/bin/graficos.so"));
    QVERIFY(rutas[1].startsWith(QStringLiteral("/opt/x/lib")));
    QVERIFY(rutas[1].endsWith(QStringLiteral("/resultados/graficos.so")));
}

void TestCargadorGraficos::missingModuleSaysSoInSpanish()
{
    QTemporaryDir vacia;
    QString error;
    QVERIFY(!Abrir_Panel_Graficos(nullptr, error, vacia.path()));
    QVERIFY(error.startsWith(QStringLiteral("Los gráficos no están disponibles")));
    QVERIFY(error.contains(vacia.path() + QStringLiteral("/graficos.so")));
}

QTEST_MAIN(TestCargadorGraficos)
#include "tst_cargador_graficos.moc"
