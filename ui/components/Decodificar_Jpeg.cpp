// SPDX-License-Identifier: GPL-3.0-or-later
#include "Decodificar_Jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

constexpr unsigned Lado_Maximo = 8192;

struct Gestor_Errores
{
    jpeg_error_mgr base;
    std::jmp_buf salto;
};

extern "C" void Salir_Con_Error(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Gestor_Errores*>(info->err)->salto, 1);
}

// A warning (a corrupt or truncated picture) is treated like an error.
extern "C" void Mensaje(j_common_ptr info, int nivel)
{
    if (nivel < 0) {
        std::longjmp(reinterpret_cast<Gestor_Errores*>(info->err)->salto, 1);
    }
}

// Where the decoded rows go: the caller owns the memory, so nothing with a
// destructor lives in the frame that longjmp may leave.
struct Destino
{
    unsigned char* (*reservar)(void* contexto, unsigned ancho, unsigned alto, std::size_t* paso);
    void* contexto;
};

// C-style on purpose: setjmp/longjmp skip destructors, so this frame holds
// only plain data.
bool Decodificar_C(const unsigned char* datos, unsigned long tamano, Destino* destino)
{
    jpeg_decompress_struct info;
    Gestor_Errores errores;
    info.err = jpeg_std_error(&errores.base);
    errores.base.error_exit = Salir_Con_Error;
    errores.base.emit_message = Mensaje;
    if (setjmp(errores.salto) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, datos, tamano);
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > Lado_Maximo ||
        info.image_height > Lado_Maximo) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32 on little-endian
    jpeg_start_decompress(&info);
    std::size_t paso = 0;
    unsigned char* filas =
        destino->reservar(destino->contexto, info.output_width, info.output_height, &paso);
    if (filas == nullptr || info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW fila = filas + paso * info.output_scanline;
        jpeg_read_scanlines(&info, &fila, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

unsigned char* Reservar_Imagen(void* contexto, unsigned ancho, unsigned alto, std::size_t* paso)
{
    auto* imagen = static_cast<QImage*>(contexto);
    *imagen = QImage(static_cast<int>(ancho), static_cast<int>(alto), QImage::Format_RGB32);
    if (imagen->isNull()) {
        return nullptr;
    }
    *paso = static_cast<std::size_t>(imagen->bytesPerLine());
    return imagen->bits();
}

} // namespace

QImage Decodificar_Jpeg(QByteArrayView datos)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
                  "BGRX rows match Format_RGB32 only on little-endian machines");
    if (datos.isEmpty()) {
        return {};
    }
    QImage imagen;
    Destino destino{Reservar_Imagen, &imagen};
    if (!Decodificar_C(reinterpret_cast<const unsigned char*>(datos.data()),
                       static_cast<unsigned long>(datos.size()), &destino)) {
        return {};
    }
    return imagen;
}
