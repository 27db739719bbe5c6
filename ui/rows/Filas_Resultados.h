// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Encabezado_Grid.h"
#include "Formato_Celdas.h"
#include "GridRowSource.h"
#include "Procedencia.h"
#include "Registros.h"
#include "Tabla_Exportada.h"

#include <optional>
#include <vector>

enum class Nivel_Geografico; // Tablas_Resultados.h

// Where a centre's figures come from, for the tooltip of its number and name: the whole name
// (the cell may cut it), then whether its totals are published or reconstructed.
QString Ayuda_Centro(const Lista_Procedencia& procedencia, int32_t centro, const QString& nombre,
                     const Separadores& sep);

// The row sources of the result grids, one per layout, with their columns by name and the
// header over them. Each turns records into the cells of a body row when the grid reads it; the
// separators are fixed when the source is made, at the fill.

// Rows of a result grid that hold the records behind them, so that a save writes the figures
// rather than the grid's texts.
class Filas_Con_Registros : public GridRowSource
{
public:
    // The table of the records behind rows primera..ultima (0 the first row), within the rows;
    // nothing when no record stands behind them or their data is gone.
    virtual std::optional<Tabla_Exportada> Tabla(int primera, int ultima) const = 0;
};

// The main window's mesa list.
namespace Col_Mesas {
inline constexpr int Numero = 0; // the fixed column: the row's ordinal
inline constexpr int Centro = 1;
inline constexpr int Nombre_Centro = 2;
inline constexpr int Mesa = 3;
inline constexpr int Votos_No = 4;
inline constexpr int Votos_Si = 5;
inline constexpr int Votos_Total = 6;
inline constexpr int Porc_No = 7;
inline constexpr int Porc_Si = 8;
inline constexpr int Estado = 9;
inline constexpr int Municipio = 10;
inline constexpr int Parroquia = 11;
inline constexpr int Cuenta = 12;
} // namespace Col_Mesas

// Its two header rows: numbers and names over both, votes, percentages and place in groups.
Encabezado_Grid Encabezado_Mesas();

// Reads Lista_Mesas of datos in its current order at every row, so a released list shows empty
// rows; gives the first Fijar_Listas rows only, as far as the fill has gone. The records behind
// row i are Lista_Mesas()[i], the whole list however far the fill has gone.
class Filas_Mesas final : public Filas_Con_Registros
{
public:
    Filas_Mesas(const Unidad_99& datos, Separadores separadores,
                const Lista_Procedencia& procedencia = Procedencia());
    void Fijar_Listas(int filas) { listas_ = filas; }

    int rowCount() const override;
    int columnCount() const override { return Col_Mesas::Cuenta; }
    void row(int index, std::vector<GridCell>& cells) const override;
    // The centre's number and name cells: where its figures come from.
    QString toolTip(int index, int column) const override;
    std::optional<Tabla_Exportada> Tabla(int primera, int ultima) const override;

private:
    const Unidad_99& datos_;
    Separadores sep_;
    const Lista_Procedencia& procedencia_;
    int listas_ = 0;
};

// The two level layouts of the details grid: entries of a level (Nombre is the entry's name,
// Centros and Mesas its counts) and the mesas of a parish (Nombre is the centre's name, Mesa
// the mesa's ordinal; the centres column is hidden).
namespace Col_Niveles {
inline constexpr int Numero = 0;
inline constexpr int Nombre = 1;
inline constexpr int Centros = 2;
inline constexpr int Mesas = 3; // the mesa ordinal in a parish's grid
inline constexpr int Votos_No = 4;
inline constexpr int Votos_Si = 5;
inline constexpr int Votos_Total = 6;
inline constexpr int Porc_No = 7;
inline constexpr int Porc_Si = 8;
inline constexpr int Porc_Total = 9;
inline constexpr int Cuenta = 10;
} // namespace Col_Niveles

// The level layout's header: the name column headed by columna_nombre (a carriage return, then
// the level's heading); a parish's grid widens the name column, hides the centres column and
// heads the ordinals "Mesa".
Encabezado_Grid Encabezado_Entidades(const QString& columna_nombre = QStringLiteral("\rEntidad"),
                                     bool parroquia = false);

// The listed entries of one level, copied at the fill.
class Filas_Entidades final : public Filas_Con_Registros
{
public:
    Filas_Entidades(std::vector<TRegistro_Geografica> entradas, Separadores separadores,
                    Nivel_Geografico nivel = {}, // the states
                    const Unidad_99& datos = Datos(),
                    const Lista_Procedencia& procedencia = Procedencia());

