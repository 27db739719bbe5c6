// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filas_Texto.h"
#include "Lector_Fila.h"
#include "Unidad_99.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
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

constexpr char Digito(int valor)
{
    return static_cast<char>('0' + valor);
}

// The codes as one number, state most significant: the order of their six-digit Clave.
constexpr uint32_t Llave_Codigos(uint8_t estado, uint8_t municipio, uint8_t parroquia)
{
    return uint32_t{estado} << 16 | uint32_t{municipio} << 8 | parroquia;
}

struct Llave_Indice
{
    uint32_t llave;
    uint32_t indice;
};

// The geography lookups of a tally row, for the next row of the same parish.
struct Busqueda_Previa
{
    bool valida = false;
    uint32_t llave = 0;
    std::size_t entradas = 0; // size of the list when looked up
    int32_t parroquia = -1;
    int32_t municipio = -1;
    int32_t estado = -1;
};

// The zero-filled centre text followed by the ordinal zero-filled to 2. A key too long for the
// record (a centre text with leading zeros) is kept in largas, which the mesa list owns.
Clave_Mesa Escribir_Clave(std::string_view prefijo, int32_t ordinal,
                          std::deque<std::string>& largas)
{
    char digitos[12];
    const auto fin = std::to_chars(digitos, digitos + sizeof digitos, ordinal).ptr;
    const auto cifras = static_cast<std::size_t>(fin - digitos);
    const std::size_t largo = prefijo.size() + std::max<std::size_t>(cifras, 2);
    if (largo <= Clave_Mesa::Capacidad) {
        char texto[Clave_Mesa::Capacidad];
        std::memcpy(texto, prefijo.data(), prefijo.size());
        std::size_t n = prefijo.size();
        if (cifras < 2) {
            texto[n++] = '0';
        }
        std::memcpy(texto + n, digitos, cifras);
        return Clave_Mesa(std::string_view(texto, largo));
    }
    std::string& larga = largas.emplace_back(prefijo);
    if (cifras < 2) {
        larga += '0';
    }
    larga.append(digitos, cifras);
    return Clave_Mesa::Vista(larga);
}

// Mesas in all the tally rows (one pair of figures each), to size the list once.
template <class Filas> std::size_t Contar_Mesas(const Filas& filas)
{
    std::size_t mesas = 0;
    for (const std::string_view fila : filas) {
        const auto campos = static_cast<std::size_t>(std::ranges::count(fila, '\\'));
        mesas += campos > 0 ? (campos - 1) / 2 : 0;
    }
    return mesas;
}

} // namespace

void Unidad_99::Cargar_Tablas(Progreso_Carga& progreso, const Tablas_Carga& tablas)
{
    Leer_Tablas(progreso, tablas.Geografica, tablas.Centros, tablas.Mesas, tablas.Permanentes);
}

void Unidad_99::Cargar_Geografica(std::span<const std::string_view> filas, bool permanentes)
{
    Leer_Geografica(filas, permanentes);
}

void Unidad_99::Cargar_Centros(std::span<const std::string_view> filas, bool permanentes)
{
    Leer_Centros(filas, permanentes);
}

void Unidad_99::Cargar_Mesas(std::span<const std::string_view> filas, Progreso_Carga& progreso)
{
    Leer_Mesas(filas, progreso);
}

template <class Filas>
void Unidad_99::Leer_Tablas(Progreso_Carga& progreso, const Filas& geografica, const Filas& centros,
                            const Filas& mesas, bool permanentes)
{
    progreso.Mostrar_Espera("Cargando Tablas. Favor esperar...");
    Leer_Geografica(geografica, permanentes);
    Leer_Centros(centros, permanentes);
    Leer_Mesas(mesas, progreso);
    progreso.Limpiar_Barra_Estado();
    progreso.Ocultar_Espera();
}

