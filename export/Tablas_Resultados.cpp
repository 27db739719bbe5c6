// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tablas_Resultados.h"

#include "Cifras_Estadisticas.h"
#include "Codigo_1252.h"
#include "Reglas.h"
#include "Sumas_Centros.h"

#include <algorithm>
#include <array>

namespace {

// Ñ in the code page.
constexpr char Enie_1252 = '\xD1';

// Turns code-page bytes into UTF-8. The markers are replaced in a copy before conversion, while Ñ
// is still a single byte and the length does not change: "PE#A" becomes "PE\xD1A" and then "PEÑA".
// With igual_es_enie, "=" is treated the same way.
std::string Nombre_Con_Enie(std::string_view nombre, bool igual_es_enie)
{
    // Most names are plain ASCII with no Ñ: they read the same in UTF-8.
    if (std::ranges::none_of(nombre, [igual_es_enie](char c) {
            // The cast matters where char is signed: a byte from 0x80 up would be negative there
            // and never pass the comparison, so accented names would leave unconverted.
            return c == '#' || (igual_es_enie && c == '=') || static_cast<unsigned char>(c) >= 0x80;
        })) {
        return std::string(nombre);
    }
    std::string bytes(nombre);
    for (char& c : bytes) {
        if (c == '#' || (igual_es_enie && c == '=')) {
            c = Enie_1252;
        }
    }
    return Utf8_Desde_1252(bytes);
}

using Fila = std::vector<Celda_Exportada>;

Celda_Exportada Texto(std::string texto)
{
    return Celda_Exportada::De_Texto(std::move(texto));
}

Celda_Exportada Numero(int64_t valor)
{
    return Celda_Exportada::De_Entero(valor);
}

// Centres' place columns: the three codes, then the names of the entry Buscar_Nombres finds.
// Rows of one parish follow one another in the lists, so the names shown are kept for the
// last codes asked for instead of converted again.
class Columnas_Lugar_Previas
{
public:
    explicit Columnas_Lugar_Previas(const Unidad_99& datos) : datos_(datos) {}

