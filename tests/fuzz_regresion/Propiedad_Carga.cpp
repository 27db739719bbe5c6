// SPDX-License-Identifier: GPL-3.0-or-later
#include "Propiedad_Carga.h"

#include "Propiedad_Violada.h"
#include "Unidad_99.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>

namespace {

// Every call of the loader to its sink, one text each, in order.
class Progreso_Registrado final : public Progreso_Carga
{
public:
    void Mostrar_Espera(std::string_view texto) override
    {
        // The tag before the bar tells the four kinds of call apart, so one vector keeps both
        // their texts and their order across kinds.
        Llamadas.push_back("Espera|" + std::string(texto));
    }
    void Mostrar_Estado(int panel, std::string_view texto) override
    {
        // A bad panel throws from inside the loader's own call; Cargar lets that exception through
        // unchanged.
        Exigir(panel >= 0 && panel <= 2, "Mostrar_Estado con panel " + std::to_string(panel));
        Llamadas.push_back("Estado " + std::to_string(panel) + "|" + std::string(texto));
    }
    void Limpiar_Barra_Estado() override { Llamadas.push_back("Limpiar"); }
    void Ocultar_Espera() override { Llamadas.push_back("Ocultar"); }

    std::vector<std::string> Llamadas;
};

// The facts of an Error_Carga held by value, so they outlive the handler and two loads can be
// compared on where and why they stopped.
struct Fallo
{
    Tabla_Carga Tabla;
    // Counted from 1 within its table, as Comprobar_Fallo demands; Campo starts at 1 too.
    int Fila;
    int Campo;
    std::string Mensaje;

    bool operator==(const Fallo&) const = default;
};

// What one load left behind.
struct Estado_Carga
{
    // Empty when the load completed. The other members are filled either way, and after an error
    // they show how far the load got.
    std::optional<Fallo> Error;
    bool Geografica_Cargada = false;
    bool Centros_Cargados = false;
    bool Mesas_Cargadas = false;
    std::vector<TRegistro_Geografica> Geografica;
    std::vector<TRegistro_Centros> Centros;
    std::vector<TRegistro_Mesas> Mesas;
    // The names and keys of the records as texts: the records view them only until the next
    // load, so two loads compare these instead.
    std::vector<std::string> Nombres_Geografica;
    std::vector<std::string> Nombres_Centros;
    std::vector<std::string> Nombres_Mesas;
    std::vector<std::string> Claves_Mesas;
    TEstadisticas Estadisticas;
    std::vector<std::string> Llamadas;

