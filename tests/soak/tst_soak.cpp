// SPDX-License-Identifier: GPL-3.0-or-later
// A long random walk of user actions across both windows, checking after each one that
// the data and the grids still hold what they must.
#include "Conductor.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>

namespace {

constexpr std::uint64_t Semilla_Fija = 20040815;

constexpr int Acciones_Fijas = 20000;

// The offscreen platform says this each time a window's size limits change, which the details
// window's left panel does at every toggle: some thousand times per soak, past the cap on
// messages that would then hide the soak's own report.
QtMessageHandler Manejador_Previo = nullptr;

void Sin_Avisos_De_Plataforma(QtMsgType tipo, const QMessageLogContext& contexto,
                              const QString& mensaje)
{
    if (mensaje == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    Manejador_Previo(tipo, contexto, mensaje);
}

std::uint64_t Numero_Del_Entorno(const char* variable, std::uint64_t si_falta)
{
    const QByteArray valor = qgetenv(variable);
    bool bien = false;
    const std::uint64_t numero = valor.toULongLong(&bien);
    return bien ? numero : si_falta;
}

} // namespace

class Prueba_Soak final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void soak();
};

void Prueba_Soak::initTestCase()
{
    Manejador_Previo = qInstallMessageHandler(Sin_Avisos_De_Plataforma);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void Prueba_Soak::cleanup()
{
    for (const QWidget* ventana : QApplication::topLevelWidgets()) {
        QVERIFY2(!ventana->isVisible(), qPrintable(ventana->objectName()));
    }
}

void Prueba_Soak::soak()
{
    const std::uint64_t semilla = Numero_Del_Entorno("RESULTADOS_SOAK_SEED", Semilla_Fija);
    const int objetivo =
        static_cast<int>(Numero_Del_Entorno("RESULTADOS_SOAK_ACCIONES", Acciones_Fijas));
    const bool traza = qEnvironmentVariableIsSet("RESULTADOS_SOAK_TRAZA");
    qInfo("soak: seed %llu, %d actions (RESULTADOS_SOAK_SEED and RESULTADOS_SOAK_ACCIONES "
          "override them; RESULTADOS_SOAK_TRAZA=1 prints every action)",
          static_cast<unsigned long long>(semilla), objetivo);

    Conductor conductor(semilla, objetivo, traza);
    const bool bien = conductor.Correr();
    qInfo().noquote() << conductor.Resumen();
    if (!bien) {
        // Longer than a test message may be.
        std::fprintf(stderr, "%s\n", qUtf8Printable(conductor.Informe()));
    }
    QVERIFY2(bien, "a soak check failed: see the report above");
    QCOMPARE_GE(conductor.Acciones(), objetivo);
    // A shorter walk, asked for by hand, need not reach everything.
    if (objetivo >= Acciones_Fijas) {
        QVERIFY2(conductor.Alcance().Completa(), qPrintable(conductor.Alcance().Texto()));
    }
}

QTEST_MAIN(Prueba_Soak)
#include "tst_soak.moc"
