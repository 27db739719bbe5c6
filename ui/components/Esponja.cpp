// SPDX-License-Identifier: GPL-3.0-or-later
#include "Esponja.h"

#include <algorithm>

// Scatters a 32-bit picture's pixels using a seeded random source. Siguiente scales a 32-bit draw
// down to the range: half of 2^32 with n = 10 gives 5.
int Fuente_Aleatoria::Siguiente(int n)
{
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(
        (static_cast<std::uint64_t>(motor_()) * static_cast<std::uint64_t>(n)) >> 32);
}

void Aplicar_Esponja(QImage& imagen, int cantidad, Fuente_Aleatoria& azar)
{
    if (cantidad <= 0 || imagen.isNull() || imagen.depth() != 32) {
        return;
    }
    const int ancho = imagen.width();
    const int alto = imagen.height();
    // In place: a pixel may take a colour already moved earlier in this pass.
    for (int y = 0; y < alto; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < ancho; ++x) {
            // With c = 3 each offset lies in -2 to 3. When c is 0, the next two calls return 0
            // without drawing, so the pixel stays put.
            const int c = azar.Siguiente(cantidad);
            const int r1 = azar.Siguiente(2 * c);
            const int r2 = azar.Siguiente(2 * c);
            const int origen_x = std::clamp(x + c - r1, 0, ancho - 1);
            const int origen_y = std::clamp(y + c - r2, 0, alto - 1);
            fila[x] = reinterpret_cast<const QRgb*>(imagen.constScanLine(origen_y))[origen_x];
        }
    }
}
