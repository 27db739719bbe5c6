#include "Unidad_Detalles.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TForma_Detalles* Forma_Detalles = nullptr;
std::uint8_t Modo_Detalles = 0;
bool Panel_Izquierdo_Oculto = false;
std::int32_t Ancho_Panel_Izquierdo = 0;

TForma_Detalles::TForma_Detalles(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Forma_Detalles"));
    setWindowTitle(QStringLiteral("Resultados Velmora 15/8/2004"));
    resize(783, 540);

    Boton_Cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    Boton_Cerrar->setObjectName(QStringLiteral("Boton_Cerrar"));
    connect(Boton_Cerrar, &QPushButton::clicked, this, &TForma_Detalles::Boton_CerrarClick);

    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(Boton_Cerrar);
    auto* columna = new QVBoxLayout(this);
    columna->addStretch();
    columna->addLayout(fila);
}

void TForma_Detalles::Boton_CerrarClick()
{
    close();
}
