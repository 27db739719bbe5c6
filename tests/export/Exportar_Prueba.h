// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tablas_Prueba.h"
#include "Tablas_Resultados.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

// What the export tests share: the embedded tables loaded once, temporary folders, a file
// size limit in place of a full disk, and the command line run in the process.

const Unidad_99& Embebidas();
const Lista_Procedencia& Procedencia_Embebida();

const Tabla_Exportada& Tabla(const std::vector<Tabla_Exportada>& tablas, std::string_view nombre);

// Files directly in a folder, by name.
std::set<std::string> Archivos(const std::filesystem::path& carpeta);
std::string Leer_Archivo(const std::filesystem::path& ruta);

// A new folder under TMPDIR (or the given parent), removed with what it holds.
class Carpeta_Temporal
{
public:
    explicit Carpeta_Temporal(
        const std::filesystem::path& padre = std::filesystem::temp_directory_path());
    ~Carpeta_Temporal();
    Carpeta_Temporal(const Carpeta_Temporal&) = delete;
    Carpeta_Temporal& operator=(const Carpeta_Temporal&) = delete;
    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

// The file size limit makes every write past a few bytes fail, as a full disk would.
class Disco_Lleno
{
public:
    explicit Disco_Lleno(rlim_t bytes);
    ~Disco_Lleno();
    Disco_Lleno(const Disco_Lleno&) = delete;
    Disco_Lleno& operator=(const Disco_Lleno&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int) = nullptr;
};

struct Corrida
{
    std::optional<int> Estado;
    std::string Salida;
    std::string Errores;
};

// The program's command line with these arguments, its output in strings.
Corrida Correr(std::vector<std::string> argumentos);

// Names with the separators, quotes and stand-in letters the text fields allow.
Tablas_Prueba Tablas_Con_Nombres_Dificiles();
