// SPDX-License-Identifier: GPL-3.0-or-later
// How the export writes its files: never through a name another user could replace, in place
// all together or not at all, nothing left behind by a failed or killed write, permission bits
// kept, the temporary file beside its target, reasons in Spanish.
#include "Archivo_Atomico.h"
#include "Escritor_Csv.h"
#include "Escritor_Xlsx.h"
#include "Exportar_Prueba.h"
#include "Razon_Sistema.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Tries three destinations that cannot take a file, each as CSV and as workbook, so six saves.
// Each must throw Error_Exportacion with the full path between «» and the Spanish reason.
// Afterwards the folder must hold just what the test put there.
TEST(Exportar_Archivos, Carpeta_Que_No_Admite_Archivos_Nombra_Ruta_Y_Razon)
{
    Carpeta_Temporal carpeta;
    const fs::path archivo = carpeta.Ruta() / "un_archivo";
    std::ofstream(archivo) << "x";
    Unidad_99 datos;
    Tablas_Con_Nombres_Dificiles().Cargar(datos);
    const auto tablas = Tablas_Resultados(datos, Lista_Procedencia{});

    struct Caso
    {
        fs::path Destino;
        const char* Razon;
    };
    fs::create_directory(carpeta.Ruta() / "una_carpeta");
    // Each row makes the system refuse for a different cause: a missing parent folder, a regular
    // file used as the parent folder, and a folder sitting where the file should go.
    const Caso casos[] = {
        {carpeta.Ruta() / "no_existe" / "mesas.csv", "No existe el archivo o la carpeta"},
        {archivo / "mesas.csv", "No es una carpeta"},
        {carpeta.Ruta() / "una_carpeta", "Es una carpeta"},
    };
    // A failed save keeps no descriptor open: the window saves again and again.
    const auto abiertos = [] {
        // Counts the entries of this process's descriptor folder. The listing holds a descriptor
        // of its own while it counts, but that adds the same one to both counts, so comparing them
        // still works.
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
    };
    const auto antes = abiertos();
    for (const Caso& caso : casos) {
        for (const bool libro : {false, true}) {
            SCOPED_TRACE(caso.Destino.string() + (libro ? " as xlsx" : " as csv"));
            try {
                if (libro) {
                    Guardar_Xlsx(caso.Destino, tablas);
                } else {
                    Guardar_Csv(caso.Destino, tablas[0]);
                }
                // ADD_FAILURE records the failure without leaving the loop, so the remaining
                // combinations still run.
                ADD_FAILURE() << "no error";
            } catch (const Error_Exportacion& e) {
                const std::string mensaje = e.what();
                EXPECT_NE(mensaje.find("«" + caso.Destino.string() + "»"), std::string::npos)
                    << mensaje;
                EXPECT_NE(mensaje.find(caso.Razon), std::string::npos) << mensaje;
            }
        }
    }
    EXPECT_EQ(abiertos(), antes);
    // A leftover temporary file, or a no_existe folder created on the way, would show up as an
    // extra name here.
    EXPECT_EQ(Archivos(carpeta.Ruta()), (std::set<std::string>{"un_archivo", "una_carpeta"}));
    EXPECT_TRUE(fs::is_empty(carpeta.Ruta() / "una_carpeta"));
}