    // A defaulted comparison would read through the views of the older state, which a later load
    // has made stale. The views are therefore blanked in copies of the records, and their content
    // is compared through the Nombres and Claves texts.
    bool operator==(const Estado_Carga& otro) const
    {
        const auto sin_vistas = [](const Estado_Carga& e) {
            std::vector<TRegistro_Geografica> geografica = e.Geografica;
            for (TRegistro_Geografica& g : geografica) {
                g.Nombre_Estado = g.Nombre_Municipio = g.Nombre_Parroquia = Vista_Texto();
            }
            std::vector<TRegistro_Centros> centros = e.Centros;
            for (TRegistro_Centros& c : centros) {
                c.Nombre = Vista_Texto();
            }
            std::vector<TRegistro_Mesas> mesas = e.Mesas;
            for (TRegistro_Mesas& m : mesas) {
                m.Nombre_Centro = Vista_Texto();
                m.Clave = Clave_Mesa();
            }
            return std::tuple(std::move(geografica), std::move(centros), std::move(mesas));
        };
        // This half needs no copies and runs first, so the record lists are copied only when
        // everything here already agrees.
        return std::tie(Error, Geografica_Cargada, Centros_Cargados, Mesas_Cargadas,
                        Nombres_Geografica, Nombres_Centros, Nombres_Mesas, Claves_Mesas,
                        Estadisticas, Llamadas) ==
                   std::tie(otro.Error, otro.Geografica_Cargada, otro.Centros_Cargados,
                            otro.Mesas_Cargadas, otro.Nombres_Geografica, otro.Nombres_Centros,
                            otro.Nombres_Mesas, otro.Claves_Mesas, otro.Estadisticas,
                            otro.Llamadas) &&
               sin_vistas(*this) == sin_vistas(otro);
    }
};

// Runs one load and copies out all that can be observed of it. An Error_Carga is an accepted
// result and lands in Error; anything else thrown leaves as Propiedad_Violada. The records in the
// result still view memory tied to datos, so their names may be read only until its next load.
Estado_Carga Cargar(Unidad_99& datos, const Tablas_Fuzz& tablas)
{
    Estado_Carga estado;
    Progreso_Registrado progreso;
    try {
        datos.Cargar_Tablas(
            progreso,
            {.Geografica = tablas.Filas[0], .Centros = tablas.Filas[1], .Mesas = tablas.Filas[2]});
    } catch (const Error_Carga& error) {
        // The message is copied into a string because what() points into the exception object,
        // which is gone once the handler ends.
        estado.Error = Fallo{error.Tabla(), error.Fila(), error.Campo(), error.what()};
    } catch (const Propiedad_Violada&) {
        // Propiedad_Violada derives from std::logic_error, so without this handler the next one
        // would catch it and report a broken check as a wrong exception type.
        throw;
    } catch (const std::exception& otra) {
        throw Propiedad_Violada(std::string("Cargar_Tablas lanzó ") + typeid(otra).name() +
                                " en vez de Error_Carga: " + otra.what());
    } catch (...) {
        throw Propiedad_Violada("Cargar_Tablas lanzó algo que no es una std::exception");
    }
    // Read after an error as well: Comprobar_Fallo needs the flags and the partly filled lists.
    estado.Geografica_Cargada = datos.Geografica_Cargada();
    estado.Centros_Cargados = datos.Centros_Cargados();
    estado.Mesas_Cargadas = datos.Mesas_Cargadas();
    const auto geografica = datos.Lista_Geografica();
    const auto centros = datos.Lista_Centros();
    const auto mesas = datos.Lista_Mesas();
    estado.Geografica.assign(geografica.begin(), geografica.end());
    estado.Centros.assign(centros.begin(), centros.end());
    estado.Mesas.assign(mesas.begin(), mesas.end());
    for (const TRegistro_Geografica& g : estado.Geografica) {
        estado.Nombres_Geografica.emplace_back(g.Nombre_Estado);
        estado.Nombres_Geografica.emplace_back(g.Nombre_Municipio);
        estado.Nombres_Geografica.emplace_back(g.Nombre_Parroquia);
    }
    for (const TRegistro_Centros& c : estado.Centros) {
        estado.Nombres_Centros.emplace_back(c.Nombre);
    }
    for (const TRegistro_Mesas& m : estado.Mesas) {
        estado.Nombres_Mesas.emplace_back(m.Nombre_Centro);
        estado.Claves_Mesas.emplace_back(m.Clave);
    }
    estado.Estadisticas = datos.Estadisticas();
    estado.Llamadas = std::move(progreso.Llamadas);
    return estado;
}

// Pads to at least two digits: 7 gives "07" and 12 gives "12", while 123 keeps its three digits.
std::string Dos_Cifras(uint8_t codigo)
{
    return codigo < 10 ? std::string{'0', static_cast<char>('0' + codigo)} : std::to_string(codigo);
}

// The backslash separates the fields of a row, so one inside a name means that a field was cut in
// the wrong place.
bool Sin_Barra(std::string_view texto)
{
    return texto.find('\\') == std::string_view::npos;
}

void Comprobar_Geografica(const Unidad_99& datos, const Estado_Carga& estado)
{
    const std::vector<TRegistro_Geografica>& lista = estado.Geografica;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const TRegistro_Geografica& e = lista[i];
        const std::string donde = "entrada " + std::to_string(i) + " (" + e.Clave + ")";
        // Codes 1, 2 and 13 must give the key "010213".
        Exigir(e.Clave == Dos_Cifras(e.Estado) + Dos_Cifras(e.Municipio) + Dos_Cifras(e.Parroquia),
               donde + ": Clave no corresponde a sus códigos");
        Exigir(Sin_Barra(e.Nombre_Estado) && Sin_Barra(e.Nombre_Municipio) &&
                   Sin_Barra(e.Nombre_Parroquia),
               donde + ": un nombre contiene una barra invertida");
        Exigir(e.Centros >= 0 && e.Mesas >= 0 && e.Votos_No >= 0 && e.Votos_Si >= 0,
               donde + ": totales negativos");
        Exigir(e.Con_Datos == (e.Centros > 0), donde + ": Con_Datos no sigue a Centros");
        Exigir(e.Mesas == 0 || e.Centros > 0, donde + ": mesas sumadas sin centro contado");
        if (i > 0) {
            // Equal neighbours are allowed, since the input may repeat a row.
            Exigir(Comparar_Geografica(lista[i - 1], e) <= 0, donde + ": lista fuera de orden");
        }
        // With repeated codes the search may land on another of the equal entries, so the keys are
        // compared and not the positions.
        const int32_t hallada = datos.Buscar_Geografica(e.Estado, e.Municipio, e.Parroquia);
        Exigir(hallada >= 0 && lista[static_cast<std::size_t>(hallada)].Clave == e.Clave,
               donde + ": Buscar_Geografica no la encuentra");
    }
}

