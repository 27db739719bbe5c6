// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filas_Resultados.h"

#include "Cifras_Estadisticas.h"
#include "Guardar_Grid.h"
#include "Reglas.h"
#include "Tablas_Resultados.h"
#include "Texto_1252.h"
#include "Texto_Procedencia.h"
#include "Unidad_99.h"

#include <array>
#include <string_view>

namespace {

// The mesa ordinal as its key writes it, zero-filled.
std::string_view Mesa_De(const TRegistro_Mesas& m)
{
    // Takes two characters from position 6, so a key "12345607" gives "07". A key shorter than six
    // characters makes substr throw std::out_of_range. The view owns no text and must not outlive
    // the key.
    return std::string_view(m.Clave).substr(6, 2);
}

QString Nombre_Mostrado(std::string_view nombre_1252)
{
    // The prefix is removed from the 1252 bytes first, and what remains is then converted.
    return Texto_Desde_1252(Quitar_Prefijo(nombre_1252));
}

// In 64 bits: the sum of two 32-bit counts.
double Suma(int32_t a, int32_t b)
{
    // Two counts of 2,000,000,000 add up to 4,000,000,000, past the 32-bit limit; a double holds
    // such a sum exactly.
    return static_cast<double>(std::int64_t{a} + b);
}

void Alinear(std::vector<GridCell>& cells, int desde, int hasta, Qt::AlignmentFlag alineacion)
{
    // Both ends are included, so the range follows the numeric order of the column names. Indexes
    // are not checked: cells must already reach hasta.
    for (int c = desde; c <= hasta; ++c) {
        cells[static_cast<std::size_t>(c)].setAlignment(alineacion);
    }
}

GridCell& En(std::vector<GridCell>& cells, int col)
{
    // Unchecked access: the caller must have sized cells to the grid's columns before row() runs.
    return cells[static_cast<std::size_t>(col)];
}

// Votes and percentages of a NO / SI pair in four columns from columna_no, the winner in red.
void Votos_Y_Porcentajes(std::vector<GridCell>& cells, const Separadores& sep, int votos_no,
                         int porc_no, int32_t no, int32_t si, int total)
{
    // SI is written in the column right after NO, while the total's column is passed separately.
    // The column names must keep each NO / SI pair adjacent.
    En(cells, votos_no).text = sep.Entero(no);
    En(cells, votos_no + 1).text = sep.Entero(si);
    En(cells, total).text = sep.Entero(Suma(no, si));
    Colores_Ganador(En(cells, votos_no), En(cells, votos_no + 1), no, si);
    const double p_no = Porcentaje(no, si);
    const double p_si = Porcentaje(si, no);
    En(cells, porc_no).text = sep.Decimal_2(p_no);
    En(cells, porc_no + 1).text = sep.Decimal_2(p_si);
    // The total share is the constant 100, not the sum of the two shares, so the callers' layouts
    // need a third column after porc_no.
    En(cells, porc_no + 2).text = sep.Decimal_2(100);
    Colores_Ganador(En(cells, porc_no), En(cells, porc_no + 1), p_no, p_si);
}

// The records of rows primera..ultima of a source's copies, within their bounds.
template <class Registro>
std::vector<const Registro*> Registros_De(const std::vector<Registro>& registros, int primera,
                                          int ultima)
{
    // The pointers aim into registros itself, so they hold only while that vector lives unchanged.
    // Callers pass their own member and use the result within the same call.
    std::vector<const Registro*> todos;
    todos.reserve(registros.size());
    for (const Registro& r : registros) {
        todos.push_back(&r);
    }
    return Tramo(todos, primera, ultima);
}

} // namespace

QString Ayuda_Centro(const Lista_Procedencia& procedencia, int32_t centro, const QString& nombre,
                     const Separadores& sep)
{
    // The centre's name takes the first line and the text for what Buscar returns follows it,
    // written with the grid's own separators.
    return nombre + QLatin1Char('\n') +
           Texto_Procedencia(procedencia.Buscar(centro), sep.Miles, sep.Decimal);
}

Filas_Mesas::Filas_Mesas(const Unidad_99& datos, Separadores separadores,
                         const Lista_Procedencia& procedencia)
    : datos_(datos), sep_(std::move(separadores)), procedencia_(procedencia)
{
}

QString Filas_Mesas::toolTip(int index, int column) const
{
    // Both centre columns give the same help. The name is read from the record, so it appears in
    // full even on rows where row() writes the repeat mark.
    if (column != Col_Mesas::Centro && column != Col_Mesas::Nombre_Centro) {
        return {};
    }
    const TRegistro_Mesas& m = datos_.Lista_Mesas()[static_cast<std::size_t>(index)];
    return Ayuda_Centro(procedencia_, Centro_De_Mesa(m), Texto_Desde_1252(m.Nombre_Centro), sep_);
}