// The file size limit makes every write past a few bytes fail, as a full disk would.
TEST(Exportar_Archivos, Escritura_Fallida_Deja_El_Archivo_Anterior_Y_Nada_Mas)
{
    Carpeta_Temporal carpeta;
    const auto tablas = Tablas_Resultados(Embebidas(), Procedencia_Embebida());
    for (const bool libro : {false, true}) {
        SCOPED_TRACE(libro ? "xlsx" : "csv");
        const fs::path destino = carpeta.Ruta() / (libro ? "todo.xlsx" : "mesas.csv");
        std::ofstream(destino) << "anterior";
        // Declared outside the block below so that it outlives the size limit and can be checked
        // once normal writing is back.
        bool fallo = false;
        {
            // Kept in its own block so the limit ends before the checks and before the next round
            // writes its "anterior" file.
            const Disco_Lleno lleno(4096);
            try {
                if (libro) {
                    Guardar_Xlsx(destino, tablas);
                } else {
                    Guardar_Csv(destino, tablas[0]);
                }
            } catch (const Error_Exportacion& e) {
                fallo = true;
                EXPECT_NE(std::string(e.what()).find(destino.string()), std::string::npos);
            }
        }
        EXPECT_TRUE(fallo);
        EXPECT_EQ(Leer_Archivo(destino), "anterior");
    }
    // A successful Guardar_Csv also adds datapackage.json, as the last check of this test shows.
    // Its absence here means the failed CSV save did not leave that companion file behind either.
    EXPECT_EQ(Archivos(carpeta.Ruta()), (std::set<std::string>{"mesas.csv", "todo.xlsx"}));

    // Without the limit the same calls replace the files whole.
    Guardar_Csv(carpeta.Ruta() / "mesas.csv", tablas[0]);
    EXPECT_EQ(Leer_Archivo(carpeta.Ruta() / "mesas.csv"), Texto_Csv(tablas[0]));
    Guardar_Xlsx(carpeta.Ruta() / "todo.xlsx", tablas);
    // An .xlsx file is a ZIP package, and ZIP files begin with the bytes "PK". The CSV can be
    // compared whole with Texto_Csv, the workbook just by this mark.
    EXPECT_EQ(Leer_Archivo(carpeta.Ruta() / "todo.xlsx").substr(0, 2), "PK");
    EXPECT_EQ(Archivos(carpeta.Ruta()),
              (std::set<std::string>{"datapackage.json", "mesas.csv", "todo.xlsx"}));
}

