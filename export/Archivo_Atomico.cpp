// SPDX-License-Identifier: GPL-3.0-or-later
#include "Archivo_Atomico.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Writes a file under a temporary name and renames it onto the destination once complete. The
// constructor creates the file, Escribir appends, Cerrar flushes and closes, and Colocar closes if
// needed and then renames. The descriptor and the colocado_ flag tell the destructor what is left
// to close or delete. System failures end as Error_Exportacion.
Error_Exportacion::Error_Exportacion(const std::filesystem::path& ruta, std::string_view razon)
    : std::runtime_error("No se pudo escribir «" + ruta.string() + "»: " + std::string(razon))
{
}

Archivo_Temporal::Archivo_Temporal(std::filesystem::path destino) : destino_(std::move(destino))
{
    // Same folder as the destination, because rename cannot cross file systems; a bare file name
    // means the current folder.
    const std::filesystem::path carpeta =
        destino_.has_parent_path() ? destino_.parent_path() : std::filesystem::path(".");
    std::string nombre = ".";
    nombre += destino_.filename().string();
    nombre += ".XXXXXX";
    std::string plantilla = (carpeta / nombre).string();
    descriptor_ = mkstemp(plantilla.data());
    if (descriptor_ == -1) {
        throw Error_Exportacion(destino_, std::strerror(errno));
    }
    temporal_ = plantilla;
    // mkstemp makes the file private; the saved file gets the usual rights under the umask.
    const mode_t mascara = umask(0);
    // The umask can only be read by setting it, so it is put back at once.
    umask(mascara);
    fchmod(descriptor_, 0666 & ~mascara);
}

Archivo_Temporal::~Archivo_Temporal()
{
    if (descriptor_ != -1) {
        close(descriptor_);
    }
    if (!colocado_) {
        unlink(temporal_.c_str());
    }
}

void Archivo_Temporal::Fallar(int error)
{
    throw Error_Exportacion(destino_, std::strerror(error));
}

void Archivo_Temporal::Escribir(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t escritos = write(descriptor_, bytes.data(), bytes.size());
        if (escritos < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fallar(errno);
        }
        // write may accept only part of the bytes; the loop continues with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(escritos));
    }
}

void Archivo_Temporal::Cerrar()
{
    if (descriptor_ == -1) {
        return;
    }
    const int d = descriptor_;
    // Cleared first, so the destructor cannot close the descriptor twice.
    descriptor_ = -1;
    // A full disk may only show at the flush or the close.
    if (fsync(d) != 0) {
        const int error = errno;
        close(d);
        Fallar(error);
    }
    if (close(d) != 0) {
        Fallar(errno);
    }
}

void Archivo_Temporal::Colocar()
{
    Cerrar();
    if (std::rename(temporal_.c_str(), destino_.c_str()) != 0) {
        Fallar(errno);
    }
    colocado_ = true;
}
