// SPDX-License-Identifier: GPL-3.0-or-later
#include "Comprobar_Libro.h"

#include "Razon_Sistema.h"

#include <zlib.h>

#include <dlfcn.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// Walks the zip structure of a finished workbook held in memory and returns the first defect as a
// message in Spanish, or an empty result when it finds none. Defecto_Libro locates the end record
// from the back of the file, follows the central directory entry by entry and hands the .xml and
// .rels members to Comprobar_Parte, which inflates them and asks Cerrado about the ending. The
// zlib functions sit in one table filled at first use; when it cannot be filled, the check is
// skipped.
struct Funciones_Zlib
{
    decltype(&::inflateInit2_) inflateInit2_ = nullptr;
    decltype(&::inflate) inflate = nullptr;
    decltype(&::inflateEnd) inflateEnd = nullptr;
};

const Funciones_Zlib* Zlib()
{
    // The lambda runs once, so a failed load is remembered too and not tried again. The handle is
    // not closed, which keeps the pointers valid.
    static const Funciones_Zlib* funciones = []() -> const Funciones_Zlib* {
        void* b = dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
        if (b == nullptr) {
            return nullptr;
        }
        static Funciones_Zlib f;
        f.inflateInit2_ = reinterpret_cast<decltype(f.inflateInit2_)>(dlsym(b, "inflateInit2_"));
        f.inflate = reinterpret_cast<decltype(f.inflate)>(dlsym(b, "inflate"));
        f.inflateEnd = reinterpret_cast<decltype(f.inflateEnd)>(dlsym(b, "inflateEnd"));
        return f.inflateInit2_ && f.inflate && f.inflateEnd ? &f : nullptr;
    }();
    return funciones;
}

// Reads a little-endian number whatever the host's byte order: 50 4B 05 06 gives 0x06054b50. Going
// through unsigned char keeps bytes from 0x80 up from being sign-extended. The caller must make
// sure that i + 4 is within the text.
uint32_t Leer32(std::string_view d, std::size_t i)
{
    return static_cast<uint32_t>(static_cast<unsigned char>(d[i])) |
           static_cast<uint32_t>(static_cast<unsigned char>(d[i + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[i + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[i + 3])) << 24;
}

uint16_t Leer16(std::string_view d, std::size_t i)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(d[i]) |
                                 static_cast<unsigned char>(d[i + 1]) << 8);
}

// Whether an XML text ends by closing the element it opens with.
bool Cerrado(std::string_view inicio, std::string_view fin)
{
    // Skips the XML declaration, comments and doctype: in "<?xml ...?><worksheet xmlns=...>" the
    // search stops at "<worksheet", so raiz is "worksheet" and the text must end with
    // "</worksheet>".
    std::size_t a = 0;
    while ((a = inicio.find('<', a)) != std::string_view::npos && a + 1 < inicio.size() &&
           (inicio[a + 1] == '?' || inicio[a + 1] == '!')) {
        ++a;
    }
    if (a == std::string_view::npos || a + 1 >= inicio.size()) {
        return false;
    }
    const std::size_t b = inicio.find_first_of(" />\r\n\t", a + 1);
    if (b == std::string_view::npos) {
        return false;
    }
    const std::string raiz(inicio.substr(a + 1, b - a - 1));
    while (!fin.empty() && std::strchr(" \r\n\t", fin.back()) != nullptr) {
        fin.remove_suffix(1);
    }
    // A self-closing root counts only when its first '>' is also the last byte of inicio;
    // otherwise the "/>" could belong to a child of a root left open.
    return fin.ends_with("</" + raiz + ">") ||
           (fin.ends_with("/>") && inicio.find('>', b) + 1 == inicio.size());
}