// Another user of a shared folder: every regular file that appears in it under a hidden name is
// swapped, at once, for a symbolic link to the victim file.
class Vecino_Hostil
{
public:
    // The watch is in place before the constructor returns, so a file created right afterwards is
    // queued by the kernel even if the thread has not started to read yet. The thread starts last,
    // when the descriptors it uses are ready.
    Vecino_Hostil(const fs::path& carpeta, const fs::path& victima)
        : carpeta_(carpeta), victima_(victima), inotify_(inotify_init1(IN_CLOEXEC))
    {
        // IN_CREATE reports names made in the folder itself, IN_MOVED_TO those that arrive by a
        // rename.
        inotify_add_watch(inotify_, carpeta_.c_str(), IN_CREATE | IN_MOVED_TO);
        if (pipe2(parar_, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        hilo_ = std::thread([this] { Vigilar(); });
    }
    // Stops the thread by writing one byte to the pipe, which wakes its select. The descriptors
    // are closed after the join, because the thread could otherwise wait on a closed number or on
    // one reused by another file.
    ~Vecino_Hostil()
    {
        const char c = 0;
        // Without this byte the join below could wait forever, so a failed write ends the process.
        if (write(parar_[1], &c, 1) != 1) {
            std::abort();
        }
        hilo_.join();
        close(inotify_);
        close(parar_[0]);
        close(parar_[1]);
    }
    Vecino_Hostil(const Vecino_Hostil&) = delete;
    Vecino_Hostil& operator=(const Vecino_Hostil&) = delete;
    int Cambiados() const { return cambiados_; }

private:
    // Body of the thread: sleeps until the folder changes or the stop byte arrives. When both are
    // ready it stops, and events still queued are dropped.
    void Vigilar()
    {
        // The kernel packs records of varying length into this buffer, and they are read in place
        // as inotify_event, so the buffer needs that type's alignment.
        alignas(inotify_event) char eventos[4096];
        for (;;) {
            fd_set listos;
            // select overwrites the set with the descriptors that are ready, so it is filled again
            // on each turn.
            FD_ZERO(&listos);
            FD_SET(inotify_, &listos);
            FD_SET(parar_[0], &listos);
            if (select(std::max(inotify_, parar_[0]) + 1, &listos, nullptr, nullptr, nullptr) < 0 ||
                FD_ISSET(parar_[0], &listos)) {
                return;
            }
            const ssize_t n = read(inotify_, eventos, sizeof eventos);
            // A failed read gives -1 and the body is skipped.
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(eventos + i);
                // A record is a fixed header of 16 bytes plus len bytes of padded name: with len
                // 16 the next record starts 32 bytes further on. The pointer e still refers to the
                // current record after this step.
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                // Events without a name have len 0. They give an empty string, which fails the
                // leading dot test below.
                const std::string nombre = e->len > 0 ? e->name : "";
                struct stat datos;
                const fs::path ruta = carpeta_ / nombre;
                // The swap itself raises events: one for the .vecino link and one for the name it
                // is moved onto. The prefix test drops the first. lstat does not follow links, so
                // the second is seen as a link, not a regular file, and is not swapped again.
                if (nombre.starts_with(".") && !nombre.starts_with(".vecino") &&
                    lstat(ruta.c_str(), &datos) == 0 && S_ISREG(datos.st_mode)) {
                    const fs::path enlace = carpeta_ / (".vecino" + std::to_string(cambiados_));
                    // symlink cannot replace an existing name, so the link is made under a spare
                    // name and renamed over the file. The rename is a single step: the writer
                    // finds either its own file or the link, not a gap.
                    if (symlink(victima_.c_str(), enlace.c_str()) == 0 &&
                        rename(enlace.c_str(), ruta.c_str()) == 0) {
                        ++cambiados_;
                    }
                }
            }
        }
    }

    fs::path carpeta_;
    fs::path victima_;
    int inotify_;
    // Stop pipe: the thread watches [0], the destructor writes to [1].
    int parar_[2] = {-1, -1};
    // Atomic because the thread raises it while Cambiados may read it from another. It also
    // numbers the spare links: .vecino0 for the first swap, .vecino1 for the second.
    std::atomic<int> cambiados_ = 0;
    std::thread hilo_;
};

// Saves both formats, with and without an earlier file, while the neighbour swaps names. Two
// outcomes pass: the new file is complete enough to start correctly, or the save throws and the
// destination is as before. In both the victim must be unchanged and the destination must not be a
// link.
TEST(Exportar_Archivos, Ningun_Nombre_Que_Otro_Pueda_Cambiar_Lleva_A_Otro_Archivo)
{
    Carpeta_Temporal compartida;
    Carpeta_Temporal privada;
    const fs::path victima = privada.Ruta() / "victima";
    std::ofstream(victima) << "intacta";
    const auto tablas = Tablas_Resultados(Embebidas(), Procedencia_Embebida());
    for (const bool anterior : {false, true}) {
        for (const bool libro : {false, true}) {
            SCOPED_TRACE(std::string(libro ? "xlsx" : "csv") + (anterior ? ", replacing" : ""));
            const fs::path destino = compartida.Ruta() / (libro ? "resultados.xlsx" : "mesas.csv");
            if (anterior) {
                std::ofstream(destino) << "anterior";
            }
            bool escrito = true;
            {
                // The block ends the neighbour, joining its thread, before the results are read,
                // so nothing is swapped during the checks.
                const Vecino_Hostil vecino(compartida.Ruta(), victima);
                try {
                    if (libro) {
                        Guardar_Xlsx(destino, tablas);
                    } else {
                        Guardar_Csv(destino, tablas[0]);
                    }
                } catch (const Error_Exportacion&) {
                    // Refusing what was swapped in is a sound outcome too.
                    escrito = false;
                }
            }
            EXPECT_EQ(Leer_Archivo(victima), "intacta");
            EXPECT_FALSE(fs::is_symlink(destino));
            const std::string texto = Leer_Archivo(destino);
            if (escrito) {
                // "Código" has six letters but seven bytes, since ó takes two in UTF-8. Starting
                // at byte 0, this also rules out a byte order mark.
                EXPECT_EQ(texto.substr(0, libro ? 2 : 7), libro ? "PK" : "Código");
            } else {
                EXPECT_EQ(texto, anterior ? "anterior" : "");
            }
            fs::remove(destino);
        }
    }
}

TEST(Exportar_Archivos, La_Biblioteca_Escribe_En_Una_Carpeta_Privada_Junto_Al_Destino)
{
    Carpeta_Temporal carpeta;
    const fs::path destino = carpeta.Ruta() / "resultados.xlsx";
    Archivo_Temporal archivo(destino, Archivo_Temporal::Forma::Carpeta_Privada);
    // canonical resolves links in both paths, so real folders are compared however
    // Carpeta_Biblioteca spells its own.
    const fs::path privada = fs::canonical(archivo.Carpeta_Biblioteca());
    EXPECT_EQ(privada.parent_path(), fs::canonical(carpeta.Ruta()));
    struct stat datos;
    ASSERT_EQ(lstat(privada.c_str(), &datos), 0);
    EXPECT_TRUE(S_ISDIR(datos.st_mode));
    // Access for the owner alone: other users can neither list the folder nor replace a name
    // inside it, which is what protects a library that opens its file by name.
    EXPECT_EQ(datos.st_mode & 0777, 0700u);
    EXPECT_EQ(fs::path(archivo.Ruta_Biblioteca()).filename(), "resultados.xlsx");
    // Plays the library's part by writing through the path it would be given.
    std::ofstream(archivo.Ruta_Biblioteca()) << "libro";
    archivo.Colocar();
    EXPECT_EQ(Leer_Archivo(destino), "libro");
    // Checked while archivo is still alive, so Colocar itself must have removed the private
    // folder, not the destructor.
    EXPECT_EQ(Archivos(carpeta.Ruta()), std::set<std::string>{"resultados.xlsx"});
}

TEST(Exportar_Archivos, Mientras_Se_Escribe_No_Hay_Nombre_En_La_Carpeta)
{
    Carpeta_Temporal carpeta;
    std::ofstream(carpeta.Ruta() / "mesas.csv") << "anterior";
    {
        Archivo_Temporal archivo(carpeta.Ruta() / "mesas.csv");
        archivo.Escribir("nuevo");
        // Where the file system makes unnamed files, a killed write can leave nothing behind.
        const int prueba = open(carpeta.Ruta().c_str(), O_TMPFILE | O_WRONLY, 0600);
        // The probe fails where O_TMPFILE is not supported. A hidden name is then acceptable, so
        // the check is skipped.
        if (prueba != -1) {
            close(prueba);
            EXPECT_EQ(Archivos(carpeta.Ruta()), std::set<std::string>{"mesas.csv"});
        }
        archivo.Colocar();
    }
    EXPECT_EQ(Leer_Archivo(carpeta.Ruta() / "mesas.csv"), "nuevo");
    EXPECT_EQ(Archivos(carpeta.Ruta()), std::set<std::string>{"mesas.csv"});
}

// A process id that no process has: a child's, reaped.
pid_t Proceso_Terminado()
{
    const pid_t hijo = fork();
    if (hijo == 0) {
        // _exit leaves without running the exit handlers or flushing the output buffers copied
        // from the test process.
        _exit(0);
    }
    // Until it is waited for, an ended child stays as a zombie and its id still counts as in use.
    waitpid(hijo, nullptr, 0);
    return hijo;
}

TEST(Exportar_Archivos, Quita_Lo_Que_Dejo_Una_Escritura_Matada)
{
    Carpeta_Temporal carpeta;
    const std::string muerto = std::to_string(Proceso_Terminado());
    // The parent of the test process is still running, so its id stands for a write in progress.
    const std::string vivo = std::to_string(getppid());
    const fs::path c = carpeta.Ruta();
    // What killed writes leave: hidden files and a private folder with the library's file.
    for (const std::string& nombre :
         {".mesas.csv." + muerto + ".aB3dE9", ".datapackage.json." + muerto + ".zzzzzz"}) {
        std::ofstream(c / nombre) << "a medias";
    }
    fs::create_directory(c / (".resultados.xlsx." + muerto + ".Q1w2E3"));
    std::ofstream(c / (".resultados.xlsx." + muerto + ".Q1w2E3") / "resultados.xlsx") << "PK";
    // Kept: a write still running, another name, a name of another shape, the user's own file.
    const std::set<std::string> ajenos = {".mesas.csv." + vivo + ".aB3dE9",
                                          ".municipios.csv.x." + muerto + ".aB3dE9",
                                          ".mesas.csv." + muerto + ".corto", ".mesas.csv.notas"};
    // Each name differs from a removable leftover in one respect: a live process id, a target not
    // saved here, an ending of five characters instead of six, or no process id at all.
    for (const std::string& nombre : ajenos) {
        std::ofstream(c / nombre) << "ajeno";
    }
    const auto tablas = Tablas_Resultados(Embebidas(), Procedencia_Embebida());
    // This save writes datapackage.json too, so it must clear the leftovers of both names. The
    // workbook save clears the private folder, including the file inside it.
    Guardar_Csv(c / "mesas.csv", tablas[0]);
    Guardar_Xlsx(c / "resultados.xlsx", tablas);
    std::set<std::string> esperados = ajenos;
    esperados.insert({"datapackage.json", "mesas.csv", "resultados.xlsx"});
    EXPECT_EQ(Archivos(c), esperados);
}

TEST(Exportar_Archivos, Un_Destino_Que_No_Se_Puede_Reemplazar_No_Cambia_Ninguno)
{
    Carpeta_Temporal carpeta;
    const fs::path c = carpeta.Ruta();
    const std::vector<std::string> nombres = {"mesas.csv",      "centros.csv", "parroquias.csv",
                                              "municipios.csv", "estados.csv", "datapackage.json"};
    const auto preparar = [&] {
        for (const std::string& n : nombres) {
            std::ofstream(c / n) << "anterior";
        }
    };
    // Checks that each file still holds its earlier text, except the one named in salvo. An empty
    // name leaves none out.
    const auto sin_cambios = [&](const std::string& salvo) {
        for (const std::string& n : nombres) {
            if (n != salvo) {
                EXPECT_EQ(Leer_Archivo(c / n), "anterior") << n;
            }
        }
    };

    // A folder by the name is found before anything is replaced.
    preparar();
    fs::remove(c / "estados.csv");
    fs::create_directory(c / "estados.csv");
    const Corrida carpeta_en_medio = Correr({"--exportar", c.string()});
    EXPECT_EQ(carpeta_en_medio.Estado, 1);
    EXPECT_EQ(carpeta_en_medio.Salida, "");
    EXPECT_NE(carpeta_en_medio.Errores.find("estados.csv»: Es una carpeta"), std::string::npos)
        << carpeta_en_medio.Errores;
    sin_cambios("estados.csv");
    // The folder called estados.csv still counts as one entry, so six names means no temporary
    // file remains.
    EXPECT_EQ(Archivos(c).size(), nombres.size());
    // fs::remove deletes a folder just when it is empty, so it would throw here if the export had
    // written inside. The name must be free before preparar can make a file of it again.
    fs::remove(c / "estados.csv");

    // A file that refuses the rename itself: the ones replaced before it are put back.
    preparar();
    // Opened before the flag is set and kept open, so the same descriptor can clear the flag
    // afterwards. Reading is enough for this ioctl.
    const int d = open((c / "estados.csv").c_str(), O_RDONLY);
    int banderas = FS_IMMUTABLE_FL;
    if (d == -1 || ioctl(d, FS_IOC_SETFLAGS, &banderas) != 0) {
        if (d != -1) {
            close(d);
        }
        GTEST_SKIP() << "no immutable files here (needs root on ext4, XFS, Btrfs)";
    }
    const Corrida inmutable = Correr({"--exportar", c.string()});
    // The flags are cleared before the checks, since an immutable file could not be deleted with
    // its temporary folder.
    banderas = 0;
    ioctl(d, FS_IOC_SETFLAGS, &banderas);
    close(d);
    EXPECT_EQ(inmutable.Estado, 1);
    EXPECT_EQ(inmutable.Salida, "");
    sin_cambios("");
    EXPECT_EQ(Archivos(c).size(), nombres.size());
}

TEST(Exportar_Archivos, Conserva_Los_Permisos_Del_Reemplazado_Y_Da_Los_De_La_Umask_Al_Nuevo)
{
    struct Caso
    {
        int Anterior; // -1: no earlier file
        mode_t Mascara;
        mode_t Esperado;
        bool Exportar; // also through the command line's export
    };
    // A replaced file keeps its mode whatever the umask: 0604 stays 0604 under 077. A new one gets
    // 0666 without the umask bits: under 027 that is 0640.
    const Caso casos[] = {
        {0600, 022, 0600, true}, {0640, 022, 0640, false}, {0604, 077, 0604, false},
        {-1, 022, 0644, false},  {-1, 027, 0640, true},    {-1, 077, 0600, false},
    };
    Unidad_99 datos;
    Tablas_Con_Nombres_Dificiles().Cargar(datos);
    const auto tablas = Tablas_Resultados(datos, Lista_Procedencia{});
    for (const Caso& caso : casos) {
        for (const int forma : {0, 1, 2}) {
            if (forma == 2 && !caso.Exportar) {
                continue;
            }
            SCOPED_TRACE("earlier " + std::to_string(caso.Anterior) + ", umask " +
                         std::to_string(caso.Mascara) + ", " +
                         (forma == 0   ? "csv"
                          : forma == 1 ? "xlsx"
                                       : "export"));
            Carpeta_Temporal carpeta;
            const fs::path destino =
                carpeta.Ruta() / (forma == 1 ? "resultados.xlsx" : "mesas.csv");
            if (caso.Anterior >= 0) {
                std::ofstream(destino) << "anterior";
                // Set explicitly because the mode the stream gives a new file depends on the umask
                // of whoever runs the tests.
                chmod(destino.c_str(), static_cast<mode_t>(caso.Anterior));
            }
            const mode_t antes = umask(caso.Mascara);
            if (forma == 0) {
                Guardar_Csv(destino, tablas[0]);
            } else if (forma == 1) {
                Guardar_Xlsx(destino, tablas);
            } else {
                EXPECT_EQ(Correr({"--exportar", carpeta.Ruta().string()}).Estado, 0);
            }
            // The writer left the umask as it found it.
            EXPECT_EQ(umask(antes), caso.Mascara);
            struct stat datos;
            ASSERT_EQ(stat(destino.c_str(), &datos), 0);
            // The mask 07777 covers setuid, setgid and sticky as well, so none of those may
            // appear.
            EXPECT_EQ(datos.st_mode & 07777, caso.Esperado);
        }
    }
}

TEST(Exportar_Archivos, El_Temporal_Va_Junto_Al_Destino_Aunque_TMPDIR_Este_En_Otro_Disco)
{
    Carpeta_Temporal destino;
    const fs::path otro_disco = "/dev/shm";
    struct stat a;
    struct stat b;
    // Different st_dev values mean different file systems, and rename cannot move a file between
    // those. On a single file system a temporary file in the wrong place would go unnoticed, so
    // the test is skipped.
    if (stat(otro_disco.c_str(), &b) != 0 || stat(destino.Ruta().c_str(), &a) != 0 ||
        a.st_dev == b.st_dev) {
        GTEST_SKIP() << "no second file system for TMPDIR";
    }
    Carpeta_Temporal temporal(otro_disco);
    const char* antes = std::getenv("TMPDIR");
    // Copied because the pointer from getenv may stop being valid once setenv changes the
    // variable.
    const std::string guardado = antes != nullptr ? antes : "";
    setenv("TMPDIR", temporal.Ruta().c_str(), 1);
    const Corrida csv = Correr({"--exportar", destino.Ruta().string()});
    const Corrida libro = Correr({"--exportar", destino.Ruta().string(), "--formato", "xlsx"});
    // A variable that was not set is removed again, not left empty, and this happens before the
    // checks.
    if (antes != nullptr) {
        setenv("TMPDIR", guardado.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    EXPECT_EQ(csv.Estado, 0) << csv.Errores;
    EXPECT_EQ(libro.Estado, 0) << libro.Errores;
    EXPECT_TRUE(Archivos(temporal.Ruta()).empty());
}

TEST(Exportar_Archivos, Razones_Del_Sistema_En_Castellano)
{
    struct Caso
    {
        int Error;
        const char* Razon;
    };
    for (const Caso caso :
         {Caso{EACCES, "Permiso denegado"}, Caso{ENOSPC, "No queda espacio en el dispositivo"},
          Caso{EROFS, "Sistema de archivos de solo lectura"},
          Caso{EFBIG, "Archivo demasiado grande"},
          Caso{EDQUOT, "Se ha excedido la cuota de disco"}}) {
        EXPECT_EQ(Razon_Sistema(caso.Error), caso.Razon);
        // The file is not opened: the message comes from the path and the error number alone.
        EXPECT_EQ(std::string(Error_Exportacion("d/x.csv", caso.Error).what()),
                  std::string("No se pudo escribir «d/x.csv»: ") + caso.Razon);
    }
    // An error number outside the table above must still give some text.
    EXPECT_FALSE(Razon_Sistema(EHOSTDOWN).empty());
}

} // namespace
