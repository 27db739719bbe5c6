// SPDX-License-Identifier: GPL-3.0-or-later
// The two layouts of the details grid and the two fills of tree mode.
#include "Unidad_Detalles.h"

#include "Formato_Celdas.h"
#include "Guardar_Grid.h"
#include "Mascaras.h"
#include "Reglas.h"
#include "TAdvStringGrid.h"
#include "Texto_1252.h"
#include "Unidad_99.h"

#include <string_view>

namespace {

// Shown on a mesa whose centre stands on the row above.
const QString Texto_Repetido = QStringLiteral("          ' '    ' '    ' '");

struct Columna_Encabezado
{
    int Ancho;
    const char16_t* Fila_0; // nullptr: inside the block of an earlier column
    Qt::AlignmentFlag Alineacion_0;
    const char16_t* Fila_1; // nullptr: merged with row 0
    Qt::AlignmentFlag Alineacion_1;
};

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
    grid.setColCount(cuenta);
    grid.ClearRows(1, grid.RowCount() - 1);
    for (int c = 0; c < cuenta; ++c) {
        const Columna_Encabezado& col = columnas[c];
        grid.setColWidths(c, col.Ancho);
        if (col.Fila_0 == nullptr) {
            grid.setCells(c, 1, QString::fromUtf16(col.Fila_1));
            grid.setAlignment(c, 1, col.Alineacion_1);
            continue;
        }
        if (col.Fila_1 == nullptr) {
            grid.MergeCells(c, 0, 1, 2);
        } else {
            int ancho = 1;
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

void Alinear_Derecha(TAdvStringGrid& grid, int fila)
{
    grid.setAlignment(0, fila, Qt::AlignRight);
    for (int c = 2; c <= 9; ++c) {
        grid.setAlignment(c, fila, Qt::AlignRight);
    }
}

} // namespace

void TForma_Detalles::Preparar_Grid_Entidades()
{
    Preparar_Encabezado(*AdvStringGrid1, Encabezado_Entidades);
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
    grid.ClearRows(2, grid.RowCount() - 2);
    Contenido_ = {};
    const Unidad_99& datos = Datos();
    if (!datos.Geografica_Cargada()) {
        return;
    }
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
    const Separadores sep = Separadores::Del_Locale();
    const auto entero = [&sep](double v) { return Mascara_Entero(v, sep.Miles); };
    const auto decimal = [&sep](double v) { return Mascara_Decimal(v, sep.Miles, sep.Decimal); };

    // Rows are counted first so the grid grows once, then written in list order.
    int listadas = 0;
    for (const TRegistro_Geografica& r : datos.Lista_Geografica()) {
        listadas += Listada_En_Nivel(r, Estado, Municipio, Parroquia) ? 1 : 0;
    }
    if (listadas == 0) {
        return;
    }
    grid.setRowCount(listadas + 4);

    int n = 0;
    for (const TRegistro_Geografica& r : datos.Lista_Geografica()) {
        if (!Listada_En_Nivel(r, Estado, Municipio, Parroquia)) {
            continue;
        }
        Contenido_.Entidades.push_back(&r);
        ++n;
        const int g = n + 1;
        grid.setCells(0, g, entero(n));
        grid.setCells(1, g, Texto_Desde_1252(Quitar_Prefijo(Nombre_Propio(r))));
        grid.setCells(2, g, entero(r.Centros));
        grid.setCells(3, g, entero(r.Mesas));
        grid.setCells(4, g, entero(r.Votos_No));
        grid.setCells(5, g, entero(r.Votos_Si));
        // In 64 bits: the sum of two 32-bit totals.
        const std::int64_t total = std::int64_t{r.Votos_No} + r.Votos_Si;
        grid.setCells(6, g, entero(static_cast<double>(total)));
        Colores_Ganador(grid, 4, 5, g, r.Votos_No, r.Votos_Si);
        if (total > 0) {
            const double p_no = Porcentaje(r.Votos_No, r.Votos_Si);
            const double p_si = Porcentaje(r.Votos_Si, r.Votos_No);
            grid.setCells(7, g, decimal(p_no));
            grid.setCells(8, g, decimal(p_si));
            grid.setCells(9, g, decimal(100));
            Colores_Ganador(grid, 7, 8, g, p_no, p_si);
        }
        Alinear_Derecha(grid, g);
    }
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
    const Separadores sep = Separadores::Del_Locale();
    const auto entero = [&sep](double v) { return Mascara_Entero(v, sep.Miles); };
    const auto decimal = [&sep](double v) { return Mascara_Decimal(v, sep.Miles, sep.Decimal); };
    const auto listada = [=](const TRegistro_Mesas& m) {
        return Mesa_De_Parroquia(m, Estado, Municipio, Parroquia);
    };

    int listadas = 0;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        listadas += listada(m) ? 1 : 0;
    }
    if (listadas == 0) {
        return;
    }
    grid.setRowCount(listadas + 4);

    std::string_view ultimo_centro;
    int n = 0;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        if (!listada(m)) {
            continue;
        }
        Contenido_.Mesas.push_back(&m);
        ++n;
        const int g = n + 1;
        const std::string_view clave = m.Clave;
        const std::string_view centro = clave.substr(0, 6);
        const std::string_view mesa = clave.substr(6, 2);
        grid.setCells(0, g, entero(n));
        if (centro != ultimo_centro) {
            ultimo_centro = centro;
            grid.setCells(1, g, Texto_Desde_1252(m.Nombre_Centro));
        } else {
            grid.setCells(1, g, Texto_Repetido);
        }
        grid.setCells(3, g, Texto_Desde_1252(mesa));
        grid.setCells(4, g, entero(m.Votos_No));
        grid.setCells(5, g, entero(m.Votos_Si));
        grid.setCells(6, g, entero(static_cast<double>(std::int64_t{m.Votos_No} + m.Votos_Si)));
        Colores_Ganador(grid, 4, 5, g, m.Votos_No, m.Votos_Si);
        const double p_no = Porcentaje(m.Votos_No, m.Votos_Si);
        const double p_si = Porcentaje(m.Votos_Si, m.Votos_No);
        grid.setCells(7, g, decimal(p_no));
        grid.setCells(8, g, decimal(p_si));
        grid.setCells(9, g, decimal(100));
        Colores_Ganador(grid, 7, 8, g, p_no, p_si);
        Alinear_Derecha(grid, g);
    }
}

std::optional<Tabla_Guardable> TForma_Detalles::Tabla_Del_Grid(int primera, int ultima) const
{
    const Unidad_99& datos = Datos();
    if (!Contenido_.Mesas.empty() && datos.Mesas_Cargadas()) {
        const auto mesas = Tramo(Contenido_.Mesas, primera, ultima);
        if (!mesas.empty()) {
            return Tabla_Guardable{Tabla_Mesas(datos, Procedencia_Cargada(datos), mesas),
                                   Contenido_.Nombre};
        }
    }
    if (!Contenido_.Entidades.empty() && datos.Geografica_Cargada()) {
        const auto entidades = Tramo(Contenido_.Entidades, primera, ultima);
        if (!entidades.empty()) {
            return Tabla_Guardable{
                Tabla_Geografica(datos, Procedencia_Cargada(datos), Contenido_.Nivel, entidades),
                Contenido_.Nombre};
        }
    }
    return std::nullopt;
}
