// SPDX-License-Identifier: GPL-3.0-or-later
#include "Orden_Centros.h"

#include <algorithm>
#include <string_view>

namespace {

// The sort key of a numeric column; nullopt-like through 'con' for a missing figure.
struct Clave
{
    bool Con = true;
    int64_t Valor = 0;
};

// Con decides before Valor does, so a row with Con false goes behind those with the figure
// whatever its Valor holds.
Clave Clave_Numerica(const Centro_Analisis& c, Columna_Centro columna)
{
    switch (columna) {
    case Columna_Centro::Numero:
        return {true, c.Numero};
    case Columna_Centro::Mesas:
        return {true, c.Mesas};
    case Columna_Centro::Votos_No:
        return {true, c.Votos_No};
    case Columna_Centro::Votos_Si:
        return {true, c.Votos_Si};
    case Columna_Centro::Validos:
        return {true, c.Validos()};
    // Hundredths as shown: rows that look equal sort as equal, in their earlier order.
    case Columna_Centro::Porc_No:
        return {true, c.Centesimas_No};
    case Columna_Centro::Porc_Si:
        return {true, c.Centesimas_Si};
    case Columna_Centro::Registrados:
        return {c.Publicada, c.Registrados};
    case Columna_Centro::Nulos:
        return {c.Publicada, c.Nulos};
    case Columna_Centro::Participacion:
        return {c.Con_Participacion(), c.Centesimas_Participacion};
    // Sorts by the enumerator's numeric value, not by any text shown for it.
    case Columna_Centro::Forma:
        return {c.Publicada, static_cast<int64_t>(c.Forma)};
    case Columna_Centro::Procedencia:
        return {true, c.Publicada ? 0 : 1}; // "publicadas" before "reconstruidas"
    // Equal keys for all rows, so the stable sort leaves the order as it was. Text columns don't
    // get here, since Ordenar_Centros handles them first.
    default:
        return {true, 0};
    }
}

std::string_view Texto(const Tabla_Analisis& tabla, const Centro_Analisis& c,
                       Columna_Centro columna)
{
    const Lugar_Analisis& l = tabla.Lugar_De(c);
    switch (columna) {
    case Columna_Centro::Estado:
        return l.Nombre_Estado;
    case Columna_Centro::Municipio:
        return l.Nombre_Municipio;
    case Columna_Centro::Parroquia:
        return l.Nombre_Parroquia;
    // Stands for the Nombre column: this function is called only once Columna_De_Texto has
    // accepted the column.
    default:
        return c.Nombre;
    }
}

} // namespace

bool Columna_De_Texto(Columna_Centro columna)
{
    return columna == Columna_Centro::Estado || columna == Columna_Centro::Municipio ||
           columna == Columna_Centro::Parroquia || columna == Columna_Centro::Nombre;
}

void Ordenar_Centros(const Tabla_Analisis& tabla, std::vector<int>& orden, Columna_Centro columna,
                     bool descendente, std::span<const int32_t> rangos)
{
    const auto& centros = tabla.Centros;
    // The indices are not bounds-checked here: each one in orden must be a valid position in
    // tabla.Centros.
    const auto centro = [&](int i) -> const Centro_Analisis& {
        return centros[static_cast<std::size_t>(i)];
    };
    if (Columna_De_Texto(columna)) {
        // One rank per centre of the whole table is required, not per row of orden, because ranks
        // are looked up by centre index. The default empty span falls to the byte comparison.
        if (rangos.size() == centros.size()) {
            const auto rango = [&](int i) { return rangos[static_cast<std::size_t>(i)]; };
            std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
                // Descending swaps the operands instead of negating the result. Equal rows then
                // compare false both ways, which std::stable_sort needs for a valid ordering and
                // which keeps ties in their earlier order in both directions.
                return descendente ? rango(b) < rango(a) : rango(a) < rango(b);
            });
        } else {
            std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
                const std::string_view x = Texto(tabla, centro(a), columna);
                const std::string_view y = Texto(tabla, centro(b), columna);
                // string_view compares bytes as unsigned values, so capitals come before small
                // letters and bytes from 128 up come after all ASCII letters.
                return descendente ? y < x : x < y;
            });
        }
        return;
    }
    // Keys drawn once: the comparison then touches two small arrays, not the rows.
    std::vector<Clave> claves(centros.size());
    // Keys are stored by centre index, not by position in orden, so they stay valid while the sort
    // moves the indices. Entries for centres outside orden keep their defaults and are not read.
    for (const int i : orden) {
        claves[static_cast<std::size_t>(i)] = Clave_Numerica(centro(i), columna);
    }
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const Clave& x = claves[static_cast<std::size_t>(a)];
        const Clave& y = claves[static_cast<std::size_t>(b)];
        // Tested before the direction is considered: turnouts 5000, missing, 7000 become 5000,
        // 7000, missing ascending and 7000, 5000, missing descending.
        if (x.Con != y.Con) {
            return x.Con; // the missing figure last
        }
        return descendente ? y.Valor < x.Valor : x.Valor < y.Valor;
    });
}
