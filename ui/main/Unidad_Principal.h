// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progreso_Carga.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>

class QAction;
class QLabel;
class QTimer;
class TAdvStringGrid;
class TPageControl;
class TLinkLabel;
class TPanel;
class TRadioGroup;
class TStaticText;
class TTabSheet;
class TfcButtonGroup;
class TfcImager;
class TfcLabel;
class TfcShapeBtn;
class TfcStatusBar;
class TForma_Detalles;
class Error_Carga;
struct TRegistro_Mesas;

// The main window: button bar, mesa list, sorting, statistics and About pages, the last three
// built on their first show. It runs the start sequence once after it is first shown and is the
// loader's progress sink.
class TForm1 final : public QMainWindow, public Progreso_Carga
{
    Q_OBJECT

public:
    // Loads the result data, reporting to the given sink; by default the embedded tables.
    using Cargador = std::function<void(Progreso_Carga&)>;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Replaces the loader of the start sequence (tests load fixture tables); call before show().
    void Fijar_Cargador(Cargador cargador);

    // Gives the details window on "Detalles" and "Búsqueda", building it the first time;
    // without one those buttons do nothing.
    using Proveedor_Detalles = std::function<TForma_Detalles&()>;
    void Fijar_Detalles(Proveedor_Detalles proveedor);

    // Opens "Análisis de centros" at a place (codes, 0 below the level named; all 0 the whole
    // country): from "Analizar centros…" in the grids' menus and from the shortcut in this and
    // the details window. Without one they do nothing.
    using Abrir_Analisis = std::function<void(int estado, int municipio, int parroquia)>;
    void Fijar_Analisis(Abrir_Analisis abrir);

    // Progreso_Carga
    void Mostrar_Espera(std::string_view texto) override;
    void Mostrar_Estado(int panel, std::string_view texto) override;
    void Limpiar_Barra_Estado() override;
    void Ocultar_Espera() override;

    void Mostrar_Espera(const QString& texto);
    void Preparar_Grid_Mesas();
    void Mostrar_Mesas();
    void Mostrar_Estadisticas();
    // The line on how much of the result set is published, on the About and statistics pages;
    // empty until the provenance list is loaded.
    void Mostrar_Cobertura();
    void Mostrar_Datos_Autor();
    void Iniciar_Animacion();
    void Ir_A_Clasificar();
    int Comparar_Mesas(const TRegistro_Mesas& a, const TRegistro_Mesas& b) const;

signals:
    // The start sequence loaded the tables and filled the list.
    void Carga_Terminada();

public slots:
    void FormActivate();
    void Timer1Timer();

    void fcButtonGroup4fcShapeBtn4Click();
    void fcButtonGroup4fcShapeBtn6Click();
    void fcButtonGroup4fcShapeBtn7Click();
    void fcButtonGroup4fcShapeBtn8Click();
    void fcButtonGroup4fcShapeBtn9Click();
    void fcButtonGroup4fcShapeBtn5Click();
    void fcButtonGroup5fcShapeBtn1Click();
    void fcButtonGroup5fcShapeBtn2Click();
    void fcShapeBtn8Click();
    void fcShapeBtn3Click();

    void MyMailAddressClick();
    void MyWebAddressClick();
    void MyMailAddressMouseEnter();
    void MyMailAddressMouseLeave();
    void MyWebAddressMouseEnter();
    void MyWebAddressMouseLeave();

    void MouseEnter(TfcShapeBtn* boton);
    void MouseLeave(TfcShapeBtn* boton);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();

    void Crear_Tab_Principal();
    void Crear_Tab_Clasificar();
    void Crear_Tab_Estadisticas();
    void Crear_Tab_Acerca();
    void Poner_Datos_Autor();
    void Preparar_Grid_Estadisticas();
    void Abrir_Detalles(std::uint8_t modo);
    void Analizar_Centros(int estado, int municipio, int parroquia);
    void Informar_Error_Carga(const Error_Carga& error);

    // The start sequence and every fill of the mesa list let events run: a close request or a
    // sort arriving meanwhile waits for the end of the operation, so Lista_Mesas is never
    // released or re-ordered under a running fill.
    void Empezar_Operacion();
    void Terminar_Operacion();

    Cargador cargador_;
    Proveedor_Detalles detalles_;
    Abrir_Analisis analisis_;
    QAction* Accion_Analizar = nullptr;
    bool mostrada_ = false;
    int operaciones_ = 0;
    bool cierre_pendiente_ = false;
    bool orden_pendiente_ = false;

    // Kept for the About and statistics pages, which may be built after they were set.
    bool Datos_Autor_Mostrados = false;
    QString Cobertura;
    QString Direccion_Correo;
    QString Direccion_Web;
    int Valor_Animacion = 0;
    int Paso_Animacion = 0;

    TPageControl* PageControl1 = nullptr;
    TTabSheet* Tab_Acerca = nullptr;
    TTabSheet* Tab_Principal = nullptr;
    TTabSheet* Tab_Clasificar = nullptr;
    TTabSheet* Tab_Estadisticas = nullptr;
    TfcStatusBar* Barra_Estado = nullptr;
    QTimer* Timer1 = nullptr;

    // Tab_Principal
    TfcButtonGroup* fcButtonGroup4 = nullptr;
    TfcShapeBtn* fcButtonGroup4fcShapeBtn4 = nullptr;
    TfcShapeBtn* fcButtonGroup4fcShapeBtn6 = nullptr;
    TfcShapeBtn* fcButtonGroup4fcShapeBtn7 = nullptr;
    TfcShapeBtn* fcButtonGroup4fcShapeBtn8 = nullptr;
    TfcShapeBtn* fcButtonGroup4fcShapeBtn9 = nullptr;
    TfcShapeBtn* fcButtonGroup4fcShapeBtn5 = nullptr;
    TAdvStringGrid* AdvStringGrid1 = nullptr;
    TPanel* Panel_Wait = nullptr;
    TfcLabel* fcLabel1 = nullptr;

    // Tab_Clasificar
    TPanel* Panel_Clasificar = nullptr;
    TStaticText* StaticText1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TfcButtonGroup* fcButtonGroup5 = nullptr;
    TfcShapeBtn* fcButtonGroup5fcShapeBtn1 = nullptr;
    TfcShapeBtn* fcButtonGroup5fcShapeBtn2 = nullptr;

    // Tab_Estadisticas
    TPanel* Panel_Totales = nullptr;
    TStaticText* StaticText2 = nullptr;
    TAdvStringGrid* AdvStringGrid2 = nullptr;
    TfcShapeBtn* fcShapeBtn8 = nullptr;
    QLabel* Label_Cobertura_Estadisticas = nullptr;

    // Tab_Acerca
    TfcImager* fcImager10 = nullptr;
    TfcShapeBtn* fcShapeBtn3 = nullptr;
    TStaticText* StaticText5 = nullptr;
    TStaticText* Muestra1 = nullptr;
    TLinkLabel* MyMailAddress = nullptr;
    TLinkLabel* MyWebAddress = nullptr;
    TStaticText* Muestra4 = nullptr;
    TStaticText* Muestra5 = nullptr;
    TStaticText* Muestra6 = nullptr;
    QLabel* Label_Cobertura = nullptr;
};

extern TForm1* Form1;

// The program's own load: the embedded result tables, then the list of which centres carry
// published figures.
void Cargar_Tablas_Embebidas(Progreso_Carga& progreso);
