// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the three result tables. The geography is real, read from geografia.txt; centres and
// votes are drawn from a fixed seed and adjusted until every published figure is exact, so
// the output is byte for byte the same on every machine.
//
//   generar_tablas <geografia.txt> <output folder> [--escala=N]
//
// With --escala=N (N > 1) it writes, after checking the real tables, a data set N times larger
// with the same shape instead (see Escala.h): input for the growth benchmarks, never for data/.

#include "Escala.h"
#include "Escritura.h"
#include "Filas_Geograficas.h"
#include "Geografia.h"
#include "Reparto_Centros.h"
#include "Verificacion.h"
#include "Votos.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>

namespace {

constexpr uint64_t Semilla = 20040815;

} // namespace

int main(int argc, char** argv)
{
    int escala = 1;
    bool uso_correcto = argc == 3;
    if (argc == 4) {
        constexpr std::string_view prefijo = "--escala=";
        const std::string_view opcion = argv[3];
        const char* fin = opcion.data() + opcion.size();
        uso_correcto = opcion.starts_with(prefijo) &&
                       std::from_chars(opcion.data() + prefijo.size(), fin, escala).ptr == fin &&
                       escala >= 1;
    }
    if (!uso_correcto) {
        std::fprintf(stderr, "usage: %s <geografia.txt> <output folder> [--escala=N]\n", argv[0]);
        return 2;
    }
    try {
        const auto inicio = std::chrono::steady_clock::now();
        const Geografia geografia = Leer_Geografia(argv[1]);
        Aleatorio azar(Semilla);
        Padron padron;
        padron.geografia = Construir_Filas_Geograficas(geografia, azar);
        padron.centros = Repartir_Centros(geografia, azar);
        Generar_Votos(padron.centros, azar);

        const Tablas_Texto tablas = Escribir_Filas(padron);
        const std::vector<std::string> fallos = Verificar_Tablas(tablas);
        if (!fallos.empty()) {
            for (const std::string& f : fallos) {
                std::fprintf(stderr, "check failed: %s\n", f.c_str());
            }
            return 1;
        }
        if (escala > 1) {
            Guardar_Tablas(Escribir_Filas(Escalar(padron, escala)), argv[2]);
            std::printf("tables %d times larger written\n", escala);
            return 0;
        }
        Guardar_Tablas(tablas, argv[2]);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - inicio);
        std::printf("every figure checked; tables written in %lld ms\n",
                    static_cast<long long>(ms.count()));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generar_tablas: %s\n", e.what());
        return 1;
    }
}
