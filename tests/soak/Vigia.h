// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Huella.h"
#include "Registros.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QTreeWidgetItem;
class Corrida;
class TAdvStringGrid;
class TPanel;
class TRadioGroup;
class TPageControl;
class TfcLabel;
class TfcShapeBtn;
class TfcStatusBar;

// What every run must keep: the published sizes and national counters, and fingerprints of
// the lists as first loaded.
struct Referencia final
{
    std::size_t Mesas = 0;
    std::size_t Geografica = 0;
    Huella Mesas_Rapida;
    Huella Mesas_Completa;
    Huella Geografica_Completa;
    TEstadisticas Estadisticas;

    // Taken from the lists as they stand.
    static Referencia Tomar();
};

// How much of the program a soak reached.
struct Cobertura final
{
    std::array<int, 4> Niveles{};   // tree choices by level
    std::array<int, 6> Busquedas{}; // accepted searches by kind * 2 + side
    int Busquedas_Rechazadas = 0;
    std::array<int, 12> Ordenes{};  // sorts by key * 2 + order
    int Ordenes_Diferidas = 0;      // sorts asked for during a fill
    std::array<int, 3> Aperturas{}; // openings of the details window by mode

    // Every sort key in both orders, both modes, every tree level, every kind of search.
    bool Completa() const;
    QString Texto() const;
};

// Checks the invariants of one run of the program after each action. It follows the details
// window through the grid's and the tree's own events, so it also knows what a fill that a
// key press caused must list. The first fault found is kept.
class Vigia final
{
public:
    Vigia(const Corrida& corrida, const Referencia& referencia, Cobertura& cobertura);
    ~Vigia();
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

    // The details window has finished its activation for a new opening in this mode.
    void Abierta(int modo);
    // Around a click on "Buscar Ahora": what the search must then show.
    void Antes_De_Buscar();
    void Despues_De_Buscar();
    // The user asked the main window to close; from then on its closing is expected.
    void Cierre_Pedido() { cierre_pedido_ = true; }
    // From the details window's opening until the main window's click on it returns: the main
    // window is hidden then without being closed.
    void En_Detalles(bool en_detalles) { en_detalles_ = en_detalles; }
    bool Cerrada() const;

    // All invariants; completa adds the costlier ones. Returns the first fault found so far.
    std::optional<QString> Revisar(bool completa);
    std::optional<QString> Fallo() const { return fallo_; }

private:
    void Falla(const QString& texto);
    void Revisar_Listas(bool completa);
    void Revisar_Principal(bool completa);
    void Revisar_Detalles(bool completa);
    void Revisar_Torta();
    void Revisar_Panel_Izquierdo();
    void Revisar_Estadisticas();
    void Nodo_Elegido(QTreeWidgetItem* nodo);
    void Torta_Para(int fila);

    const Corrida& corrida_;
    const Referencia& referencia_;
    Cobertura& cobertura_;
    TAdvStringGrid& grid_principal_;
    TAdvStringGrid& grid_detalles_;
    // Built at the statistics page's first show, and found then.
    TAdvStringGrid* grid_estadisticas_ = nullptr;
    TPanel& panel_wait_;
    TPanel& panel_torta_;
    TfcStatusBar& barra_;
    TfcLabel& titulo_;
    QLabel& aciertos_;
    QLineEdit& edit1_;
    TRadioGroup& clase_busqueda_;
    TRadioGroup& lado_busqueda_;
    TfcShapeBtn& boton_ocultar_;
    QWidget& splitter_;
    TPageControl& paginas_principal_;
    TPageControl& paginas_detalles_;
    std::unique_ptr<QObject> receptor_ = std::make_unique<QObject>();

    bool cierre_pedido_ = false;
    bool en_detalles_ = false;
    bool abierta_ = false;
    bool principal_llena_ = false;
    int filas_detalles_ = 0;
    // The row the pie panel was last brought up to date for; until the first update after an
    // opening the panel keeps what the previous opening left.
    int fila_torta_ = 2;
    bool torta_heredada_ = true;
    std::optional<int> relleno_esperado_;
    QString titulo_antes_;
    QString aciertos_antes_;
    QStringList estadisticas_vistas_;
    std::optional<QString> fallo_;
};
