// SPDX-License-Identifier: GPL-3.0-or-later
// The committed tables are exactly what the generator writes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the table generator as a child process into a fresh temporary folder, then compares four of
// the files it wrote with the committed ones as raw bytes. The folder object must outlive the
// comparisons, since its destructor deletes the files being read. A generator that exits with a
// non-zero status stops the test at once, and its captured standard output becomes the failure
// message.
std::string Leer(const fs::path& archivo)
{
    std::ifstream entrada(archivo, std::ios::binary);
    EXPECT_TRUE(entrada) << archivo;
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

class Carpeta_Temporal final
{
public:
    Carpeta_Temporal()
        : ruta_(fs::temp_directory_path() /
                ("generar_tablas_" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
    {
        fs::create_directories(ruta_);
    }
    ~Carpeta_Temporal()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ignorado;
        fs::remove_all(ruta_, ignorado);
    }
    Carpeta_Temporal(const Carpeta_Temporal&) = delete;
    Carpeta_Temporal& operator=(const Carpeta_Temporal&) = delete;

    const fs::path& ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

TEST(Generador, WritesTheCommittedTablesByteForByte)
{
    const Carpeta_Temporal salida;
    // Each path is quoted so that blanks in it stay within one shell argument.
    const std::string orden = std::string("\"") + GENERADOR_TABLAS + "\" \"" + GEOGRAFIA_TABLAS +
                              "\" \"" + salida.ruta().string() + "\" > \"" +
                              (salida.ruta() / "salida.log").string() + "\"";
    ASSERT_EQ(std::system(orden.c_str()), 0) << Leer(salida.ruta() / "salida.log");
    for (const char* tabla : {"Tabla_Geografica.txt", "Tabla_Centros.txt", "Tabla_Mesas.txt",
                              "Tabla_Procedencia.txt"}) {
        const std::string escrita = Leer(salida.ruta() / tabla);
        const std::string guardada = Leer(fs::path(DIR_TABLAS) / tabla);
        EXPECT_EQ(escrita.size(), guardada.size()) << tabla;
        // A plain bool keeps two whole tables out of the failure output, which EXPECT_EQ would
        // print.
        EXPECT_TRUE(escrita == guardada)
            << tabla << " differs from what the generator writes; run make data";
    }
}

} // namespace