template <class Filas> void Unidad_99::Leer_Geografica(const Filas& filas, bool permanentes)
{
    Liberar_Lista_Geografica();
    std::vector<TRegistro_Geografica>& lista = lista_geografica_.emplace();
    // Room for the municipality entries the mesa loader inserts.
    lista.reserve(filas.size() + filas.size() / 8);
    // The names view the rows while they load; rows that do not outlive the list are copied
    // into one text after the last row, or after the row that failed.
    const auto copiar_nombres = [this, permanentes, &lista] {
        if (permanentes) {
            return;
        }
        std::size_t bytes = 0;
        for (const TRegistro_Geografica& e : lista) {
            bytes += e.Nombre_Estado.size() + e.Nombre_Municipio.size() + e.Nombre_Parroquia.size();
        }
        auto nombres = std::make_shared<std::string>();
        nombres->reserve(bytes);
        for (const TRegistro_Geografica& e : lista) {
            nombres->append(e.Nombre_Estado).append(e.Nombre_Municipio).append(e.Nombre_Parroquia);
        }
        const std::string_view copia(*nombres);
        std::size_t inicio = 0;
        const auto mover = [&copia, &inicio](Vista_Texto& nombre) {
            const std::size_t largo = nombre.size();
            nombre = copia.substr(inicio, largo);
            inicio += largo;
        };
        for (TRegistro_Geografica& e : lista) {
            mover(e.Nombre_Estado);
            mover(e.Nombre_Municipio);
            mover(e.Nombre_Parroquia);
        }
        nombres_geografica_ = std::move(nombres);
    };
    try {
        int numero_fila = 0;
        for (const std::string_view fila : filas) {
            Lector_Fila lector(Tabla_Carga::Geografica, ++numero_fila, fila);
            // The whole row is read before its entry is added: a malformed row adds nothing.
            const uint8_t estado = lector.Codigo();
            const std::string_view nombre_estado = lector.Texto();
            const uint8_t municipio = lector.Codigo();
            const std::string_view nombre_municipio = lector.Texto();
            const uint8_t parroquia = lector.Codigo();
            const std::string_view nombre_parroquia = lector.Texto();
            TRegistro_Geografica& entrada = lista.emplace_back();
            entrada.Estado = estado;
            entrada.Nombre_Estado = nombre_estado;
            entrada.Municipio = municipio;
            entrada.Nombre_Municipio = nombre_municipio;
            entrada.Parroquia = parroquia;
            entrada.Nombre_Parroquia = nombre_parroquia;
            const char clave[6] = {Digito(estado / 10),    Digito(estado % 10),
                                   Digito(municipio / 10), Digito(municipio % 10),
                                   Digito(parroquia / 10), Digito(parroquia % 10)};
            entrada.Clave = std::string_view(clave, sizeof clave);
        }
    } catch (...) {
        copiar_nombres();
        throw;
    }
    copiar_nombres();
    // Every code is below 100, so each Clave is its three codes in six digits and comparing the
    // codes as one number answers as Comparar_Geografica does.
    std::vector<Llave_Indice> llaves(lista.size());
    for (std::size_t i = 0; i < lista.size(); ++i) {
        llaves[i] = {Llave_Codigos(lista[i].Estado, lista[i].Municipio, lista[i].Parroquia),
                     static_cast<uint32_t>(i)};
    }
    Ordenar_Rapido(std::span<Llave_Indice>(llaves),
                   [](const Llave_Indice& a, const Llave_Indice& b) {
                       return (a.llave > b.llave) - (a.llave < b.llave);
                   });
    std::vector<uint32_t> orden(llaves.size());
    for (std::size_t k = 0; k < llaves.size(); ++k) {
        orden[k] = llaves[k].indice;
    }
    Permutar(lista, orden);
}

template <class Filas> void Unidad_99::Leer_Centros(const Filas& filas, bool permanentes)
{
    Liberar_Lista_Centros();
    std::vector<TRegistro_Centros>& lista = lista_centros_.emplace();
    lista.reserve(filas.size());
    // The names view the rows while they load; rows that do not outlive the list are copied
    // into one text after the last row, or after the row that failed.
    const auto copiar_nombres = [this, permanentes, &lista] {
        if (permanentes) {
            return;
        }
        std::size_t bytes = 0;
        for (const TRegistro_Centros& centro : lista) {
            bytes += centro.Nombre.size();
        }
        auto nombres = std::make_shared<std::string>();
        nombres->reserve(bytes);
        for (const TRegistro_Centros& centro : lista) {
            nombres->append(centro.Nombre);
        }
        std::size_t inicio = 0;
        for (TRegistro_Centros& centro : lista) {
            centro.Nombre = std::string_view(*nombres).substr(inicio, centro.Nombre.size());
            inicio += centro.Nombre.size();
        }
        nombres_centros_ = std::move(nombres);
    };
    try {
        int numero_fila = 0;
        for (const std::string_view fila : filas) {
            Lector_Fila lector(Tabla_Carga::Centros, ++numero_fila, fila);
            const int32_t numero = lector.Entero();
            const uint8_t estado = lector.Codigo();
            const uint8_t municipio = lector.Codigo();
            const uint8_t parroquia = lector.Codigo();
            const std::string_view nombre = lector.Texto();
            lista.push_back({.Numero = numero,
                             .Estado = estado,
                             .Municipio = municipio,
                             .Parroquia = parroquia,
                             .Nombre = nombre});
        }
    } catch (...) {
        copiar_nombres();
        throw;
    }
    copiar_nombres();
}

