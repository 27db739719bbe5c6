// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arranque_Programa.h"
#include "Linea_Comandos.h"

#include <QApplication>
#include <QDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>

namespace {

bool Carpeta_Privada(const std::string& ruta)
{
    struct stat datos;
    if (lstat(ruta.c_str(), &datos) != 0) {
        return false;
    }
    return S_ISDIR(datos.st_mode) && datos.st_uid == geteuid() && (datos.st_mode & 07777) == 0700;
}

// Without XDG_RUNTIME_DIR, Qt 6.4 looks for a runtime folder while it starts: it creates
// TMPDIR/runtime-USER and warns, at every start. When the user has such a folder already (the
// login manager's /run/user/UID, or the one Qt made before), naming it avoids both.
void Nombrar_Carpeta_Ejecucion()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const uid_t usuario = geteuid();
    std::string carpeta = "/run/user/" + std::to_string(usuario);
    if (!Carpeta_Privada(carpeta)) {
        const passwd* cuenta = getpwuid(usuario);
        if (cuenta == nullptr) {
            return;
        }
        carpeta = QDir::tempPath().toStdString() + "/runtime-" + cuenta->pw_name;
        if (!Carpeta_Privada(carpeta)) {
            return;
        }
    }
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(carpeta));
}

} // namespace

int main(int argc, char* argv[])
{
    // --help, --version and the export end here, before any window or display is needed.
    const std::span<char* const> argumentos(argv, static_cast<std::size_t>(argc));
    if (const auto salida = Ejecutar_Linea_Comandos(argumentos, std::cout, std::cerr)) {
        return *salida;
    }
    const bool analisis = Pide_Analisis(argumentos);
    Nombrar_Carpeta_Ejecucion();
    QApplication app(argc, argv);
    Arranque_Programa programa;
    if (analisis) {
        programa.Abrir_Analisis_Al_Cargar();
    }
    return programa.Ejecutar();
}
