// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exportar_Prueba.h"

#include "Linea_Comandos.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Gives the export tests their shared data and surroundings. The embedded tables and their
// provenance are loaded on first use and then handed out as const references, the second load
// calling for the first. Carpeta_Temporal and Disco_Lleno undo their effect when destroyed, so a
// test bounds them by scope. Correr runs the command line in this process and returns its status
// and both outputs.
const Unidad_99& Embebidas()
{
    static Unidad_99 datos;
    // Initialising a static runs the load once, even if first calls coincide. If the load throws,
    // the next call tries again.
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
        l.Cargar(Embebidas());
        return l;
    }();
    return lista;
}

const Tabla_Exportada& Tabla(const std::vector<Tabla_Exportada>& tablas, std::string_view nombre)
{
    const auto t = std::ranges::find(tablas, nombre, &Tabla_Exportada::Nombre);
    if (t == tablas.end()) {
        throw std::runtime_error("no table " + std::string(nombre));
    }
    // Refers into the caller's vector, which must outlive the result.
    return *t;
}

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

Carpeta_Temporal::Carpeta_Temporal(const fs::path& padre)
{
    std::string plantilla = (padre / "exportar_XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable string.
    if (mkdtemp(plantilla.data()) == nullptr) {
        throw std::runtime_error("no temporary folder in " + padre.string());
    }
    ruta_ = plantilla;
}

Carpeta_Temporal::~Carpeta_Temporal()
{
    std::error_code e;
    fs::remove_all(ruta_, e);
}

Disco_Lleno::Disco_Lleno(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &antes_);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write returns an error that the code under test can handle.
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes_;
    limite.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limite);
}

Disco_Lleno::~Disco_Lleno()
{
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
}

Corrida Correr(std::vector<std::string> argumentos)
{
    argumentos.insert(argumentos.begin(), "resultados");
    std::vector<char*> argv;
    // The pointers go into the strings, so they are taken only after the insertion, which may move
    // them.
    for (std::string& a : argumentos) {
        argv.push_back(a.data());
    }
    std::ostringstream salida;
    std::ostringstream errores;
    Corrida corrida;
    corrida.Estado = Ejecutar_Linea_Comandos(argv, salida, errores);
    corrida.Salida = salida.str();
    corrida.Errores = errores.str();
    return corrida;
}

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
