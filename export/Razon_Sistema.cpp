// SPDX-License-Identifier: GPL-3.0-or-later
#include "Razon_Sistema.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

// Turns an errno value into a message, with fixed Spanish words for common file errors and the C
// library's own text for the rest.
std::string Razon_Sistema(int error)
{
    switch (error) {
    case EACCES:
        return "Permiso denegado";
    case EPERM:
        return "Operación no permitida";
    case ENOENT:
        return "No existe el archivo o la carpeta";
    case ENOTDIR:
        return "No es una carpeta";
    case EISDIR:
        return "Es una carpeta";
    case EEXIST:
        return "El archivo ya existe";
    case ENOTEMPTY:
        return "La carpeta no está vacía";
    case ENOSPC:
        return "No queda espacio en el dispositivo";
    case EDQUOT:
        return "Se ha excedido la cuota de disco";
    case EFBIG:
        return "Archivo demasiado grande";
    case EROFS:
        return "Sistema de archivos de solo lectura";
    case EXDEV:
        return "Enlace entre sistemas de archivos distintos no permitido";
    case ELOOP:
        return "Demasiados niveles de enlaces simbólicos";
    case ENAMETOOLONG:
        return "Nombre de archivo demasiado largo";
    case EIO:
        return "Error de entrada/salida";
    case EMFILE:
    case ENFILE:
        return "Demasiados archivos abiertos";
    case ENOMEM:
        return "No hay memoria suficiente";
    case EBUSY:
        return "Dispositivo o recurso ocupado";
    case EINVAL:
        return "Argumento no válido";
    // On Linux ENOTSUP has the same value, so it is covered here, and a label of its own would not
    // compile as a duplicate.
    case EOPNOTSUPP:
        return "Operación no admitida";
    default:
        break;
    }
    // The user's locale, without touching the process's own.
    if (const locale_t usuario = newlocale(LC_MESSAGES_MASK, "", static_cast<locale_t>(nullptr))) {
        // Copied into a string before freelocale, because the returned text may belong to the
        // locale and must not be used after it is freed.
        std::string texto = strerror_l(error, usuario);
        freelocale(usuario);
        return texto;
    }
    return std::strerror(error);
}