// Works out from the raw rows what a completed load must have produced, then holds the lists, the
// counters and the progress calls against it. It searches datos through Comprobar_Geografica, so
// datos must still hold the load that estado describes.
void Comprobar_Exito(const Unidad_99& datos, const Tablas_Fuzz& tablas, const Estado_Carga& estado)
{
    const std::size_t geograficas = tablas.Filas[0].size();
    const std::size_t centros = tablas.Filas[1].size();
    const std::size_t tallies = tablas.Filas[2].size();
    const TEstadisticas& e = estado.Estadisticas;

    Exigir(estado.Geografica_Cargada && estado.Centros_Cargados && estado.Mesas_Cargadas,
           "carga completa con una bandera en falso");
    Exigir(estado.Centros.size() == centros, "Lista_Centros no tiene una entrada por fila");
    // At most one municipality entry is inserted per tally row.
    Exigir(estado.Geografica.size() >= geograficas &&
               estado.Geografica.size() <= geograficas + tallies,
           "Lista_Geografica con " + std::to_string(estado.Geografica.size()) + " entradas de " +
               std::to_string(geograficas) + " filas");
    for (const TRegistro_Centros& c : estado.Centros) {
        Exigir(Sin_Barra(c.Nombre), "nombre de centro con barra invertida");
    }
    Comprobar_Geografica(datos, estado);

    std::size_t mesas_esperadas = 0;
    for (const std::string_view fila : tablas.Filas[2]) {
        // A row gives one mesa for every two backslashes, with one left over: 5 backslashes give 5
        // / 2 = 2 mesas, and a single one gives none. An even count leaves a figure without its
        // partner and must have ended in an error.
        const auto barras = static_cast<std::size_t>(std::ranges::count(fila, '\\'));
        Exigir(barras % 2 == 1, "fila de mesas con cifras impares cargada sin error");
        mesas_esperadas += barras / 2;
    }
    Exigir(estado.Mesas.size() == mesas_esperadas,
           "Lista_Mesas no tiene una mesa por par de cifras");
    Exigir(e.Total_Mesas == static_cast<int64_t>(estado.Mesas.size()), "Total_Mesas != mesas");
    // The total follows the tally rows, not the size of the centre table.
    Exigir(e.Total_Centros == static_cast<int64_t>(tallies), "Total_Centros != filas de mesas");
    Exigir(static_cast<int64_t>(e.Centros_Gana_No) + e.Centros_Gana_Si + e.Centros_Empate ==
               e.Total_Centros,
           "los centros ganados y empatados no suman Total_Centros");

    int64_t votos_no = 0;
    int64_t votos_si = 0;
    // Only the three mesa counters are used, as an independent recount.
    TEstadisticas contadas;
    for (const TRegistro_Mesas& m : estado.Mesas) {
        Exigir(m.Votos_No >= 0 && m.Votos_Si >= 0, "mesa " + m.Clave + " con votos negativos");
        // Widened before adding, so that the sum cannot overflow and hide a wrapped Votos_Total.
        Exigir(int64_t{m.Votos_Total} == int64_t{m.Votos_No} + m.Votos_Si,
               "mesa " + m.Clave + ": Votos_Total != NO + SI");
        // Exact equality of doubles works here because both sides come from the same function with
        // the same arguments. Swapping them gives the other side's share.
        Exigir(m.Porc_No == Porcentaje(m.Votos_No, m.Votos_Si) &&
                   m.Porc_Si == Porcentaje(m.Votos_Si, m.Votos_No),
               "mesa " + m.Clave + ": porcentajes distintos de Porcentaje");
        Exigir(m.Clave.size() >= 8 && Sin_Barra(m.Nombre_Centro),
               "mesa " + m.Clave + " mal formada");
        votos_no += m.Votos_No;
        votos_si += m.Votos_Si;
        // Exactly one of the three conditions holds for a mesa, so each mesa adds to a single
        // counter.
        contadas.Mesas_Gana_No += m.Votos_No > m.Votos_Si ? 1 : 0;
        contadas.Mesas_Gana_Si += m.Votos_Si > m.Votos_No ? 1 : 0;
        contadas.Mesas_Empate += m.Votos_No == m.Votos_Si ? 1 : 0;
    }
    Exigir(votos_no == e.Total_No && votos_si == e.Total_Si,
           "Total_No o Total_Si != suma de mesas");
    Exigir(contadas.Mesas_Gana_No == e.Mesas_Gana_No && contadas.Mesas_Gana_Si == e.Mesas_Gana_Si &&
               contadas.Mesas_Empate == e.Mesas_Empate,
           "mesas ganadas o empatadas mal contadas");

    // The whole expected sequence is rebuilt, so a missing, extra or misplaced call fails as
    // surely as a wrong text. The texts must match the loader's character for character.
    std::vector<std::string> llamadas = {"Espera|Cargando Tablas. Favor esperar..."};
    // One message per full thousand: 2500 rows give those for 1000 and 2000, exactly 1000 rows
    // give one, and 999 give none.
    for (std::size_t i = 1000; i <= tallies; i += 1000) {
        llamadas.push_back("Estado 2|Leyendo Mesa " + std::to_string(i) + " de " +
                           std::to_string(tallies));
    }
    llamadas.push_back("Estado 0|Terminado le lectura de mesas: " + std::to_string(tallies));
    llamadas.push_back("Limpiar");
    llamadas.push_back("Ocultar");
    Exigir(estado.Llamadas == llamadas, "llamadas al progreso distintas de las esperadas");
}

