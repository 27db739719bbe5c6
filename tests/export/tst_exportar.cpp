// SPDX-License-Identifier: GPL-3.0-or-later
// What the export writes: the tables read back against the loader's records, the published and
// reconstructed figures told apart, names and figures as the grids show them, and the command
// line's statuses and texts.
#include "Escritor_Csv.h"
#include "Exportar_Prueba.h"
#include "Leer_Csv.h"
#include "Linea_Comandos.h"
#include "Paquete_Datos.h"
#include "Tablas_Resultados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <streambuf>

namespace fs = std::filesystem;

namespace {

// A table read back from its CSV (the header first, then records by column caption) and the
// data package that describes it.
struct Leida
{
    // The data package text describing this one table, not the CSV itself; tests search it for
    // titles, sources and counts.
    std::string Procedencia;
    // One map per record, keyed by caption, so a check does not depend on column order. Captions
    // have to be distinct, or a later column would overwrite an earlier one.
    std::vector<std::map<std::string, std::string>> Filas;

    // Parses the whole field as a decimal integer. An empty field, or one with trailing characters
    // such as "12x", is recorded as a failure and the test goes on with whatever was parsed, or -1
    // if nothing was. An unknown row or caption throws from at().
    int64_t Entero(std::size_t fila, const std::string& columna) const
    {
        const std::string& texto = Filas.at(fila).at(columna);
        int64_t valor = -1;
        const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        EXPECT_TRUE(error == std::errc{} && fin == texto.data() + texto.size())
            << columna << " = \"" << texto << "\" is no whole number";
        return valor;
    }
    // Adds a column through Entero, so each cell is also checked to be a whole number. A table
    // without rows adds up to 0.
    int64_t Suma(const std::string& columna) const
    {
        int64_t suma = 0;
        for (std::size_t i = 0; i < Filas.size(); ++i) {
            suma += Entero(i, columna);
        }
        return suma;
    }
};

// Sends the table through the real writer and then through an independent parse with the same
// separator, so the tests see what a reader of the file would see. An empty output is reported and
// gives back a result without rows.
Leida Leer(const Tabla_Exportada& tabla, const Formato_Csv& formato = {})
{
    const auto registros = Leer_Csv(Texto_Csv(tabla, formato), formato.Separador);
    Leida leida;
    if (registros.empty()) {
        ADD_FAILURE() << "no header line";
        return leida;
    }
    const auto& columnas = registros[0];
    EXPECT_EQ(columnas, tabla.Columnas) << "the header is the first line";
    // The resource points at the caller's table and is used just for the next statement; what is
    // kept in the result is the finished text.
    const Recurso_Paquete recurso{
        .Tabla = &tabla, .Archivo = tabla.Nombre + ".csv", .Formato = formato};
    leida.Procedencia = Texto_Paquete(std::span(&recurso, 1));
    // Record 0 is the header, so data starts at 1.
    for (std::size_t r = 1; r < registros.size(); ++r) {
        EXPECT_EQ(registros[r].size(), columnas.size()) << "record " << r;
        auto& fila = leida.Filas.emplace_back();
        // Bounded by both sizes: a short or long record has already been reported above, and must
        // not cause an out-of-range read here.
        for (std::size_t c = 0; c < columnas.size() && c < registros[r].size(); ++c) {
            fila[columnas[c]] = registros[r][c];
        }
    }
    return leida;
}

// Checks a percentage cell with a decimal point against the unrounded figure. The ASSERT leaves
// just this helper on failure; the calling test carries on with its next check.
void Esperar_Porcentaje(const std::string& texto, double exacto, const std::string& donde)
{
    // The point and two digits make three characters: "54.49" has size 5 and its point at 2, and 5
    // - 2 = 3.
    ASSERT_EQ(texto.size() - texto.find('.'), 3u) << donde << ": " << texto;
    // Rounding to two decimals moves a figure by at most 0.005; the extra 1e-9 absorbs binary
    // representation error at the edge.
    EXPECT_NEAR(std::stod(texto), exacto, 0.005 + 1e-9) << donde;
}

// Files directly in a folder, by name.
TEST(Exportar_Tablas_Embebidas, Cada_Mesa_Leida_Iguala_La_Lista)
{
    const Unidad_99& datos = Embebidas();
    const auto tablas = Tablas_Resultados(datos, Procedencia_Embebida());
    const Leida mesas = Leer(Tabla(tablas, "mesas"));
    const auto lista = datos.Lista_Mesas();
    // Fatal on a mismatch, because the loop uses one index for both the rows and the list.
    ASSERT_EQ(mesas.Filas.size(), lista.size());
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const TRegistro_Mesas& m = lista[i];
        const std::string donde = "mesa " + m.Clave;
        // The key holds the centre in its first six characters and the mesa in the next two.
        // Comparing as numbers ignores zero padding: a key of "00003002" matches centre 30, mesa
        // 2.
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
    // The rows were compared with the list; this compares their sum with the totals kept apart in
    // the statistics, so the two sources have to agree as well.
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
    // Each centre row carries a count of its mesas, so the column has to add up to the national
    // number of mesas, not to the number of rows.
    EXPECT_EQ(centros.Suma("Mesas"), e.Total_Mesas);
    EXPECT_EQ(centros.Suma("Votos No"), e.Total_No);
    EXPECT_EQ(centros.Suma("Votos Si"), e.Total_Si);

    struct Caso
    {
        const char* Nombre;
        Nivel_Geografico Nivel;
    };
    // One body serves the three levels; what differs is how many code columns a table has, which
    // the lambda below evens out.
    for (const Caso caso : {Caso{"estados", Nivel_Geografico::Estados},
                            Caso{"municipios", Nivel_Geografico::Municipios},
                            Caso{"parroquias", Nivel_Geografico::Parroquias}}) {
        SCOPED_TRACE(caso.Nombre);
        const Leida nivel = Leer(Tabla(tablas, caso.Nombre));
        const auto entradas = Entradas_Con_Datos(datos, caso.Nivel);
        ASSERT_EQ(nivel.Filas.size(), entradas.size());
        for (std::size_t i = 0; i < entradas.size(); ++i) {
            // Gives 0 for a code column the table does not have, the value that marks "no finer
            // level" in a lookup: a state row with code 3 is looked up as (3, 0, 0). The cast
            // keeps eight bits, so codes must fit in 0 to 255.
            const auto codigo = [&](const char* columna) -> uint8_t {
                return nivel.Filas[i].contains(columna)
                           ? static_cast<uint8_t>(nivel.Entero(i, columna))
                           : 0;
            };
            // Goes from the codes written in the row back to the loader's entry, instead of
            // trusting that rows and entries share an order. A result of -1 means no such entry
            // and must stop the test before it is used as an index.
            const int32_t indice = datos.Buscar_Geografica(
                codigo("Código Estado"), codigo("Código Municipio"), codigo("Código Parroquia"));
            ASSERT_NE(indice, -1) << "row " << i << " names no entry";
            const TRegistro_Geografica& g =
                datos.Lista_Geografica()[static_cast<std::size_t>(indice)];
            EXPECT_TRUE(g.Con_Datos);
            EXPECT_EQ(nivel.Entero(i, "Centros"), g.Centros) << g.Clave;
            EXPECT_EQ(nivel.Entero(i, "Mesas"), g.Mesas) << g.Clave;
            EXPECT_EQ(nivel.Entero(i, "Votos No"), g.Votos_No) << g.Clave;
            EXPECT_EQ(nivel.Entero(i, "Votos Si"), g.Votos_Si) << g.Clave;
            // Widened to 64 bits before adding, so the sum is not formed in the narrower type.
            EXPECT_EQ(nivel.Entero(i, "Votos Total"), int64_t{g.Votos_No} + g.Votos_Si);
        }
    }

    // The states add up to the nation, the vote abroad included.
    const Leida estados = Leer(Tabla(tablas, "estados"));
    EXPECT_EQ(estados.Suma("Mesas"), e.Total_Mesas);
    EXPECT_EQ(estados.Suma("Votos No"), e.Total_No);
    EXPECT_EQ(estados.Suma("Votos Si"), e.Total_Si);
    // The code is compared as text, exactly as the file has it.
    EXPECT_TRUE(std::ranges::any_of(estados.Filas,
                                    [](const auto& f) { return f.at("Código Estado") == "99"; }));
    // The vote abroad must also be broken down one level below: at least one municipality row has
    // to belong to state 99.
    const Leida municipios = Leer(Tabla(tablas, "municipios"));
    const auto paises = std::ranges::count_if(
        municipios.Filas, [](const auto& f) { return f.at("Código Estado") == "99"; });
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
    // Sorts each centre into one of three cases: with a published record, without one but with
    // mesas, and without either. Each case fixes which cells are filled and which stay empty.
    for (std::size_t i = 0; i < centros.Filas.size(); ++i) {
        const auto& fila = centros.Filas[i];
        const auto numero = static_cast<int32_t>(centros.Entero(i, "Centro"));
        const std::string donde = "centre " + std::to_string(numero);
        // A null result means that the centre has no published record.
        const TRegistro_Procedencia* r = procedencia.Buscar(numero);
        if (r == nullptr) {
            // A centre without mesas has no figures at all, so it is called neither published nor
            // reconstructed.
            EXPECT_EQ(fila.at("Cifras del centro"),
                      centros.Entero(i, "Mesas") > 0 ? "reconstruidas" : "")
                << donde;
            // These cells have to be empty, not "0", since 0 is a value a published record can
            // really hold.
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
        // The total comes from the mesas and the valid votes from the published record, so this
        // ties the loaded results to the published figure.
        EXPECT_EQ(centros.Entero(i, "Votos Total"), r->Validos) << donde;
        // Turnout is valid plus null votes over registered voters. With 0 registered there is
        // nothing to divide by and the cell stays empty. The factor 100.0 comes first so that the
        // division is not done in integers.
        if (r->Registrados > 0) {
            Esperar_Porcentaje(fila.at("% Participación"),
                               100.0 * (r->Validos + r->Nulos) / r->Registrados, donde);
        } else {
            EXPECT_EQ(fila.at("% Participación"), "") << donde;
        }
        EXPECT_NE(fila.at("Forma de votación"), "") << donde;
    }
    // Catches the opposite error to the loop's: a published record whose centre has no row in the
    // table would leave this count short.
    EXPECT_EQ(publicados, procedencia.Registros().size());

    const Leida mesas = Leer(Tabla(tablas, "mesas"));
    std::size_t mesas_publicadas = 0;
    for (std::size_t i = 0; i < mesas.Filas.size(); ++i) {
        // A mesa has no record of its own; it takes the mark of its centre.
        const bool publicada =
            procedencia.Buscar(static_cast<int32_t>(mesas.Entero(i, "Centro"))) != nullptr;
        mesas_publicadas += publicada;
        EXPECT_EQ(mesas.Filas[i].at("Cifras del centro"),
                  publicada ? "publicadas" : "reconstruidas")
            << "mesa row " << i;
    }
    // Both kinds must occur among the mesas. If all were of one kind, the loop above would pass
    // without having tested the other.
    EXPECT_GT(mesas_publicadas, 0u);
    EXPECT_LT(mesas_publicadas, mesas.Filas.size());

    // Every file says how much is published and that the rest is not.
    for (const Tabla_Exportada& tabla : tablas) {
        const std::string linea = Leer(tabla).Procedencia;
        // The counts and the percentage belong to the embedded data, so a change in that data
        // means changing this text too. The percentage uses a decimal comma because it stands in a
        // Spanish sentence.
        EXPECT_NE(linea.find("los totales de 6265 de los 8322 centros con resultados (91,6 % de "
                             "los votos válidos) son los publicados"),
                  std::string::npos)
            << linea;
        EXPECT_NE(linea.find("reconstruidos"), std::string::npos) << linea;
        // The stem without its ending matches "sintético", "sintética" and their plurals.
        EXPECT_EQ(linea.find("sintétic"), std::string::npos) << linea;
        // The three sources, each in its sentence.
        for (const char* fuente : {"Fuente: resultados por centro del Consejo Nacional Electoral.",
                                   "por el sitio de resultados esdata.info.",
                                   "copias de ese sitio en el Internet Archive."}) {
            EXPECT_NE(linea.find(fuente), std::string::npos) << linea;
        }
    }
}

TEST(Exportar_Procedencia, Cada_Forma_De_Centro_Con_Sus_Cifras_Publicadas)
{
    // Five centres in one parish. Each mesa line gives the centre and then a pair of votes per
    // mesa, so 30 has two mesas, 31 to 33 have one, and 34 has none.
    const Tablas_Prueba tablas_prueba{
        .Geografica = {R"(3\EDO. APURE\0\\0\\)", R"(3\EDO. APURE\1\MP. ACHAGUAS\0\\)",
                       R"(3\EDO. APURE\1\MP. ACHAGUAS\1\PQ. ACHAGUAS\)"},
        .Centros = {R"(30\3\1\1\ESC. A\)", R"(31\3\1\1\ESC. B\)", R"(32\3\1\1\ESC. C\)",
                    R"(33\3\1\1\ESC. D\)", R"(34\3\1\1\ESC. E\)"},
        .Mesas = {R"(30\646\599\1\2\)", R"(31\10\20\)", R"(32\5\5\)", R"(33\7\3\)"},
    };
    Unidad_99 datos;
    tablas_prueba.Cargar(datos);
    // Centre, registered voters, null votes and a code for the form of voting. Centre 31 is left
    // out on purpose, to be the reconstructed one.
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
    // Naming the member directly keeps the temporary Leida alive for the whole loop. Reaching the
    // rows through a function that returns a reference would not, before C++23.
    for (const auto& f : Leer(Tabla_Centros(datos, procedencia)).Filas) {
        leidas.push_back(f.at("Centro") + "|" + f.at("Mesas") + "|" + f.at("Cifras del centro") +
                         "|" + f.at("Electores publicados") + "|" + f.at("Votos nulos publicados") +
                         "|" + f.at("% Participación") + "|" + f.at("Forma de votación"));
    }
    EXPECT_EQ(leidas, esperadas);

    const Leida centros = Leer(Tabla_Centros(datos, procedencia));
    // Centre 34 has no results, which leaves 4. The published ones, 30, 32 and 33, have 1248 + 10
    // + 10 = 1268 of the 1298 valid votes, or 97.7 %.
    EXPECT_NE(centros.Procedencia.find("los totales de 3 de los 4 centros con resultados (97,7 % "),
              std::string::npos)
        << centros.Procedencia;

    // Before the list is loaded no centre is called either.
    for (const auto& f : Leer(Tabla_Centros(datos, Lista_Procedencia{})).Filas) {
        EXPECT_EQ(f.at("Cifras del centro"), "") << f.at("Centro");
    }
}

// Names with the separators, quotes and stand-in letters the text fields allow.
TEST(Exportar_Nombres, Comillas_Separadores_Y_Enie_Vuelven_Intactos)
{
    Unidad_99 datos;
    Tablas_Con_Nombres_Dificiles().Cargar(datos);
    const auto tablas = Tablas_Resultados(datos, Lista_Procedencia{});

    struct Caso
    {
        Formato_Csv Formato;
        std::vector<std::string> Mesas; // Parroquia|Nombre Centro|Mesa|% No|% Si, per row
    };
    // The names must come back the same in both formats; just the decimal mark differs. The commas
    // inside names have to be quoted when the comma is also the separator, and the quotes inside
    // names have to be escaped in both. A mesa at zero shows 0.00, not an empty cell.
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
    // Both "=" and "#" become Ñ in a centre name, while the place name above keeps its "=".
    EXPECT_EQ(Nombre_Centro("SE=ORA CA#O"), "SEÑORA CAÑO");
    // In Windows-1252 the byte 0x80 is € and 0xE9 is é. The space also ends the first hexadecimal
    // escape, which would otherwise take in any hex digits after it.
    EXPECT_EQ(Nombre_Lugar("\x80 \xE9"), "€ é");
}

TEST(Exportar_Textos, Separadores_Y_Formulas_Vuelven_Como_Texto)
{
    struct Caso
    {
        std::string Texto;
        std::string Leido; // the field as a CSV reader gives it
    };
    // A text that begins with =, +, -, @, a tab or a carriage return gets a leading apostrophe, so
    // that a spreadsheet does not run it as a formula. The same sign further in ("a=b") is left
    // alone, and so is a text that already begins with an apostrophe.
    const std::vector<Caso> casos = {
        {"a;b", "a;b"},    {"c,d", "c,d"},          {"e\"f", "e\"f"}, {"g\r\nh", "g\r\nh"},
        {"=1+1", "'=1+1"}, {"+58 212", "'+58 212"}, {"-x", "'-x"},    {"@SUMA(A1)", "'@SUMA(A1)"},
        {"\tx", "'\tx"},   {"\rx", "'\rx"},         {"a=b", "a=b"},   {"'ya", "'ya"},
    };
    Tabla_Exportada tabla{
        .Nombre = "t", .Descripcion = "T", .Origen = {}, .Columnas = {"Texto", "N"}, .Filas = {}};
    for (const Caso& c : casos) {
        // A negative figure is a number, never taken for a formula.
        tabla.Filas.push_back({Celda_Exportada::De_Texto(c.Texto), Celda_Exportada::De_Entero(-7)});
    }
    for (const Formato_Csv formato : {Formato_Csv{}, Formato_Csv::Coma_Decimal()}) {
        SCOPED_TRACE(std::string("separator ") + formato.Separador);
        const auto registros = Leer_Csv(Texto_Csv(tabla, formato), formato.Separador);
        // One record per text plus the header. A line break inside "g\r\nh" must not start a new
        // record, which would show up here first.
        ASSERT_EQ(registros.size(), casos.size() + 1);
        for (std::size_t i = 0; i < casos.size(); ++i) {
            EXPECT_EQ(registros[i + 1], (std::vector<std::string>{casos[i].Leido, "-7"}))
                << "text " << i;
        }
    }
}

TEST(Exportar_Paquete, Cada_Guardado_Suma_O_Reemplaza_Su_Recurso)
{
    Carpeta_Temporal carpeta;
    const fs::path c = carpeta.Ruta();
    Unidad_99 datos;
    Tablas_Con_Nombres_Dificiles().Cargar(datos);
    auto tablas = Tablas_Resultados(datos, Lista_Procedencia{});
    // A copy, so that the filter added below changes the description of this save and not that of
    // the table used again later.
    Tabla_Exportada elegidas = tablas[0];
    elegidas.Filtro = "filas 2 a 3 de la lista";
    // Reads the descriptor from disk at each call and lists its files in their order there. A
    // descriptor that cannot be taken apart gives an empty list.
    const auto archivos = [&] {
        std::vector<std::string> nombres;
        for (const Recurso_Previo& r : Recursos_Previos(Leer_Archivo(c / "datapackage.json"))
                                           .value_or(std::vector<Recurso_Previo>{})) {
            nombres.push_back(r.Archivo);
        }
        return nombres;
    };
    // The quotes and the backslash must be escaped in the JSON and come back unchanged when the
    // next save reads the descriptor.
    const std::string raro = "x \"y\" \\ z.csv";
    Guardar_Csv(c / "mesas.csv", tablas[0]);
    Guardar_Csv(c / raro, elegidas, Formato_Csv::Coma_Decimal());
    EXPECT_EQ(archivos(), (std::vector<std::string>{"mesas.csv", raro}));
    const std::string paquete = Leer_Archivo(c / "datapackage.json");
    EXPECT_NE(paquete.find("Mesas de votación; filas 2 a 3 de la lista."), std::string::npos);
    // The format is stored per file: the semicolon comes from the second save.
    EXPECT_NE(paquete.find("\"delimiter\": \";\""), std::string::npos);
    // Saved again: its entry replaced, the other kept.
    Guardar_Csv(c / "mesas.csv", tablas[1]);
    // Entries are matched by file name, not by table: a different table saved as mesas.csv still
    // replaces the old entry. The new entry goes to the end, which is why the order is reversed.
    EXPECT_EQ(archivos(), (std::vector<std::string>{raro, "mesas.csv"}));
    // A file gone from the folder leaves the descriptor at the next save.
    fs::remove(c / raro);
    Guardar_Csv(c / "mesas.csv", tablas[0]);
    EXPECT_EQ(archivos(), std::vector<std::string>{"mesas.csv"});

    // A descriptor the program did not write is left as it is.
    std::ofstream(c / "datapackage.json") << "{\"name\": \"mio\", \"resources\": []}\n";
    // The temporary stream above is closed at the end of its statement, so the foreign descriptor
    // is complete on disk before this save looks at it.
    Guardar_Csv(c / "estados.csv", tablas[4]);
    EXPECT_EQ(Leer_Archivo(c / "datapackage.json"), "{\"name\": \"mio\", \"resources\": []}\n");
    // The table itself is still written, even though the descriptor was left alone.
    EXPECT_EQ(Leer_Archivo(c / "estados.csv"), Texto_Csv(tablas[4]));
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
        // The numeric value is the rounded one, so number and text cannot disagree:
        // 47.216890595009595 is kept as 47.22. Exact equality is meant, since both sides should be
        // the double nearest to the same two decimals.
        EXPECT_EQ(celda.Numero, std::stod(caso.Texto)) << caso.Valor;
    }
}

TEST(Exportar_Linea_Comandos, Estados_De_Salida_Y_Adonde_Va_El_Texto)
{
    // The regular file stands where a folder is expected, which makes an otherwise valid export
    // fail.
    Carpeta_Temporal carpeta;
    const std::string archivo = (carpeta.Ruta() / "un_archivo").string();
    std::ofstream(archivo) << "x";
    const std::string citado = "«" + archivo + "»";

    struct Caso
    {
        std::vector<std::string> Argumentos;
        // 0 is success, 1 a failure while doing the work and 2 a misuse of the options. No value
        // means that the command line asks for nothing here and the windows should start.
        std::optional<int> Estado;
        const char* En_Salida;  // expected in standard output, nullptr for none
        const char* En_Errores; // expected in standard error, nullptr for none
    };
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
        // A value that looks like an option is one only after "--" (relative to the folder).
        {{"--exportar", "--coma-decimal"}, 2, nullptr, "Uso: resultados"},
        {{"--exportar", "--formato", "xlsx"}, 2, nullptr, "Uso: resultados"},
        {{"--exportar", "--"}, 2, nullptr, "Uso: resultados"},
        {{"--exportar", archivo, "--coma-decimal", "--formato", "xlsx"},
         2,
         nullptr,
         "--coma-decimal es para CSV"},
        {{"--exportar", "--", "--otra", "--formato", "xlsx"}, 0, "--otra/resultados.xlsx", nullptr},
        {{"--analisis"}, std::nullopt, nullptr, nullptr},
        {{"--analisis", "-platform", "offscreen"}, std::nullopt, nullptr, nullptr},
        {{"--analisis", "--exportar", archivo}, 2, nullptr, "--analisis abre una ventana"},
    };
    // Relative folders land in the test's own.
    const fs::path antes = fs::current_path();
    // The working folder belongs to the whole process and must be put back before the temporary
    // folder goes away. The checks up to that point are all EXPECTs, because a fatal one would
    // return from the test without restoring it.
    fs::current_path(carpeta.Ruta());
    for (const Caso& caso : casos) {
        std::string nombre;
        for (const std::string& a : caso.Argumentos) {
            nombre += a + " ";
        }
        SCOPED_TRACE(nombre);
        const Corrida corrida = Correr(caso.Argumentos);
        EXPECT_EQ(corrida.Estado, caso.Estado);
        // A copy that can be modified, because argv needs char* and the case is const. The vector
        // does not grow afterwards, so the pointers stay valid.
        std::vector<std::string> argumentos = caso.Argumentos;
        // The first slot is the place of the program name; the arguments begin at index 1.
        std::vector<char*> argv{nullptr};
        for (std::string& a : argumentos) {
            argv.push_back(a.data());
        }
        // Read only when the windows start.
        if (!caso.Estado) {
            // The option counts just as the first argument; the other cases that start the
            // windows, including the empty one, must give false.
            EXPECT_EQ(Pide_Analisis(argv),
                      !argumentos.empty() && argumentos.front() == "--analisis");
        }
        // A stream has to contain the expected text or be completely empty, so a message sent to
        // the wrong one of the two fails the case.
        if (caso.En_Salida != nullptr) {
            EXPECT_NE(corrida.Salida.find(caso.En_Salida), std::string::npos) << corrida.Salida;
        } else {
            EXPECT_EQ(corrida.Salida, "");
        }
        if (caso.En_Errores != nullptr) {
            EXPECT_NE(corrida.Errores.find(caso.En_Errores), std::string::npos) << corrida.Errores;
        } else {
            EXPECT_EQ(corrida.Errores, "");
        }
    }
    fs::current_path(antes);
    // Shows that the failed runs left nothing behind: beside the original file there is just the
    // folder made by the one successful export.
    EXPECT_EQ(Archivos(carpeta.Ruta()), (std::set<std::string>{"--otra", "un_archivo"}));
}