std::optional<Tabla_Exportada> Filas_Mesas::Tabla(int primera, int ultima) const
{
    // Checked before the list is read: without loaded mesas there is no table, and
    // Disposicion_Grid::Guardable passes that empty result on.
    if (!datos_.Mesas_Cargadas()) {
        return std::nullopt;
    }
    std::vector<const TRegistro_Mesas*> mesas;
    for (const TRegistro_Mesas& m : datos_.Lista_Mesas()) {
        mesas.push_back(&m);
    }
    mesas = Tramo(mesas, primera, ultima);
    // A range that selects no mesa gives no table, not an empty one.
    if (mesas.empty()) {
        return std::nullopt;
    }
    return Tabla_Mesas(datos_, procedencia_, mesas);
}

int Filas_Mesas::rowCount() const
{
    // The smaller count wins, so row() is not asked for a mesa past the end of the list: with
    // listas_ at 500 and 300 mesas, there are 300 rows.
    return std::min(listas_, static_cast<int>(datos_.Lista_Mesas().size()));
}

void Filas_Mesas::row(int index, std::vector<GridCell>& cells) const
{
    using namespace Col_Mesas;
    const std::span<const TRegistro_Mesas> mesas = datos_.Lista_Mesas();
    const TRegistro_Mesas& m = mesas[static_cast<std::size_t>(index)];
    const int32_t centro = Centro_De_Mesa(m);
    // 0 stands for "no previous centre" on the first row. That row shows its number and name in
    // full as long as its centre is not itself 0.
    const int32_t anterior =
        index > 0 ? Centro_De_Mesa(mesas[static_cast<std::size_t>(index) - 1]) : 0;

    En(cells, Numero).text = sep_.Entero(index + 1);
    // Only the row just above is compared, so centres 10, 10, 11, 10 show as 10, repeat marks, 11,
    // 10. Grouping therefore depends on the order of the list.
    if (centro == anterior) {
        En(cells, Centro).text = Repite_Numero;
        En(cells, Col_Mesas::Nombre_Centro).text = Repite_Nombre;
    } else {
        En(cells, Centro).text = sep_.Entero(centro);
        En(cells, Col_Mesas::Nombre_Centro).text = Texto_Desde_1252(m.Nombre_Centro);
    }
    // Goes through Entero as a number, while the search and parroquia grids show the two
    // characters of the key.
    En(cells, Mesa).text = sep_.Entero(Ordinal_De_Mesa(m));
    En(cells, Votos_No).text = sep_.Entero(m.Votos_No);
    En(cells, Votos_Si).text = sep_.Entero(m.Votos_Si);
    // The total and the shares below come from the record as stored; they are not worked out here
    // as Votos_Y_Porcentajes does.
    En(cells, Votos_Total).text = sep_.Entero(m.Votos_Total);
    Colores_Ganador(En(cells, Votos_No), En(cells, Votos_Si), m.Votos_No, m.Votos_Si);
    En(cells, Porc_No).text = sep_.Decimal_2(m.Porc_No);
    En(cells, Porc_Si).text = sep_.Decimal_2(m.Porc_Si);
    Colores_Ganador(En(cells, Porc_No), En(cells, Porc_Si), m.Porc_No, m.Porc_Si);
    // The names of the entry Buscar_Nombres finds.
    if (datos_.Buscar_Geografica(m.Estado, m.Municipio, m.Parroquia) != -1) {
        // Buscar_Nombres hands back the names through these three strings. When the lookup gives
        // -1 the block is skipped and the place cells get no text.
        std::string estado;
        std::string municipio;
        std::string parroquia;
        datos_.Buscar_Nombres(m.Estado, m.Municipio, m.Parroquia, estado, municipio, parroquia);
        En(cells, Estado).text = Nombre_Mostrado(estado);
        En(cells, Municipio).text = Nombre_Mostrado(municipio);
        En(cells, Parroquia).text = Nombre_Mostrado(parroquia);
    }
    Alinear(cells, Numero, Centro, Qt::AlignRight);
    En(cells, Mesa).setAlignment(Qt::AlignHCenter);
    // One range covers the vote and share columns together; a column placed between them in
    // Col_Mesas would be right-aligned too.
    Alinear(cells, Votos_No, Porc_Si, Qt::AlignRight);
}

Filas_Entidades::Filas_Entidades(std::vector<TRegistro_Geografica> entradas,
                                 Separadores separadores, Nivel_Geografico nivel,
                                 const Unidad_99& datos, const Lista_Procedencia& procedencia)
    : entradas_(std::move(entradas)), sep_(std::move(separadores)), nivel_(nivel), datos_(datos),
      procedencia_(procedencia)
{
}