    // Appends six cells in the order of Columnas_Lugar. The codes are packed one per byte, so
    // different triples cannot share a key: 1, 2, 3 gives 0x010203. Only a change of key looks up
    // and converts the names again.
    void Agregar(Fila& fila, uint8_t estado, uint8_t municipio, uint8_t parroquia)
    {
        const uint32_t llave = uint32_t{estado} << 16 | uint32_t{municipio} << 8 | parroquia;
        // Without valida_, a first call with codes 0, 0, 0 would match the initial key and append
        // names that were never looked up.
        if (!valida_ || llave != llave_) {
            std::string nombre_estado;
            std::string nombre_municipio;
            std::string nombre_parroquia;
            datos_.Buscar_Nombres(estado, municipio, parroquia, nombre_estado, nombre_municipio,
                                  nombre_parroquia);
            nombres_[0] = Texto(Nombre_Lugar(Quitar_Prefijo(nombre_estado)));
            nombres_[1] = Texto(Nombre_Lugar(Quitar_Prefijo(nombre_municipio)));
            nombres_[2] = Texto(Nombre_Lugar(Quitar_Prefijo(nombre_parroquia)));
            llave_ = llave;
            valida_ = true;
        }
        fila.push_back(Numero(estado));
        fila.push_back(Numero(municipio));
        fila.push_back(Numero(parroquia));
        // The names are copied, not moved, because the next row of the same parish reads them
        // again.
        fila.insert(fila.end(), nombres_.begin(), nombres_.end());
    }

private:
    // Held by reference, so the data must outlive this object; the table builders keep it as a
    // local for the length of one call.
    const Unidad_99& datos_;
    bool valida_ = false;
    uint32_t llave_ = 0;
    std::array<Celda_Exportada, 3> nombres_;
};

// NO, SI, total and the two shares; the shares stay empty when no vote was cast, unless the
// grid this mirrors shows them anyway.
void Agregar_Votos(Fila& fila, int32_t no, int32_t si, bool porcentajes_sin_votos)
{
    // Widened before adding, so two large 32-bit counts cannot overflow the sum.
    const int64_t total = int64_t{no} + si;
    fila.push_back(Numero(no));
    fila.push_back(Numero(si));
    fila.push_back(Numero(total));
    // With the flag set, a zero total still goes through De_Porcentaje, which leaves the cell
    // empty if the share is not finite.
    if (total > 0 || porcentajes_sin_votos) {
        fila.push_back(Celda_Exportada::De_Porcentaje(Porcentaje(no, si)));
        fila.push_back(Celda_Exportada::De_Porcentaje(Porcentaje(si, no)));
    } else {
        // Two empty cells hold the places of the shares; without them the later columns of the row
        // would shift left.
        fila.emplace_back();
        fila.emplace_back();
    }
}

// Whether a centre's totals are the published ones; empty while the list is not loaded.
Celda_Exportada Cifras_Del_Centro(const Lista_Procedencia& procedencia, int32_t numero)
{
    // An unloaded list says nothing about a centre, so the cell stays empty instead of calling the
    // centre reconstructed.
    if (!procedencia.Cargada()) {
        return {};
    }
    return Texto(procedencia.Buscar(numero) != nullptr ? "publicadas" : "reconstruidas");
}

std::string Forma(Forma_Votacion forma)
{
    // There is no default label, so a compiler can warn when an enumerator is added and not
    // handled. Desconocida, and a value outside the enumeration, reach the return after the
    // switch.
    switch (forma) {
    case Forma_Votacion::Electronica:
        return "electrónica";
    case Forma_Votacion::Manual:
        return "manual";
    case Forma_Votacion::No_Transmitida:
        return "electrónica, no transmitida";
    case Forma_Votacion::Desconocida:
        break;
    }
    return "desconocida";
}

// The figures published beside a centre's totals: registered voters, null votes, turnout
// (valid and null votes over the registered) and how it voted; all empty for a reconstructed
// centre.
void Agregar_Publicadas(Fila& fila, const TRegistro_Procedencia* publicado)
{
    if (publicado == nullptr) {
        // The count must match the four cells appended below for a published centre; change both
        // together, with the captions in Tabla_Centros.
        fila.resize(fila.size() + 4);
        return;
    }
    fila.push_back(Numero(publicado->Registrados));
    fila.push_back(Numero(publicado->Nulos));
    // Participacion may give no value; the turnout cell is then left empty and the form of voting
    // still falls in its own column.
    if (const std::optional<double> participacion =
            Participacion(publicado->Validos, publicado->Nulos, publicado->Registrados)) {
        fila.push_back(Celda_Exportada::De_Porcentaje(*participacion));
    } else {
        fila.emplace_back();
    }
    fila.push_back(Texto(Forma(publicado->Forma)));
}

// Codes stand at positions 0 to 2 and their names at 3 to 5, in the same order of levels.
// Tabla_Geografica picks captions by these positions, so reordering the list would mislabel its
// columns.
const std::vector<std::string> Columnas_Lugar = {
    "Código Estado", "Código Municipio", "Código Parroquia", "Estado", "Municipio", "Parroquia"};
const std::vector<std::string> Columnas_Votos = {"Votos No", "Votos Si", "Votos Total", "% No",
                                                 "% Si"};

// Gives six place captions, then medio, the five vote captions and fin. Rows are filled separately
// in that same order, and nothing here checks that they agree: Tabla_Mesas has 6 + 3 + 5 + 1 = 15
// columns and Tabla_Centros 6 + 3 + 5 + 5 = 19.
std::vector<std::string> Columnas(std::initializer_list<std::string> medio,
                                  std::initializer_list<std::string> fin)
{
    std::vector<std::string> columnas = Columnas_Lugar;
    columnas.insert(columnas.end(), medio);
    columnas.insert(columnas.end(), Columnas_Votos.begin(), Columnas_Votos.end());
    columnas.insert(columnas.end(), fin);
    return columnas;
}

// The sources, one sentence each; the last without its full stop, which the file adds.
std::string Fuentes()
{
    std::string texto;
    for (const std::string_view frase : Fuentes_Publicadas) {
        if (!texto.empty()) {
            texto += ' ';
        }
        texto += frase;
    }
    // Needs at least one non-empty sentence, since pop_back on an empty string is undefined. It
    // drops the last character whatever it is, so the last sentence has to end in its full stop.
    texto.pop_back();
    return texto;
}

} // namespace

