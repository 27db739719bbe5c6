// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

// A file that could not be written; the message names the path and the reason.
class Error_Exportacion final : public std::runtime_error
{
public:
    Error_Exportacion(const std::filesystem::path& ruta, std::string_view razon);
    // The reason from an errno value, in Spanish.
    Error_Exportacion(const std::filesystem::path& ruta, int error);
};

// A new file for a destination, made in the destination's own folder and put in place in one
// step, so readers see the old file or the whole new one and a failed write leaves nothing.
//
// Nothing goes through a name another user of the folder could replace: the folder is held
// open and every step is relative to it; the file is made unnamed where the file system allows
// (O_TMPFILE) and otherwise under a hidden name; a library that opens the file by name itself
// gets a path into a private (0700) folder made for it in the destination's folder, reached
// through the open folder's descriptor. A replaced regular file keeps its permission bits; a new
// one gets what the umask and the folder's default ACL give. Hidden names carry the writing
// process's id, so a later write removes what a killed one left.
class Archivo_Temporal final
{
public:
    enum class Forma
    {
        Descriptor,      // written with Escribir
        Carpeta_Privada, // written by a library through Ruta_Biblioteca
    };

    // Throws Error_Exportacion, naming the destination, when the folder takes no new file or
    // the destination is a folder.
    explicit Archivo_Temporal(std::filesystem::path destino, Forma forma = Forma::Descriptor);
    ~Archivo_Temporal();
    Archivo_Temporal(const Archivo_Temporal&) = delete;
    Archivo_Temporal& operator=(const Archivo_Temporal&) = delete;

    const std::filesystem::path& Destino() const { return destino_; }
    // Carpeta_Privada: where the library writes the file, and its working folder.
    std::string Ruta_Biblioteca() const;
    std::string Carpeta_Biblioteca() const;

    void Escribir(std::string_view bytes);
    // Flushes to disk and sets the permission bits; Colocar calls it.
    void Cerrar();
    // Puts the file in place.
    void Colocar();

    // Puts every file in place or none: every destination is checked before the first one is
    // replaced, and a failure puts back the ones already replaced, where the file system can
    // swap two names (renameat2 RENAME_EXCHANGE); elsewhere a replaced file stays replaced.
    static void Colocar_Juntos(std::span<Archivo_Temporal* const> archivos);

private:
    enum class Colocado
    {
        No,
        Nuevo,         // no file had the name
        Intercambiado, // the old file now under the hidden name
        Reemplazado,   // plain rename over the old one: no way back
    };

    void Crear();
    // Closes what is open and removes what was not put in place.
    void Liberar() noexcept;
    [[noreturn]] void Fallar(int error) const;
    // The destination as it stands, if any; throws when it is no file to replace.
    std::optional<struct stat> Comprobar_Destino() const;
    bool Enlazar(const std::string& nombre) const;
    void Nombrar();
    // Whether the destination name holds the file written.
    bool Es_El_Nuestro() const;
    void Poner();
    void Deshacer();
    void Terminar();
    int Carpeta_Origen() const;
    const std::string& Nombre_Origen() const;

    std::filesystem::path destino_;
    std::string nombre_; // the destination's file name
    Forma forma_;
    int carpeta_ = -1;        // the destination's folder
    int descriptor_ = -1;     // the file (Descriptor)
    bool sin_nombre_ = false; // made with O_TMPFILE, not yet linked
    std::string temporal_;    // hidden name in the folder, of the file or the private folder
    int privada_ = -1;        // the private folder (Carpeta_Privada)
    bool reemplaza_ = false;  // a regular file had the name when this began
    mode_t modo_ = 0;         // its permission bits
    dev_t dispositivo_ = 0;   // the file written, once closed
    ino_t nodo_ = 0;
    bool cerrado_ = false;
    Colocado colocado_ = Colocado::No;
};
