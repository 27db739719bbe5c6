// SPDX-License-Identifier: GPL-3.0-or-later
// The two layouts of the details grid and the two fills of tree mode.
#include "Unidad_Detalles.h"

#include "Filas_Resultados.h"
#include "Guardar_Grid.h"
#include "Reglas.h"
#include "TAdvStringGrid.h"
#include "Unidad_99.h"

#include <vector>

namespace {

// Lays out the details grid in one of two column sets and fills it for a tree node.
// Preparar_Encabezado turns a constant table of these entries into two header rows;
// Mostrar_Entidades and Mostrar_Centros put a row source below them. Each fill also notes in
// Contenido_ the records listed and a file name, and Tabla_Del_Grid builds the table to save from
// those records, not from cell texts. Contenido_ must therefore be reset whenever the rows are
// cleared.
struct Columna_Encabezado
{
    int Ancho;
    const char16_t* Fila_0; // nullptr: inside the block of an earlier column
    Qt::AlignmentFlag Alineacion_0;
    const char16_t* Fila_1; // nullptr: merged with row 0
    Qt::AlignmentFlag Alineacion_1;
};

// The position of an entry is its column number. "Votos" opens at column 4 and covers 4 to 6,
// "Porcentajes" covers 7 to 9, and columns 0 to 3 each span both header rows.
constexpr Columna_Encabezado Encabezado_Entidades[] = {
    {35, u"", Qt::AlignLeft, nullptr, Qt::AlignLeft},
    {150, u"\rEntidad", Qt::AlignHCenter, nullptr, Qt::AlignLeft},
    {50, u"\rCentros", Qt::AlignRight, nullptr, Qt::AlignLeft},
    {45, u"\rMesas", Qt::AlignRight, nullptr, Qt::AlignLeft},
    {50, u"Votos", Qt::AlignHCenter, u"No", Qt::AlignRight},
    {50, nullptr, Qt::AlignLeft, u"Si", Qt::AlignRight},
    {60, nullptr, Qt::AlignLeft, u"Total", Qt::AlignRight},
    {45, u"Porcentajes", Qt::AlignHCenter, u"% No", Qt::AlignRight},
    {45, nullptr, Qt::AlignLeft, u"% Si", Qt::AlignRight},
    {45, nullptr, Qt::AlignLeft, u"Total", Qt::AlignRight},
};

// Here the blocks cover columns 3 to 5, 6 to 8 and 9 to 11. An alignment beside a null text is a
// filler and is not applied.
constexpr Columna_Encabezado Encabezado_Centros[] = {
    {35, u"", Qt::AlignLeft, nullptr, Qt::AlignLeft},
    {250, u"\rCentro de Votación", Qt::AlignHCenter, nullptr, Qt::AlignLeft},
    {40, u"\rmesa", Qt::AlignHCenter, nullptr, Qt::AlignLeft},
    {35, u"Votos", Qt::AlignHCenter, u"No", Qt::AlignRight},
    {35, nullptr, Qt::AlignLeft, u"Si", Qt::AlignRight},
    {35, nullptr, Qt::AlignLeft, u"Total", Qt::AlignRight},
    {45, u"Porcentajes", Qt::AlignHCenter, u"% No", Qt::AlignRight},
    {45, nullptr, Qt::AlignLeft, u"% Si", Qt::AlignRight},
    {45, nullptr, Qt::AlignLeft, u"Total", Qt::AlignRight},
    {110, u"Ubicación Geográfica", Qt::AlignHCenter, u"Estado", Qt::AlignHCenter},
    {130, nullptr, Qt::AlignLeft, u"Municipio", Qt::AlignHCenter},
    {150, nullptr, Qt::AlignLeft, u"Parroquia", Qt::AlignHCenter},
};

// Column count, the rows below the header line cleared, header blocks, widths, texts and
// alignments. A column whose row 1 is empty is merged with row 0; a row-0 text opens a block
// spanning it and the columns after it that have no row-0 text of their own.
template <std::size_t N>
void Preparar_Encabezado(TAdvStringGrid& grid, const Columna_Encabezado (&columnas)[N])
{
    const TAdvStringGrid::Batch lote(grid);
    const int cuenta = static_cast<int>(N);
    // Comes before the loop, which writes to columns up to N - 1. N is deduced from the table, so
    // adding an entry is enough to add a column.
    grid.setColCount(cuenta);
    grid.ClearRows(1, grid.RowCount() - 1);
    for (int c = 0; c < cuenta; ++c) {
        const Columna_Encabezado& col = columnas[c];
        grid.setColWidths(c, col.Ancho);
        // Row 0 belongs to a block opened earlier, so only row 1 is written. The first entry of a
        // table needs a row-0 text, as no block is open yet.
        if (col.Fila_0 == nullptr) {
            grid.setCells(c, 1, QString::fromUtf16(col.Fila_1));
            grid.setAlignment(c, 1, col.Alineacion_1);
            continue;
        }
        if (col.Fila_1 == nullptr) {
            grid.MergeCells(c, 0, 1, 2);
        } else {
            int ancho = 1;
            // From "Porcentajes" at column 7 of 10, ancho grows from 1 to 3 and stops because 7 +
            // 3 reaches cuenta. The bound is tested first to keep the index inside the array.
            while (c + ancho < cuenta && columnas[c + ancho].Fila_0 == nullptr) {
                ++ancho;
            }
            grid.MergeCells(c, 0, ancho, 1);
            grid.setCells(c, 1, QString::fromUtf16(col.Fila_1));
            grid.setAlignment(c, 1, col.Alineacion_1);
        }
        grid.setCells(c, 0, QString::fromUtf16(col.Fila_0));
        grid.setAlignment(c, 0, col.Alineacion_0);
    }
}

} // namespace

