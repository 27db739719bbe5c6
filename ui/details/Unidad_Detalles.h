#pragma once

#include <QDialog>

#include <cstdint>

class QPushButton;

// The details window: opened modally by the main window in tree mode or search mode.
class TForma_Detalles final : public QDialog
{
    Q_OBJECT

public:
    explicit TForma_Detalles(QWidget* parent = nullptr);

public slots:
    void Boton_CerrarClick();

private:
    QPushButton* Boton_Cerrar = nullptr;
};

extern TForma_Detalles* Forma_Detalles;

// 1 tree mode, 2 search mode; the main window sets it just before opening the window.
extern std::uint8_t Modo_Detalles;
// The left panel is hidden, and the width it had when it was last hidden.
extern bool Panel_Izquierdo_Oculto;
extern std::int32_t Ancho_Panel_Izquierdo;
