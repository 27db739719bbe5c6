// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Guardar_Grid.h"
#include "Tablas_Resultados.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QShowEvent;
class QTreeWidgetItem;
class TAdvStringGrid;
class TPageControl;
class TPanel;
class TRadioGroup;
class TSplitter;
class TStaticText;
class TTabSheet;
class TVrPieGraph;
class TfcButtonGroup;
class TfcLabel;
class TfcShapeBtn;
class TfcTreeView;

// The details window, opened modally by the main window in tree mode (a drill-down of the
// geography with its level grids) or in search mode (mesas by a typed figure). It keeps no data
// of its own: every fill reads the program-wide lists in their current order.
class TForma_Detalles final : public QDialog
{
    Q_OBJECT

public:
    explicit TForma_Detalles(QWidget* parent = nullptr);
    ~TForma_Detalles() override;

    // A place by its codes, 0 below the level it names.
    struct Lugar_Pedido
    {
        int Estado = 0;
        int Municipio = 0;
        int Parroquia = 0;
        bool operator==(const Lugar_Pedido&) const = default;
    };
    // The next opening in tree mode chooses this parish's node and, in its mesas, the centre's
    // first one.
    void Abrir_En_Centro(const Lugar_Pedido& parroquia, std::int32_t centro);
    // "Analizar centros…" closes the window and leaves the place it showed here (the whole
    // country in search mode): whoever opened the window opens the analysis there. Taken once.
    std::optional<Lugar_Pedido> Tomar_Analisis_Pedido();
    // The node the tree shows now.
    Lugar_Pedido Lugar_Actual() const { return lugar_actual_; }

public slots:
    void MouseEnter(TfcShapeBtn* boton);
    void MouseLeave(TfcShapeBtn* boton);
    void FormActivate();
    void fcTreeView1Change(QTreeWidgetItem* Node);
    void fcShapeBtn1Click();
    void Boton_CerrarClick();
    void Boton_OcultarClick();
    void AdvStringGrid1ClickCell(int ARow, int ACol);
    void AdvStringGrid1RowChanging(int OldRow, int NewRow, bool& Allow);

protected:
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Crear_Panel_Izquierdo(QWidget* padre);
    void Crear_Tab_Arbol();
    void Crear_Tab_Busqueda();
    void Crear_Panel_Grid(QWidget* padre);
    void Crear_Barra_Inferior();
    void Crear_Panel_Torta(QWidget* padre);

    void Llenar_Arbol();
    void Preparar_Grid_Entidades();
    void Preparar_Grid_Centros();
    void Mostrar_Entidades(std::int32_t Estado, std::int32_t Municipio, std::int32_t Parroquia);
    void Mostrar_Centros(std::int32_t Estado, std::int32_t Municipio, std::int32_t Parroquia);
    void Limpiar_Resultados();
    void Buscar_Mesas();
    void Mostrar_Torta(int Fila);

    void Analizar_Centros();
    void Elegir_Centro_Pedido();

    void Fijar_Ancho_Panel_Izquierdo(int ancho);
    // The caption of Titulo_001, which also names the grid below it for assistive technology.
    void Fijar_Titulo(const QString& titulo);

    TPanel* Panel_Detalles = nullptr;
    TPanel* fcPanel11 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TSplitter* Splitter1 = nullptr;

    // Tab_Arbol
    TTabSheet* Tab_Arbol = nullptr;
    TPanel* fcPanel12 = nullptr;
    TfcTreeView* fcTreeView1 = nullptr;

    // Tab_Busqueda
    TTabSheet* Tab_Busqueda = nullptr;
    TPanel* Panel_Busqueda = nullptr;
    TStaticText* StaticText1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TfcShapeBtn* fcShapeBtn1 = nullptr;
    QLabel* Aciertos = nullptr;

    // Title and grid
    TPanel* fcPanel15 = nullptr;
    TPanel* fcPanel2 = nullptr;
    TfcLabel* Titulo_001 = nullptr;
    TPanel* fcPanel3 = nullptr;
    TPageControl* PageControl2 = nullptr;
    TTabSheet* Tab_Grid = nullptr;
    TAdvStringGrid* AdvStringGrid1 = nullptr;
    // The records behind the grid's rows and a file name for them, kept by each fill, so a
    // save writes the figures rather than the grid's texts.
    struct Contenido_Grid
    {
        Nivel_Geografico Nivel = Nivel_Geografico::Estados;
        std::vector<const TRegistro_Geografica*> Entidades;
        std::vector<const TRegistro_Mesas*> Mesas;
        QString Nombre;
    };
    Contenido_Grid Contenido_;
    std::optional<Tabla_Guardable> Tabla_Del_Grid(int primera, int ultima) const;

    Lugar_Pedido lugar_actual_;
    std::optional<Lugar_Pedido> analisis_pedido_;
    std::optional<std::pair<Lugar_Pedido, std::int32_t>> centro_pedido_;

    // Bottom bar
    TPanel* fcPanel16 = nullptr;
    TPanel* fcPanel4 = nullptr;
    TPanel* fcPanel6 = nullptr;
    TfcButtonGroup* fcButtonGroup1 = nullptr;
    TfcShapeBtn* Boton_Ocultar = nullptr;
    TfcShapeBtn* Boton_Cerrar = nullptr;
    TPanel* Panel_Torta = nullptr;
    TPanel* Panel_No = nullptr;
    TPanel* Panel_Si = nullptr;
    TVrPieGraph* VrPieGraph1 = nullptr;
};

extern TForma_Detalles* Forma_Detalles;

// 1 tree mode, 2 search mode; the main window sets it just before it opens the details window.
extern std::uint8_t Modo_Detalles;
// The left panel of the details window is hidden; the width it had when it was last hidden.
extern bool Panel_Izquierdo_Oculto;
extern std::int32_t Ancho_Panel_Izquierdo;