// Requires estado.Error to be set. Checks that the reported position exists in the input and that
// the state stops at that point.
void Comprobar_Fallo(const Tablas_Fuzz& tablas, const Estado_Carga& estado)
{
    const Fallo& error = *estado.Error;
    // The enumerator's value serves as the index into Filas, so the two orders must stay the same.
    const std::size_t tabla = static_cast<std::size_t>(error.Tabla);
    const auto fila = static_cast<std::size_t>(error.Fila);
    const std::string donde = error.Mensaje;

    Exigir(error.Fila >= 1 && fila <= tablas.Filas[tabla].size(),
           donde + ": fila fuera de la tabla");
    Exigir(error.Campo >= 1, donde + ": campo fuera de la fila");
    Exigir(error.Mensaje.starts_with(Nombre_Tabla(error.Tabla)), donde + ": no nombra la tabla");
    // The wait text was shown before the error, and neither closing call may follow it.
    Exigir(!estado.Llamadas.empty() && estado.Llamadas.front().starts_with("Espera|") &&
               std::ranges::count(estado.Llamadas, "Ocultar") == 0 &&
               std::ranges::count(estado.Llamadas, "Limpiar") == 0,
           donde + ": el progreso siguió tras el error");

    // The lists before the failing one are complete, the failing one holds the rows before the
    // error, the later ones were never created.
    Exigir(estado.Geografica_Cargada, donde + ": Geografica_Cargada en falso");
    // True for an error in the centres or in a later table.
    Exigir(estado.Centros_Cargados == (error.Tabla != Tabla_Carga::Geografica),
           donde + ": Centros_Cargados no sigue al error");
    Exigir(estado.Mesas_Cargadas == (error.Tabla == Tabla_Carga::Mesas),
           donde + ": Mesas_Cargadas no sigue al error");
    switch (error.Tabla) {
    case Tabla_Carga::Geografica:
        // Rows count from 1, so an error in row 4 leaves 3 entries.
        Exigir(estado.Geografica.size() == fila - 1, donde + ": entradas tras la fila fallida");
        break;
    case Tabla_Carga::Centros:
        Exigir(estado.Geografica.size() == tablas.Filas[0].size() &&
                   estado.Centros.size() == fila - 1,
               donde + ": listas que no siguen al error");
        break;
    // The size of the geography list is not pinned here, because tally rows read before the error
    // may have inserted entries.
    case Tabla_Carga::Mesas: {
        const TEstadisticas& e = estado.Estadisticas;
        Exigir(estado.Centros.size() == tablas.Filas[1].size(), donde + ": centros incompletos");
        // The row may fail before or after it is counted: an error in row 5 allows a total of 4 or
        // 5.
        Exigir(e.Total_Centros == error.Fila || e.Total_Centros == error.Fila - 1,
               donde + ": Total_Centros no sigue a la fila fallida");
        const auto mesas = static_cast<int64_t>(estado.Mesas.size());
        // A mesa may be counted before it reaches the list, so the total may run one ahead.
        Exigir(e.Total_Mesas == mesas || e.Total_Mesas == mesas + 1,
               donde + ": Total_Mesas no sigue a Lista_Mesas");
        break;
    }
    case Tabla_Carga::Procedencia:
        Exigir(false, donde + ": error de una tabla que Cargar_Tablas no lee");
        break;
    }
}

} // namespace

