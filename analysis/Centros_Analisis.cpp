// SPDX-License-Identifier: GPL-3.0-or-later
#include "Centros_Analisis.h"

#include "Ayudantes.h"
#include "Filtro_Centros.h"
#include "Redondeo.h"
#include "Reglas.h"
#include "Sumas_Centros.h"

#include <charconv>
#include <string_view>

// Builds the analysis table: one row for each centre with mesas, joined to its place, its
// published figures and its folded name. Rows, name starts and folded names grow in the same pass,
// so one index serves them all, and a place is created when a centre first needs it. Percentages
// go through Centesimas, so that filters compare whole numbers instead of doubles.
int32_t Centesimas(double porcentaje)
{
    const std::string digitos = Digitos_Redondeados(porcentaje, 2);
    int32_t valor = 0;
    std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor);
    return porcentaje < 0 ? -valor : valor;
}

// Computed afresh from the votes at full precision, not read back from the hundredths. A row
// without a turnout also gives 0, so Con_Participacion must be asked to tell the two apart.
double Centro_Analisis::Participacion() const
{
    if (!Con_Participacion()) {
        return 0.0;
    }
    return ::Participacion(Validos(), Nulos, Registrados).value_or(0.0);
}

double Tabla_Analisis::Porc_No_Nacional() const
{
    // Weighted by votes, not a mean of the centres' percentages: 30 NO and 70 SI in the whole
    // table give 30.0.
    const int64_t total = Total_No + Total_Si;
    return total == 0 ? 0.0 : 100.0 * static_cast<double>(Total_No) / static_cast<double>(total);
}

Tabla_Analisis Construir_Tabla_Analisis(const Unidad_99& datos,
                                        const Lista_Procedencia& procedencia)
{
    const std::span<const TRegistro_Centros> centros = datos.Lista_Centros();
    const std::vector<Suma_Centro> sumas = Sumas_Por_Centro(datos);

    Tabla_Analisis tabla;
    const std::span<const TRegistro_Geografica> geografia = datos.Lista_Geografica();
    // Geography index -> place index, filled as centres name their parishes.
    std::vector<int32_t> lugar_de(geografia.size() + 1, -1);
    const auto lugar = [&](const TRegistro_Centros& c) {
        const int32_t g = datos.Buscar_Geografica(c.Estado, c.Municipio, c.Parroquia);
        // The extra last slot serves parishes that are not in the geography, so the reference is
        // valid for them too.
        int32_t& indice = lugar_de[g == -1 ? geografia.size() : static_cast<std::size_t>(g)];
        // The g == -1 test makes a new place every time, so two centres with different unknown
        // parishes never share the codes left in that slot.
        if (indice == -1 || g == -1) {
            Lugar_Analisis nuevo;
            nuevo.Estado = c.Estado;
            nuevo.Municipio = c.Municipio;
            nuevo.Parroquia = c.Parroquia;
            if (g != -1) {
                const TRegistro_Geografica& r = geografia[static_cast<std::size_t>(g)];
                nuevo.Nombre_Estado = Quitar_Prefijo(std::string_view(r.Nombre_Estado));
                nuevo.Nombre_Municipio = Quitar_Prefijo(std::string_view(r.Nombre_Municipio));
                nuevo.Nombre_Parroquia = Quitar_Prefijo(std::string_view(r.Nombre_Parroquia));
            }
            // The index is taken before push_back, while size() is still the position the new
            // place will get.
            indice = static_cast<int32_t>(tabla.Lugares.size());
            tabla.Lugares.push_back(std::move(nuevo));
        }
        return indice;
    };

    for (std::size_t i = 0; i < centros.size(); ++i) {
        // Sums are matched to centres by position, so both lists must be in the same order.
        const Suma_Centro& suma = sumas[i];
        if (suma.Mesas == 0) {
            continue;
        }
        const TRegistro_Centros& c = centros[i];
        Centro_Analisis fila;
        fila.Numero = c.Numero;
        fila.Lugar = lugar(c);
        fila.Nombre = std::string(std::string_view(c.Nombre));
        // The start is noted before the name is appended. Folded names of 3 and 5 bytes start at 0
        // and 4, the line feed taking one byte.
        tabla.Inicio_Nombre.push_back(static_cast<uint32_t>(tabla.Nombres_Plegados.size()));
        tabla.Nombres_Plegados += Plegar_Texto(fila.Nombre, true);
        tabla.Nombres_Plegados += '\n';
        fila.Mesas = suma.Mesas;
        fila.Votos_No = suma.No;
        fila.Votos_Si = suma.Si;
        // Without votes there is no share to round and both hundredths stay 0. The sum is widened
        // so that it cannot overflow.
        const bool con_votos = int64_t{suma.No} + suma.Si > 0;
        fila.Centesimas_No = con_votos ? Centesimas(fila.Porc_No()) : 0;
        fila.Centesimas_Si = con_votos ? Centesimas(fila.Porc_Si()) : 0;
        if (const TRegistro_Procedencia* p = procedencia.Buscar(c.Numero)) {
            fila.Publicada = true;
            fila.Registrados = p->Registrados;
            fila.Nulos = p->Nulos;
            fila.Forma = p->Forma;
            // A record without registered voters leaves Sin_Centesimas in place, though the row
            // still counts as published.
            if (p->Registrados > 0) {
                fila.Centesimas_Participacion = 0; // marks it present for Participacion()
                fila.Centesimas_Participacion = Centesimas(fila.Participacion());
            }
        }
        tabla.Total_No += suma.No;
        tabla.Total_Si += suma.Si;
        tabla.Centros.push_back(std::move(fila));
    }
    return tabla;
}
