// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arranque_Programa.h"
#include "Modelos_Prueba.h"
#include "TAdvStringGrid.h"
#include "Unidad_99.h"
#include "Unidad_Detalles.h"
#include "Unidad_Principal.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QTreeWidgetItem;
class TfcTreeView;

// The two windows as the program creates them, the main one loading the embedded tables or the
// given ones. The details window is reached only through the main window's buttons.
class Programa_Prueba final
{
public:
    explicit Programa_Prueba(std::optional<Tablas_Carga> tablas = std::nullopt);
    Programa_Prueba(const Programa_Prueba&) = delete;
    Programa_Prueba& operator=(const Programa_Prueba&) = delete;

    // Shows the main window and waits for the end of its start sequence.
    [[nodiscard]] bool Abrir();

    // Clicks "Detalles" (mode 1) or "Búsqueda" (mode 2) on the main window and runs paso inside
    // the details window's modal run, once its activation is over; then closes it with
    // Boton_Cerrar. False when no modal run took place or it did not end.
    [[nodiscard]] bool Con_Detalles(int modo, const std::function<void(TForma_Detalles&)>& paso);

    // Sorts Lista_Mesas on the main window's sorting page by the item with this caption.
    void Ordenar_Por(const QString& clave, bool descendente);

    TForm1& Form() { return programa_.Principal(); }
    // The details window, which a first Con_Detalles has built; the test ends if none has.
    TForma_Detalles& Detalles();
    Arranque_Programa& Programa() { return programa_; }

private:
    Modelos_Vigilados modelos_; // every grid the windows show
    bool cargada_ = false;
    Arranque_Programa programa_;
};

// A control of the details window by its name.
template <class T = QWidget> T* Control(TForma_Detalles& ventana, const char* nombre)
{
    return ventana.findChild<T*>(QString::fromLatin1(nombre));
}
TAdvStringGrid& Grid(TForma_Detalles& ventana);
TfcTreeView& Arbol(TForma_Detalles& ventana);
QString Titulo(TForma_Detalles& ventana);

// The node reached from the root by the codes of its state, municipality and parish (as many as
// given); nullptr when one is missing.
QTreeWidgetItem* Nodo(TfcTreeView& arbol, std::initializer_list<int> codigos);
// Chooses a node as a user does, which raises the tree's change event.
void Elegir(TfcTreeView& arbol, QTreeWidgetItem* nodo);
// Chooses every node on the way down from the root to the one with these codes, as a user
// opening the tree level by level does.
void Bajar(TfcTreeView& arbol, const QList<int>& codigos);

// The texts of one grid row, every column.
QStringList Fila(const TAdvStringGrid& grid, int row);
// Texts of a column over the data rows 2 .. RowCount-3.
QStringList Columna(const TAdvStringGrid& grid, int col);
// "col:colour/alignment" for every cell of rows first.. that carries its own colour or
// alignment: empty when those rows hold no cell settings.
QStringList Ajustes(const TAdvStringGrid& grid, int first);

// A left click on cell (col, row) as the user makes it: on the header for rows 0 and 1, on the
// body for the others (which must be in view).
void Pulsar_Celda(TAdvStringGrid& grid, int col, int row);

// Locale whose thousands separator is "." and decimal separator ",".
void Usar_Locale_De_Prueba();
// The visible top-level windows, by object name; a test must leave none behind.
QStringList Ventanas_Visibles();

// What the details window's suites share: the program's style and the test locale for the
// run, and no window left visible after a case.
class Prueba_Ventanas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
};
