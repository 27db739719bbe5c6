// SPDX-License-Identifier: GPL-3.0-or-later
#include "Distribuciones.h"

#include <utility>

// Sorts centres into one-point percentage bins and sums sets of them for the distributions. The
// three calculations admit centres through Centro_Entra, so the same options give them the same
// set to start from. The binned ones collect pairs of bin and input index and hand them to
// Casillas, which leads from a bin back to its centres. A negative bin means that the centre has
// no such percentage.
bool Centro_Entra(const Centro_Distribucion& c, Opciones_Distribucion opciones)
{
    return c.Publicado || opciones.Incluir_Reconstruidos;
}

int Casilla_Porcentaje(int64_t parte, int64_t total)
{
    if (total <= 0 || parte < 0) {
        return -1;
    }
    // The last bin is closed: 100 % would otherwise give 100, one past the end of the histogram.
    if (parte >= total) {
        return Casillas_Porcentaje - 1;
    }
    // Multiplying first keeps the division exact. 29 of 100 falls in bin 29, while 0.29 * 100 in
    // doubles comes out just under 29 and would be cut to 28.
    return static_cast<int>(parte * 100 / total);
}

int Casilla_Participacion(const Centro_Distribucion& c)
{
    if (c.Registrados <= 0) {
        return -1;
    }
    const int64_t votantes = int64_t{c.Votos_No} + c.Votos_Si + c.Nulos;
    // Tested here because Casilla_Porcentaje would put anything above the whole in bin 99. 510
    // voters of 500 go to Casilla_Sobre_100; 500 of 500 stay in 99.
    if (votantes > c.Registrados) {
        return Casilla_Sobre_100;
    }
    return Casilla_Porcentaje(votantes, c.Registrados);
}

namespace {

int64_t Validos(const Centro_Distribucion& c)
{
    // Widened before adding, since the sum of two int32_t counts may not fit in one.
    return int64_t{c.Votos_No} + c.Votos_Si;
}

} // namespace

Huella Calcular_Huella(std::span<const Centro_Distribucion> centros, Opciones_Distribucion opciones)
{
    Huella h;
    h.Votos.assign(static_cast<std::size_t>(Huella::Columnas * Huella::Filas), 0);
    std::vector<std::pair<int32_t, int32_t>> pares;
    pares.reserve(centros.size());
    for (std::size_t i = 0; i < centros.size(); ++i) {
        const Centro_Distribucion& c = centros[i];
        if (!Centro_Entra(c, opciones)) {
            continue;
        }
        // The votes are tested before the turnout, so a centre lacking both counts only in
        // Sin_Votos. Sin_Votos, Sin_Participacion and Centros_Usados thus add up to the centres
        // admitted.
        const int y = Casilla_Porcentaje(c.Votos_No, Validos(c));
        if (y < 0) {
            ++h.Sin_Votos;
            continue;
        }
        const int x = Casilla_Participacion(c);
        if (x < 0) {
            ++h.Sin_Participacion;
            continue;
        }
        // Turnout bin 70 and NO bin 55 give 70 + 55 * 101 = 5625.
        const int casilla = Huella::Casilla(x, y);
        h.Votos[static_cast<std::size_t>(casilla)] += Validos(c);
        // The index is the position in the input, not among the centres used, so that callers can
        // look the centre up in their own list.
        pares.emplace_back(casilla, static_cast<int32_t>(i));
        ++h.Centros_Usados;
        h.Votos_Usados += Validos(c);
    }
    h.Centros = Casillas(Huella::Columnas * Huella::Filas, pares);
    return h;
}

Histograma_Porcentaje Calcular_Histograma_Porcentaje(std::span<const Centro_Distribucion> centros,
                                                     Opciones_Distribucion opciones)
{
    Histograma_Porcentaje h;
    h.Cuentas.assign(Casillas_Porcentaje, 0);
    h.Votos.assign(Casillas_Porcentaje, 0);
    std::vector<std::pair<int32_t, int32_t>> pares;
    pares.reserve(centros.size());
    for (std::size_t i = 0; i < centros.size(); ++i) {
        const Centro_Distribucion& c = centros[i];
        if (!Centro_Entra(c, opciones)) {
            continue;
        }
        const int casilla = Casilla_Porcentaje(c.Votos_No, Validos(c));
        // Only the votes matter here. A centre without registered voters is counted, though
        // Calcular_Huella leaves it out, so the totals of the two can differ.
        if (casilla < 0) {
            continue;
        }
        const auto k = static_cast<std::size_t>(casilla);
        ++h.Cuentas[k];
        h.Votos[k] += Validos(c);
        pares.emplace_back(casilla, static_cast<int32_t>(i));
        ++h.Centros_Usados;
        h.Votos_Usados += Validos(c);
    }
    h.Centros = Casillas(Casillas_Porcentaje, pares);
    return h;
}

Punto_Agregado Calcular_Punto(std::span<const Centro_Distribucion> centros,
                              Opciones_Distribucion opciones)
{
    int64_t no = 0;
    int64_t validos = 0;
    int64_t votantes = 0;
    int64_t registrados = 0;
    // Sums first and divides once: 10 NO of 10 votes and 0 NO of 90 make 10 %, not the mean of 50
    // %.
    for (const Centro_Distribucion& c : centros) {
        if (!Centro_Entra(c, opciones)) {
            continue;
        }
        no += c.Votos_No;
        validos += Validos(c);
        // Voters are added only together with their registered voters; otherwise they would raise
        // the turnout with nothing to set against them.
        if (c.Registrados > 0) {
            votantes += Validos(c) + c.Nulos;
            registrados += c.Registrados;
        }
    }
    Punto_Agregado p;
    if (validos > 0) {
        p.Porcentaje_No = 100.0 * static_cast<double>(no) / static_cast<double>(validos);
    }
    if (registrados > 0) {
        p.Participacion = 100.0 * static_cast<double>(votantes) / static_cast<double>(registrados);
    }
    return p;
}
