// Writes the three result tables. The geography is real, read from geografia.txt; centres and
// votes are drawn from a fixed seed and adjusted until every published figure is exact, so
// the output is byte for byte the same on every machine.
//
//   generar_tablas <geografia.txt> <output folder>

#include "Escritura.h"
#include "Filas_Geograficas.h"
#include "Geografia.h"
#include "Reparto_Centros.h"
#include "Verificacion.h"
#include "Votos.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace {

constexpr uint64_t Semilla = 20040815;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <geografia.txt> <output folder>\n", argv[0]);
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
