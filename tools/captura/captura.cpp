// Opens the viewer's windows as a user would, goes through its pages and saves a PNG of each:
// captura [folder]  (default ./screenshots).

#include "TfcShapeBtn.h"
#include "Unidad_99.h"
#include "Unidad_Detalles.h"
#include "Unidad_Principal.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Runs the event loop until the condition holds or ten seconds pass.
bool Esperar(const std::function<bool()>& condicion)
{
    QDeadlineTimer plazo(10000);
    while (!condicion()) {
        if (plazo.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class Capturador final
{
public:
    Capturador(QWidget& ventana, QString carpeta) : ventana_(ventana), carpeta_(std::move(carpeta))
    {
    }

    void Guardar(const QString& nombre) { Guardar(ventana_, nombre); }

    void Guardar(QWidget& ventana, const QString& nombre)
    {
        const QString ruta = QDir(carpeta_).filePath(nombre + QStringLiteral(".png"));
        if (ventana.grab().save(ruta)) {
            QTextStream(stdout) << ruta << '\n';
        } else {
            QTextStream(stderr) << "cannot write " << ruta << '\n';
            fallos_ = true;
        }
    }

    void Pulsar(const char* boton)
    {
        auto* b = ventana_.findChild<TfcShapeBtn*>(QString::fromLatin1(boton));
        if (b == nullptr) {
            QTextStream(stderr) << "no button " << boton << '\n';
            fallos_ = true;
            return;
        }
        b->click();
        QCoreApplication::processEvents();
    }

    // Presses a button that opens a modal window, saves that window once it is up and closes it.
    void Pulsar_Modal(const char* boton, const QString& nombre)
    {
        QTimer sondeo;
        sondeo.setInterval(20);
        QObject::connect(&sondeo, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                sondeo.stop();
                Guardar(*modal, nombre);
                modal->close();
            }
        });
        sondeo.start();
        Pulsar(boton);
    }

    bool Fallos() const { return fallos_; }

private:
    QWidget& ventana_;
    QString carpeta_;
    bool fallos_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString carpeta =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    if (!QDir().mkpath(carpeta)) {
        QTextStream(stderr) << "cannot create " << carpeta << '\n';
        return 1;
    }

    const auto principal = std::make_unique<TForm1>();
    Form1 = principal.get();
    const auto detalles = std::make_unique<TForma_Detalles>();
    Forma_Detalles = detalles.get();
    Capturador captura(*Form1, carpeta);

    Form1->show();
    // Queued behind the start sequence, so it fires when the wait panel first lets events run.
    QTimer::singleShot(0, Form1, [&captura] { captura.Guardar(QStringLiteral("01_carga")); });
    auto* espera = Form1->findChild<QWidget*>(QStringLiteral("Panel_Wait"));
    auto* animacion = Form1->findChild<QTimer*>(QStringLiteral("Timer1"));
    QCoreApplication::processEvents();
    // Seen from here the start sequence is one step: once the mesas are loaded it is over.
    if (!Esperar([&] { return Datos().Mesas_Cargadas() && !espera->isVisible(); })) {
        QTextStream(stderr) << "the start sequence did not end\n";
        return 1;
    }
    captura.Guardar(QStringLiteral("02_principal"));
    // The geography columns, scrolled into view.
    auto* barra = Form1->findChild<QAbstractScrollArea*>(QStringLiteral("AdvStringGrid1"))
                      ->horizontalScrollBar();
    barra->setValue(barra->maximum());
    captura.Guardar(QStringLiteral("02_principal_derecha"));
    barra->setValue(0);

    captura.Pulsar("fcButtonGroup4fcShapeBtn4");
    captura.Guardar(QStringLiteral("03_clasificar"));
    captura.Pulsar("fcButtonGroup5fcShapeBtn2");

    // A sort by SI votes, seen while the list is being filled again.
    captura.Pulsar("fcButtonGroup4fcShapeBtn4");
    for (auto* item : Form1->findChildren<QRadioButton*>()) {
        if (item->text() == QStringLiteral("Votos SI") ||
            item->text() == QStringLiteral("Descendente")) {
            item->click();
        }
    }
    // The first event run of the fill shows the wait panel; the second comes with the progress.
    QTimer::singleShot(0, Form1, [&captura] {
        QTimer::singleShot(0, Form1,
                           [&captura] { captura.Guardar(QStringLiteral("03_clasificando")); });
    });
    captura.Pulsar("fcButtonGroup5fcShapeBtn1");
    captura.Guardar(QStringLiteral("03_clasificado"));

    captura.Pulsar("fcButtonGroup4fcShapeBtn6");
    captura.Guardar(QStringLiteral("04_estadisticas"));
    captura.Pulsar("fcShapeBtn8");

    // Half way through the animation: the timer is held and its handler driven by hand.
    captura.Pulsar("fcButtonGroup4fcShapeBtn9");
    animacion->stop();
    for (int tick = 0; tick < 15; ++tick) {
        Form1->Timer1Timer();
    }
    captura.Guardar(QStringLiteral("05_acerca_animacion"));
    animacion->start();
    Esperar([&] { return !animacion->isActive(); });
    captura.Guardar(QStringLiteral("06_acerca"));
    captura.Pulsar("fcShapeBtn3");

    captura.Pulsar_Modal("fcButtonGroup4fcShapeBtn7", QStringLiteral("07_detalles"));
    captura.Pulsar_Modal("fcButtonGroup4fcShapeBtn8", QStringLiteral("08_busqueda"));

    const bool fallos = captura.Fallos();
    Form1->close();
    Forma_Detalles = nullptr;
    Form1 = nullptr;
    return fallos ? 1 : 0;
}
