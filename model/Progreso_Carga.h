// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Where the loader reports what it is doing; the main window shows it in its wait panel and
// status bar.
class Progreso_Carga
{
public:
    virtual ~Progreso_Carga() = default;

    // Shows the wait notice and lets pending painting run once before returning.
    virtual void Mostrar_Espera(std::string_view texto) = 0;
    // Sets the text of status panel 0, 1 or 2 without running pending window work.
    virtual void Mostrar_Estado(int panel, std::string_view texto) = 0;
    // Empties all three status panels.
    virtual void Limpiar_Barra_Estado() = 0;
    virtual void Ocultar_Espera() = 0;

protected:
    Progreso_Carga() = default;
    Progreso_Carga(const Progreso_Carga&) = default;
    Progreso_Carga& operator=(const Progreso_Carga&) = default;
};

// For loads without a window: tests, benchmarks.
class Progreso_Nulo final : public Progreso_Carga
{
public:
    void Mostrar_Espera(std::string_view) override {}
    void Mostrar_Estado(int, std::string_view) override {}
    void Limpiar_Barra_Estado() override {}
    void Ocultar_Espera() override {}
};
