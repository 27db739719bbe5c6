// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unidad_Detalles.h"
#include "Unidad_Principal.h"

#include <QObject>

#include <memory>

// One run of the program: the two windows created as main() creates them, the main one loading
// the embedded tables. Work posted to Contexto() is dropped when the run ends.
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

    TForm1& Form() const { return *form_; }
    TForma_Detalles& Detalles() const { return *detalles_; }
    QObject* Contexto() const { return contexto_.get(); }

    // A control of either window by its name; the run fails loudly on a missing one.
    template <class T = QWidget> T& Principal(const char* nombre) const
    {
        return Buscar<T>(*form_, nombre);
    }
    template <class T = QWidget> T& Detalle(const char* nombre) const
    {
        return Buscar<T>(*detalles_, nombre);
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
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForma_Detalles> detalles_;
    bool cargada_ = false;
};
