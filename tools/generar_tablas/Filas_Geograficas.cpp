// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filas_Geograficas.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Flattens the geography tree into table rows, shuffles them and then swaps two chosen rows into
// the first and last places. The three Agregar functions append to one list, and a zero code with
// an empty name marks a level that a state or municipality row leaves open. The swaps have to
// follow the shuffle, which would otherwise scatter the two fixed rows again.
constexpr uint8_t Estado_Primera_Fila = 12;
constexpr uint8_t Puesto_Ultima_Fila = 98;
constexpr uint8_t Puesto_Repetido = 80; // its names come back once as parish (88, 1, 1)
constexpr uint8_t Estado_Repite_Puesto = 88;

void Agregar_Estados(const Geografia& geografia, std::vector<Fila_Geografica>& filas)
{
    for (const Estado_Fuente& e : geografia.estados) {
        filas.push_back({e.codigo, e.nombres.front(), 0, {}, 0, {}});
        // The municipality code modulo the number of spellings picks one: with 3 spellings, code 4
        // takes index 1 and code 3 takes index 0, the state row's own.
        for (const Municipio_Fuente& m : e.municipios) {
            // Rows of one municipality share one spelling of the state.
            const std::string& estado = e.nombres[m.codigo % e.nombres.size()];
            filas.push_back({e.codigo, estado, m.codigo, m.nombre, 0, {}});
            for (const Parroquia_Fuente& p : m.parroquias) {
                // A parish's own spelling replaces the usual one in this row alone; its codes stay
                // the same, so the row still belongs to the same state and municipality.
                filas.push_back({e.codigo, p.estado_propio.empty() ? estado : p.estado_propio,
                                 m.codigo,
                                 p.municipio_propio.empty() ? m.nombre : p.municipio_propio,
                                 p.codigo, p.nombre});
            }
        }
    }
}

void Agregar_Puestos(const Geografia& geografia, std::vector<Fila_Geografica>& filas)
{
    for (const Puesto_Fuente& p : geografia.puestos) {
        // A post has no lower levels, so its city and service fill the two lower name columns
        // while their codes stay 0.
        filas.push_back({p.codigo, p.nombre, 0, p.ciudad, 0, p.servicio});
        if (p.codigo == Puesto_Repetido) {
            filas.push_back({Estado_Repite_Puesto, p.nombre, 1, p.ciudad, 1, p.servicio});
        }
    }
}

void Agregar_Exterior(const Geografia& geografia, std::vector<Fila_Geografica>& filas)
{
    filas.push_back({99, "EMBAJADAS", 0, {}, 0, {}});
    for (const Pais_Fuente& pais : geografia.paises) {
        for (const Ciudad_Fuente& c : pais.ciudades) {
            // Abroad, the country takes the municipality columns and the city the parish columns.
            filas.push_back({99, "EMBAJADA", pais.codigo, pais.nombre, c.codigo, c.nombre});
        }
    }
}

} // namespace

std::vector<Fila_Geografica> Construir_Filas_Geograficas(const Geografia& geografia,
                                                         Aleatorio& azar)
{
    std::vector<Fila_Geografica> filas;
    Agregar_Estados(geografia, filas);
    Agregar_Puestos(geografia, filas);
    Agregar_Exterior(geografia, filas);
    azar.Barajar(filas);

    const auto primera = std::ranges::find_if(filas, [](const Fila_Geografica& f) {
        return f.estado == Estado_Primera_Fila && f.parroquia != 0;
    });
    const auto ultima = std::ranges::find_if(filas, [](const Fila_Geografica& f) {
        return f.estado == Puesto_Ultima_Fila && f.municipio == 0;
    });
    if (primera == filas.end() || ultima == filas.end()) {
        throw std::runtime_error("geography lacks state 12 parishes or post 98");
    }
    std::iter_swap(filas.begin(), primera);
    // The search is repeated because the first swap may have moved this row: if post 98 stood at
    // index 0 and the parish at index 40, post 98 is now at 40 and the old iterator points at the
    // parish.
    const auto ultima_ahora = std::ranges::find_if(filas, [](const Fila_Geografica& f) {
        return f.estado == Puesto_Ultima_Fila && f.municipio == 0;
    });
    std::iter_swap(filas.end() - 1, ultima_ahora);
    return filas;
}