template <class Filas> void Unidad_99::Leer_Mesas(const Filas& filas, Progreso_Carga& progreso)
{
    Liberar_Lista_Mesas();
    std::vector<TRegistro_Mesas>& lista = lista_mesas_.emplace();
    // The mesas view the names the centres view.
    nombres_mesas_ = nombres_centros_;
    Limpiar_Estadisticas();
    lista.reserve(Contar_Mesas(filas));
    TEstadisticas& e = estadisticas_;
    const std::string cantidad = std::to_string(filas.size());
    // The centre list does not change while the mesas load.
    const std::span<const TRegistro_Centros> centros = Lista_Centros();
    // Tally rows follow the centres' order, so the next row's centre is most often the entry
    // after the last one found; that shortcut is taken only where numbers are unique, so it
    // finds the entry the search would.
    const bool ascendentes = std::ranges::adjacent_find(centros, [](const TRegistro_Centros& a,
                                                                    const TRegistro_Centros& b) {
                                 return a.Numero >= b.Numero;
                             }) == centros.end();
    std::size_t siguiente = 0;
    // Neighbouring rows mostly share their parish: the three lookups of the row before answer
    // again while the list is the same (no entry inserted since).
    Busqueda_Previa previa;
    std::string prefijo;

    std::size_t i = 0;
    for (const std::string_view fila : filas) {
        if (++i % 1000 == 0) {
            progreso.Mostrar_Estado(2, "Leyendo Mesa " + std::to_string(i) + " de " + cantidad);
        }
        Lector_Fila lector(Tabla_Carga::Mesas, static_cast<int>(i), fila);
        const std::string_view texto_centro = lector.Texto();
        const int32_t numero = lector.Entero(texto_centro);
        int32_t indice_centro = -1;
        if (ascendentes && siguiente < centros.size() && centros[siguiente].Numero == numero) {
            indice_centro = static_cast<int32_t>(siguiente);
        } else {
            indice_centro = Buscar_Centro(numero);
        }
        if (indice_centro == -1) {
            lector.Fallar("centro desconocido " + std::string(texto_centro));
        }
        siguiente = static_cast<std::size_t>(indice_centro) + 1;
        const TRegistro_Centros& centro = centros[static_cast<std::size_t>(indice_centro)];

        ++e.Total_Centros;
        int32_t suma_no = 0;
        int32_t suma_si = 0;
        const uint32_t llave = Llave_Codigos(centro.Estado, centro.Municipio, centro.Parroquia);
        const std::size_t entradas = Lista_Geografica().size();
        if (!previa.valida || previa.llave != llave || previa.entradas != entradas) {
            previa = {.valida = true,
                      .llave = llave,
                      .entradas = entradas,
                      .parroquia =
                          Buscar_Geografica(centro.Estado, centro.Municipio, centro.Parroquia),
                      .municipio = Buscar_Geografica(centro.Estado, centro.Municipio, 0),
                      .estado = Buscar_Geografica(centro.Estado, 0, 0)};
        }
        int32_t indice_parroquia = previa.parroquia;
        int32_t indice_municipio = previa.municipio;
        const int32_t indice_estado = previa.estado;
        Contar_Centro(indice_estado, indice_municipio, indice_parroquia, centro.Estado,
                      centro.Municipio);

        prefijo.assign(texto_centro.size() < 6 ? 6 - texto_centro.size() : 0, '0');
        prefijo += texto_centro;
        int32_t ordinal = 0;
        while (lector.Quedan_Campos()) {
            ++e.Total_Mesas;
            ++ordinal;
            TRegistro_Mesas mesa;
            mesa.Clave = Escribir_Clave(prefijo, ordinal, claves_largas_);
            const int32_t no = lector.Entero();
            const int32_t si = lector.Entero();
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

// The two kinds of rows: views handed in, and the compiled-in texts.
template void Unidad_99::Leer_Tablas(Progreso_Carga&, const std::span<const std::string_view>&,
                                     const std::span<const std::string_view>&,
                                     const std::span<const std::string_view>&, bool);
template void Unidad_99::Leer_Tablas(Progreso_Carga&, const Filas_Texto&, const Filas_Texto&,
                                     const Filas_Texto&, bool);