    int rowCount() const override { return static_cast<int>(entradas_.size()); }
    int columnCount() const override { return Col_Niveles::Cuenta; }
    void row(int index, std::vector<GridCell>& cells) const override;
    std::optional<Tabla_Exportada> Tabla(int primera, int ultima) const override;

private:
    std::vector<TRegistro_Geografica> entradas_;
    Separadores sep_;
    Nivel_Geografico nivel_;
    const Unidad_99& datos_;
    const Lista_Procedencia& procedencia_;
};

// The mesas of one parish in list order, copied at the fill.
class Filas_Mesas_Parroquia final : public Filas_Con_Registros
{
public:
    Filas_Mesas_Parroquia(std::vector<TRegistro_Mesas> mesas, Separadores separadores,
                          const Lista_Procedencia& procedencia = Procedencia(),
                          const Unidad_99& datos = Datos());

    int rowCount() const override { return static_cast<int>(mesas_.size()); }
    int columnCount() const override { return Col_Niveles::Cuenta; }
    void row(int index, std::vector<GridCell>& cells) const override;
    // The centre name's cell: where its figures come from.
    QString toolTip(int index, int column) const override;
    std::optional<Tabla_Exportada> Tabla(int primera, int ultima) const override;
    // The mesas behind the rows, in row order.
    const std::vector<TRegistro_Mesas>& Mesas_Listadas() const { return mesas_; }

private:
    std::vector<TRegistro_Mesas> mesas_;
    Separadores sep_;
    const Lista_Procedencia& procedencia_;
    const Unidad_99& datos_;
};

// The search hits.
namespace Col_Busqueda {
inline constexpr int Numero = 0;
inline constexpr int Nombre_Centro = 1;
inline constexpr int Mesa = 2;
inline constexpr int Votos_No = 3;
inline constexpr int Votos_Si = 4;
inline constexpr int Votos_Total = 5;
inline constexpr int Porc_No = 6;
inline constexpr int Porc_Si = 7;
inline constexpr int Porc_Total = 8;
inline constexpr int Estado = 9;
inline constexpr int Municipio = 10;
inline constexpr int Parroquia = 11;
inline constexpr int Cuenta = 12;
} // namespace Col_Busqueda

// Its two header rows: centre and mesa over both, votes, percentages and place in groups.
Encabezado_Grid Encabezado_Busqueda();

// The hits, copied at the fill; the place names are looked up in datos when a row is read.
class Filas_Busqueda final : public Filas_Con_Registros
{
public:
    Filas_Busqueda(const Unidad_99& datos, std::vector<TRegistro_Mesas> aciertos,
                   Separadores separadores, const Lista_Procedencia& procedencia = Procedencia());

    int rowCount() const override { return static_cast<int>(aciertos_.size()); }
    int columnCount() const override { return Col_Busqueda::Cuenta; }
    void row(int index, std::vector<GridCell>& cells) const override;
    // The centre name's cell: where its figures come from.
    QString toolTip(int index, int column) const override;
    std::optional<Tabla_Exportada> Tabla(int primera, int ultima) const override;

private:
    const Unidad_99& datos_;
    std::vector<TRegistro_Mesas> aciertos_;
    Separadores sep_;
    const Lista_Procedencia& procedencia_;
};

// The statistics page: one row per counter from grid row 1, under the caption row.
namespace Col_Estadisticas {
inline constexpr int Rubro = 0;
inline constexpr int Valor = 1;
inline constexpr int Porcentaje = 2;
inline constexpr int Cuenta = 3;
} // namespace Col_Estadisticas

// Its one header row.
Encabezado_Grid Encabezado_Estadisticas();

// The counters, copied at the fill; a save of any of its rows writes the whole page.
class Filas_Estadisticas final : public Filas_Con_Registros
{
public:
    Filas_Estadisticas(const TEstadisticas& estadisticas, Separadores separadores,
                       const Unidad_99& datos = Datos(),
                       const Lista_Procedencia& procedencia = Procedencia());

    int rowCount() const override;
    int columnCount() const override { return Col_Estadisticas::Cuenta; }
    void row(int index, std::vector<GridCell>& cells) const override;
    std::optional<Tabla_Exportada> Tabla(int primera, int ultima) const override;

private:
    TEstadisticas e_;
    Separadores sep_;
    const Unidad_99& datos_;
    const Lista_Procedencia& procedencia_;
};