std::optional<Tabla_Exportada> Filas_Entidades::Tabla(int primera, int ultima) const
{
    // The rows are the source's own list, but building the table also reads datos_. Once the
    // geographic data is no longer loaded, the rows can still be drawn though not exported.
    const auto entradas = Registros_De(entradas_, primera, ultima);
    if (entradas.empty() || !datos_.Geografica_Cargada()) {
        return std::nullopt;
    }
    return Tabla_Geografica(datos_, procedencia_, nivel_, entradas);
}

void Filas_Entidades::row(int index, std::vector<GridCell>& cells) const
{
    using namespace Col_Niveles;
    const TRegistro_Geografica& r = entradas_[static_cast<std::size_t>(index)];
    En(cells, Numero).text = sep_.Entero(index + 1);
    En(cells, Nombre).text = Nombre_Mostrado(Nombre_Propio(r));
    En(cells, Centros).text = sep_.Entero(r.Centros);
    En(cells, Mesas).text = sep_.Entero(r.Mesas);
    // Added in 64 bits so that large counts cannot overflow the test. With 0 and 0 the other
    // branch writes three zero counts and leaves the share cells without text.
    if (std::int64_t{r.Votos_No} + r.Votos_Si > 0) {
        Votos_Y_Porcentajes(cells, sep_, Votos_No, Porc_No, r.Votos_No, r.Votos_Si, Votos_Total);
    } else {
        // No votes: no shares to show.
        En(cells, Votos_No).text = sep_.Entero(r.Votos_No);
        En(cells, Votos_Si).text = sep_.Entero(r.Votos_Si);
        En(cells, Votos_Total).text = sep_.Entero(Suma(r.Votos_No, r.Votos_Si));
        Colores_Ganador(En(cells, Votos_No), En(cells, Votos_Si), r.Votos_No, r.Votos_Si);
    }
    En(cells, Numero).setAlignment(Qt::AlignRight);
    // The name column lies outside both alignment calls and keeps the alignment it came with.
    Alinear(cells, Centros, Porc_Total, Qt::AlignRight);
}

Filas_Mesas_Parroquia::Filas_Mesas_Parroquia(std::vector<TRegistro_Mesas> mesas,
                                             Separadores separadores,
                                             const Lista_Procedencia& procedencia,
                                             const Unidad_99& datos)
    : mesas_(std::move(mesas)), sep_(std::move(separadores)), procedencia_(procedencia),
      datos_(datos)
{
}

std::optional<Tabla_Exportada> Filas_Mesas_Parroquia::Tabla(int primera, int ultima) const
{
    // The pointers lead into mesas_, which outlives the call to Tabla_Mesas below.
    const auto mesas = Registros_De(mesas_, primera, ultima);
    if (mesas.empty() || !datos_.Mesas_Cargadas()) {
        return std::nullopt;
    }
    return Tabla_Mesas(datos_, procedencia_, mesas);
}

QString Filas_Mesas_Parroquia::toolTip(int index, int column) const
{
    // Col_Niveles has no column for the centre's number, so the help hangs on the name alone.
    if (column != Col_Niveles::Nombre) {
        return {};
    }
    const TRegistro_Mesas& m = mesas_[static_cast<std::size_t>(index)];
    return Ayuda_Centro(procedencia_, Centro_De_Mesa(m), Texto_Desde_1252(m.Nombre_Centro), sep_);
}

void Filas_Mesas_Parroquia::row(int index, std::vector<GridCell>& cells) const
{
    using namespace Col_Niveles;
    const TRegistro_Mesas& m = mesas_[static_cast<std::size_t>(index)];
    // The index test comes first and short-circuits, so row 0 never reads the element before the
    // list.
    const bool repite =
        index > 0 &&
        Centro_De_Mesa(m) == Centro_De_Mesa(mesas_[static_cast<std::size_t>(index) - 1]);
    En(cells, Numero).text = sep_.Entero(index + 1);
    En(cells, Nombre).text = repite ? Repite_Nombre : Texto_Desde_1252(m.Nombre_Centro);
    // The Centros cell gets no text in this source; the parroquia header gives that column zero
    // width and an empty caption.
    En(cells, Mesas).text = Texto_Desde_1252(Mesa_De(m));
    Votos_Y_Porcentajes(cells, sep_, Votos_No, Porc_No, m.Votos_No, m.Votos_Si, Votos_Total);
    En(cells, Numero).setAlignment(Qt::AlignRight);
    Alinear(cells, Centros, Porc_Total, Qt::AlignRight);
}

Filas_Busqueda::Filas_Busqueda(const Unidad_99& datos, std::vector<TRegistro_Mesas> aciertos,
                               Separadores separadores, const Lista_Procedencia& procedencia)
    : datos_(datos), aciertos_(std::move(aciertos)), sep_(std::move(separadores)),
      procedencia_(procedencia)
{
}

