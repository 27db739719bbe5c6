// A long random walk of user actions across both windows, checking after each one that
// the data and the grids still hold what they must.
#include "Conductor.h"
#include "Tablas_Embebidas.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include <cstdlib>

namespace {

constexpr std::uint64_t Semilla_Fija = 20040815;

constexpr int Acciones_Fijas = 20000;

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
    if (Tabla_Mesas_Embebida().empty()) {
        QSKIP("the embedded result tables are still empty");
    }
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
        qInfo().noquote() << conductor.Informe();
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