// The zip member's text, inflated: its first and last bytes, and its size.
std::optional<std::string> Comprobar_Parte(const Funciones_Zlib& z, std::string_view datos,
                                           uint16_t metodo, uint32_t esperado)
{
    std::string inicio;
    std::string fin;
    std::size_t total = 0;
    // Keeps only the first and last 512 bytes, so a large sheet is not held inflated: after 600
    // bytes, inicio has bytes 0 to 511 and fin has 88 to 599.
    const auto tomar = [&](std::string_view trozo) {
        total += trozo.size();
        if (inicio.size() < 512) {
            inicio.append(trozo.substr(0, 512 - inicio.size()));
        }
        fin.append(trozo);
        if (fin.size() > 512) {
            fin.erase(0, fin.size() - 512);
        }
    };
    if (metodo == 0) {
        tomar(datos);
    } else if (metodo == Z_DEFLATED) {
        z_stream s{};
        // inflateInit2 is a macro, so the function behind it is called with the version and
        // structure size the macro would pass. The negative window size selects raw deflate, since
        // zip members carry no zlib header.
        if (z.inflateInit2_(&s, -MAX_WBITS, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) !=
            Z_OK) {
            return "no se pudo leer el libro";
        }
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.data()));
        s.avail_in = static_cast<uInt>(datos.size());
        std::vector<char> salida(1 << 16);
        int r = Z_OK;
        // Input that runs out early makes inflate return Z_BUF_ERROR once it can make no progress,
        // so a truncated member ends the loop instead of spinning, and is reported below.
        while (r == Z_OK) {
            s.next_out = reinterpret_cast<Bytef*>(salida.data());
            s.avail_out = static_cast<uInt>(salida.size());
            r = z.inflate(&s, Z_NO_FLUSH);
            tomar(std::string_view(salida.data(), salida.size() - s.avail_out));
        }
        z.inflateEnd(&s);
        if (r != Z_STREAM_END) {
            return "una parte del libro está dañada";
        }
    } else {
        return std::nullopt;
    }
    if (total != esperado || !Cerrado(inicio, fin)) {
        // A part cut at the file size limit is what the limit did.
        rlimit limite{};
        // With a limit of 1048576 bytes, a bad part recorded at 1048576 or more is reported as
        // EFBIG; a smaller one gets the general message.
        if (getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY &&
            esperado >= limite.rlim_cur) {
            return Razon_Sistema(EFBIG);
        }
        return "una hoja del libro quedó incompleta";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Defecto_Libro(const std::string& ruta)
{
    const Funciones_Zlib* z = Zlib();
    if (z == nullptr) {
        return std::nullopt;
    }
    // A file that cannot be opened reads as empty text and is reported below as an incomplete zip.
    std::ifstream archivo(ruta, std::ios::binary);
    const std::string texto{std::istreambuf_iterator<char>(archivo),
                            std::istreambuf_iterator<char>()};
    const std::string_view d = texto;
    // The end of central directory record, within the last 64 KiB and its own 22 bytes.
    std::size_t fin = d.size() < 22 ? std::string_view::npos : d.size() - 22;
    // 65557 is the 22-byte record plus the longest comment its 16-bit length allows, 65535. The
    // search runs backwards from the last place the record fits.
    const std::size_t limite = d.size() > 65557 ? d.size() - 65557 : 0;
    while (fin != std::string_view::npos && fin >= limite && Leer32(d, fin) != 0x06054b50) {
        fin = fin == 0 ? std::string_view::npos : fin - 1;
    }
    if (fin == std::string_view::npos || fin < limite) {
        return "el libro no es un archivo zip completo";
    }
    const uint16_t entradas = Leer16(d, fin + 10);
    std::size_t i = Leer32(d, fin + 16);
    for (uint16_t e = 0; e < entradas; ++e) {
        if (i + 46 > d.size() || Leer32(d, i) != 0x02014b50) {
            return "el índice del libro está dañado";
        }
        const uint16_t metodo = Leer16(d, i + 10);
        // Sizes come from the central directory because a local header may leave them at zero when
        // the member was written as a stream.
        const uint32_t comprimido = Leer32(d, i + 20);
        const uint32_t tamano = Leer32(d, i + 24);
        const uint16_t n = Leer16(d, i + 28);
        const std::size_t siguiente = i + 46 + n + Leer16(d, i + 30) + Leer16(d, i + 32);
        const std::size_t local = Leer32(d, i + 42);
        if (siguiente > d.size() || local + 30 > d.size() || Leer32(d, local) != 0x04034b50) {
            return "el índice del libro está dañado";
        }
        const std::string_view nombre = d.substr(i + 46, n);
        // The name and extra field lengths are read again from the local header, as its extra
        // field can differ in length from the central one.
        const std::size_t datos = local + 30 + Leer16(d, local + 26) + Leer16(d, local + 28);
        if (datos + comprimido > d.size()) {
            return "el libro está cortado";
        }
        if (nombre.ends_with(".xml") || nombre.ends_with(".rels")) {
            if (auto defecto = Comprobar_Parte(*z, d.substr(datos, comprimido), metodo, tamano)) {
                return defecto;
            }
        }
        i = siguiente;
    }
    return std::nullopt;
}
