// SPDX-License-Identifier: GPL-3.0-or-later
#include "Escritura.h"

#include <fstream>
#include <stdexcept>

namespace {

// Turns the roll into rows of text in memory and then writes those rows to four files. Fila builds
// one row by chaining fields with <<, and Escribir_Filas moves each finished text into the list of
// its table, keeping the order of the roll. Guardar_Tablas takes the lists as they are, so a
// caller can examine the rows before they reach the disk.
class Fila final
{
public:
    Fila& operator<<(const std::string& campo)
    {
        texto_ += campo;
        texto_ += '\\';
        return *this;
    }
    // Integers narrower than int32_t also land here and come out as digits.
    Fila& operator<<(int32_t campo) { return *this << std::to_string(campo); }

    // Callable on an rvalue only, since it empties the row; << returns an lvalue, hence the
    // std::move around each chain.
    std::string texto() && { return std::move(texto_); }

private:
    std::string texto_;
};

void Guardar(const std::vector<std::string>& filas, const std::filesystem::path& archivo)
{
    // Binary mode keeps '\n' as a single LF on Windows too.
    std::ofstream salida(archivo, std::ios::binary | std::ios::trunc);
    for (const std::string& f : filas) {
        salida << f << '\n';
    }
    // Closing first flushes the buffer, so the test below catches a failed open, a failed write
    // and a failed flush alike.
    salida.close();
    if (!salida) {
        throw std::runtime_error("cannot write " + archivo.string());
    }
}

} // namespace

Tablas_Texto Escribir_Filas(const Padron& padron)
{
    Tablas_Texto tablas;
    for (const Fila_Geografica& g : padron.geografia) {
        tablas.geografica.push_back(std::move(Fila{} << g.estado << g.nombre_estado << g.municipio
                                                     << g.nombre_municipio << g.parroquia
                                                     << g.nombre_parroquia)
                                        .texto());
    }
    for (const Centro& c : padron.centros) {
        tablas.centros.push_back(
            std::move(Fila{} << c.numero << c.estado << c.municipio << c.parroquia << c.nombre)
                .texto());
        if (!c.mesas.empty()) {
            Fila mesas;
            mesas << c.numero;
            for (const Mesa& m : c.mesas) {
                mesas << m.no << m.si;
            }
            tablas.mesas.push_back(std::move(mesas).texto());
        }
        if (c.publicado != nullptr) {
            // A bare char would convert to int32_t and be written as its number, 'A' as 65, so
            // forma goes in as a one-character string.
            tablas.procedencia.push_back(std::move(Fila{} << c.numero << c.publicado->registrados
                                                          << c.publicado->nulos
                                                          << std::string(1, c.publicado->forma))
                                             .texto());
        }
    }
    return tablas;
}

void Guardar_Tablas(const Tablas_Texto& tablas, const std::filesystem::path& carpeta)
{
    std::filesystem::create_directories(carpeta);
    Guardar(tablas.geografica, carpeta / "Tabla_Geografica.txt");
    Guardar(tablas.centros, carpeta / "Tabla_Centros.txt");
    Guardar(tablas.mesas, carpeta / "Tabla_Mesas.txt");
    Guardar(tablas.procedencia, carpeta / "Tabla_Procedencia.txt");
}
