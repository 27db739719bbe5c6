// SPDX-License-Identifier: GPL-3.0-or-later
#include "Corrida.h"

#include "Unidad_99.h"

Corrida::Corrida()
    : form_(std::make_unique<TForm1>()), detalles_(std::make_unique<TForma_Detalles>())
{
    Form1 = form_.get();
    Forma_Detalles = detalles_.get();
    form_->Fijar_Cargador([this](Progreso_Carga& progreso) {
        Cargar_Tablas_Embebidas(progreso);
        cargada_ = true;
    });
}

Corrida::~Corrida()
{
    contexto_.reset();
    // A run stopped by a failure may leave the details window up outside its modal loop.
    detalles_->hide();
    form_->close();
    Forma_Detalles = nullptr;
    Form1 = nullptr;
}

void Corrida::Abrir()
{
    form_->show();
}