std::string Nombre_Lugar(std::string_view nombre)
{
    return Nombre_Con_Enie(nombre, false);
}

std::string Nombre_Centro(std::string_view nombre)
{
    return Nombre_Con_Enie(nombre, true);
}

// Each of the three endings (list not loaded, nothing published, partial coverage) comes back
// without a final full stop, because Procedencia appends one after the origin.
std::string Origen_Datos(const Unidad_99& datos, const Lista_Procedencia& procedencia)
{
    std::string texto = "Datos: estados, municipios y parroquias con los códigos del Consejo "
                        "Nacional Electoral y los nombres del registro de 2004 (seis parroquias "
                        "posteriores, contadas en la de la que salieron); ";
    const Cobertura_Publicada c = Calcular_Cobertura(datos, procedencia);
    if (!procedencia.Cargada()) {
        return texto + "votos sin indicación de qué cifras son publicadas";
    }
    // This return also keeps a zero vote count from reaching the division below.
    if (c.Centros_Publicados == 0 || c.Votos == 0) {
        return texto + "ningún total de centro es publicado: todas las cifras son reconstruidas, "
                       "no resultados oficiales";
    }
    // Tenths of a percent, rounded half up, with the decimal comma of the prose.
    const int64_t decimas = (c.Votos_Publicados * 2000 / c.Votos + 1) / 2;
    // The share is held in tenths, so the quotient and remainder by 10 are the two sides of the
    // comma. With 2 of 3 votes published, 2 * 2000 / 3 = 1333, and (1333 + 1) / 2 = 667 is written
    // "66,7".
    return texto + "los totales de " + std::to_string(c.Centros_Publicados) + " de los " +
           std::to_string(c.Centros) + " centros con resultados (" + std::to_string(decimas / 10) +
           "," + std::to_string(decimas % 10) +
           " % de los votos válidos) son los publicados por la autoridad electoral; los de los "
           "demás centros y el reparto de cada centro entre sus mesas son reconstruidos, no "
           "resultados oficiales. " +
           Fuentes();
}

// Reads through the pointers only during the call, and the cells own their texts. Each pointer
// must refer to a live record; none is tested for null.
Tabla_Exportada Tabla_Mesas(const Unidad_99& datos, const Lista_Procedencia& procedencia,
                            std::span<const TRegistro_Mesas* const> mesas)
{
    Tabla_Exportada tabla{.Nombre = "mesas",
                          .Descripcion = "Mesas de votación",
                          .Origen = Origen_Datos(datos, procedencia),
                          .Columnas =
                              Columnas({"Centro", "Nombre Centro", "Mesa"}, {"Cifras del centro"}),
                          .Filas = {}};
    tabla.Filas.reserve(mesas.size());
    // One cache serves the whole table. It saves work when mesas of a parish are adjacent; any
    // other order gives the same cells with more lookups.
    Columnas_Lugar_Previas lugar(datos);
    for (const TRegistro_Mesas* m : mesas) {
        Fila fila;
        fila.reserve(tabla.Columnas.size());
        lugar.Agregar(fila, m->Estado, m->Municipio, m->Parroquia);
        // The number taken from the record serves both the centre cell and the
        // published-or-reconstructed lookup, so the two refer to the same centre.
        const int32_t centro = Centro_De_Mesa(*m);
        fila.push_back(Numero(centro));
        fila.push_back(Texto(Nombre_Centro(m->Nombre_Centro)));
        fila.push_back(Numero(Ordinal_De_Mesa(*m)));
        // The grids show a mesa's shares whatever its sum.
        Agregar_Votos(fila, m->Votos_No, m->Votos_Si, true);
        fila.push_back(Cifras_Del_Centro(procedencia, centro));
        tabla.Filas.push_back(std::move(fila));
    }
    return tabla;
}

