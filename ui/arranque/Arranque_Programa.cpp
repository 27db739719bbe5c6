// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arranque_Programa.h"

#include "Centros_Analisis.h"
#include "Graficos_Analisis.h"
#include "Mapa_Analisis.h"
#include "Tablas_Resultados.h"
#include "Unidad_Detalles.h"
#include "Ventana_Analisis.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

namespace {

// Builds the program's windows and joins them: it prepares the application, creates the main
// window at once and the details and analysis windows on first request, and gives the main and
// analysis windows callbacks to reach the others. The analysis window can open the details window
// at a centre, and a request left there leads back to the analysis window. Those callbacks hold
// this object's address, so the destructor takes the windows down in a fixed order. A QApplication
// must exist first, as the style and translator are set on it.
void Preparar_Aplicacion()
{
    // Lets the desktop match the windows to the installed resultados.desktop (icon, name).
    QGuiApplication::setDesktopFileName(QStringLiteral("resultados"));
    // Setting the same style again would re-polish every widget of the application.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    // The windows speak Spanish whatever the desktop's language: so do Qt's own texts in them
    // (the file dialog, the standard buttons, the context menus of text fields), where Qt's
    // translations are installed. Once per application, which owns the translator.
    static QTranslator* qt_en_espanol = nullptr;
    if (qt_en_espanol == nullptr || qt_en_espanol->parent() != qApp) {
        auto* traductor = new QTranslator(qApp);
        if (traductor->load(QStringLiteral("qtbase_es"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(traductor);
            qt_en_espanol = traductor;
        } else {
            // The static pointer is not changed here, so the next call tries to load the file
            // again.
            delete traductor;
        }
    }
}

} // namespace

Arranque_Programa::Arranque_Programa(TForm1::Cargador cargador)
{
    Preparar_Aplicacion();
    // The first window created is the main one; its closing ends the program.
    principal_ = std::make_unique<TForm1>();
    Form1 = principal_.get();
    principal_->Fijar_Cargador(std::move(cargador));
    principal_->Fijar_Detalles([this]() -> TForma_Detalles& { return Detalles(); });
    connect(principal_.get(), &TForm1::Inicio_Terminado, this, [this] {
        // Set before the signal goes out, because Esperar_Inicio returns this flag once the signal
        // has ended its loop.
        iniciado_ = true;
        emit Inicio_Terminado();
    });
    principal_->Fijar_Analisis([this](int estado, int municipio, int parroquia) {
        Abrir_Analisis(estado, municipio, parroquia);
    });
}

Arranque_Programa::~Arranque_Programa()
{
    // Goes first, while the details window and the lists its callback uses are still there.
    analisis_.reset();
    if (detalles_) {
        detalles_->hide();
    }
    principal_->close();
    principal_.reset();
    // After the main window, whose callback may call Detalles() while it closes; a details window
    // built that late is destroyed here too.
    detalles_.reset();
    Forma_Detalles = nullptr;
    Form1 = nullptr;
}

TForma_Detalles& Arranque_Programa::Detalles()
{
    if (!detalles_) {
        detalles_ = std::make_unique<TForma_Detalles>();
        Forma_Detalles = detalles_.get();
    }
    return *detalles_;
}

void Arranque_Programa::Abrir_Analisis(int estado, int municipio, int parroquia)
{
    const Unidad_99& datos = Datos();
    // Without all three lists nothing is built, so a later call can still build the window from
    // complete data.
    if (!datos.Mesas_Cargadas() || !datos.Centros_Cargados() || !datos.Geografica_Cargada()) {
        return;
    }
    // The window keeps its own copy of the lists, so later calls reuse it and only change the
    // place shown.
    if (!analisis_) {
        analisis_ = std::make_unique<Ventana_Analisis>(
            Construir_Tabla_Analisis(datos, Procedencia()), Origen_Datos(datos, Procedencia()));
        analisis_->Fijar_Abrir_Centro(
            [this](const Lugar_Analisis& lugar, int32_t numero) { Abrir_Centro(lugar, numero); });
        Agregar_Graficos(*analisis_);
        Agregar_Mapa(*analisis_);
    }
    analisis_->Mostrar_Lugar(estado, municipio, parroquia);
    analisis_->show();
    analisis_->raise();
    analisis_->activateWindow();
}

void Arranque_Programa::Abrir_Analisis_Al_Cargar()
{
    // An emission already past is not repeated, so this must be called before the start sequence
    // ends. The connection drops itself after one run.
    QObject::connect(
        principal_.get(), &TForm1::Inicio_Terminado, principal_.get(),
        [this] { Abrir_Analisis(0, 0, 0); }, Qt::SingleShotConnection);
}

void Arranque_Programa::Abrir_Centro(const Lugar_Analisis& lugar, int32_t numero)
{
    // The details window runs modally below, so no second modal run starts on top of one already
    // open.
    if (!Datos().Geografica_Cargada() || QApplication::activeModalWidget() != nullptr) {
        return;
    }
    TForma_Detalles& detalles = Detalles();
    Modo_Detalles = 1;
    detalles.Abrir_En_Centro({lugar.Estado, lugar.Municipio, lugar.Parroquia}, numero);
    detalles.exec();
    // Read only after exec() has returned, so the analysis window comes forward when the details
    // window no longer blocks it.
    if (const auto pedido = detalles.Tomar_Analisis_Pedido()) {
        Abrir_Analisis(pedido->Estado, pedido->Municipio, pedido->Parroquia);
    }
}

void Arranque_Programa::Mostrar()
{
    principal_->show();
}

bool Arranque_Programa::Esperar_Inicio(int limite_ms)
{
    if (iniciado_) {
        return true;
    }
    QEventLoop bucle;
    connect(this, &Arranque_Programa::Inicio_Terminado, &bucle, &QEventLoop::quit);
    // With the loop as its context, a timer still pending when the function returns cannot reach
    // the destroyed loop.
    QTimer::singleShot(limite_ms, &bucle, &QEventLoop::quit);
    bucle.exec();
    return iniciado_;
}

int Arranque_Programa::Ejecutar()
{
    Mostrar();
    return QApplication::exec();
}
