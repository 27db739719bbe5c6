// SPDX-License-Identifier: GPL-3.0-or-later
// The headers of the result grids, by their named columns (Filas_Resultados.h).
#include "Filas_Resultados.h"

namespace {

// Builds the headers of the result grids as Encabezado_Grid values, which a caller can hand to
// Disposicion_Grid::Preparar. Widths are listed by position while captions are placed by named
// column, so a change to the column names' values must be matched in the width list. Agregar
// throws on a caption that falls outside the widths or over another one, but it cannot notice two
// widths swapped.
constexpr Qt::AlignmentFlag A_Izquierda = Qt::AlignLeft;
constexpr Qt::AlignmentFlag A_Derecha = Qt::AlignRight;
constexpr Qt::AlignmentFlag Al_Centro = Qt::AlignHCenter;

// "\r" first: the caption stands on the second line of a block two rows high.
QString Abajo(const char16_t* texto)
{
    return QLatin1Char('\r') + QString::fromUtf16(texto);
}

} // namespace

// The percentages group ends at Porc_Si: this grid has no column for the sum of the shares, unlike
// the entity and search grids.
Encabezado_Grid Encabezado_Mesas()
{
    using namespace Col_Mesas;
    Encabezado_Grid e({50, 45, 300, 40, 35, 35, 35, 45, 45, 110, 140, 150}, 2);
    // The empty caption still claims its block over both rows, so applying the header merges it
    // and writes an empty text there.
    e.Alta(Numero, QString())
        .Alta(Centro, QStringLiteral("Num\rcentro"), Al_Centro)
        .Alta(Nombre_Centro, Abajo(u"Nombre Centro de Votación"), Al_Centro)
        .Alta(Mesa, QStringLiteral("Num\rmesa"), Al_Centro)
        .Grupo(Votos_No, Votos_Total, QStringLiteral("Votos"), Al_Centro)
        .Celda(Votos_No, 1, QStringLiteral("No"), A_Derecha)
        .Celda(Votos_Si, 1, QStringLiteral("Si"), A_Derecha)
        .Celda(Votos_Total, 1, QStringLiteral("Total"), A_Derecha)
        .Grupo(Porc_No, Porc_Si, QStringLiteral("Porcentajes"), Al_Centro)
        .Celda(Porc_No, 1, QStringLiteral("% No"), A_Derecha)
        .Celda(Porc_Si, 1, QStringLiteral("% Si"), A_Derecha)
        .Grupo(Estado, Parroquia, QStringLiteral("Ubicación Geográfica"), Al_Centro)
        .Celda(Estado, 1, QStringLiteral("Estado"), Al_Centro)
        .Celda(Municipio, 1, QStringLiteral("Municipio"), Al_Centro)
        .Celda(Parroquia, 1, QStringLiteral("Parroquia"), Al_Centro);
    return e;
}

// One layout serves both kinds of tree level. Both variants add the same blocks in the same order
// and set an alignment on the same ones, so Disposicion_Grid::Preparar can pass from one to the
// other by writing just the differences; a caption added for one variant alone would force a full
// layout.
Encabezado_Grid Encabezado_Entidades(const QString& columna_nombre, bool parroquia)
{
    using namespace Col_Niveles;
    // For a parroquia the name column grows from 150 to 300 and the Centros column shrinks from 50
    // to 0. The column stays in place at zero width, so the Col_Niveles positions hold for both
    // row sources.
    Encabezado_Grid e({35, parroquia ? 300 : 150, parroquia ? 0 : 50, 45, 50, 50, 60, 45, 45, 45},
                      2);
    e.Alta(Numero, QString(), A_Izquierda)
        .Alta(Nombre, columna_nombre, Al_Centro)
        .Alta(Centros, parroquia ? QString() : Abajo(u"Centros"), A_Derecha)
        .Alta(Mesas, Abajo(parroquia ? u"Mesa" : u"Mesas"), A_Derecha)
        .Grupo(Votos_No, Votos_Total, QStringLiteral("Votos"), Al_Centro)
        .Celda(Votos_No, 1, QStringLiteral("No"), A_Derecha)
        .Celda(Votos_Si, 1, QStringLiteral("Si"), A_Derecha)
        .Celda(Votos_Total, 1, QStringLiteral("Total"), A_Derecha)
        .Grupo(Porc_No, Porc_Total, QStringLiteral("Porcentajes"), Al_Centro)
        .Celda(Porc_No, 1, QStringLiteral("% No"), A_Derecha)
        .Celda(Porc_Si, 1, QStringLiteral("% Si"), A_Derecha)
        .Celda(Porc_Total, 1, QStringLiteral("Total"), A_Derecha);
    return e;
}

// The share group spans three columns, as Votos_Y_Porcentajes writes a total right after the two
// shares.
Encabezado_Grid Encabezado_Busqueda()
{
    using namespace Col_Busqueda;
    Encabezado_Grid e({35, 250, 40, 35, 35, 35, 45, 45, 45, 110, 130, 150}, 2);
    e.Alta(Numero, QString(), A_Izquierda)
        .Alta(Nombre_Centro, Abajo(u"Centro de Votación"), Al_Centro)
        .Alta(Mesa, Abajo(u"mesa"), Al_Centro)
        .Grupo(Votos_No, Votos_Total, QStringLiteral("Votos"), Al_Centro)
        .Celda(Votos_No, 1, QStringLiteral("No"), A_Derecha)
        .Celda(Votos_Si, 1, QStringLiteral("Si"), A_Derecha)
        .Celda(Votos_Total, 1, QStringLiteral("Total"), A_Derecha)
        .Grupo(Porc_No, Porc_Total, QStringLiteral("Porcentajes"), Al_Centro)
        .Celda(Porc_No, 1, QStringLiteral("% No"), A_Derecha)
        .Celda(Porc_Si, 1, QStringLiteral("% Si"), A_Derecha)
        .Celda(Porc_Total, 1, QStringLiteral("Total"), A_Derecha)
        .Grupo(Estado, Parroquia, QStringLiteral("Ubicación Geográfica"), Al_Centro)
        .Celda(Estado, 1, QStringLiteral("Estado"), Al_Centro)
        .Celda(Municipio, 1, QStringLiteral("Municipio"), Al_Centro)
        .Celda(Parroquia, 1, QStringLiteral("Parroquia"), Al_Centro);
    return e;
}

Encabezado_Grid Encabezado_Estadisticas()
{
    // With a single header row, captions must go in through Celda at row 0; Alta would throw.
    // Rubro sets no alignment, so Aplicar_Encabezado leaves that cell's alignment alone.
    Encabezado_Grid e({140, 80, 90}, 1);
    e.Celda(Col_Estadisticas::Rubro, 0, QStringLiteral("Rubro"))
        .Celda(Col_Estadisticas::Valor, 0, QStringLiteral("Valor"), A_Derecha)
        .Celda(Col_Estadisticas::Porcentaje, 0, QStringLiteral("Porcentaje %"), A_Derecha);
    return e;
}
