// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ayudantes.h"
#include "Error_Carga.h"
#include "Ordenar_Lista.h"
#include "Progreso_Carga.h"
#include "Registros.h"
#include "Reglas.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Share of a in a + b as a percentage; 0 when the sum is 0. Formed in 64 bits, so no figure
// overflows.
double Porcentaje(int32_t a, int32_t b);

// Ordinal comparison of the Clave texts: negative, 0 or positive.
int Comparar_Geografica(const TRegistro_Geografica& a, const TRegistro_Geografica& b);

// The three tables as row sequences; every field of a row ends with a backslash.
struct Tablas_Carga
{
    std::span<const std::string_view> Geografica;
    std::span<const std::string_view> Centros;
    std::span<const std::string_view> Mesas;
    // The rows outlive every list (the compiled-in tables): the geography and centre names are
    // viewed where they stand instead of copied.
    bool Permanentes = false;
};

// The result data: the three lists with their records, the national counters and the
// operations on them. The program uses the one instance of Datos(); tests make their own.
class Unidad_99 final
{
public:
    Unidad_99() = default;
    Unidad_99(const Unidad_99&) = delete;
    Unidad_99& operator=(const Unidad_99&) = delete;

    // A list exists exactly while its flag is true; an unloaded list reads as empty.
    bool Geografica_Cargada() const { return lista_geografica_.has_value(); }
    bool Centros_Cargados() const { return lista_centros_.has_value(); }
    bool Mesas_Cargadas() const { return lista_mesas_.has_value(); }

    // Ascending by Clave.
    std::span<const TRegistro_Geografica> Lista_Geografica() const;
    // Ascending by Numero, as in the table.
    std::span<const TRegistro_Centros> Lista_Centros() const;
    // Load order until Ordenar_Mesas re-orders it.
    std::span<const TRegistro_Mesas> Lista_Mesas() const;
    const TEstadisticas& Estadisticas() const { return estadisticas_; }

    // Sorts Lista_Mesas in place with the lists' quicksort; comparar(a, b) returns an int,
    // negative when a goes first. Does nothing while the list is not loaded.
    template <class Comparar>
    requires std::invocable<Comparar&, const TRegistro_Mesas&, const TRegistro_Mesas&>
    void Ordenar_Mesas(Comparar comparar)
    {
        if (lista_mesas_) {
            Ordenar_Lista(*lista_mesas_, std::move(comparar));
        }
    }
    // The same sort by Comparar_Mesas(clave, descendente), over compact keys: the same order,
    // ties included, with each record moved once.
    void Ordenar_Mesas(Clave_Orden clave, bool descendente);

    // Binary searches; -1 when absent or not loaded.
    int32_t Buscar_Centro(int32_t numero) const;
    int32_t Buscar_Geografica(uint8_t estado, uint8_t municipio, uint8_t parroquia) const;
    // The three stored names of the entry with these codes; three empty texts when absent.
    void Buscar_Nombres(uint8_t estado, uint8_t municipio, uint8_t parroquia,
                        std::string& nombre_estado, std::string& nombre_municipio,
                        std::string& nombre_parroquia) const;
    // Stored name of the level the codes designate (state when municipio is 0, parish when
    // parroquia is not 0, else municipality); empty when absent.
    std::string Nombre_Geografico(uint8_t estado, uint8_t municipio, uint8_t parroquia) const;

    // Inserts the missing municipality entry (estado, municipio, 0) before the first entry of
    // that municipality and returns its index; -1, changing nothing, when it cannot.
    int32_t Insertar_Municipio(uint8_t estado, uint8_t municipio, uint8_t parroquia);

    void Limpiar_Estadisticas() { estadisticas_ = {}; }
    // Dispose of a list with its records and clear its flag; nothing when not loaded.
    void Liberar_Lista_Geografica();
    void Liberar_Lista_Centros();
    void Liberar_Lista_Mesas();

    // Loads the embedded tables.
    void Cargar_Tablas(Progreso_Carga& progreso);
    // Loads the given tables. A malformed row throws Error_Carga: the lists built so far stay,
    // with their flags set, and the remaining steps do not run.
    void Cargar_Tablas(Progreso_Carga& progreso, const Tablas_Carga& tablas);

    // The steps of Cargar_Tablas, in their order.
    // Keeps a copy of the names unless the rows are permanent.
    void Cargar_Geografica(std::span<const std::string_view> filas, bool permanentes = false);
    // Keeps a copy of the names unless the rows are permanent.
    void Cargar_Centros(std::span<const std::string_view> filas, bool permanentes = false);
    void Cargar_Mesas(std::span<const std::string_view> filas, Progreso_Carga& progreso);
    // Counts a centre into its parish, municipality and state entries (each skipped at -1),
    // inserting a missing municipality entry; the indices come back as the insertion left them.
    void Contar_Centro(int32_t indice_estado, int32_t& indice_municipio, int32_t& indice_parroquia,
                       uint8_t estado, uint8_t municipio);
    // Sums one mesa into the parish, municipality and state entries (each skipped at -1).
    // Throws std::overflow_error when an entry's votes would pass 32 bits.
    void Sumar_Mesa(int32_t indice_estado, int32_t indice_municipio, int32_t indice_parroquia,
                    int32_t votos_no, int32_t votos_si);

private:
    // Keeps the texts records of a released list may still view.
    void Retirar(std::shared_ptr<const void> textos);
    // The loader over any sequence of rows read first to last that knows its size: views
    // handed in, or the compiled-in texts (Filas_Texto).
    template <class Filas>
    void Leer_Tablas(Progreso_Carga& progreso, const Filas& geografica, const Filas& centros,
                     const Filas& mesas, bool permanentes);
    template <class Filas> void Leer_Geografica(const Filas& filas, bool permanentes);
    template <class Filas> void Leer_Centros(const Filas& filas, bool permanentes);
    template <class Filas> void Leer_Mesas(const Filas& filas, Progreso_Carga& progreso);

    std::optional<std::vector<TRegistro_Geografica>> lista_geografica_;
    std::optional<std::vector<TRegistro_Centros>> lista_centros_;
    std::optional<std::vector<TRegistro_Mesas>> lista_mesas_;
    // The copy of the geography names their entries view (none for permanent rows).
    std::shared_ptr<const std::string> nombres_geografica_;
    // The copy of the centre names their records view (none for permanent rows), shared by
    // the mesa list, which views the same names and may outlive the centre list.
    std::shared_ptr<const std::string> nombres_centros_;
    std::shared_ptr<const std::string> nombres_mesas_;
    // The Claves too long to stand in their records, which view them here.
    std::deque<std::string> claves_largas_;
    // The names and long Claves of lists since released or loaded again. Records copied out of
    // a list (a grid's rows, a search's hits) still view them, so they live as long as this
    // object; only tables handed in (tests, benchmarks) make any.
    std::vector<std::shared_ptr<const void>> retirados_;
    TEstadisticas estadisticas_;
};

// The program-wide result data.
Unidad_99& Datos();