void TForma_Detalles::Preparar_Grid_Entidades()
{
    Preparar_Encabezado(*AdvStringGrid1, Encabezado_Entidades);
    // The rows are gone by now; records kept here could still be saved by Tabla_Del_Grid though
    // the grid no longer shows them.
    Contenido_ = {};
}

void TForma_Detalles::Preparar_Grid_Centros()
{
    Preparar_Encabezado(*AdvStringGrid1, Encabezado_Centros);
    Contenido_ = {};
}

void TForma_Detalles::Mostrar_Entidades(std::int32_t Estado, std::int32_t Municipio,
                                        std::int32_t Parroquia)
{
    TAdvStringGrid& grid = *AdvStringGrid1;
    const TAdvStringGrid::Batch lote(grid);
    // Cleared before the data is checked, so that without geography the grid is blank and there is
    // nothing to save.
    grid.ClearRows(2, grid.RowCount() - 2);
    Contenido_ = {};
    const Unidad_99& datos = Datos();
    if (!datos.Geografica_Cargada()) {
        return;
    }
    // The rows are one level below the place chosen: state 0 lists states, state 5 with
    // municipality 0 lists its municipalities, and with both given the rows are parishes.
    Contenido_.Nivel = Estado == 0      ? Nivel_Geografico::Estados
                       : Municipio == 0 ? Nivel_Geografico::Municipios
                                        : Nivel_Geografico::Parroquias;
    Contenido_.Nombre =
        Estado == 0
            ? QStringLiteral("estados")
            : Nombre_Archivo(
                  QString::fromLatin1(Municipio == 0 ? "estado " : "municipio ") +
                  QString::fromStdString(Nombre_Lugar(Quitar_Prefijo(datos.Nombre_Geografico(
                      static_cast<uint8_t>(Estado), static_cast<uint8_t>(Municipio), 0)))));
    std::vector<TRegistro_Geografica> listadas;
    for (const TRegistro_Geografica& r : datos.Lista_Geografica()) {
        if (Listada_En_Nivel(r, Estado, Municipio, Parroquia)) {
            listadas.push_back(r);
            Contenido_.Entidades.push_back(&r);
        }
    }
    if (listadas.empty()) {
        // The name is already set at this point, but with both record lists empty Tabla_Del_Grid
        // still returns nothing.
        return;
    }
    // 24 entities give 28 rows: the two header rows, the data from row 2 on, and two rows after
    // it.
    grid.setRowCount(static_cast<int>(listadas.size()) + 4);
    grid.setRowSource(
        std::make_shared<Filas_Entidades>(std::move(listadas), Separadores::Del_Locale()), 2);
}

void TForma_Detalles::Mostrar_Centros(std::int32_t Estado, std::int32_t Municipio,
                                      std::int32_t Parroquia)
{
    TAdvStringGrid& grid = *AdvStringGrid1;
    const TAdvStringGrid::Batch lote(grid);
    grid.ClearRows(2, grid.RowCount() - 2);
    Contenido_ = {};
    const Unidad_99& datos = Datos();
    if (!datos.Mesas_Cargadas()) {
        return;
    }
    Contenido_.Nombre =
        Nombre_Archivo(QStringLiteral("parroquia ") +
                       QString::fromStdString(Nombre_Lugar(Quitar_Prefijo(datos.Nombre_Geografico(
                           static_cast<uint8_t>(Estado), static_cast<uint8_t>(Municipio),
                           static_cast<uint8_t>(Parroquia))))));
    std::vector<TRegistro_Mesas> listadas;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        // These rows are mesas, so only Contenido_.Mesas is filled; which of the two lists has
        // entries tells Tabla_Del_Grid what kind of table to build.
        if (Mesa_De_Parroquia(m, Estado, Municipio, Parroquia)) {
            listadas.push_back(m);
            Contenido_.Mesas.push_back(&m);
        }
    }
    if (listadas.empty()) {
        return;
    }
    grid.setRowCount(static_cast<int>(listadas.size()) + 4);
    grid.setRowSource(
        std::make_shared<Filas_Centros>(std::move(listadas), Separadores::Del_Locale()), 2);
}

std::optional<Tabla_Guardable> TForma_Detalles::Tabla_Del_Grid(int primera, int ultima) const
{
    const Unidad_99& datos = Datos();
    // The data must still be loaded before the pointers are used, since they lead into its lists.
    // A fill leaves at most one of the two lists with entries, so the order of the tests does not
    // change the result. An empty stretch from Tramo ends in nullopt.
    if (!Contenido_.Mesas.empty() && datos.Mesas_Cargadas()) {
        const auto mesas = Tramo(Contenido_.Mesas, primera, ultima);
        if (!mesas.empty()) {
            return Tabla_Guardable{Tabla_Mesas(datos, Procedencia(), mesas), Contenido_.Nombre};
        }
    }
    if (!Contenido_.Entidades.empty() && datos.Geografica_Cargada()) {
        const auto entidades = Tramo(Contenido_.Entidades, primera, ultima);
        if (!entidades.empty()) {
            return Tabla_Guardable{
                Tabla_Geografica(datos, Procedencia(), Contenido_.Nivel, entidades),
                Contenido_.Nombre};
        }
    }
    return std::nullopt;
}
