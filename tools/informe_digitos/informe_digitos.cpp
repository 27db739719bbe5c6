// SPDX-License-Identifier: GPL-3.0-or-later
// The digit tests over the embedded tables, for the whole country and each state, as the charts
// compute them: a Markdown table on standard output. Published centres only.
#include "Centros_Distribucion.h"
#include "Codigo_1252.h"
#include "Procedencia.h"
#include "Progreso_Carga.h"
#include "Pruebas_Digitos.h"
#include "Unidad_99.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Prints one Markdown row: the place, then six cells from the nested loops, last digit first and,
// for each digit, NO, SI and both. That order has to match the headings printed in main, since
// nothing else ties a cell to its column.
void Escribir_Fila(const std::string& lugar, const std::vector<Centro_Distribucion>& cifras)
{
    std::printf("| %s |", lugar.c_str());
    for (const Digito_Prueba digito : {Digito_Prueba::Ultimo, Digito_Prueba::Segundo}) {
        for (const Conteo_Digitos conteo :
             {Conteo_Digitos::No, Conteo_Digitos::Si, Conteo_Digitos::Ambos}) {
            const Prueba_Digitos p = Probar_Digitos(cifras, digito, conteo);
            // A place with no usable figure still gets its cell, so the row keeps its six results.
            if (p.Cifras_Usadas == 0) {
                std::printf(" no published centres |");
            } else {
                std::printf(" %.2f / %.3g (%d) |", p.Chi_Cuadrado, p.Valor_P, p.Centros_Usados);
            }
        }
    }
    std::printf("\n");
}

} // namespace

int main()
{
    Unidad_99 datos;
    Progreso_Nulo progreso;
    datos.Cargar_Tablas(progreso);
    Lista_Procedencia procedencia;
    procedencia.Cargar(datos);
    const std::vector<Centro_Pais> centros = Centros_Del_Pais(datos, procedencia);

    std::map<int, std::string> nombres;
    for (const TRegistro_Geografica& g : datos.Lista_Geografica()) {
        // A state's own row is the one with municipality and parish both 0; names are converted
        // because the report is written in UTF-8.
        if (g.Municipio == 0 && g.Parroquia == 0) {
            nombres[g.Estado] = Utf8_Desde_1252(g.Nombre_Estado);
        }
    }
    std::printf("Chi-square (9 degrees of freedom) / p-value (centres used); published centres, "
                "counts of at least 10.\n\n");
    std::printf("| place | last NO | last SI | last NO+SI | second NO | second SI | "
                "second NO+SI |\n|---|---|---|---|---|---|---|\n");
    Escribir_Fila("Total nacional", Cifras_De(centros));
    // The map keeps the states in ascending order of code, so the rows come out the same on each
    // run.
    std::map<int, std::vector<Centro_Distribucion>> por_estado;
    for (const Centro_Pais& c : centros) {
        por_estado[c.Estado].push_back(c.Cifras);
    }
    for (const auto& [estado, cifras] : por_estado) {
        // A code without a name in the geography would print with an empty name.
        Escribir_Fila(std::to_string(estado) + " " + nombres[estado], cifras);
    }
    return 0;
}
