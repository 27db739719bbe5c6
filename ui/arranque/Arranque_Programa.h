// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unidad_Principal.h"

#include <cstdint>
#include <memory>

class TForma_Detalles;
class Ventana_Analisis;
struct Lugar_Analisis;

// The program as it starts: the main window (Form1), the details window (Forma_Detalles)
// built on its first "Detalles" or "Búsqueda", and "Análisis de centros" built on its first
// opening. Applies the program's style and desktop file
// name to the running application; the globals are cleared when it goes. One at a time.
class Arranque_Programa final
{
public:
    // Needs the QApplication. The loader is the start sequence's; tests give small tables.
    explicit Arranque_Programa(TForm1::Cargador cargador = Cargar_Tablas_Embebidas);
    ~Arranque_Programa();
    Arranque_Programa(const Arranque_Programa&) = delete;
    Arranque_Programa& operator=(const Arranque_Programa&) = delete;

    TForm1& Principal() const { return *principal_; }
    // The details window, built now if it is not yet.
    TForma_Detalles& Detalles();
    // The details window, or nullptr while nothing has needed it.
    TForma_Detalles* Detalles_Construidos() const { return detalles_.get(); }

    // The analysis window, or nullptr while nothing has opened it.
    Ventana_Analisis* Analisis_Construida() const { return analisis_.get(); }
    // Shows the analysis window at a place (codes, 0 below the level named), building it from
    // the loaded lists the first time; nothing while they are not loaded.
    void Abrir_Analisis(int estado, int municipio, int parroquia);
    // Opens the analysis window once the start sequence has loaded the tables.
    void Abrir_Analisis_Al_Cargar();

    // Shows the main window: its start sequence follows in the event loop.
    void Mostrar();
    // Shows the main window and runs the event loop until the program ends; its exit code.
    int Ejecutar();

private:
    // The details window at a centre's parish, with its mesas; from the analysis window.
    void Abrir_Centro(const Lugar_Analisis& lugar, int32_t numero);

    // Declared first, destroyed last: the main window may still reach it while it closes.
    std::unique_ptr<TForma_Detalles> detalles_;
    std::unique_ptr<TForm1> principal_;
    std::unique_ptr<Ventana_Analisis> analisis_;
};
