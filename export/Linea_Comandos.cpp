// SPDX-License-Identifier: GPL-3.0-or-later
#include "Linea_Comandos.h"

#include "Archivo_Atomico.h"
#include "Escritor_Csv.h"
#include "Escritor_Xlsx.h"
#include "Tablas_Resultados.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

// Turns the arguments into one of three outcomes: a text printed, the result tables written to a
// folder, or an empty return that lets the windows start. Ejecutar_Linea_Comandos first gathers
// all arguments in an Opciones and checks combinations only afterwards, so valid options may come
// in any order. Exportar then loads the data, builds the tables and writes them, reporting failure
// by exception, which its caller turns into a message and an exit status. Pide_Analisis reads the
// arguments again on its own, for a start with windows.
constexpr std::string_view Uso =
    "Uso: resultados [--analisis]\n"
    "     resultados --exportar CARPETA [--formato csv|xlsx] [--coma-decimal]\n"
    "     resultados --help | --version\n"
    "\n"
    "Sin opciones abre las ventanas del visor.\n"
    "\n"
    "  --analisis          abre también la ventana «Análisis de centros» en cuanto los\n"
    "                      resultados están cargados\n"
    "  --exportar CARPETA  escribe en CARPETA, sin abrir ventanas, las tablas mesas,\n"
    "                      centros, parroquias, municipios y estados (con el voto en el\n"
    "                      exterior, estado 99, sus países y ciudades) y termina; crea la\n"
    "                      carpeta si no existe y reemplaza los archivos del mismo nombre\n"
    "  --formato csv       un archivo .csv por tabla: UTF-8, separado por comas, punto\n"
    "                      decimal (lo usual)\n"
    "  --formato xlsx      un solo libro resultados.xlsx con una hoja por tabla\n"
    "  --coma-decimal      en CSV, punto y coma como separador y coma decimal, para hojas\n"
    "                      de cálculo configuradas así\n"
    "  --help, -h          muestra esta ayuda\n"
    "  --version           muestra la versión\n"
    "\n"
    "Estado de salida: 0 bien, 1 un archivo o carpeta no se pudo escribir, 2 uso incorrecto.\n";

struct Opciones
{
    bool Ayuda = false;
    bool Version = false;
    // Empty until --exportar is read; if that option is repeated, the last folder counts.
    std::optional<std::filesystem::path> Carpeta;
    std::string Formato = "csv";
    bool Coma_Decimal = false;
    bool Analisis = false;
    bool Propias = false; // any option of the program itself that opens no window
    bool Ajenos = false;  // arguments Qt would take
};

// Returns the status so that a caller can report and leave in one statement. The usage goes to the
// error stream here, while --help sends the same text to the normal output.
int Error_Uso(std::ostream& errores, std::string_view problema)
{
    errores << "resultados: " << problema << "\n\n" << Uso;
    return Salida_Uso;
}

// Needs opciones.Carpeta to hold a value, as it is dereferenced unchecked; the caller tests it
// first.
void Exportar(const Opciones& opciones, std::ostream& salida)
{
    const std::filesystem::path& carpeta = *opciones.Carpeta;
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    // A folder that already exists sets no error, so exporting again into the same one goes on.
    if (error) {
        throw Error_Exportacion(carpeta, error.message());
    }
    if (!std::filesystem::is_directory(carpeta)) {
        throw Error_Exportacion(carpeta, "no es una carpeta");
    }

    Unidad_99 datos;
    Progreso_Nulo progreso;
    datos.Cargar_Tablas(progreso);
    Lista_Procedencia procedencia;
    procedencia.Cargar(datos);
    const std::vector<Tabla_Exportada> tablas = Tablas_Resultados(datos, procedencia);

    if (opciones.Formato == "xlsx") {
        const std::filesystem::path destino = carpeta / "resultados.xlsx";
        Guardar_Xlsx(destino, tablas);
        salida << destino.string() << '\n';
        return;
    }
    // Every file is written before any is put in place, so a failure replaces none of them.
    const Formato_Csv formato = opciones.Coma_Decimal ? Formato_Csv::Coma_Decimal() : Formato_Csv{};
    // Held by pointer, so the vector can grow without moving a temporary file object, and all of
    // them live on until the second loop has placed them.
    std::vector<std::unique_ptr<Archivo_Temporal>> archivos;
    for (const Tabla_Exportada& tabla : tablas) {
        auto& archivo = archivos.emplace_back(
            std::make_unique<Archivo_Temporal>(carpeta / (tabla.Nombre + ".csv")));
        archivo->Escribir(Texto_Csv(tabla, formato));
        archivo->Cerrar();
    }
    for (const auto& archivo : archivos) {
        archivo->Colocar();
        // Printed only once Colocar has returned, so if a later one throws, the paths already
        // listed are those of files in place.
        salida << archivo->Destino().string() << '\n';
    }
}

} // namespace

