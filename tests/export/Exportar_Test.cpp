// SPDX-License-Identifier: GPL-3.0-or-later
#include "Archivo_Atomico.h"
#include "Escritor_Csv.h"
#include "Escritor_Xlsx.h"
#include "Leer_Csv.h"
#include "Linea_Comandos.h"
#include "Tablas_Prueba.h"
#include "Tablas_Resultados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Follows the export from the loaded data to the files. Tablas_Resultados builds the tables,
// Texto_Csv writes one as text, and Leer parses that back into records keyed by caption, so that
// cells can be compared with the loader's own lists. Small Tablas_Prueba sets cover awkward names
// and the forms of voting. The later tests write real files in a temporary folder, force writes to
// fail, and run the command line in the process, checking its status, both outputs and what is
// left on disk.
const Unidad_99& Embebidas()
{
    static Unidad_99 datos;
    // The flag's value is never read. It is there so that its initialiser runs the load a single
    // time, after datos has been constructed.
    [[maybe_unused]] static const bool cargadas = [] {
        Progreso_Nulo nulo;
        datos.Cargar_Tablas(nulo);
        return true;
    }();
    return datos;
}

const Lista_Procedencia& Procedencia_Embebida()
{
    static const Lista_Procedencia lista = [] {
        Lista_Procedencia l;
        // Going through Embebidas() loads the tables first, whichever of the two functions a test
        // calls first.
        l.Cargar(Embebidas());
        return l;
    }();
    return lista;
}

// A table read back from its CSV: the provenance line, then records by column caption.
struct Leida
{
    std::string Procedencia;
    std::vector<std::map<std::string, std::string>> Filas;

    int64_t Entero(std::size_t fila, const std::string& columna) const
    {
        // at() throws on a missing row or caption, so a renamed column ends the test with an
        // exception and does not read as an empty cell.
        const std::string& texto = Filas.at(fila).at(columna);
        int64_t valor = -1;
        // The end pointer has to reach the end of the text: from "12.5" from_chars reads 12 and
        // stops, which counts as a failure. An empty cell fails too and leaves the value at -1.
        const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        EXPECT_TRUE(error == std::errc{} && fin == texto.data() + texto.size())
            << columna << " = \"" << texto << "\" is no whole number";
        return valor;
    }
    int64_t Suma(const std::string& columna) const
    {
        int64_t suma = 0;
        for (std::size_t i = 0; i < Filas.size(); ++i) {
            // An empty or malformed cell fails through Entero, so it cannot pass unnoticed as a
            // zero in the sum.
            suma += Entero(i, columna);
        }
        return suma;
    }
};

Leida Leer(const Tabla_Exportada& tabla, const Formato_Csv& formato = {})
{
    // Reading must use the separator the text was written with, hence the one formato for both.
    const auto registros = Leer_Csv(Texto_Csv(tabla, formato), formato.Separador);
    Leida leida;
    // Records the failure and returns no rows, because the two lines are indexed directly below.
    if (registros.size() < 2) {
        ADD_FAILURE() << "no provenance and header lines";
        return leida;
    }
    EXPECT_EQ(registros[0].size(), 1u) << "the provenance line is one field";
    leida.Procedencia = registros[0][0];
    const auto& columnas = registros[1];
    for (std::size_t r = 2; r < registros.size(); ++r) {
        EXPECT_EQ(registros[r].size(), columnas.size()) << "record " << r;
        auto& fila = leida.Filas.emplace_back();
        // Bounded by both sizes, so a short record, already reported above, is not read past its
        // end. Its missing captions are then absent from the map.
        for (std::size_t c = 0; c < columnas.size() && c < registros[r].size(); ++c) {
            fila[columnas[c]] = registros[r][c];
        }
    }
    return leida;
}

const Tabla_Exportada& Tabla(const std::vector<Tabla_Exportada>& tablas, std::string_view nombre)
{
    const auto t = std::ranges::find(tablas, nombre, &Tabla_Exportada::Nombre);
    if (t == tablas.end()) {
        throw std::runtime_error("no table " + std::string(nombre));
    }
    // The reference points into the vector passed in, so tests keep that vector in a named
    // variable.
    return *t;
}

// Two decimals, rounded as the grids round: within half a hundredth of the exact share.
void Esperar_Porcentaje(const std::string& texto, double exacto, const std::string& donde)
{
    // Counts from the point to the end: "47.22" has five characters with the point at index 2,
    // which leaves 3.
    ASSERT_EQ(texto.size() - texto.find('.'), 3u) << donde << ": " << texto;
    EXPECT_NEAR(std::stod(texto), exacto, 0.005 + 1e-9) << donde;
}

