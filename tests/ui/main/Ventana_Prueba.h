// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arranque_Programa.h"
#include "Modelos_Prueba.h"
#include "TAdvStringGrid.h"
#include "TfcShapeBtn.h"
#include "Unidad_99.h"
#include "Unidad_Principal.h"

#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// The main window as the program starts it, loading the embedded tables or the given ones, and
// counting its loads.
class Ventana_Prueba final
{
public:
    explicit Ventana_Prueba(std::optional<Tablas_Carga> tablas = std::nullopt);
    Ventana_Prueba(const Ventana_Prueba&) = delete;
    Ventana_Prueba& operator=(const Ventana_Prueba&) = delete;

    // Runs just before the load starts, inside the start sequence.
    void Antes_De_Cargar(std::function<void()> accion) { antes_ = std::move(accion); }

    // Shows the window and waits for the end of its start sequence; false if it never ends.
    [[nodiscard]] bool Abrir();

    TForm1& Form() { return programa_.Principal(); }
    Arranque_Programa& Programa() { return programa_; }
    int Cargas() const { return cargas_; }

    template <class T = QWidget> T* Control(const char* nombre) const
    {
        return programa_.Principal().findChild<T*>(QString::fromLatin1(nombre));
    }
    TAdvStringGrid& Grid(const char* nombre) const { return *Control<TAdvStringGrid>(nombre); }
    QWidget* Pagina() const;
    void Pulsar(const char* boton) const;
    // Shows the sorting, statistics and About pages once, by their buttons, so their controls
    // exist; ends back on the list page.
    void Visitar_Paginas() const;

private:
    Modelos_Vigilados modelos_; // every grid the window shows
    // Before the program, whose loader counts in them.
    std::function<void()> antes_;
    int cargas_ = 0;
    bool terminada_ = false;
    Arranque_Programa programa_;
};

// Runs accion inside the application's event loop, as in the program, and returns the loop's
// exit code: 0 when accion ended the program, Bucle_Sin_Fin when the program went on.
inline constexpr int Bucle_Sin_Fin = -1;
int Bucle_Del_Programa(std::function<void()> accion);

// The texts of one grid row, every column.
QStringList Fila(const TAdvStringGrid& grid, int row);

// Calls accion with the next modal window once it is open (polling from the event loop, so a
// modal exec() started later is found). Polling stops when the returned timer goes.
[[nodiscard]] std::unique_ptr<QTimer> Al_Abrir_Modal(std::function<void(QWidget*)> accion);