std::optional<int> Ejecutar_Linea_Comandos(std::span<char* const> argumentos, std::ostream& salida,
                                           std::ostream& errores)
{
    Opciones opciones;
    for (std::size_t i = 1; i < argumentos.size(); ++i) {
        const std::string_view argumento = argumentos[i];
        // Captures i by reference and steps over the value, so the loop does not read it again as
        // an option. Empty when the option is the last argument.
        const auto valor = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argumentos.size()) {
                return std::nullopt;
            }
            return std::string_view(argumentos[++i]);
        };
        if (argumento == "--help" || argumento == "-h") {
            opciones.Ayuda = opciones.Propias = true;
        } else if (argumento == "--version") {
            opciones.Version = opciones.Propias = true;
        } else if (argumento == "--analisis") {
            // Leaves Propias alone: with only this option the function returns empty and the
            // windows start.
            opciones.Analisis = true;
        } else if (argumento == "--exportar") {
            const auto carpeta = valor();
            if (!carpeta || carpeta->empty()) {
                return Error_Uso(errores, "--exportar necesita una carpeta");
            }
            opciones.Carpeta = std::filesystem::path(*carpeta);
            opciones.Propias = true;
        } else if (argumento == "--formato") {
            const auto formato = valor();
            if (!formato || (*formato != "csv" && *formato != "xlsx")) {
                return Error_Uso(errores, "--formato admite csv o xlsx");
            }
            opciones.Formato = *formato;
            opciones.Propias = true;
        } else if (argumento == "--coma-decimal") {
            // Has to follow the known options, which begin with "--" too.
            opciones.Coma_Decimal = opciones.Propias = true;
        } else if (argumento.starts_with("--")) {
            return Error_Uso(errores, "opción desconocida «" + std::string(argumento) + "»");
        } else {
            opciones.Ajenos = true;
        }
    }

    // Help wins over version, and both over the checks below: "--help --analisis" prints the help
    // with status 0.
    if (opciones.Ayuda) {
        salida << Uso;
        return Salida_Bien;
    }
    if (opciones.Version) {
        salida << Nombre_Programa() << '\n';
        return Salida_Bien;
    }
    if (!opciones.Propias) {
        return std::nullopt;
    }
    if (opciones.Analisis) {
        return Error_Uso(errores, "--analisis abre una ventana: no acompaña a --exportar");
    }
    // Propias without a folder can only come from --formato or --coma-decimal here, since help and
    // version have already returned.
    if (!opciones.Carpeta) {
        return Error_Uso(errores, "--formato y --coma-decimal acompañan a --exportar");
    }
    if (opciones.Ajenos) {
        return Error_Uso(errores, "--exportar no admite otros argumentos");
    }
    // Tested after the loop because --formato may follow: "--coma-decimal --formato xlsx" is
    // refused just like the reverse order.
    if (opciones.Coma_Decimal && opciones.Formato != "csv") {
        return Error_Uso(errores, "--coma-decimal es para CSV");
    }
    try {
        Exportar(opciones, salida);
    } catch (const std::exception& e) {
        errores << "resultados: " << e.what() << '\n';
        return Salida_Error_Escritura;
    }
    return Salida_Bien;
}

// A plain scan is enough: --exportar and --formato, which take a value, set Propias and so never
// reach the windows.
bool Pide_Analisis(std::span<char* const> argumentos)
{
    for (std::size_t i = 1; i < argumentos.size(); ++i) {
        if (std::string_view(argumentos[i]) == "--analisis") {
            return true;
        }
    }
    return false;
}