// Files directly in a folder, by name.
std::set<std::string> Archivos(const fs::path& carpeta)
{
    std::set<std::string> nombres;
    for (const auto& entrada : fs::directory_iterator(carpeta)) {
        nombres.insert(entrada.path().filename().string());
    }
    return nombres;
}

std::string Leer_Archivo(const fs::path& ruta)
{
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

class Carpeta_Temporal
{
public:
    Carpeta_Temporal()
    {
        // The X's are replaced by a suffix that makes the folder new, so parallel runs do not
        // share one.
        std::string plantilla = (fs::temp_directory_path() / "exportar_XXXXXX").string();
        ruta_ = mkdtemp(plantilla.data());
    }
    ~Carpeta_Temporal()
    {
        // Failing to clean up is ignored here, as a destructor must not throw.
        std::error_code e;
        fs::remove_all(ruta_, e);
    }
    const fs::path& Ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

TEST(Exportar_Tablas_Embebidas, Cada_Mesa_Leida_Iguala_La_Lista)
{
    const Unidad_99& datos = Embebidas();
    const auto tablas = Tablas_Resultados(datos, Procedencia_Embebida());
    const Leida mesas = Leer(Tabla(tablas, "mesas"));
    const auto lista = datos.Lista_Mesas();
    // Fatal, because the loop uses one index for both. Matching row i to entry i also checks that
    // the export keeps the list's order.
    ASSERT_EQ(mesas.Filas.size(), lista.size());
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const TRegistro_Mesas& m = lista[i];
        const std::string donde = "mesa " + m.Clave;
        // Clave holds the centre in its first six characters and the mesa in the next two.
        EXPECT_EQ(mesas.Entero(i, "Centro"), std::stoi(m.Clave.substr(0, 6))) << donde;
        EXPECT_EQ(mesas.Entero(i, "Mesa"), std::stoi(m.Clave.substr(6, 2))) << donde;
        EXPECT_EQ(mesas.Entero(i, "Código Estado"), m.Estado) << donde;
        EXPECT_EQ(mesas.Entero(i, "Código Municipio"), m.Municipio) << donde;
        EXPECT_EQ(mesas.Entero(i, "Código Parroquia"), m.Parroquia) << donde;
        EXPECT_EQ(mesas.Entero(i, "Votos No"), m.Votos_No) << donde;
        EXPECT_EQ(mesas.Entero(i, "Votos Si"), m.Votos_Si) << donde;
        EXPECT_EQ(mesas.Entero(i, "Votos Total"), m.Votos_Total) << donde;
        Esperar_Porcentaje(mesas.Filas[i].at("% No"), m.Porc_No, donde);
        Esperar_Porcentaje(mesas.Filas[i].at("% Si"), m.Porc_Si, donde);
        // No ditto marks: every row names its centre.
        EXPECT_EQ(mesas.Filas[i].at("Nombre Centro"), Nombre_Centro(m.Nombre_Centro)) << donde;
    }
    const TEstadisticas& e = datos.Estadisticas();
    // Adding up the written cells ties the file to the loader's national totals as well as to its
    // single entries.
    EXPECT_EQ(mesas.Suma("Votos No"), e.Total_No);
    EXPECT_EQ(mesas.Suma("Votos Si"), e.Total_Si);
    EXPECT_NE(mesas.Procedencia.find("Resultados Velmora"), std::string::npos);
    EXPECT_NE(mesas.Procedencia.find("Mesas"), std::string::npos);
}

TEST(Exportar_Tablas_Embebidas, Cada_Nivel_Iguala_Los_Totales_Del_Cargador)
{
    const Unidad_99& datos = Embebidas();
    const TEstadisticas& e = datos.Estadisticas();
    const auto tablas = Tablas_Resultados(datos, Procedencia_Embebida());

    const Leida centros = Leer(Tabla(tablas, "centros"));
    ASSERT_EQ(centros.Filas.size(), datos.Lista_Centros().size());
    // A centre row carries sums over its mesas, so the three columns must add up to the same
    // national totals as the mesas themselves.
    EXPECT_EQ(centros.Suma("Mesas"), e.Total_Mesas);
    EXPECT_EQ(centros.Suma("Votos No"), e.Total_No);
    EXPECT_EQ(centros.Suma("Votos Si"), e.Total_Si);

    struct Caso
    {
        const char* Nombre;
        Nivel_Geografico Nivel;
    };
    for (const Caso caso : {Caso{"estados", Nivel_Geografico::Estados},
                            Caso{"municipios", Nivel_Geografico::Municipios},
                            Caso{"parroquias", Nivel_Geografico::Parroquias}}) {
        SCOPED_TRACE(caso.Nombre);
        const Leida nivel = Leer(Tabla(tablas, caso.Nombre));
        const auto entradas = Entradas_Con_Datos(datos, caso.Nivel);
        ASSERT_EQ(nivel.Filas.size(), entradas.size());
        for (std::size_t i = 0; i < entradas.size(); ++i) {
            // The coarser tables lack the columns of the finer codes, and 0 takes their place as
            // it does in the geography entries: a row for state 3 in "estados" is looked up as (3,
            // 0, 0).
            const auto codigo = [&](const char* columna) -> uint8_t {
                return nivel.Filas[i].contains(columna)
                           ? static_cast<uint8_t>(nivel.Entero(i, columna))
                           : 0;
            };
            const int32_t indice = datos.Buscar_Geografica(
                codigo("Código Estado"), codigo("Código Municipio"), codigo("Código Parroquia"));
            // A row whose codes match nothing stops the test before -1 is used as an index.
            ASSERT_NE(indice, -1) << "row " << i << " names no entry";
            const TRegistro_Geografica& g =
                datos.Lista_Geografica()[static_cast<std::size_t>(indice)];
            EXPECT_TRUE(g.Con_Datos);
            EXPECT_EQ(nivel.Entero(i, "Centros"), g.Centros) << g.Clave;
            EXPECT_EQ(nivel.Entero(i, "Mesas"), g.Mesas) << g.Clave;
            EXPECT_EQ(nivel.Entero(i, "Votos No"), g.Votos_No) << g.Clave;
            EXPECT_EQ(nivel.Entero(i, "Votos Si"), g.Votos_Si) << g.Clave;
            // Widened to 64 bits before the addition, so the sum cannot overflow a narrower type.
            EXPECT_EQ(nivel.Entero(i, "Votos Total"), int64_t{g.Votos_No} + g.Votos_Si);
        }
    }

    // The states add up to the nation, the vote abroad included.
    const Leida estados = Leer(Tabla(tablas, "estados"));
    EXPECT_EQ(estados.Suma("Mesas"), e.Total_Mesas);
    EXPECT_EQ(estados.Suma("Votos No"), e.Total_No);
    EXPECT_EQ(estados.Suma("Votos Si"), e.Total_Si);
    // The sums above would not tell which state is missing, so the row with code 99 is asked for
    // by itself.
    EXPECT_TRUE(std::ranges::any_of(estados.Filas,
                                    [](const auto& f) { return f.at("Código Estado") == "99"; }));
    const Leida municipios = Leer(Tabla(tablas, "municipios"));
    const auto paises = std::ranges::count_if(
        municipios.Filas, [](const auto& f) { return f.at("Código Estado") == "99"; });
    // State 99 must also be broken down below the state level, not just appear as one total.
    EXPECT_GT(paises, 0);
}

TEST(Exportar_Tablas_Embebidas, Marca_Exactamente_Los_Centros_Publicados)
{
    const Unidad_99& datos = Embebidas();
    const Lista_Procedencia& procedencia = Procedencia_Embebida();
    const auto tablas = Tablas_Resultados(datos, procedencia);

    const Leida centros = Leer(Tabla(tablas, "centros"));
    ASSERT_EQ(centros.Filas.size(), datos.Lista_Centros().size());
    std::size_t publicados = 0;
    for (std::size_t i = 0; i < centros.Filas.size(); ++i) {
        const auto& fila = centros.Filas[i];
        const auto numero = static_cast<int32_t>(centros.Entero(i, "Centro"));
        const std::string donde = "centre " + std::to_string(numero);
        const TRegistro_Procedencia* r = procedencia.Buscar(numero);
        // Without a provenance record the centre is called reconstructed only if it has mesas;
        // with none there are no figures to label. The published columns stay empty, so that an
        // unknown figure is not taken for a zero.
        if (r == nullptr) {
            EXPECT_EQ(fila.at("Cifras del centro"),
                      centros.Entero(i, "Mesas") > 0 ? "reconstruidas" : "")
                << donde;
            for (const char* columna : {"Electores publicados", "Votos nulos publicados",
                                        "% Participación", "Forma de votación"}) {
                EXPECT_EQ(fila.at(columna), "") << donde << ", " << columna;
            }
            continue;
        }
        ++publicados;
        EXPECT_EQ(fila.at("Cifras del centro"), "publicadas") << donde;
        EXPECT_EQ(centros.Entero(i, "Electores publicados"), r->Registrados) << donde;
        EXPECT_EQ(centros.Entero(i, "Votos nulos publicados"), r->Nulos) << donde;
        // For a published centre the total built up from its mesas must equal the published count
        // of valid votes.
        EXPECT_EQ(centros.Entero(i, "Votos Total"), r->Validos) << donde;
        // Turnout divides by the registered voters, so a centre with none gets an empty cell.
        if (r->Registrados > 0) {
            Esperar_Porcentaje(fila.at("% Participación"),
                               100.0 * (r->Validos + r->Nulos) / r->Registrados, donde);
        } else {
            EXPECT_EQ(fila.at("% Participación"), "") << donde;
        }
        EXPECT_NE(fila.at("Forma de votación"), "") << donde;
    }
    // Each published row was found through a record. Equal counts then show that no record lacks
    // its row, provided no centre is exported twice.
    EXPECT_EQ(publicados, procedencia.Registros().size());

    const Leida mesas = Leer(Tabla(tablas, "mesas"));
    std::size_t mesas_publicadas = 0;
    for (std::size_t i = 0; i < mesas.Filas.size(); ++i) {
        const bool publicada =
            procedencia.Buscar(static_cast<int32_t>(mesas.Entero(i, "Centro"))) != nullptr;
        // A mesa takes its label from its centre, and the bool adds one for each published mesa.
        mesas_publicadas += publicada;
        EXPECT_EQ(mesas.Filas[i].at("Cifras del centro"),
                  publicada ? "publicadas" : "reconstruidas")
            << "mesa row " << i;
    }
    // Both kinds have to occur, or the comparison in the loop would have tested only one label.
    EXPECT_GT(mesas_publicadas, 0u);
    EXPECT_LT(mesas_publicadas, mesas.Filas.size());

    // Every file says how much is published and that the rest is not.
    for (const Tabla_Exportada& tabla : tablas) {
        const std::string linea = Leer(tabla).Procedencia;
        EXPECT_NE(linea.find("los totales de 6265 de los 8322 centros con resultados (91,6 % de "
                             "los votos válidos) son los publicados"),
                  std::string::npos)
            << linea;
        EXPECT_NE(linea.find("reconstruidos"), std::string::npos) << linea;
        // Only the stem is searched for, so that each ending of the word is caught.
        EXPECT_EQ(linea.find("sintétic"), std::string::npos) << linea;
    }
}

TEST(Exportar_Procedencia, Cada_Forma_De_Centro_Con_Sus_Cifras_Publicadas)
{
    // Each centre stands for one case: 30 has complete figures, 31 has votes but no record, 32 has
    // no registered voters, 33 has form 0, and 34 has neither mesas nor a record.
    const Tablas_Prueba tablas_prueba{
        .Geografica = {R"(3\EDO. APURE\0\\0\\)", R"(3\EDO. APURE\1\MP. ACHAGUAS\0\\)",
                       R"(3\EDO. APURE\1\MP. ACHAGUAS\1\PQ. ACHAGUAS\)"},
        .Centros = {R"(30\3\1\1\ESC. A\)", R"(31\3\1\1\ESC. B\)", R"(32\3\1\1\ESC. C\)",
                    R"(33\3\1\1\ESC. D\)", R"(34\3\1\1\ESC. E\)"},
        .Mesas = {R"(30\646\599\1\2\)", R"(31\10\20\)", R"(32\5\5\)", R"(33\7\3\)"},
    };
    Unidad_99 datos;
    tablas_prueba.Cargar(datos);
    // The fields are centre, registered, null votes and form. Centre 30 has 646 + 599 + 1 + 2 =
    // 1248 valid votes, so its turnout is (1248 + 57) / 2395 = 54.49 %. Centre 33 gives (10 + 2) /
    // 40 = 30.00 %.
    const std::vector<std::string> filas = {R"(30\2395\57\1\)", R"(32\0\0\3\)", R"(33\40\2\0\)"};
    Lista_Procedencia procedencia;
    procedencia.Cargar(Vistas(filas), datos);

    // Centre|Mesas|Cifras|Electores|Nulos|Participación|Forma; 34 has no results.
    const std::vector<std::string> esperadas = {
        "30|2|publicadas|2395|57|54.49|electrónica",
        "31|1|reconstruidas||||",
        "32|1|publicadas|0|0||electrónica, no transmitida",
        "33|1|publicadas|40|2|30.00|desconocida",
        "34|0|||||",
    };
    std::vector<std::string> leidas;
    for (const auto& f : Leer(Tabla_Centros(datos, procedencia)).Filas) {
        leidas.push_back(f.at("Centro") + "|" + f.at("Mesas") + "|" + f.at("Cifras del centro") +
                         "|" + f.at("Electores publicados") + "|" + f.at("Votos nulos publicados") +
                         "|" + f.at("% Participación") + "|" + f.at("Forma de votación"));
    }
    EXPECT_EQ(leidas, esperadas);

    const Leida centros = Leer(Tabla_Centros(datos, procedencia));
    // Centre 34 has no results and is not counted, which leaves four. The three published ones
    // hold 1248 + 10 + 10 = 1268 of 1298 votes, or 97.7 %.
    EXPECT_NE(centros.Procedencia.find("los totales de 3 de los 4 centros con resultados (97,7 % "),
              std::string::npos)
        << centros.Procedencia;

    // Before the list is loaded no centre is called either.
    for (const auto& f : Leer(Tabla_Centros(datos, Lista_Procedencia{})).Filas) {
        EXPECT_EQ(f.at("Cifras del centro"), "") << f.at("Centro");
    }
}

// Names with the separators, quotes and stand-in letters the text fields allow.
Tablas_Prueba Tablas_Con_Nombres_Dificiles()
{
    return {
        .Geografica = {R"(3\EDO. APURE\0\\0\\)", R"(3\EDO. APURE\1\MP. ACHAGUAS\0\\)",
                       R"(3\EDO. APURE\1\MP. ACHAGUAS\1\PQ. CA#O EL TIGRE\)",
                       R"(3\EDO. APURE\1\MP. ACHAGUAS\2\PQ. "LA VEGA", NORTE\)"},
        .Centros = {R"(30\3\1\1\ESC. "LA CA=ADA", ANEXO\)", R"(31\3\1\2\U.E. NI#O JESUS\)"},
        .Mesas = {R"(30\646\599\0\0\)", R"(31\1\2\)"},
    };
}

TEST(Exportar_Nombres, Comillas_Separadores_Y_Enie_Vuelven_Intactos)
{
    Unidad_99 datos;
    Tablas_Con_Nombres_Dificiles().Cargar(datos);
    // An empty provenance list is enough here, as only names and shares are compared.
    const auto tablas = Tablas_Resultados(datos, Lista_Procedencia{});

    struct Caso
    {
        Formato_Csv Formato;
        std::vector<std::string> Mesas; // Parroquia|Nombre Centro|Mesa|% No|% Si, per row
    };
    // The first mesa gives 646 / 1245 = 51.89 %. The second has no votes at all and must show 0.00
    // for both shares, with no division by zero. In the second format the comma belongs to the
    // number, so "51,89" has to come back as one field.
    const Caso casos[] = {
        {{},
         {"CAÑO EL TIGRE|ESC. \"LA CAÑADA\", ANEXO|1|51.89|48.11",
          "CAÑO EL TIGRE|ESC. \"LA CAÑADA\", ANEXO|2|0.00|0.00",
          "\"LA VEGA\", NORTE|U.E. NIÑO JESUS|1|33.33|66.67"}},
        {Formato_Csv::Coma_Decimal(),
         {"CAÑO EL TIGRE|ESC. \"LA CAÑADA\", ANEXO|1|51,89|48,11",
          "CAÑO EL TIGRE|ESC. \"LA CAÑADA\", ANEXO|2|0,00|0,00",
          "\"LA VEGA\", NORTE|U.E. NIÑO JESUS|1|33,33|66,67"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string("separator ") + caso.Formato.Separador);
        // Reading back with the case's own format proves that quotes and separators inside names
        // survive the round trip, whichever separator is in use.
        const Leida mesas = Leer(Tabla(tablas, "mesas"), caso.Formato);
        std::vector<std::string> filas;
        for (const auto& f : mesas.Filas) {
            filas.push_back(f.at("Parroquia") + "|" + f.at("Nombre Centro") + "|" + f.at("Mesa") +
                            "|" + f.at("% No") + "|" + f.at("% Si"));
        }
        EXPECT_EQ(filas, caso.Mesas);
        EXPECT_NE(mesas.Procedencia.find("Resultados Velmora"), std::string::npos);
    }

    // "=" stands for Ñ in centre names only; other code-page letters become their UTF-8.
    EXPECT_EQ(Nombre_Lugar("A=B #"), "A=B Ñ");
    EXPECT_EQ(Nombre_Centro("SE=ORA CA#O"), "SEÑORA CAÑO");
    // The bytes are taken as Windows-1252, where 0x80 is the euro sign; in Latin-1 it would be a
    // control code.
    EXPECT_EQ(Nombre_Lugar("\x80 \xE9"), "€ é");
}

TEST(Exportar_Cifras, Porcentajes_Redondeados_Como_La_Mascara)
{
    struct Caso
    {
        double Valor;
        const char* Texto;
    };
    // 0.125 is an exact binary tie: the mask rounds it away from zero, as here.
    for (const Caso caso :
         {Caso{47.216890595009595, "47.22"}, Caso{0.125, "0.13"}, Caso{99.995, "100.00"},
          Caso{0.0, "0.00"}, Caso{100.0, "100.00"}, Caso{0.004, "0.00"}}) {
        const Celda_Exportada celda = Celda_Exportada::De_Porcentaje(caso.Valor);
        EXPECT_EQ(celda.Texto, caso.Texto) << caso.Valor;
        // The number kept beside the text must be the rounded one: 47.216890595009595 is stored as
        // 47.22, so a cell holding the number agrees with the text.
        EXPECT_EQ(celda.Numero, std::stod(caso.Texto)) << caso.Valor;
    }
}

TEST(Exportar_Archivos, Carpeta_Que_No_Admite_Archivos_Nombra_Ruta_Y_Razon)
{
    Carpeta_Temporal carpeta;
    const fs::path archivo = carpeta.Ruta() / "un_archivo";
    // A regular file that the second case uses as if it were a folder.
    std::ofstream(archivo) << "x";
    Unidad_99 datos;
    Tablas_Con_Nombres_Dificiles().Cargar(datos);
    const auto tablas = Tablas_Resultados(datos, Lista_Procedencia{});

    struct Caso
    {
        fs::path Destino;
        const char* Razon;
    };
    // The first path has a parent that does not exist, the second a parent that is no folder. The
    // system's own reason for each has to reach the message.
    const Caso casos[] = {
        {carpeta.Ruta() / "no_existe" / "mesas.csv", "No such file or directory"},
        {archivo / "mesas.csv", "Not a directory"},
    };
    for (const Caso& caso : casos) {
        for (const bool libro : {false, true}) {
            SCOPED_TRACE(caso.Destino.string() + (libro ? " as xlsx" : " as csv"));
            try {
                if (libro) {
                    Guardar_Xlsx(caso.Destino, tablas);
                } else {
                    Guardar_Csv(caso.Destino, tablas[0]);
                }
                // Reached only when nothing was thrown. Without it a call that silently succeeded
                // would pass.
                ADD_FAILURE() << "no error";
            } catch (const Error_Exportacion& e) {
                const std::string mensaje = e.what();
                EXPECT_NE(mensaje.find("«" + caso.Destino.string() + "»"), std::string::npos)
                    << mensaje;
                EXPECT_NE(mensaje.find(caso.Razon), std::string::npos) << mensaje;
            }
        }
    }
    // Neither writer may leave a partial or temporary file behind after failing.
    EXPECT_EQ(Archivos(carpeta.Ruta()), std::set<std::string>{"un_archivo"});
}

// The file size limit makes every write past a few bytes fail, as a full disk would.
class Disco_Lleno
{
public:
    explicit Disco_Lleno(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &antes_);
        // The previous handler is kept so that the destructor can restore it.
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = antes_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again without privileges.
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~Disco_Lleno()
    {
        // The limit is lifted before the signal regains its old handling, so no write can run into
        // the limit while the signal could end the process.
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }

private:
    rlimit antes_{};
    void (*senal_)(int) = nullptr;
};

TEST(Exportar_Archivos, Escritura_Fallida_Deja_El_Archivo_Anterior_Y_Nada_Mas)
{
    Carpeta_Temporal carpeta;
    const auto tablas = Tablas_Resultados(Embebidas(), Procedencia_Embebida());
    for (const bool libro : {false, true}) {
        SCOPED_TRACE(libro ? "xlsx" : "csv");
        const fs::path destino = carpeta.Ruta() / (libro ? "todo.xlsx" : "mesas.csv");
        // The temporary stream is closed at the end of this statement, so the old content is on
        // disk before the export starts.
        std::ofstream(destino) << "anterior";
        bool fallo = false;
        {
            // The block ends the limit before the checks that follow, so that neither they nor
            // later writes are affected by it.
            const Disco_Lleno lleno(4096);
            try {
                if (libro) {
                    Guardar_Xlsx(destino, tablas);
                } else {
                    Guardar_Csv(destino, tablas[0]);
                }
            } catch (const Error_Exportacion& e) {
                // Set in the handler, since leaving the block without an exception has to count as
                // a failed test.
                fallo = true;
                EXPECT_NE(std::string(e.what()).find(destino.string()), std::string::npos);
            }
        }
        EXPECT_TRUE(fallo);
        // The old content must survive whole: an export that truncated the target and then failed
        // would leave something else here.
        EXPECT_EQ(Leer_Archivo(destino), "anterior");
    }
    EXPECT_EQ(Archivos(carpeta.Ruta()), (std::set<std::string>{"mesas.csv", "todo.xlsx"}));

    // Without the limit the same calls replace the files whole.
    Guardar_Csv(carpeta.Ruta() / "mesas.csv", tablas[0]);
    EXPECT_EQ(Leer_Archivo(carpeta.Ruta() / "mesas.csv"), Texto_Csv(tablas[0]));
    Guardar_Xlsx(carpeta.Ruta() / "todo.xlsx", tablas);
    // An xlsx workbook is a ZIP archive, and its first two bytes are "PK".
    EXPECT_EQ(Leer_Archivo(carpeta.Ruta() / "todo.xlsx").substr(0, 2), "PK");
    EXPECT_EQ(Archivos(carpeta.Ruta()), (std::set<std::string>{"mesas.csv", "todo.xlsx"}));
}

struct Corrida
{
    // Empty when the command line asks for nothing that ends the program, so that it goes on to
    // open its windows.
    std::optional<int> Estado;
    std::string Salida;
    std::string Errores;
};

Corrida Correr(std::vector<std::string> argumentos)
{
    // Takes the place of argv[0], so the caller passes the arguments alone. It has to come before
    // the pointers are collected, as inserting moves the strings.
    argumentos.insert(argumentos.begin(), "resultados");
    std::vector<char*> argv;
    for (std::string& a : argumentos) {
        argv.push_back(a.data());
    }
    std::ostringstream salida;
    std::ostringstream errores;
    Corrida corrida;
    // Both streams are handed in, which lets a test see what went to standard output and what to
    // standard error without redirecting the process.
    corrida.Estado = Ejecutar_Linea_Comandos(argv, salida, errores);
    corrida.Salida = salida.str();
    corrida.Errores = errores.str();
    return corrida;
}

TEST(Exportar_Linea_Comandos, Estados_De_Salida_Y_Adonde_Va_El_Texto)
{
    Carpeta_Temporal carpeta;
    const std::string archivo = (carpeta.Ruta() / "un_archivo").string();
    std::ofstream(archivo) << "x";
    // Kept in a variable because casos stores only the pointer from c_str(), which must stay valid
    // while the loop runs.
    const std::string citado = "«" + archivo + "»";

    struct Caso
    {
        std::vector<std::string> Argumentos;
        std::optional<int> Estado;
        const char* En_Salida;  // expected in standard output, nullptr for none
        const char* En_Errores; // expected in standard error, nullptr for none
    };
    // Status 2 is a wrong command line, 1 an export that failed, 0 a finished request. The
    // arguments are judged before the target is touched: the same unusable path gives 1 by itself
    // but 2 together with the format "pdf".
    const Caso casos[] = {
        {{}, std::nullopt, nullptr, nullptr},
        {{"-platform", "offscreen"}, std::nullopt, nullptr, nullptr},
        {{"--help"}, 0, "Uso: resultados", nullptr},
        {{"-h"}, 0, "--exportar CARPETA", nullptr},
        {{"--version"}, 0, "Resultados Velmora 15/8/2004", nullptr},
        {{"--desconocida"}, 2, nullptr, "«--desconocida»\n\nUso: resultados"},
        {{"--exportar"}, 2, nullptr, "Uso: resultados"},
        {{"--exportar", archivo, "--formato", "pdf"}, 2, nullptr, "Uso: resultados"},
        {{"--formato", "xlsx"}, 2, nullptr, "Uso: resultados"},
        {{"--exportar", archivo, "sobrante"}, 2, nullptr, "Uso: resultados"},
        {{"--exportar", archivo}, 1, nullptr, citado.c_str()},
        {{"--exportar", archivo + "/sub"}, 1, nullptr, archivo.c_str()},
        {{"--analisis"}, std::nullopt, nullptr, nullptr},
        {{"--analisis", "-platform", "offscreen"}, std::nullopt, nullptr, nullptr},
        {{"--analisis", "--exportar", archivo}, 2, nullptr, "--analisis abre una ventana"},
    };
    for (const Caso& caso : casos) {
        std::string nombre;
        for (const std::string& a : caso.Argumentos) {
            nombre += a + " ";
        }
        SCOPED_TRACE(nombre);
        const Corrida corrida = Correr(caso.Argumentos);
        EXPECT_EQ(corrida.Estado, caso.Estado);
        std::vector<std::string> argumentos = caso.Argumentos;
        // The null slot stands where the program name would be, so the arguments start at index 1
        // as in a real argv.
        std::vector<char*> argv{nullptr};
        for (std::string& a : argumentos) {
            argv.push_back(a.data());
        }
        // Read only when the windows start.
        if (!caso.Estado) {
            // Expected to be true only when "--analisis" is the first argument, which holds for
            // two of the cases that reach this point.
            EXPECT_EQ(Pide_Analisis(argv),
                      !argumentos.empty() && argumentos.front() == "--analisis");
        }
        if (caso.En_Salida != nullptr) {
            EXPECT_NE(corrida.Salida.find(caso.En_Salida), std::string::npos) << corrida.Salida;
        } else {
            // Compared with an empty string so that text sent to the wrong stream is noticed.
            EXPECT_EQ(corrida.Salida, "");
        }
        if (caso.En_Errores != nullptr) {
            EXPECT_NE(corrida.Errores.find(caso.En_Errores), std::string::npos) << corrida.Errores;
        } else {
            EXPECT_EQ(corrida.Errores, "");
        }
    }
    // None of the runs may have written an export or created a folder, the failed ones included.
    EXPECT_EQ(Archivos(carpeta.Ruta()), std::set<std::string>{"un_archivo"});
}

TEST(Exportar_Linea_Comandos, Escribe_Las_Cinco_Tablas_Y_Nada_Mas)
{
    Carpeta_Temporal carpeta;
    // Does not exist yet, so the command has to create it.
    const fs::path nueva = carpeta.Ruta() / "nueva";
    const Corrida csv = Correr({"--exportar", nueva.string()});
    EXPECT_EQ(csv.Estado, 0) << csv.Errores;
    EXPECT_EQ(Archivos(nueva), (std::set<std::string>{"centros.csv", "estados.csv", "mesas.csv",
                                                      "municipios.csv", "parroquias.csv"}));
    const auto tablas = Tablas_Resultados(Embebidas(), Procedencia_Embebida());
    // The file must hold the same bytes as the text built in the process, so nothing is added or
    // changed on the way to disk.
    EXPECT_EQ(Leer_Archivo(nueva / "estados.csv"), Texto_Csv(Tabla(tablas, "estados")));

    // Exports into the folder that is already filled, so this run also has to replace existing
    // files. The mesas table is compared because its percentages show the decimal comma.
    const Corrida local = Correr({"--exportar", nueva.string(), "--coma-decimal"});
    EXPECT_EQ(local.Estado, 0) << local.Errores;
    EXPECT_EQ(Leer_Archivo(nueva / "mesas.csv"),
              Texto_Csv(Tabla(tablas, "mesas"), Formato_Csv::Coma_Decimal()));

    // The options come in the opposite order here, and the workbook is one file placed beside the
    // folder from the first run.
    const Corrida libro = Correr({"--formato", "xlsx", "--exportar", carpeta.Ruta().string()});
    EXPECT_EQ(libro.Estado, 0) << libro.Errores;
    EXPECT_EQ(Archivos(carpeta.Ruta()), (std::set<std::string>{"nueva", "resultados.xlsx"}));
}

} // namespace
