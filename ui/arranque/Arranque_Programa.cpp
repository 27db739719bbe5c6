// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arranque_Programa.h"

#include "Unidad_Detalles.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

namespace {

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
        iniciado_ = true;
        emit Inicio_Terminado();
    });
}

Arranque_Programa::~Arranque_Programa()
{
    if (detalles_) {
        detalles_->hide();
    }
    principal_->close();
    principal_.reset();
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
    QTimer::singleShot(limite_ms, &bucle, &QEventLoop::quit);
    bucle.exec();
    return iniciado_;
}

int Arranque_Programa::Ejecutar()
{
    Mostrar();
    return QApplication::exec();
}
