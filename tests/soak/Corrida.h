// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arranque_Programa.h"
#include "Unidad_Detalles.h"

#include <QObject>

#include <memory>

// One run of the program, started as main() starts it, its main window loading the embedded
// tables. Work posted to Contexto() is dropped when the run ends.
class Corrida final
{
public:
    Corrida();
    ~Corrida();
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

    // Shows the main window; its start sequence is posted and runs in the event loop.
    void Abrir();
    // The loader has returned: the lists are loaded.
    bool Cargada() const { return cargada_; }

    TForm1& Form() const { return programa_.Principal(); }
    TForma_Detalles& Detalles() const { return *programa_.Detalles_Construidos(); }
    QObject* Contexto() const { return contexto_.get(); }

    // A control of either window by its name; the run fails loudly on a missing one.
    template <class T = QWidget> T& Principal(const char* nombre) const
    {
        return Buscar<T>(Form(), nombre);
    }
    template <class T = QWidget> T& Detalle(const char* nombre) const
    {
        return Buscar<T>(Detalles(), nombre);
    }

private:
    template <class T> static T& Buscar(const QObject& ventana, const char* nombre)
    {
        T* control = ventana.findChild<T*>(QString::fromLatin1(nombre));
        if (control == nullptr) {
            qFatal("control %s not found", nombre);
        }
        return *control;
    }

    std::unique_ptr<QObject> contexto_ = std::make_unique<QObject>();
    bool cargada_ = false;
    Arranque_Programa programa_;
};
