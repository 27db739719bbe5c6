// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QCustomPlot;
class QCPTextElement;
class QPushButton;
class QStackedWidget;
class QTableView;
class Tabla_Casillas;

// The centres behind a clicked bin or a dragged rectangle, and how the filter line says it.
struct Seleccion_Grafico
{
    std::vector<int32_t> Centros; // indices into the span of the chart's last update
    QString Descripcion;
};

// One chart: the plot with its title, buttons to save it and to show it as a table, hover
// text and selection by click or rectangle. Subclasses draw and answer in plot coordinates.
class Grafico_Base : public QWidget
{
    Q_OBJECT
public:
    Grafico_Base(const QString& nombre, const QString& nombre_accesible, QWidget* padre);

    QCustomPlot* Plot() const { return plot_; }
    QString Titulo() const;
    // Saves as PNG, SVG or PDF, by the name's suffix.
    bool Guardar(const QString& ruta, QString* error = nullptr);
    QString Texto_Tabla();
    Tabla_Casillas* Modelo_Tabla() const { return tabla_; }
    // What hovering this pixel of the plot says; empty outside the bins.
    QString Texto_Sobre(QPoint pixel) const;
    // Enter or a double click on a row of the table: the centres of that bin, as a click.
    void Elegir_Fila(int fila);
    void Redibujar();

signals:
    void Centros_Elegidos(std::vector<int32_t> centros, QString descripcion);

protected:
    // The legend in a row of its own under the plot, where it hides no bar.
    void Leyenda_Abajo();
    void Fijar_Titulo(const QString& titulo, const QString& detalle);
    // The table must be rebuilt; done at once only while it is shown.
    void Tabla_Cambiada();

    virtual QString Texto_En(double x, double y) const = 0;
    // A click has x0 == x1 and y0 == y1; a rectangle is ordered.
    virtual Seleccion_Grafico Elegir(double x0, double x1, double y0, double y1) const = 0;
    // The plot point inside the bin of a table row, for choosing a bin from the keyboard.
    virtual std::optional<QPointF> Punto_De_Fila(int fila) const = 0;
    virtual QStringList Cabecera_Tabla() const = 0;
    virtual std::vector<QStringList> Filas_Tabla() const = 0;

private:
    void Elegir_Pixeles(QPoint a, QPoint b);
    void Mostrar_Tabla(bool mostrar);
    void Llenar_Tabla();
    void Guardar_Con_Dialogo();

    QCustomPlot* plot_ = nullptr;
    QCPTextElement* titulo_ = nullptr;
    QStackedWidget* pila_ = nullptr;
    QTableView* vista_tabla_ = nullptr;
    Tabla_Casillas* tabla_ = nullptr;
    bool tabla_al_dia_ = false;
    QPoint presion_;
    QString nombre_archivo_;
};

// Figures and percentage ranges as the charts write them.
QString Numero(int64_t n);
QString Rango_Puntos(int desde, int hasta); // "60–61 %"
// The line every title carries about where its figures come from.
QString Linea_Procedencia(bool reconstruidos);