// The rows are views into datos, whose bytes must outlive the result. For "a\n%%\n\nb" the first
// table gets "a" and the second gets an empty row and "b". A final newline adds no extra row.
Tablas_Fuzz Partir_Tablas(std::string_view datos)
{
    Tablas_Fuzz tablas;
    std::size_t tabla = 0;
    while (!datos.empty()) {
        const std::size_t fin = datos.find('\n');
        const std::string_view fila = datos.substr(0, fin);
        // Without the npos case, fin + 1 would wrap to 0, nothing would be removed and the loop
        // would never end.
        datos.remove_prefix(fin == std::string_view::npos ? datos.size() : fin + 1);
        // The limit keeps tabla at 2 or below, inside the three tables.
        if (fila == "%%" && tabla < 2) {
            ++tabla;
        } else {
            tablas.Filas[tabla].push_back(fila);
        }
    }
    return tablas;
}

void Comprobar_Carga(std::span<const uint8_t> datos)
{
    const Tablas_Fuzz tablas =
        Partir_Tablas({reinterpret_cast<const char*>(datos.data()), datos.size()});
    Unidad_99 unidad;
    const Estado_Carga primera = Cargar(unidad, tablas);
    // These checks must run before the second load, since they read names through the views in
    // primera and search the lists still held by unidad.
    if (primera.Error) {
        Comprobar_Fallo(tablas, primera);
    } else {
        Comprobar_Exito(unidad, tablas, primera);
    }
    // Every load rebuilds from the tables, so a second one finds nothing left of the first.
    Exigir(Cargar(unidad, tablas) == primera, "una segunda carga da otro resultado");
}
