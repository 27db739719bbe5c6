// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabla_Exportada.h"

#include "Ayudantes.h"
#include "Redondeo.h"

#include <charconv>
#include <cmath>

// Builds the typed cells of a saved table and the provenance line that goes with it. Integer and
// percentage cells carry a text and a number, and the percentage number is parsed back from its
// rounded text, so the two agree.
Celda_Exportada Celda_Exportada::De_Texto(std::string texto)
{
    return {.Clase = Tipo::Texto, .Texto = std::move(texto), .Numero = 0.0};
}

Celda_Exportada Celda_Exportada::De_Entero(int64_t valor)
{
    return {.Clase = Tipo::Entero,
            .Texto = std::to_string(valor),
            .Numero = static_cast<double>(valor)};
}

Celda_Exportada Celda_Exportada::De_Porcentaje(double valor)
{
    // An infinity or NaN has no digits to write, so it becomes an empty cell.
    if (!std::isfinite(valor)) {
        return {};
    }
    std::string digitos = Digitos_Redondeados(std::fabs(valor), 2);
    // At least three digits are needed to put the point before the last two: "5" becomes "005",
    // then "0.05".
    if (digitos.size() < 3) {
        digitos.insert(0, 3 - digitos.size(), '0');
    }
    digitos.insert(digitos.size() - 2, 1, '.');
    // The sign returns only beside a non-zero digit, so no "-0.00" appears.
    if (valor < 0 && digitos.find_first_not_of("0.") != std::string::npos) {
        digitos.insert(0, 1, '-');
    }
    double numero = 0.0;
    std::from_chars(digitos.data(), digitos.data() + digitos.size(), numero);
    return {.Clase = Tipo::Porcentaje, .Texto = std::move(digitos), .Numero = numero};
}

std::string Nombre_Programa()
{
    std::string nombre = "Resultados Velmora 15/8/2004";
    if (const std::string version = Version_Programa(); !version.empty()) {
        nombre += " " + version;
    }
    return nombre;
}

std::string Procedencia(const Tabla_Exportada& tabla)
{
    std::string texto = Nombre_Programa() + ". " + tabla.Descripcion;
    if (!tabla.Filtro.empty()) {
        texto += "; " + tabla.Filtro;
    }
    texto += ".";
    if (!tabla.Origen.empty()) {
        texto += " " + tabla.Origen + ".";
    }
    return texto;
}