std::optional<Tabla_Exportada> Filas_Busqueda::Tabla(int primera, int ultima) const
{
    // The range counts positions among the hits, not in the full mesa list.
    const auto mesas = Registros_De(aciertos_, primera, ultima);
    if (mesas.empty() || !datos_.Mesas_Cargadas()) {
        return std::nullopt;
    }
    return Tabla_Mesas(datos_, procedencia_, mesas);
}

QString Filas_Busqueda::toolTip(int index, int column) const
{
    if (column != Col_Busqueda::Nombre_Centro) {
        return {};
    }
    const TRegistro_Mesas& m = aciertos_[static_cast<std::size_t>(index)];
    return Ayuda_Centro(procedencia_, Centro_De_Mesa(m), Texto_Desde_1252(m.Nombre_Centro), sep_);
}

void Filas_Busqueda::row(int index, std::vector<GridCell>& cells) const
{
    using namespace Col_Busqueda;
    const TRegistro_Mesas& m = aciertos_[static_cast<std::size_t>(index)];
    // Zeros choose the level of the name: (state, 0, 0) asks for the state, (state, municipality,
    // 0) for the municipality, and three codes for the parroquia. Each code must fit in 0 to 255,
    // since the cast would turn 256 into 0 and so ask for another level.
    const auto lugar = [this](int estado, int municipio, int parroquia) {
        return Nombre_Mostrado(datos_.Nombre_Geografico(static_cast<std::uint8_t>(estado),
                                                        static_cast<std::uint8_t>(municipio),
                                                        static_cast<std::uint8_t>(parroquia)));
    };
    En(cells, Numero).text = sep_.Entero(index + 1);
    // Written in full on each row, with no repeat mark: a hit is not compared with the one before
    // it.
    En(cells, Col_Busqueda::Nombre_Centro).text = Texto_Desde_1252(m.Nombre_Centro);
    En(cells, Mesa).text = Texto_Desde_1252(Mesa_De(m));
    Votos_Y_Porcentajes(cells, sep_, Votos_No, Porc_No, m.Votos_No, m.Votos_Si, Votos_Total);
    En(cells, Estado).text = lugar(m.Estado, 0, 0);
    En(cells, Municipio).text = lugar(m.Estado, m.Municipio, 0);
    En(cells, Parroquia).text = lugar(m.Estado, m.Municipio, m.Parroquia);

    En(cells, Numero).setAlignment(Qt::AlignRight);
    En(cells, Col_Busqueda::Nombre_Centro).setAlignment(Qt::AlignLeft);
    En(cells, Mesa).setAlignment(Qt::AlignHCenter);
    Alinear(cells, Votos_No, Porc_Total, Qt::AlignRight);
    Alinear(cells, Estado, Parroquia, Qt::AlignLeft);
}

Filas_Estadisticas::Filas_Estadisticas(const TEstadisticas& estadisticas, Separadores separadores,
                                       const Unidad_99& datos, const Lista_Procedencia& procedencia)
    : e_(estadisticas), sep_(std::move(separadores)), datos_(datos), procedencia_(procedencia)
{
}

std::optional<Tabla_Exportada> Filas_Estadisticas::Tabla(int, int) const
{
    // The range is ignored: a save writes the whole statistics table whatever rows are selected.
    if (!datos_.Mesas_Cargadas()) {
        return std::nullopt;
    }
    return Tabla_Estadisticas(datos_, procedencia_);
}

int Filas_Estadisticas::rowCount() const
{
    // Counts the same list that row() indexes, so the two agree while e_ does not change. The list
    // is built anew on each call.
    return static_cast<int>(Cifras_Estadisticas(e_).size());
}

void Filas_Estadisticas::row(int index, std::vector<GridCell>& cells) const
{
    const Cifra_Estadistica cifra = Cifras_Estadisticas(e_)[static_cast<std::size_t>(index)];
    En(cells, Col_Estadisticas::Rubro).text = QString::fromUtf8(cifra.Rubro);
    En(cells, Col_Estadisticas::Valor).text = sep_.Entero(static_cast<double>(cifra.Valor));
    En(cells, Col_Estadisticas::Valor).setAlignment(Qt::AlignRight);
    // A figure without a percentage leaves that cell with no text or alignment, so a missing share
    // does not look like a zero.
    if (cifra.Porcentaje) {
        En(cells, Col_Estadisticas::Porcentaje).text =
            sep_.Decimal_2(*cifra.Porcentaje) + QStringLiteral(" %");
        En(cells, Col_Estadisticas::Porcentaje).setAlignment(Qt::AlignRight);
    }
}