// A stream that takes nothing, like standard output on a full disk or a closed pipe.
class Salida_Perdida final : public std::streambuf
{
protected:
    // With no buffer set, single characters arrive here and blocks in xsputn, so both have to
    // refuse. End of file from one, or a count of 0 from the other, makes the ostream enter an
    // error state, which the program can then detect.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Exportar_Linea_Comandos, Una_Salida_Perdida_Es_Un_Fallo)
{
    Carpeta_Temporal carpeta;
    // Each of these would end with status 0 on a working output, so the 1 expected below can come
    // from the lost text alone.
    for (const std::vector<std::string>& argumentos :
         {std::vector<std::string>{"--exportar", carpeta.Ruta().string()},
          std::vector<std::string>{"--version"}, std::vector<std::string>{"--help"}}) {
        SCOPED_TRACE(argumentos[0]);
        std::vector<std::string> todos = {"resultados"};
        todos.insert(todos.end(), argumentos.begin(), argumentos.end());
        std::vector<char*> argv;
        for (std::string& a : todos) {
            argv.push_back(a.data());
        }
        Salida_Perdida perdida;
        std::ostream salida(&perdida);
        std::ostringstream errores;
        EXPECT_EQ(Ejecutar_Linea_Comandos(argv, salida, errores), 1);
        EXPECT_NE(errores.str().find("no se pudo escribir la salida estándar"), std::string::npos)
            << errores.str();
    }
}

TEST(Exportar_Linea_Comandos, Escribe_Las_Cinco_Tablas_Y_Nada_Mas)
{
    Carpeta_Temporal carpeta;
    // Does not exist yet: the export has to create it.
    const fs::path nueva = carpeta.Ruta() / "nueva";
    const Corrida csv = Correr({"--exportar", nueva.string()});
    EXPECT_EQ(csv.Estado, 0) << csv.Errores;
    EXPECT_EQ(Archivos(nueva),
              (std::set<std::string>{"centros.csv", "datapackage.json", "estados.csv", "mesas.csv",
                                     "municipios.csv", "parroquias.csv"}));
    const auto tablas = Tablas_Resultados(Embebidas(), Procedencia_Embebida());
    EXPECT_EQ(Leer_Archivo(nueva / "estados.csv"), Texto_Csv(Tabla(tablas, "estados")));
    std::vector<Recurso_Paquete> recursos;
    std::string informe;
    // The order of the tables sets both the order of resources in the descriptor and the order of
    // lines in the report. The resources point into tablas, which must outlive them.
    for (const Tabla_Exportada& t : tablas) {
        recursos.push_back({.Tabla = &t, .Archivo = t.Nombre + ".csv", .Formato = {}});
        informe += (nueva / (t.Nombre + ".csv")).string() + "\n";
    }
    EXPECT_EQ(Leer_Archivo(nueva / "datapackage.json"), Texto_Paquete(recursos));
    // The report is one path per line, with the descriptor last and nothing else around it.
    EXPECT_EQ(csv.Salida, informe + (nueva / "datapackage.json").string() + "\n");

    // Exports again into the same folder, so existing files must be overwritten with the new
    // format.
    const Corrida local = Correr({"--exportar", nueva.string(), "--coma-decimal"});
    EXPECT_EQ(local.Estado, 0) << local.Errores;
    EXPECT_EQ(Leer_Archivo(nueva / "mesas.csv"),
              Texto_Csv(Tabla(tablas, "mesas"), Formato_Csv::Coma_Decimal()));

    // The options come in the other order here. The workbook is a single file, with no descriptor
    // beside it, and the earlier folder stays.
    const Corrida libro = Correr({"--formato", "xlsx", "--exportar", carpeta.Ruta().string()});
    EXPECT_EQ(libro.Estado, 0) << libro.Errores;
    EXPECT_EQ(Archivos(carpeta.Ruta()), (std::set<std::string>{"nueva", "resultados.xlsx"}));
}

// The files of the embedded tables, byte for byte as the writer of e37bc02 wrote them (their
// 64-bit FNV-1a and size): a faster writer must not change a byte.
TEST(Exportar_Tablas_Embebidas, Los_Archivos_Csv_No_Cambian_Un_Byte)
{
    struct Huella_Archivo
    {
        const char* tabla;
        bool coma_decimal;
        uint64_t fnv;
        std::size_t bytes;
    };
    // Both formats of each table are fixed. Parishes, municipalities and states have equal sizes
    // in the two, as both separators and both decimal marks take one byte, so there the hash alone
    // tells them apart.
    const Huella_Archivo huellas[] = {
        {"mesas", false, 0xa100f759f91ededb, 1332963},
        {"centros", false, 0x57d7f925efd159db, 1086301},
        {"parroquias", false, 0x6918c1409d7b5123, 84301},
        {"municipios", false, 0x1ed50da7c046c1b6, 22929},
        {"estados", false, 0x29f6ae7ac2a3153f, 1382},
        {"mesas", true, 0xa67776754c066e59, 1332951},
        {"centros", true, 0xa8d6e06a7d186fe7, 1086059},
        {"parroquias", true, 0x9e8f75e133597d7b, 84301},
        {"municipios", true, 0x38b0703a04ae85de, 22929},
        {"estados", true, 0x3cf662d53d3abd29, 1382},
    };
    const auto tablas = Tablas_Resultados(Embebidas(), Procedencia_Embebida());
    for (const Huella_Archivo& h : huellas) {
        const std::string texto = Texto_Csv(
            Tabla(tablas, h.tabla), h.coma_decimal ? Formato_Csv::Coma_Decimal() : Formato_Csv{});
        // The FNV-1a starting value; it has to be set anew for each file.
        uint64_t fnv = 0xcbf29ce484222325;
        for (const char c : texto) {
            // The cast matters for UTF-8 bytes above 127: as a negative char they would be
            // sign-extended and flip the upper bits too. The product is meant to wrap modulo 2^64,
            // which is well defined for unsigned types.
            fnv = (fnv ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        }
        // A differing size points to added or lost bytes; an equal size with another hash points
        // to bytes changed in place.
        EXPECT_EQ(texto.size(), h.bytes) << h.tabla << (h.coma_decimal ? " ;" : " ,");
        EXPECT_EQ(fnv, h.fnv) << h.tabla << (h.coma_decimal ? " ;" : " ,");
    }
}

} // namespace
