// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lector_Fila.h"
#include "Rellenar_Ceros.h"
#include "Unidad_99.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Vote sums stay in 32 bits as the records hold them; passing the limit ends the load.
int32_t Sumar(int32_t a, int32_t b)
{
    int32_t suma = 0;
    // The builtin returns true when the exact sum does not fit: 2147483647 + 1 throws instead of
    // wrapping to a negative count. Cargar_Mesas catches the exception and adds the table, row and
    // field to its text.
    if (__builtin_add_overflow(a, b, &suma)) {
        throw std::overflow_error("la suma de votos excede 2147483647");
    }
    return suma;
}

// Mesas in all the tally rows (one pair of figures each), to size the list once.
std::size_t Contar_Mesas(std::span<const std::string_view> filas)
{
    std::size_t mesas = 0;
    for (const std::string_view fila : filas) {
        const auto campos = static_cast<std::size_t>(std::ranges::count(fila, '\\'));
        // One backslash closes the centre number and two close each mesa: "123\10\20\5\5\" has
        // five, so (5 - 1) / 2 = 2 mesas. The test for zero matters because campos is unsigned and
        // 0 - 1 would wrap to a huge count.
        mesas += campos > 0 ? (campos - 1) / 2 : 0;
    }
    return mesas;
}

} // namespace

// Loads the three tables in dependency order: every tally row looks up its centre, then the
// geography entries of that centre, so both lists must be filled before the mesas.
void Unidad_99::Cargar_Tablas(Progreso_Carga& progreso, const Tablas_Carga& tablas)
{
    progreso.Mostrar_Espera("Cargando Tablas. Favor esperar...");
    Cargar_Geografica(tablas.Geografica);
    Cargar_Centros(tablas.Centros);
    Cargar_Mesas(tablas.Mesas, progreso);
    progreso.Limpiar_Barra_Estado();
    progreso.Ocultar_Espera();
}

void Unidad_99::Cargar_Geografica(std::span<const std::string_view> filas)
{
    Liberar_Lista_Geografica();
    std::vector<TRegistro_Geografica>& lista = lista_geografica_.emplace();
    // Room for the municipality entries the mesa loader inserts.
    lista.reserve(filas.size() + filas.size() / 8);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        Lector_Fila lector(Tabla_Carga::Geografica, static_cast<int>(i + 1), filas[i]);
        TRegistro_Geografica entrada;
        // The reads follow the order of the fields in the row, since each call consumes one;
        // swapping two lines would shift every later field.
        entrada.Estado = lector.Codigo();
        entrada.Nombre_Estado = lector.Texto();
        entrada.Municipio = lector.Codigo();
        entrada.Nombre_Municipio = lector.Texto();
        entrada.Parroquia = lector.Codigo();
        entrada.Nombre_Parroquia = lector.Texto();
        // State 1, municipality 2, parish 3 give "010203". With two digits per code, text order
        // equals numeric order, and zero codes put "010000" (state) and "010200" (municipality)
        // ahead of their parishes.
        entrada.Clave = Rellenar_Ceros(entrada.Estado, 2) + Rellenar_Ceros(entrada.Municipio, 2) +
                        Rellenar_Ceros(entrada.Parroquia, 2);
        lista.push_back(std::move(entrada));
    }
    Ordenar_Lista(lista, Comparar_Geografica);
}

// Unlike the geography, the centres stay in the order of their rows. The codes are kept as numbers
// and serve later to find the centre's geography entries.
void Unidad_99::Cargar_Centros(std::span<const std::string_view> filas)
{
    Liberar_Lista_Centros();
    std::vector<TRegistro_Centros>& lista = lista_centros_.emplace();
    lista.reserve(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        Lector_Fila lector(Tabla_Carga::Centros, static_cast<int>(i + 1), filas[i]);
        TRegistro_Centros centro;
        centro.Numero = lector.Entero();
        centro.Estado = lector.Codigo();
        centro.Municipio = lector.Codigo();
        centro.Parroquia = lector.Codigo();
        centro.Nombre = lector.Texto();
        lista.push_back(std::move(centro));
    }
}

