// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Centros_Analisis.h"
#include "Filtro_Centros.h"
#include "Lectura_Rango.h"
#include "Orden_Centros.h"
#include "Subtotales.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Modelo_Centros;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
struct Tabla_Guardable;

// "Análisis de centros": every centre with results in one table, with cascading place filters,
// a name filter, ranges, provenance, form of voting and winner, live subtotals of what the
// filter lets through, and the seams the panels beside the table use.
class Ventana_Analisis final : public QWidget
{
    Q_OBJECT

public:
    // Opens the details window at a centre's parish, with its mesas shown.
    using Abrir_Centro = std::function<void(const Lugar_Analisis& lugar, int32_t numero)>;

    // Copies what it shows from the lists; origen is the provenance line of a saved file.
    Ventana_Analisis(Tabla_Analisis tabla, std::string origen, QWidget* parent = nullptr);
    ~Ventana_Analisis() override;

    void Fijar_Abrir_Centro(Abrir_Centro abrir) { abrir_centro_ = std::move(abrir); }

    const Tabla_Analisis& Tabla() const { return tabla_; }
    // The rows the table shows: indices into Tabla().Centros, in the table's current order.
    const std::vector<int>& Filas_Filtradas() const { return filas_; }
    // The selected rows, as indices into Tabla().Centros, in the table's order.
    std::vector<int> Filas_Seleccionadas() const;
    const Subtotales_Centros& Subtotales() const { return subtotales_; }
    const Filtro_Centros& Filtro() const { return filtro_; }
    // The active filter in words, as the line above the table states it.
    QString Descripcion_Filtro() const;

    // The place the table shows: codes 0 for any; unknown codes choose the level above.
    void Mostrar_Lugar(int estado, int municipio, int parroquia);
    // Adds a tab to the side panel (Paneles); the panel shows beside the table.
    void Agregar_Panel(QWidget* panel, const QString& titulo);
    // The same, the panel made by fabrica when its tab is first shown.
    void Agregar_Panel(std::function<QWidget*()> fabrica, const QString& titulo);

    // What a save writes: the given table rows (positions from 0, ascending), or all the
    // filtered rows in the table's order when none or one is given; empty without rows.
    std::optional<Tabla_Guardable> Tabla_Para_Guardar(const std::vector<int>& posiciones) const;

    // Sorts by a column as a click on its header does.
    void Ordenar(Columna_Centro columna, bool descendente);

signals:
    void Filtro_Cambiado();
    void Seleccion_Cambiada();

public slots:
    // Shows exactly these centres (indices into Tabla().Centros), whatever the other filters
    // said; the filter line states the description; "Quitar filtros" undoes it.
    void Filtrar_Centros(std::vector<int> filas, QString descripcion);
    // As choosing that state in the state filter; 0 for all.
    void Filtrar_Estado(int codigo);
    void Quitar_Filtros();

private:
    struct Campo_Rango
    {
        QLineEdit* Desde = nullptr;
        QLineEdit* Hasta = nullptr;
        QLabel* Aviso = nullptr;
        Clase_Rango Clase = Clase_Rango::Porcentaje;
        Rango_Filtro Valido; // the last range the fields held without error
    };
    enum Rango_Indice
    {
        Rango_Porc_No,
        Rango_Participacion,
        Rango_Validos,
        Rango_Mesas,
        Rangos
    };

    void Crear_Filtros(QWidget* padre);
    void Crear_Tabla(QWidget* padre);
    void Crear_Menu();
    void Fijar_Orden_Tab();
    void Llenar_Combo_Lugar(QComboBox* combo, uint8_t estado, uint8_t municipio, bool activo);
    void Estado_Elegido();
    void Municipio_Elegido();
    void Leer_Campo(Campo_Rango& campo);
    Filtro_Centros Filtro_De_Controles() const;
    // Runs the filter over the table's order, refills the rows, the line and the subtotals.
    void Aplicar_Filtro(bool forzar = false);
    void Mostrar_Subtotales();
    void Abrir_Fila(int fila);
    const std::vector<int32_t>& Rangos_Texto(Columna_Centro columna);
    void Guardar(bool excel);
    void Copiar() const;
    // The positions of the selected table rows, ascending.
    std::vector<int> Posiciones_Elegidas() const;

    Tabla_Analisis tabla_;
    std::string origen_;
    Abrir_Centro abrir_centro_;
    std::vector<int> orden_; // every row, in the table's current order
    std::vector<int> filas_; // the rows that pass, in that order
    std::vector<bool> solo_; // Filtrar_Centros: the only rows let through
    QString descripcion_solo_;
    bool con_solo_ = false;
    Filtro_Centros filtro_;
    Subtotales_Centros subtotales_;
    bool aplicado_ = false;
    bool ajustando_ = false; // controls set by the program, one filter run at the end
    std::array<std::vector<int32_t>, static_cast<std::size_t>(Columna_Centro::Cuenta)>
        rangos_texto_;

    Modelo_Centros* modelo_ = nullptr;

    QComboBox* Filtro_Estado = nullptr;
    QComboBox* Filtro_Municipio = nullptr;
    QComboBox* Filtro_Parroquia = nullptr;
    QLineEdit* Filtro_Nombre = nullptr;
    std::array<Campo_Rango, Rangos> rangos_{};
    QComboBox* Filtro_Procedencia = nullptr;
    QComboBox* Filtro_Forma = nullptr;
    QComboBox* Filtro_Ganador = nullptr;
    QPushButton* Boton_Quitar_Filtros = nullptr;
    QLabel* Linea_Filtro = nullptr;
    QSplitter* Division = nullptr;
    QTableView* Tabla_Centros = nullptr;
    QTabWidget* Paneles = nullptr;
    QLabel* Subtotales_Linea = nullptr;
    QMenu* Menu_Tabla = nullptr;
};