Tabla_Exportada Tabla_Centros(const Unidad_99& datos, const Lista_Procedencia& procedencia)
{
    const std::span<const TRegistro_Centros> centros = datos.Lista_Centros();
    // Paired with centros by position: sumas[i] is read as the sum of centros[i], so the two lists
    // must have the same length and order.
    const std::vector<Suma_Centro> sumas = Sumas_Por_Centro(datos);

    Tabla_Exportada tabla{
        .Nombre = "centros",
        .Descripcion = "Centros de votación",
        .Origen = Origen_Datos(datos, procedencia),
        .Columnas = Columnas({"Centro", "Nombre Centro", "Mesas"},
                             {"Cifras del centro", "Electores publicados", "Votos nulos publicados",
                              "% Participación", "Forma de votación"}),
        .Filas = {}};
    tabla.Filas.reserve(centros.size());
    Columnas_Lugar_Previas lugar(datos);
    for (std::size_t i = 0; i < centros.size(); ++i) {
        const TRegistro_Centros& c = centros[i];
        Fila fila;
        fila.reserve(tabla.Columnas.size());
        lugar.Agregar(fila, c.Estado, c.Municipio, c.Parroquia);
        fila.push_back(Numero(c.Numero));
        fila.push_back(Texto(Nombre_Centro(c.Nombre)));
        fila.push_back(Numero(sumas[i].Mesas));
        // Unlike a mesa, a centre with no votes leaves both shares empty.
        Agregar_Votos(fila, sumas[i].No, sumas[i].Si, false);
        // A centre without results has no figures to come from anywhere.
        fila.push_back(sumas[i].Mesas > 0 ? Cifras_Del_Centro(procedencia, c.Numero)
                                          : Celda_Exportada{});
        // These four cells depend only on whether a published record is found, not on the number
        // of mesas.
        Agregar_Publicadas(fila, procedencia.Buscar(c.Numero));
        tabla.Filas.push_back(std::move(fila));
    }
    return tabla;
}

