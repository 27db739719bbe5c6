// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tablas_Prueba.h"

// Feeds test-owned rows to the loader and turns the resulting records into text lines that tests
// can compare. Strings become views just before the load, so the row vectors must stay alive and
// unchanged while those views are used. The flattened lines own their text and remain valid after
// a later load.
std::vector<std::string_view> Vistas(const std::vector<std::string>& filas)
{
    return {filas.begin(), filas.end()};
}

void Tablas_Prueba::Cargar(Unidad_99& datos, Progreso_Carga& progreso) const
{
    // The loader copies what it keeps, so the views need only outlive the call.
    const auto geografica = Vistas(Geografica);
    const auto centros = Vistas(Centros);
    const auto mesas = Vistas(Mesas);
    datos.Cargar_Tablas(progreso, {.Geografica = geografica, .Centros = centros, .Mesas = mesas});
}

// For tests that do not look at the progress calls.
void Tablas_Prueba::Cargar(Unidad_99& datos) const
{
    Progreso_Nulo nulo;
    Cargar(datos, nulo);
}

// Numbers are written without padding and Con_Datos as "si" or "no", so expected lines must use
// the same forms.
std::vector<std::string> Aplanar(std::span<const TRegistro_Geografica> lista)
{
    std::vector<std::string> lineas;
    for (const TRegistro_Geografica& e : lista) {
        lineas.push_back(e.Clave + "|" + std::string(e.Nombre_Estado) + "|" +
                         std::string(e.Nombre_Municipio) + "|" + std::string(e.Nombre_Parroquia) +
                         "|" + std::to_string(e.Centros) + "|" + std::to_string(e.Mesas) + "|" +
                         std::to_string(e.Votos_No) + "|" + std::to_string(e.Votos_Si) + "|" +
                         (e.Con_Datos ? "si" : "no"));
    }
    return lineas;
}

// The percentages are not part of the line, so a comparison of these lines does not cover them.
std::vector<std::string> Aplanar(std::span<const TRegistro_Mesas> lista)
{
    std::vector<std::string> lineas;
    for (const TRegistro_Mesas& m : lista) {
        lineas.push_back(m.Clave + "|" + std::string(m.Nombre_Centro) + "|" +
                         std::to_string(m.Estado) + "|" + std::to_string(m.Municipio) + "|" +
                         std::to_string(m.Parroquia) + "|" + std::to_string(m.Votos_No) + "|" +
                         std::to_string(m.Votos_Si) + "|" + std::to_string(m.Votos_Total));
    }
    return lineas;
}
