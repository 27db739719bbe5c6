// SPDX-License-Identifier: GPL-3.0-or-later
// The two layouts of the details grid and the two fills of tree mode.
#include "Unidad_Detalles.h"

#include "Disposicion_Grid.h"
#include "Filas_Resultados.h"
#include "Guardar_Grid.h"
#include "Reglas.h"
#include "TAdvStringGrid.h"
#include "Tablas_Resultados.h"
#include "Unidad_99.h"

#include <vector>

namespace {

// A file name of the place with these codes, after a word saying its level.
QString Nombre_De_Lugar(const Unidad_99& datos, const char* nivel, int estado, int municipio,
                        int parroquia)
{
    // The casts keep only the low 8 bits, so codes must lie within 0 to 255. fromStdString reads
    // UTF-8, so Nombre_Lugar has to return that or plain ASCII.
    return Nombre_Archivo(
        QString::fromLatin1(nivel) + QLatin1Char(' ') +
        QString::fromStdString(Nombre_Lugar(Quitar_Prefijo(
            datos.Nombre_Geografico(static_cast<uint8_t>(estado), static_cast<uint8_t>(municipio),
                                    static_cast<uint8_t>(parroquia))))));
}

} // namespace

void TForma_Detalles::Preparar_Grid_Entidades()
{
    disposicion_->Preparar(Encabezado_Entidades());
}

void TForma_Detalles::Preparar_Grid_Centros()
{
    disposicion_->Preparar(Encabezado_Busqueda());
}

// Lists the places directly chosen by the codes, where 0 means "not fixed": (0, 0, 0) is the
// country and (5, 0, 0) is state 5. The old rows go first, so missing data or an empty selection
// leaves a cleared grid.
void TForma_Detalles::Mostrar_Entidades(std::int32_t Estado, std::int32_t Municipio,
                                        std::int32_t Parroquia)
{
    TAdvStringGrid& grid = *AdvStringGrid1;
    const TAdvStringGrid::Batch lote(grid);
    disposicion_->Vaciar(2);
    const Unidad_99& datos = Datos();
    if (!datos.Geografica_Cargada()) {
        return;
    }
    std::vector<TRegistro_Geografica> listadas;
    for (const TRegistro_Geografica& r : datos.Lista_Geografica()) {
        if (Listada_En_Nivel(r, Estado, Municipio, Parroquia)) {
            listadas.push_back(r);
        }
    }
    if (listadas.empty()) {
        return;
    }
    // Names the level of the rows listed, one below the chosen place, whereas the file name
    // further down uses the chosen place itself: (5, 0, 0) lists municipalities under a name
    // beginning with "estado".
    const Nivel_Geografico nivel = Estado == 0      ? Nivel_Geografico::Estados
                                   : Municipio == 0 ? Nivel_Geografico::Municipios
                                                    : Nivel_Geografico::Parroquias;
    const QString nombre =
        Estado == 0
            ? QStringLiteral("estados")
            : Nombre_De_Lugar(datos, Municipio == 0 ? "estado" : "municipio", Estado, Municipio, 0);
    // The size must be read before the vector is moved into Filas_Entidades. The 4 extra rows are
    // those above and below the data: 3 places give 7 rows, with data in rows 2 to 4.
    grid.setRowCount(static_cast<int>(listadas.size()) + 4);
    disposicion_->Mostrar(
        2, std::make_shared<Filas_Entidades>(std::move(listadas), Separadores::Del_Locale(), nivel),
        nombre);
}

// The parish counterpart of Mostrar_Entidades, with one row per mesa. It depends on the mesas
// being loaded rather than the geography, and all three codes must be set.
void TForma_Detalles::Mostrar_Centros(std::int32_t Estado, std::int32_t Municipio,
                                      std::int32_t Parroquia)
{
    TAdvStringGrid& grid = *AdvStringGrid1;
    const TAdvStringGrid::Batch lote(grid);
    disposicion_->Vaciar(2);
    const Unidad_99& datos = Datos();
    if (!datos.Mesas_Cargadas()) {
        return;
    }
    // Holds copies of the matching records, which then move into the row source, so the rows own
    // their data.
    std::vector<TRegistro_Mesas> listadas;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        if (Mesa_De_Parroquia(m, Estado, Municipio, Parroquia)) {
            listadas.push_back(m);
        }
    }
    if (listadas.empty()) {
        return;
    }
    grid.setRowCount(static_cast<int>(listadas.size()) + 4);
    disposicion_->Mostrar(
        2, std::make_shared<Filas_Mesas_Parroquia>(std::move(listadas), Separadores::Del_Locale()),
        Nombre_De_Lugar(datos, "parroquia", Estado, Municipio, Parroquia));
}
