// SPDX-License-Identifier: GPL-3.0-or-later
#include "Archivo_Atomico.h"

#include "Razon_Sistema.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Six characters from 62 letters and digits, each taken as a random byte modulo 62: byte 200 gives
// index 14, an "O". Proceso_Del_Nombre counts on there being exactly six.
std::string Letras_Al_Azar()
{
    static constexpr char letras[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No entropy source: the creation with O_EXCL still refuses a taken name.
        static unsigned contador = 0;
        // The counter changes the seed at each call, so a retry after a taken name tries other
        // letters.
        const unsigned semilla = static_cast<unsigned>(getpid()) * 2654435761u + ++contador;
        for (std::size_t i = 0; i < sizeof bytes; ++i) {
            bytes[i] = static_cast<unsigned char>(semilla >> (i * 5));
        }
    }
    std::string texto;
    // The array's size less one leaves out the terminating zero, which must not end up in a file
    // name.
    for (const unsigned char b : bytes) {
        texto += letras[b % (sizeof letras - 1)];
    }
    return texto;
}

// ".mesas.csv.<process>.<six letters>"
std::string Nombre_Oculto(const std::string& nombre)
{
    return "." + nombre + "." + std::to_string(getpid()) + "." + Letras_Al_Azar();
}

// The process that made a hidden name of nombre, or 0 when entrada is none.
pid_t Proceso_Del_Nombre(std::string_view entrada, std::string_view nombre)
{
    // The two extra characters are the dots around nombre. With nombre "mesas.csv",
    // ".mesas.csv.4242.AbC123" passes and leaves "4242.AbC123" to parse.
    if (entrada.size() < nombre.size() + 2 || entrada[0] != '.' ||
        entrada.substr(1, nombre.size()) != nombre || entrada[nombre.size() + 1] != '.') {
        return 0;
    }
    entrada.remove_prefix(nombre.size() + 2);
    pid_t proceso = 0;
    const auto [fin, error] =
        std::from_chars(entrada.data(), entrada.data() + entrada.size(), proceso);
    // After the number there must be exactly seven characters, the dot and the six letters. A
    // negative number parses too, so anything not above zero is turned down before it could reach
    // kill, where such values mean process groups.
    if (error != std::errc{} || proceso <= 0 || fin == entrada.data() + entrada.size() ||
        *fin != '.' || entrada.data() + entrada.size() - fin != 7) {
        return 0;
    }
    return proceso;
}

// Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does but
// belongs to another user.
bool Vive(pid_t proceso)
{
    return kill(proceso, 0) == 0 || errno == EPERM;
}

// The names are gathered before any is used, so callers may delete entries while they go through
// the list. A folder that cannot be read gives an empty list.
std::vector<std::string> Entradas(int carpeta)
{
    std::vector<std::string> nombres;
    // Callers pass O_PATH descriptors, which cannot be read from, so the folder is opened again
    // through its own ".".
    const int d = openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d == -1) {
        return nombres;
    }
    // From here the stream owns d and closedir closes it; only when fdopendir fails must it be
    // closed by hand.
    DIR* dir = fdopendir(d);
    if (dir == nullptr) {
        close(d);
        return nombres;
    }
    while (const dirent* e = readdir(dir)) {
        const std::string_view n = e->d_name;
        if (n != "." && n != "..") {
            nombres.emplace_back(n);
        }
    }
    closedir(dir);
    return nombres;
}

