// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Textos_Busqueda.h"
#include "Vigia.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QTreeWidgetItem;
class QWidget;
class Corrida;
class TAdvStringGrid;
class TRadioGroup;

// Drives the program as a restless user would: one random action per step, each step posted
// to the event loop before the action runs, so the next one also runs inside whatever the
// action waits in (a fill letting events run, the details window's modal loop, its
// activation). Closing the main window ends a run; the next run starts the program anew.
class Conductor final
{
public:
    Conductor(std::uint64_t semilla, int objetivo, bool traza);
    ~Conductor();
    Conductor(const Conductor&) = delete;
    Conductor& operator=(const Conductor&) = delete;

    // Runs until the actions are done or a check fails; false on a fault.
    bool Correr();
    // The fault, with the seed and the last actions before it.
    QString Informe() const;
    // What was done, in numbers.
    QString Resumen() const;
    int Acciones() const { return acciones_; }
    const Cobertura& Alcance() const { return cobertura_; }

private:
    struct Accion
    {
        const char* nombre;
        int peso;
        std::function<void()> hacer;
    };

    void Correr_Programa();
    void Programar();
    void Paso();
    bool Un_Paso();
    void Elegir_Y_Hacer(const std::vector<Accion>& acciones);
    void Verificar();
    void Tomar_Referencia();
    void Fallar(const QString& texto);
    void Anotar(const QString& texto);
    int Entre(int desde, int hasta);

    // The main window (Acciones_Principal.cpp).
    void Actuar_Principal();
    void Pulsar(const char* boton);
    void Abrir_Detalles(const char* boton, int modo);
    void Pedir_Cierre(bool por_boton);
    void Elegir_Opcion(const char* grupo, int cantidad);
    void Ordenar();

    // Either window.
    void Clic_Grid(TAdvStringGrid& grid);
    void Tecla_Grid(TAdvStringGrid& grid);
    void Desplazar_Grid(TAdvStringGrid& grid);
    void Redimensionar(QWidget& ventana);
    void Elegir_Item(TRadioGroup& opciones, int cantidad, const char* donde);
    void Pulsar_Item(TRadioGroup& opciones, int indice, const char* donde);

    // The details window (Acciones_Detalles.cpp).
    void Actuar_Detalles();
    void Pulsar_Detalle(const char* boton);
    void Arrastrar_Splitter();
    void Elegir_Nodo();
    void Clic_Nodo();
    void Tecla_Arbol();
    void Plegar_Nodo();
    void Teclear_Busqueda();
    void Editar_Busqueda();
    void Buscar(bool con_enter);
    const std::vector<QTreeWidgetItem*>& Nodos(int nivel);

    QWidget& Control(bool detalles, const char* nombre);

    const std::uint64_t semilla_;
    const int objetivo_;
    const bool traza_;
    std::mt19937_64 azar_;
    Referencia referencia_;
    bool referencia_tomada_ = false;

    std::unique_ptr<Corrida> corrida_;
    std::unique_ptr<Vigia> vigia_;
    std::optional<Textos_Busqueda> textos_;
    QHash<QByteArray, QWidget*> controles_;
    std::array<std::vector<QTreeWidgetItem*>, 4> niveles_;
    bool arbol_sucio_ = true;

    // State of the current run.
    int profundidad_ = 0;
    bool cierre_pedido_ = false;
    bool terminando_ = false;
    bool terminada_ = false;
    bool apertura_vista_ = false;
    bool apertura_pendiente_ = false;
    int aperturas_ = 0;

    // The whole soak.
    bool detenido_ = false;
    std::optional<QString> fallo_;
    int acciones_ = 0;
    int acciones_en_relleno_ = 0;
    int acciones_en_detalles_ = 0;
    int cierres_en_relleno_ = 0;
    int corridas_ = 0;
    Cobertura cobertura_;
    double segundos_ = 0;
    std::map<QString, int> por_nombre_;
    std::deque<QString> ultimas_;
};
