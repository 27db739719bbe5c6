// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the result tables. The geography is read from geografia.txt and the published
// per-centre results from centros_rr2004.csv beside it; the centres those results lack, and
// every split of a centre's totals over its mesas, are drawn from a fixed seed and adjusted
// until every published figure is exact, so the output is byte for byte the same on every
// machine.
//
//   generar_tablas <geografia.txt> <output folder> [--escala=N]
//
// With --escala=N (N > 1) it writes, after checking the real tables, a data set N times larger
// with the same shape instead (see Escala.h): input for the growth benchmarks, never for data/.

#include "Escala.h"
#include "Escritura.h"
#include "Filas_Geograficas.h"
#include "Geografia.h"
#include "Publicados.h"
#include "Reparto_Centros.h"
#include "Verificacion.h"
#include "Votos.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

namespace {

constexpr uint64_t Semilla = 20040815;
constexpr const char* Archivo_Publicados = "centros_rr2004.csv";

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
        const std::filesystem::path archivo_geografia = argv[1];
        const Geografia geografia = Leer_Geografia(archivo_geografia);
        const std::vector<Centro_Publicado> publicados =
            Leer_Publicados(archivo_geografia.parent_path() / Archivo_Publicados);
        Aleatorio azar(Semilla);
        Padron padron;
        padron.geografia = Construir_Filas_Geograficas(geografia, azar);
        padron.centros = Repartir_Centros(geografia, publicados, azar);
        Generar_Votos(padron.centros, azar);

        const Tablas_Texto tablas = Escribir_Filas(padron);
        const std::vector<std::string> fallos = Verificar_Tablas(tablas, publicados, geografia);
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