// A private folder of this program: its files (the library's, none of them a folder) and then
// itself.
void Quitar_Carpeta_Privada(int carpeta, const std::string& nombre)
{
    // O_NOFOLLOW keeps a link put under this name from leading the deletions into another folder.
    const int privada =
        openat(carpeta, nombre.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (privada != -1) {
        for (const std::string& e : Entradas(privada)) {
            unlinkat(privada, e.c_str(), 0);
        }
        close(privada);
    }
    // This removes only an empty folder, so one that still holds something stays where it is.
    unlinkat(carpeta, nombre.c_str(), AT_REMOVEDIR);
}

// What killed writes of this name left: the user's own hidden files and private folders whose
// process is gone.
void Quitar_Temporales_Viejos(int carpeta, const std::string& nombre)
{
    for (const std::string& e : Entradas(carpeta)) {
        const pid_t proceso = Proceso_Del_Nombre(e, nombre);
        // Names of this very process are skipped as well: another Archivo_Temporal for the same
        // destination may still be writing there.
        if (proceso == 0 || proceso == getpid() || Vive(proceso)) {
            continue;
        }
        struct stat datos;
        // The entry itself is examined, not what a link points to; links and special files then
        // match neither branch below and are left alone.
        if (fstatat(carpeta, e.c_str(), &datos, AT_SYMLINK_NOFOLLOW) != 0 ||
            datos.st_uid != geteuid()) {
            continue;
        }
        if (S_ISDIR(datos.st_mode)) {
            Quitar_Carpeta_Privada(carpeta, e);
        } else if (S_ISREG(datos.st_mode)) {
            unlinkat(carpeta, e.c_str(), 0);
        }
    }
}

// A path that reaches what the descriptor holds, whatever happens to its name.
std::string Ruta_Descriptor(int descriptor)
{
    return "/proc/self/fd/" + std::to_string(descriptor);
}

bool Hay_Proc()
{
    static const bool hay = access("/proc/self/fd", X_OK) == 0;
    return hay;
}

bool Sin_Intercambio(int error)
{
    // These errors mean that the kernel or the file system lacks the renameat2 flags, so Poner may
    // fall back to a plain rename; any other error is a real failure.
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

} // namespace

Error_Exportacion::Error_Exportacion(const std::filesystem::path& ruta, std::string_view razon)
    : std::runtime_error("No se pudo escribir «" + ruta.string() + "»: " + std::string(razon))
{
}

Error_Exportacion::Error_Exportacion(const std::filesystem::path& ruta, int error)
    : Error_Exportacion(ruta, Razon_Sistema(error))
{
}

Archivo_Temporal::Archivo_Temporal(std::filesystem::path destino, Forma forma)
    : destino_(std::move(destino)), nombre_(destino_.filename().string()), forma_(forma)
{
    // A constructor that throws runs no destructor: what it made so far goes here.
    try {
        Crear();
    } catch (...) {
        Liberar();
        throw;
    }
}

// Pins the folder, checks the destination, clears old leftovers and then makes the place to write:
// an unnamed file, a hidden file where that is not supported, or a private folder for a library
// that writes by path. Nothing appears under the destination name until Poner.
void Archivo_Temporal::Crear()
{
    // A path that ends in a slash has an empty file name; like "." and "..", it names a folder.
    if (nombre_.empty() || nombre_ == "." || nombre_ == "..") {
        Fallar(EISDIR);
    }
    const std::filesystem::path carpeta =
        destino_.has_parent_path() ? destino_.parent_path() : std::filesystem::path(".");
    // Every later step works relative to this descriptor, so renaming the folder meanwhile does
    // not send the file elsewhere.
    carpeta_ = open(carpeta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (carpeta_ == -1) {
        Fallar(errno);
    }
    if (const auto anterior = Comprobar_Destino()) {
        // Only a regular file passes on its permissions. A link is replaced as a link, and the new
        // file is then created as if the name were free.
        reemplaza_ = S_ISREG(anterior->st_mode);
        modo_ = anterior->st_mode & 0777;
    }
    Quitar_Temporales_Viejos(carpeta_, nombre_);

    if (forma_ == Forma::Descriptor) {
        // Private while it is written when it replaces a file; the old file's bits at the end.
        const mode_t modo = reemplaza_ ? 0600 : 0666;
        // An O_TMPFILE file has no name, so the kernel discards it if the process dies before
        // linking it.
        descriptor_ = openat(carpeta_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modo);
        if (descriptor_ != -1) {
            sin_nombre_ = true;
            return;
        }
        // These three errors are taken as no support for O_TMPFILE and lead to the hidden name;
        // others, such as a lack of permission, end the attempt.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            Fallar(errno);
        }
        for (int intento = 0; descriptor_ == -1; ++intento) {
            temporal_ = Nombre_Oculto(nombre_);
            descriptor_ = openat(carpeta_, temporal_.c_str(),
                                 O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, modo);
            if (descriptor_ == -1 && (errno != EEXIST || intento == 100)) {
                // The name was not created here, so it is forgotten before throwing; otherwise
                // Liberar would delete somebody else's entry.
                temporal_.clear();
                Fallar(errno);
            }
        }
        return;
    }

    for (int intento = 0;; ++intento) {
        temporal_ = Nombre_Oculto(nombre_);
        // Mode 0700 keeps other users out of the folder while the library writes in it.
        if (mkdirat(carpeta_, temporal_.c_str(), 0700) == 0) {
            break;
        }
        if (errno != EEXIST || intento == 100) {
            temporal_.clear();
            Fallar(errno);
        }
    }
    privada_ = openat(carpeta_, temporal_.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat datos;
    if (privada_ == -1 || fstat(privada_, &datos) != 0 || datos.st_uid != geteuid() ||
        (datos.st_mode & 077) != 0) {
        // Replaced between its making and its opening: not ours to use or remove.
        temporal_.clear();
        Fallar(EPERM);
    }
}

Archivo_Temporal::~Archivo_Temporal()
{
    Liberar();
}

void Archivo_Temporal::Liberar() noexcept
{
    if (descriptor_ != -1) {
        close(descriptor_);
    }
    // Once placed, the hidden name may hold the old file after an exchange. If Deshacer could not
    // swap it back, that copy must survive, so only a file still unplaced is removed.
    if (colocado_ == Colocado::No && !temporal_.empty()) {
        if (forma_ == Forma::Descriptor) {
            unlinkat(carpeta_, temporal_.c_str(), 0);
        } else {
            Quitar_Carpeta_Privada(carpeta_, temporal_);
        }
    }
    if (privada_ != -1) {
        close(privada_);
    }
    if (carpeta_ != -1) {
        close(carpeta_);
    }
    // Both the constructor's catch and the destructor come here; the reset makes a second call do
    // nothing.
    descriptor_ = privada_ = carpeta_ = -1;
    temporal_.clear();
}

void Archivo_Temporal::Fallar(int error) const
{
    // It always throws, and callers rely on that: they go on without a return after it.
    throw Error_Exportacion(destino_, error);
}

// Returns the data of what holds the destination name, or nothing when the name is free. It runs
// again before placing because the name may have changed hands during the writing.
std::optional<struct stat> Archivo_Temporal::Comprobar_Destino() const
{
    struct stat datos;
    if (fstatat(carpeta_, nombre_.c_str(), &datos, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            Fallar(errno);
        }
        return std::nullopt;
    }
    // A folder has to be refused here, since RENAME_EXCHANGE would swap a file with a folder
    // without complaint.
    if (S_ISDIR(datos.st_mode)) {
        Fallar(EISDIR);
    }
    // In a sticky folder only the file's or the folder's owner may replace it.
    struct stat carpeta;
    const uid_t usuario = geteuid();
    if (fstat(carpeta_, &carpeta) == 0 && (carpeta.st_mode & S_ISVTX) != 0 && usuario != 0 &&
        datos.st_uid != usuario && carpeta.st_uid != usuario) {
        Fallar(EPERM);
    }
    return datos;
}

std::string Archivo_Temporal::Ruta_Biblioteca() const
{
    // The library writes under the final name inside the private folder, which is where Cerrar and
    // Nombre_Origen look for it.
    return Carpeta_Biblioteca() + "/" + nombre_;
}

std::string Archivo_Temporal::Carpeta_Biblioteca() const
{
    if (Hay_Proc()) {
        return Ruta_Descriptor(privada_);
    }
    const std::filesystem::path carpeta =
        destino_.has_parent_path() ? destino_.parent_path() : std::filesystem::path(".");
    return (carpeta / temporal_).string();
}

void Archivo_Temporal::Escribir(std::string_view bytes)
{
    // In the private folder form there is no descriptor to write to: the library writes the file
    // itself.
    if (descriptor_ == -1) {
        Fallar(EBADF);
    }
    while (!bytes.empty()) {
        const ssize_t escritos = write(descriptor_, bytes.data(), bytes.size());
        if (escritos < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fallar(errno);
        }
        // A write may take only part: if 4096 of 10000 bytes are accepted, the loop goes on with
        // the other 5904.
        bytes.remove_prefix(static_cast<std::size_t>(escritos));
    }
}

// Forces the content to disk, restores the old permissions and notes the file's device and inode,
// by which Es_El_Nuestro knows it later. A second call does nothing.
void Archivo_Temporal::Cerrar()
{
    if (cerrado_) {
        return;
    }
    int d = descriptor_;
    if (forma_ == Forma::Carpeta_Privada) {
        // The library has written by path, so its file is opened here just to flush and identify
        // it; a link or anything but a regular file is refused.
        d = openat(privada_, nombre_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat datos;
        if (d == -1 || fstat(d, &datos) != 0 || !S_ISREG(datos.st_mode)) {
            // The reason is saved first because close may overwrite errno.
            const int error = d == -1 ? errno : EINVAL;
            if (d != -1) {
                close(d);
            }
            Fallar(error);
        }
    }
    // A full disk may only show at the flush or the close.
    int error = 0;
    struct stat datos;
    if (fsync(d) != 0 || (reemplaza_ && fchmod(d, modo_) != 0) || fstat(d, &datos) != 0) {
        error = errno;
    } else {
        dispositivo_ = datos.st_dev;
        nodo_ = datos.st_ino;
    }
    // An unnamed file stays open until it is linked.
    if (forma_ == Forma::Carpeta_Privada || !sin_nombre_) {
        // An earlier error is kept over one from the close, as it is nearer the cause.
        if (close(d) != 0 && error == 0) {
            error = errno;
        }
        // The descriptor is forgotten even when close failed, so that Liberar does not close a
        // number that may already be in use again.
        if (d == descriptor_) {
            descriptor_ = -1;
        }
    }
    if (error != 0) {
        Fallar(error);
    }
    cerrado_ = true;
}

// Gives the unnamed file a name in the destination folder. linkat never replaces an existing name:
// it fails with EEXIST, which both Poner and Nombrar rely on.
bool Archivo_Temporal::Enlazar(const std::string& nombre) const
{
    return Hay_Proc() ? linkat(AT_FDCWD, Ruta_Descriptor(descriptor_).c_str(), carpeta_,
                               nombre.c_str(), AT_SYMLINK_FOLLOW) == 0
                      : linkat(descriptor_, "", carpeta_, nombre.c_str(), AT_EMPTY_PATH) == 0;
}

// A link cannot replace a file, so when the destination is taken the unnamed file first gets a
// hidden name from which it can be renamed.
void Archivo_Temporal::Nombrar()
{
    for (int intento = 0;; ++intento) {
        temporal_ = Nombre_Oculto(nombre_);
        if (Enlazar(temporal_)) {
            sin_nombre_ = false;
            return;
        }
        if (errno != EEXIST || intento == 100) {
            temporal_.clear();
            Fallar(errno);
        }
    }
}

bool Archivo_Temporal::Es_El_Nuestro() const
{
    struct stat datos;
    return fstatat(carpeta_, nombre_.c_str(), &datos, AT_SYMLINK_NOFOLLOW) == 0 &&
           datos.st_dev == dispositivo_ && datos.st_ino == nodo_;
}

// Together with Nombre_Origen, tells where the finished file waits: under its hidden name beside
// the destination, or under its final name in the private folder.
int Archivo_Temporal::Carpeta_Origen() const
{
    return forma_ == Forma::Descriptor ? carpeta_ : privada_;
}

const std::string& Archivo_Temporal::Nombre_Origen() const
{
    return forma_ == Forma::Descriptor ? temporal_ : nombre_;
}

void Archivo_Temporal::Poner()
{
    Comprobar_Destino();
    // An unnamed file takes a free destination name directly, with no name of its own between.
    if (sin_nombre_) {
        if (Enlazar(nombre_)) {
            colocado_ = Colocado::Nuevo;
            return;
        }
        if (errno != EEXIST) {
            Fallar(errno);
        }
        Nombrar();
    }
    const int origen = Carpeta_Origen();
    // Taken after Nombrar, which sets the hidden name this pointer refers to.
    const char* desde = Nombre_Origen().c_str();
    // Three attempts in order: take a free name; exchange with the existing file, which keeps the
    // old one under the source name for Deshacer; and, where the flags are not supported, a plain
    // rename that overwrites it.
    if (renameat2(origen, desde, carpeta_, nombre_.c_str(), RENAME_NOREPLACE) == 0) {
        colocado_ = Colocado::Nuevo;
    } else if (errno == EEXIST &&
               renameat2(origen, desde, carpeta_, nombre_.c_str(), RENAME_EXCHANGE) == 0) {
        colocado_ = Colocado::Intercambiado;
    } else if (!Sin_Intercambio(errno)) {
        Fallar(errno);
    } else if (renameat(origen, desde, carpeta_, nombre_.c_str()) == 0) {
        colocado_ = Colocado::Reemplazado;
    } else {
        Fallar(errno);
    }
    // A hidden name in a folder others can write may have been swapped for something else (a
    // link elsewhere, a folder) between its making and the rename: that is not put in place.
    if (!Es_El_Nuestro()) {
        Deshacer();
        Fallar(EPERM);
    }
}

// Takes back what Poner did, according to how the file was placed. On success the state returns to
// No, so Liberar cleans up the temporary; if a step fails the state stays, and Liberar deletes
// nothing.
void Archivo_Temporal::Deshacer()
{
    const int origen = Carpeta_Origen();
    const char* hacia = Nombre_Origen().c_str();
    switch (colocado_) {
    case Colocado::Intercambiado:
        if (renameat2(carpeta_, nombre_.c_str(), origen, hacia, RENAME_EXCHANGE) == 0) {
            colocado_ = Colocado::No;
        }
        break;
    case Colocado::Nuevo:
        if (temporal_.empty()) {
            // Linked straight to its name: unlinked again, if the name still holds it.
            if (Es_El_Nuestro() && unlinkat(carpeta_, nombre_.c_str(), 0) == 0) {
                colocado_ = Colocado::No;
            }
        } else if (renameat2(carpeta_, nombre_.c_str(), origen, hacia, RENAME_NOREPLACE) == 0) {
            colocado_ = Colocado::No;
        }
        break;
    case Colocado::No:
    // A plain rename has already discarded the old file, so there is nothing to put back.
    case Colocado::Reemplazado:
        break;
    }
}

// Runs once every file is in place, since it deletes the old files that Deshacer would need. Its
// failures are not reported: the destination already holds the new content.
void Archivo_Temporal::Terminar()
{
    // The old file, swapped under the hidden name.
    if (colocado_ == Colocado::Intercambiado) {
        unlinkat(Carpeta_Origen(), Nombre_Origen().c_str(), 0);
    }
    // Liberar leaves placed files alone, so the private folder has to go here.
    if (forma_ == Forma::Carpeta_Privada && !temporal_.empty()) {
        Quitar_Carpeta_Privada(carpeta_, temporal_);
    }
}

void Archivo_Temporal::Colocar()
{
    Archivo_Temporal* const uno[] = {this};
    Colocar_Juntos(uno);
}

// Places several files as a group: all are flushed and checked before the first one is placed, so
// a full disk or a refused destination shows while nothing has changed yet.
void Archivo_Temporal::Colocar_Juntos(std::span<Archivo_Temporal* const> archivos)
{
    for (Archivo_Temporal* a : archivos) {
        a->Cerrar();
    }
    for (const Archivo_Temporal* a : archivos) {
        a->Comprobar_Destino();
    }
    std::size_t puestos = 0;
    try {
        for (; puestos < archivos.size(); ++puestos) {
            archivos[puestos]->Poner();
        }
    } catch (...) {
        // Undone in reverse order. If the third of three fails, puestos is 2 and files 1 and 0 are
        // taken back; the failed one is not counted, as Poner deals with it itself.
        while (puestos-- > 0) {
            archivos[puestos]->Deshacer();
        }
        throw;
    }
    for (Archivo_Temporal* a : archivos) {
        a->Terminar();
    }
}
