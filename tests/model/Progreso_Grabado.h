// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progreso_Carga.h"

#include <string>
#include <vector>

// Records every progress call as one line, so a test compares the whole sequence at once.
class Progreso_Grabado final : public Progreso_Carga
{
public:
    void Mostrar_Espera(std::string_view texto) override
    {
        llamadas.push_back("Mostrar_Espera(" + std::string(texto) + ")");
    }
    void Mostrar_Estado(int panel, std::string_view texto) override
    {
        llamadas.push_back("Mostrar_Estado(" + std::to_string(panel) + ", " + std::string(texto) +
                           ")");
    }
    void Limpiar_Barra_Estado() override { llamadas.push_back("Limpiar_Barra_Estado()"); }
    void Ocultar_Espera() override { llamadas.push_back("Ocultar_Espera()"); }

    std::vector<std::string> llamadas;
};