// Turns each tally row, a centre number followed by NO and SI pairs, into mesa records, adding the
// votes to the geography entries and the national counters along the way. The row "123\10\20\5\5\"
// yields keys "00012301" and "00012302", one mesa for SI and one tie, and a centre won by SI with
// 25 against 15.
void Unidad_99::Cargar_Mesas(std::span<const std::string_view> filas, Progreso_Carga& progreso)
{
    Liberar_Lista_Mesas();
    std::vector<TRegistro_Mesas>& lista = lista_mesas_.emplace();
    // The counters below only grow, so without this reset a second load would add to the figures
    // of the first.
    Limpiar_Estadisticas();
    lista.reserve(Contar_Mesas(filas));
    TEstadisticas& e = estadisticas_;
    const std::string cantidad = std::to_string(filas.size());

    for (std::size_t i = 1; i <= filas.size(); ++i) {
        if (i % 1000 == 0) {
            progreso.Mostrar_Estado(2, "Leyendo Mesa " + std::to_string(i) + " de " + cantidad);
        }
        Lector_Fila lector(Tabla_Carga::Mesas, static_cast<int>(i), filas[i - 1]);
        const std::string_view texto_centro = lector.Texto();
        // Converting the text already taken does not advance the reader, so a bad or unknown
        // number is still reported as field 1. The text itself is kept for the key prefix.
        const int32_t indice_centro = Buscar_Centro(lector.Entero(texto_centro));
        if (indice_centro == -1) {
            lector.Fallar("centro desconocido " + std::string(texto_centro));
        }
        // The centre list does not change while the mesas load.
        const TRegistro_Centros& centro =
            (*lista_centros_)[static_cast<std::size_t>(indice_centro)];

        ++e.Total_Centros;
        int32_t suma_no = 0;
        int32_t suma_si = 0;
        // An index of -1 means that the geography has no such entry. The parish and municipality
        // indices are not const because Contar_Centro may insert an entry and correct them.
        int32_t indice_parroquia =
            Buscar_Geografica(centro.Estado, centro.Municipio, centro.Parroquia);
        int32_t indice_municipio = Buscar_Geografica(centro.Estado, centro.Municipio, 0);
        const int32_t indice_estado = Buscar_Geografica(centro.Estado, 0, 0);
        // Must run before the mesas of the row, so that Sumar_Mesa receives the corrected indices.
        Contar_Centro(indice_estado, indice_municipio, indice_parroquia, centro.Estado,
                      centro.Municipio);

        const std::string prefijo = Rellenar_Ceros(texto_centro, 6);
        int32_t ordinal = 0;
        while (lector.Quedan_Campos()) {
            ++e.Total_Mesas;
            ++ordinal;
            TRegistro_Mesas mesa;
            mesa.Clave = prefijo + Rellenar_Ceros(ordinal, 2);
            // Two separate statements fix the reading order, NO first. A NO figure without its SI
            // makes the second read throw, which ends the load.
            const int32_t no = lector.Entero();
            const int32_t si = lector.Entero();
            // Only overflow is translated here. Fallar rethrows it as Error_Carga, naming the SI
            // field of this mesa because that was the last one read.
            try {
                mesa.Votos_No = no;
                mesa.Votos_Si = si;
                mesa.Porc_No = Porcentaje(no, si);
                mesa.Porc_Si = Porcentaje(si, no);
                mesa.Votos_Total = Sumar(no, si);
                mesa.Estado = centro.Estado;
                mesa.Municipio = centro.Municipio;
                mesa.Parroquia = centro.Parroquia;
                mesa.Nombre_Centro = centro.Nombre;
                Sumar_Mesa(indice_estado, indice_municipio, indice_parroquia, no, si);
                // The record is moved from here, so the sums below use no and si rather than its
                // members.
                lista.push_back(std::move(mesa));
                suma_no = Sumar(suma_no, no);
                suma_si = Sumar(suma_si, si);
                e.Total_No = Sumar(e.Total_No, no);
                e.Total_Si = Sumar(e.Total_Si, si);
            } catch (const std::overflow_error& desborde) {
                lector.Fallar(desborde.what());
            }
            if (si < no) {
                ++e.Mesas_Gana_No;
            } else if (no < si) {
                ++e.Mesas_Gana_Si;
            } else {
                ++e.Mesas_Empate;
            }
        }
        // The centre goes to the larger vote sum, not to the side with more mesas: 10-20 and 30-5
        // split the mesas but give NO the centre, 40 to 25.
        if (suma_no > suma_si) {
            ++e.Centros_Gana_No;
        } else if (suma_si > suma_no) {
            ++e.Centros_Gana_Si;
        } else {
            ++e.Centros_Empate;
        }
    }
    progreso.Mostrar_Estado(0, "Terminado le lectura de mesas: " + cantidad);
}

// Counts one centre into its parish, municipality and state entries, first inserting the
// municipality entry if it is missing. Both reference parameters come back valid for the list
// after that insertion.
void Unidad_99::Contar_Centro(int32_t indice_estado, int32_t& indice_municipio,
                              int32_t& indice_parroquia, uint8_t estado, uint8_t municipio)
{
    // Takes an index and looks the entry up anew on each call, because an insertion can move the
    // entries and leave an older reference dangling.
    const auto contar = [this](int32_t indice) {
        TRegistro_Geografica& entrada = (*lista_geografica_)[static_cast<std::size_t>(indice)];
        ++entrada.Centros;
        entrada.Con_Datos = true;
    };
    if (indice_parroquia != -1) {
        // Counting the parish before the insertion is fine: its entry moves together with its
        // count, and only the index needs correcting. A parish at 5 with an insertion at 5 is
        // found at 6 afterwards.
        contar(indice_parroquia);
    }
    if (indice_municipio == -1) {
        const int32_t insertada = Insertar_Municipio(estado, municipio, 0);
        if (insertada != -1) {
            indice_municipio = insertada;
            // The insertion moved that entry up by one.
            if (indice_parroquia != -1 && indice_parroquia >= insertada) {
                ++indice_parroquia;
            }
        }
    }
    // Tested again rather than joined to the branch above, so that a freshly inserted entry is
    // counted too, while a failed insertion is skipped.
    if (indice_municipio != -1) {
        contar(indice_municipio);
    }
    // A state entry stands before its municipalities' entries, so no insertion moves it.
    if (indice_estado != -1) {
        contar(indice_estado);
    }
}

void Unidad_99::Sumar_Mesa(int32_t indice_estado, int32_t indice_municipio,
                           int32_t indice_parroquia, int32_t votos_no, int32_t votos_si)
{
    if (!Geografica_Cargada()) {
        return;
    }
    for (const int32_t indice : {indice_parroquia, indice_municipio, indice_estado}) {
        // A level without an entry is skipped, and the remaining levels still receive the votes.
        if (indice != -1) {
            TRegistro_Geografica& entrada = (*lista_geografica_)[static_cast<std::size_t>(indice)];
            // An overflow thrown here passes through to the handler in Cargar_Mesas, which reports
            // the row.
            entrada.Votos_No = Sumar(entrada.Votos_No, votos_no);
            entrada.Votos_Si = Sumar(entrada.Votos_Si, votos_si);
            ++entrada.Mesas;
        }
    }
}
