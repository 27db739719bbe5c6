// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that could not be written; the message names the path and the reason.
class Error_Exportacion final : public std::runtime_error
{
public:
    Error_Exportacion(const std::filesystem::path& ruta, std::string_view razon);
};

// A new file in the destination's own folder under a hidden temporary name. Colocar renames it
// onto the destination in one step, so readers see the old file or the whole new one; until
// then the destructor removes it, so a failed write leaves nothing behind.
class Archivo_Temporal final
{
public:
    // Throws Error_Exportacion, naming the destination, when the folder takes no new file.
    explicit Archivo_Temporal(std::filesystem::path destino);
    ~Archivo_Temporal();
    Archivo_Temporal(const Archivo_Temporal&) = delete;
    Archivo_Temporal& operator=(const Archivo_Temporal&) = delete;

    const std::filesystem::path& Ruta() const { return temporal_; }
    const std::filesystem::path& Destino() const { return destino_; }

    void Escribir(std::string_view bytes);
    // Flushes to disk and closes; a writer that opens Ruta() itself calls it first.
    void Cerrar();
    // Closes if still open and renames onto the destination.
    void Colocar();

private:
    [[noreturn]] void Fallar(int error);

    std::filesystem::path destino_;
    std::filesystem::path temporal_;
    int descriptor_ = -1;
    bool colocado_ = false;
};
