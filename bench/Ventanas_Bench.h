// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arranque_Programa.h"
#include "Unidad_99.h"
#include "Unidad_Detalles.h"
#include "Unidad_Principal.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QTreeWidgetItem;
class TAdvStringGrid;

// The program's two windows, created as the program creates them, with the main window shown
// offscreen and its start sequence run to the end. The benchmarks drive them through their
// public handlers and find their controls by name.
class Ventanas_Bench final
{
public:
    // Loads the embedded tables, or the given ones, in the start sequence.
    explicit Ventanas_Bench(std::optional<Tablas_Carga> tablas = std::nullopt);
    Ventanas_Bench(const Ventanas_Bench&) = delete;
    Ventanas_Bench& operator=(const Ventanas_Bench&) = delete;

    TForm1& Principal() { return programa_.Principal(); }
    // The details window, built by its first use here as by the program's first "Detalles".
    TForma_Detalles& Detalles() const { return programa_.Detalles(); }

    template <class T = QWidget> static T* Control(const QWidget& ventana, const char* nombre)
    {
        return ventana.findChild<T*>(QString::fromLatin1(nombre));
    }
    // Chooses item indice of the radio group named grupo, as a click on it would.
    static void Elegir(const QWidget& ventana, const char* grupo, int indice);
    // Chooses the sort key and order on the sorting page, reached by "Clasificar" on the bar
    // as a user reaches it, and goes back to the list by "Cancelar".
    void Elegir_Orden(int clave, int orden);

    TAdvStringGrid& Grid_Mesas() const;
    TAdvStringGrid& Grid_Detalles() const;

    // Shows the details window (not modally, so the benchmark keeps the thread) in mode 1
    // (tree) or 2 (search) and waits for its activation.
    void Abrir_Detalles(std::uint8_t modo);

    // Puts Lista_Mesas back in load order (ascending Clave, which is unique).
    static void Orden_De_Carga();

    // Tree nodes: the root, the state with most mesas, its municipality with most mesas, and
    // the parish with most mesas in the whole geography. Needs the tree built (mode 1).
    QTreeWidgetItem* Nodo_Raiz() const;
    QTreeWidgetItem* Nodo_Estado_Mayor() const;
    QTreeWidgetItem* Nodo_Municipio_Mayor() const;
    QTreeWidgetItem* Nodo_Parroquia_Mayor() const;

private:
    mutable Arranque_Programa programa_;
};

// Lets pending events run until condicion holds; false after limite_ms.
bool Esperar(const std::function<bool()>& condicion, int limite_ms = 60000);

// The application the benchmarks run in: offscreen unless told otherwise. The windows' start
// gives it the program's style.
std::unique_ptr<QApplication> Aplicacion_Bench(int& argc, char** argv);