// Builds one table shape for three levels, with a code and a name per level down to the one asked
// for. Municipios gives two codes, two names, the centre and mesa counts and five vote columns, 11
// in all; Estados gives 9 and Parroquias 13. The entries are expected to belong to that level
// already, as Entradas_Con_Datos selects them; they are not filtered here.
Tabla_Exportada Tabla_Geografica(const Unidad_99& datos, const Lista_Procedencia& procedencia,
                                 Nivel_Geografico nivel,
                                 std::span<const TRegistro_Geografica* const> entradas)
{
    // Counts the code and name pairs to show; less one, it is also the index into the two arrays
    // of table names and descriptions below.
    const int niveles = nivel == Nivel_Geografico::Estados      ? 1
                        : nivel == Nivel_Geografico::Municipios ? 2
                                                                : 3;
    static constexpr const char* nombres[] = {"estados", "municipios", "parroquias"};
    static constexpr const char* descripciones[] = {"Estados", "Municipios y países",
                                                    "Parroquias y ciudades"};
    Tabla_Exportada tabla{.Nombre = nombres[niveles - 1],
                          .Descripcion = descripciones[niveles - 1],
                          .Origen = Origen_Datos(datos, procedencia),
                          .Columnas = {},
                          .Filas = {}};
    // All the codes come before all the names, so two loops are needed here and two matching ones
    // when each row is filled.
    for (int i = 0; i < niveles; ++i) {
        tabla.Columnas.push_back(Columnas_Lugar[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < niveles; ++i) {
        tabla.Columnas.push_back(Columnas_Lugar[static_cast<std::size_t>(3 + i)]);
    }
    tabla.Columnas.push_back("Centros");
    tabla.Columnas.push_back("Mesas");
    tabla.Columnas.insert(tabla.Columnas.end(), Columnas_Votos.begin(), Columnas_Votos.end());

    tabla.Filas.reserve(entradas.size());
    for (const TRegistro_Geografica* g : entradas) {
        // Parallel to textos: position i is the same level in both, from state to parish, and only
        // the first niveles positions are read.
        const uint8_t codigos[] = {g->Estado, g->Municipio, g->Parroquia};
        const Vista_Texto* textos[] = {&g->Nombre_Estado, &g->Nombre_Municipio,
                                       &g->Nombre_Parroquia};
        Fila fila;
        fila.reserve(tabla.Columnas.size());
        for (int i = 0; i < niveles; ++i) {
            fila.push_back(Numero(codigos[i]));
        }
        for (int i = 0; i < niveles; ++i) {
            fila.push_back(Texto(Nombre_Lugar(Quitar_Prefijo(*textos[i]))));
        }
        fila.push_back(Numero(g->Centros));
        fila.push_back(Numero(g->Mesas));
        Agregar_Votos(fila, g->Votos_No, g->Votos_Si, false);
        tabla.Filas.push_back(std::move(fila));
    }
    return tabla;
}

// Has its own three captions instead of the place and vote columns, and is not among the tables
// Tablas_Resultados returns; a caller asks for it separately.
Tabla_Exportada Tabla_Estadisticas(const Unidad_99& datos, const Lista_Procedencia& procedencia)
{
    Tabla_Exportada tabla{.Nombre = "estadisticas",
                          .Descripcion = "Estadísticas nacionales",
                          .Origen = Origen_Datos(datos, procedencia),
                          .Columnas = {"Rubro", "Valor", "Porcentaje %"},
                          .Filas = {}};
    for (const Cifra_Estadistica& cifra : Cifras_Estadisticas(datos.Estadisticas())) {
        std::string_view rubro = cifra.Rubro;
        // The page's colons are for the eye; a file's caption stands alone.
        if (rubro.ends_with(':')) {
            rubro.remove_suffix(1);
        }
        Fila fila{Texto(std::string(rubro)), Numero(cifra.Valor)};
        // A figure without a share still gets a third cell, so every row matches the three
        // captions.
        fila.push_back(cifra.Porcentaje ? Celda_Exportada::De_Porcentaje(*cifra.Porcentaje)
                                        : Celda_Exportada{});
        tabla.Filas.push_back(std::move(fila));
    }
    return tabla;
}

// Returns pointers into the geography list of datos, in list order. They hold only while that list
// is neither reloaded nor given new entries.
std::vector<const TRegistro_Geografica*> Entradas_Con_Datos(const Unidad_99& datos,
                                                            Nivel_Geografico nivel)
{
    std::vector<const TRegistro_Geografica*> entradas;
    for (const TRegistro_Geografica& g : datos.Lista_Geografica()) {
        // A zero code marks the levels below an entry: 1, 0, 0 is a state, 1, 2, 0 a municipality
        // and 1, 2, 3 a parish. The municipality test needs both conditions, or it would also take
        // states or parishes.
        const bool del_nivel = nivel == Nivel_Geografico::Estados ? g.Municipio == 0
                               : nivel == Nivel_Geografico::Municipios
                                   ? g.Municipio != 0 && g.Parroquia == 0
                                   : g.Parroquia != 0;
        if (g.Con_Datos && del_nivel) {
            entradas.push_back(&g);
        }
    }
    return entradas;
}

// Every table is built from the same two sources and carries its own copy of the origin text, so
// each can be saved alone.
std::vector<Tabla_Exportada> Tablas_Resultados(const Unidad_99& datos,
                                               const Lista_Procedencia& procedencia)
{
    // Tabla_Mesas takes pointers so that a caller can pass a selection; here every mesa is listed,
    // in the order the list has now.
    std::vector<const TRegistro_Mesas*> mesas;
    mesas.reserve(datos.Lista_Mesas().size());
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        mesas.push_back(&m);
    }
    std::vector<Tabla_Exportada> tablas;
    tablas.push_back(Tabla_Mesas(datos, procedencia, mesas));
    tablas.push_back(Tabla_Centros(datos, procedencia));
    for (const Nivel_Geografico nivel :
         {Nivel_Geografico::Parroquias, Nivel_Geografico::Municipios, Nivel_Geografico::Estados}) {
        // The temporary list of entries lasts until the table is built, which is enough because
        // the table keeps none of its pointers.
        tablas.push_back(
            Tabla_Geografica(datos, procedencia, nivel, Entradas_Con_Datos(datos, nivel)));
    }
    return tablas;
}
