// SPDX-License-Identifier: GPL-3.0-or-later
// The map's figures against sums formed another way: per mesa by each mesa's own state, and per
// published centre by a plain scan of the centre list.
#include "Cifras_Estados.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>

namespace {

struct Datos_Cargados
{
    Unidad_99 datos;
    Lista_Procedencia procedencia;
    // The tables have to be filled first, since the provenance list is loaded from them.
    Datos_Cargados()
    {
        Progreso_Nulo nulo;
        datos.Cargar_Tablas(nulo);
        procedencia.Cargar(datos);
    }
};

// The static local is built on the first call and then shared, so the tables are loaded once for
// all tests here. It is handed out as const, and no test can alter what the next one sees.
const Datos_Cargados& Cargados()
{
    static const Datos_Cargados cargados;
    return cargados;
}

// One state's figures as Sumar forms them. The votes and centros cover all of its mesas, while
// registrados, emitidos and publicados cover only centres with a provenance record and registered
// voters.
struct Suma_Independiente
{
    int64_t no = 0;
    int64_t si = 0;
    // A set, because each mesa inserts its centre's key and a centre with several mesas must count
    // once.
    std::set<std::string> centros;
    int64_t registrados = 0;
    // Votes cast, valid plus null, the numerator of turnout.
    int64_t emitidos = 0;
    int publicados = 0;
};

// Makes two separate passes over plain lists, without the lookups by centre number. The nested
// scan goes through the whole centre list for each provenance record and through the mesas again
// for each match, which is slow but shares no index with the code under test.
Suma_Independiente Sumar(uint8_t estado)
{
    const Unidad_99& datos = Cargados().datos;
    Suma_Independiente suma;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        // Uses the state written on the mesa, while the second pass uses the state of the centre.
        // The figures agree only if both assign votes to the same state.
        if (m.Estado == estado) {
            suma.no += m.Votos_No;
            suma.si += m.Votos_Si;
            // The first six characters of a mesa's key are its centre's number.
            suma.centros.insert(m.Clave.substr(0, 6));
        }
    }
    for (const TRegistro_Procedencia& p : Cargados().procedencia.Registros()) {
        for (const TRegistro_Centros& c : datos.Lista_Centros()) {
            if (c.Numero == p.Numero && c.Estado == estado && p.Registrados > 0) {
                int64_t validos = 0;
                for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
                    // Compared as numbers, so leading zeros in the key do not matter. std::stoi
                    // throws if the key does not begin with a number.
                    if (std::stoi(m.Clave.substr(0, 6)) == p.Numero) {
                        validos += m.Votos_No + m.Votos_Si;
                    }
                }
                suma.registrados += p.Registrados;
                suma.emitidos += validos + p.Nulos;
                ++suma.publicados;
            }
        }
    }
    return suma;
}

TEST(Cifras_Mapa, States_And_Abroad_Equal_Independent_Sums)
{
    const Cifras_Mapa mapa = Calcular_Cifras_Mapa(Cargados().datos, Cargados().procedencia);
    // The capital, the largest state, a small one, the last code and the vote abroad.
    for (const uint8_t estado : {uint8_t{1}, uint8_t{21}, uint8_t{8}, uint8_t{24}, uint8_t{99}}) {
        SCOPED_TRACE(int{estado});
        // The vote abroad has its own member and is not reached through Estados, which the tests
        // index by state codes 1 to Estados_Mapa.
        const Cifras_Estado& c = estado == Codigo_Exterior ? mapa.Exterior : mapa.Estados[estado];
        const Suma_Independiente suma = Sumar(estado);
        EXPECT_EQ(c.Votos_No, suma.no);
        EXPECT_EQ(c.Votos_Si, suma.si);
        EXPECT_EQ(c.Centros, static_cast<int32_t>(suma.centros.size()));
        // Starting with 100.0 makes the whole expression floating point; the integer sums would
        // otherwise be divided as integers.
        EXPECT_DOUBLE_EQ(c.Porcentaje_No(), 100.0 * suma.no / (suma.no + suma.si));
        EXPECT_EQ(c.Centros_Publicados, suma.publicados);
        EXPECT_EQ(c.Con_Participacion(), suma.publicados > 0);
        // Without published centres registrados is 0 and there is no turnout to compare; the check
        // above already requires Con_Participacion to be false then.
        if (suma.publicados > 0) {
            EXPECT_DOUBLE_EQ(c.Participacion(), 100.0 * suma.emitidos / suma.registrados);
        }
    }
}

TEST(Cifras_Mapa, Nation_Is_Every_State_And_The_Vote_Abroad)
{
    const Cifras_Mapa mapa = Calcular_Cifras_Mapa(Cargados().datos, Cargados().procedencia);
    // Starts from the vote abroad and adds the states, which are numbered from 1. Entry 0 of
    // Estados is no state and stays out.
    Cifras_Estado suma = mapa.Exterior;
    for (int e = 1; e <= Estados_Mapa; ++e) {
        suma.Votos_No += mapa.Estados[e].Votos_No;
        suma.Votos_Si += mapa.Estados[e].Votos_Si;
        suma.Centros += mapa.Estados[e].Centros;
        suma.Centros_Publicados += mapa.Estados[e].Centros_Publicados;
        suma.Registrados += mapa.Estados[e].Registrados;
    }
    EXPECT_EQ(suma.Votos_No, mapa.Nacional.Votos_No);
    EXPECT_EQ(suma.Votos_Si, mapa.Nacional.Votos_Si);
    EXPECT_EQ(suma.Centros, mapa.Nacional.Centros);
    // The published centres less the five without registered voters.
    EXPECT_EQ(suma.Centros_Publicados, 6260);
    EXPECT_EQ(suma.Centros_Publicados, mapa.Nacional.Centros_Publicados);
    EXPECT_EQ(suma.Registrados, mapa.Nacional.Registrados);
}

// The analysis table's rows give the same figures as the lists, and a subset only its own.
TEST(Cifras_Mapa, From_The_Analysis_Table)
{
    const Cifras_Mapa listas = Calcular_Cifras_Mapa(Cargados().datos, Cargados().procedencia);
    const Tabla_Analisis tabla = Construir_Tabla_Analisis(Cargados().datos, Cargados().procedencia);
    std::vector<int> todas(tabla.Centros.size());
    std::iota(todas.begin(), todas.end(), 0);
    // This overload takes the table and the rows to count. Given every row, it must match the
    // overload that reads the lists, member for member.
    const Cifras_Mapa completa = Calcular_Cifras_Mapa(tabla, todas);
    for (int e = 1; e <= Estados_Mapa; ++e) {
        EXPECT_EQ(completa.Estados[e], listas.Estados[e]) << e;
    }
    EXPECT_EQ(completa.Exterior, listas.Exterior);
    EXPECT_EQ(completa.Nacional, listas.Nacional);

    // Zulia's published centres alone: the other states empty, the nation whole.
    std::vector<int> filas;
    int64_t registrados = 0;
    for (size_t i = 0; i < tabla.Centros.size(); ++i) {
        const Centro_Analisis& c = tabla.Centros[i];
        // The condition repeats what makes a centre count for turnout, so for these rows the
        // number of centres and the number of published centres must both equal filas.size().
        if (tabla.Lugar_De(c).Estado == 21 && c.Publicada && c.Registrados > 0) {
            filas.push_back(static_cast<int>(i));
            registrados += c.Registrados;
        }
    }
    const Cifras_Mapa zulia = Calcular_Cifras_Mapa(tabla, filas);
    EXPECT_EQ(zulia.Estados[21].Centros, static_cast<int32_t>(filas.size()));
    EXPECT_EQ(zulia.Estados[21].Centros_Publicados, static_cast<int32_t>(filas.size()));
    EXPECT_EQ(zulia.Estados[21].Registrados, registrados);
    // A state with none of the chosen rows must equal a default-constructed Cifras_Estado, with
    // nothing left over from the full table.
    EXPECT_EQ(zulia.Estados[9], Cifras_Estado{});
    EXPECT_EQ(zulia.Exterior, Cifras_Estado{});
    // Nacional is taken over the whole table whatever rows are passed, so a filtered state can
    // still be set against the nation.
    EXPECT_EQ(zulia.Nacional, listas.Nacional);
}

TEST(Cifras_Mapa, Turnout_Only_Over_Centres_With_Registered_Voters)
{
    // A table made by hand: Lugar in each centre is an index into Lugares, where 0 is state 3 and
    // 1 is the vote abroad.
    Tabla_Analisis tabla;
    tabla.Lugares.resize(2);
    tabla.Lugares[0].Estado = 3;
    tabla.Lugares[1].Estado = Codigo_Exterior;
    auto centro = [&tabla](int lugar, int no, int si, int registrados, int nulos, bool publicada) {
        Centro_Analisis c;
        c.Lugar = lugar;
        c.Votos_No = no;
        c.Votos_Si = si;
        c.Publicada = publicada;
        c.Registrados = registrados;
        c.Nulos = nulos;
        tabla.Centros.push_back(c);
    };
    centro(0, 60, 20, 100, 5, true);
    centro(0, 30, 10, 0, 0, true); // published, but no registered voters
    centro(0, 1, 9, 0, 0, false);  // reconstructed
    centro(1, 2, 2, 0, 0, false);
    const Cifras_Mapa mapa = Calcular_Cifras_Mapa(tabla, std::vector<int>{0, 1, 2, 3});
    const Cifras_Estado& apure = mapa.Estados[3];
    EXPECT_EQ(apure.Centros, 3);
    // All three centres count for the vote share, published or not: NO is 60 + 30 + 1 = 91 and the
    // valid votes are 80 + 40 + 10 = 130.
    EXPECT_DOUBLE_EQ(apure.Porcentaje_No(), 100.0 * 91 / 130);
    EXPECT_EQ(apure.Centros_Publicados, 1);
    // Only the first centre counts: (60 + 20 + 5) / 100. Adding the 40 votes of the published
    // centre without registered voters would give 125 %.
    EXPECT_DOUBLE_EQ(apure.Participacion(), 85.0);
    EXPECT_EQ(mapa.Exterior.Centros, 1);
    EXPECT_FALSE(mapa.Exterior.Con_Participacion());
    EXPECT_EQ(mapa.Nacional.Centros, 4);
    // The nation has the same 85 %, since the centre abroad adds votes but no registered voters.
    EXPECT_DOUBLE_EQ(mapa.Nacional.Participacion(), 85.0);
}

TEST(Cifras_Mapa, Figures_And_Their_Scales)
{
    const Cifras_Mapa mapa = Calcular_Cifras_Mapa(Cargados().datos, Cargados().procedencia);
    const Cifras_Estado& zulia = mapa.Estados[21];
    // Valor_Figura gives an empty result where a figure does not exist, so it may be dereferenced
    // only for a state known to have one. The difference is in percentage points.
    EXPECT_DOUBLE_EQ(*Valor_Figura(Figura_Mapa::Diferencia_Nacional, zulia, mapa),
                     zulia.Porcentaje_No() - mapa.Nacional.Porcentaje_No());
    // The vote abroad has no published centre: no turnout, and no colour of the scale.
    EXPECT_FALSE(Valor_Figura(Figura_Mapa::Participacion, mapa.Exterior, mapa));
    // Without votes there is no percentage, and the result is empty instead of 0, which would read
    // as a state with no NO votes.
    EXPECT_FALSE(Valor_Figura(Figura_Mapa::Porcentaje_No, Cifras_Estado{}, mapa));

    for (const Figura_Mapa figura : {Figura_Mapa::Porcentaje_No, Figura_Mapa::Diferencia_Nacional,
                                     Figura_Mapa::Participacion}) {
        SCOPED_TRACE(static_cast<int>(figura));
        const Escala_Colores escala = Escala_Figura(figura, mapa);
        for (int e = 1; e <= Estados_Mapa; ++e) {
            // The dereference relies on each state having all three figures. The vote abroad is
            // not in this loop, as it has no turnout.
            const double v = *Valor_Figura(figura, mapa.Estados[e], mapa);
            EXPECT_GE(v, escala.Minimo()) << e;
            EXPECT_LE(v, escala.Maximo()) << e;
        }
        if (figura != Figura_Mapa::Participacion) { // diverging: centred
            const double centro = figura == Figura_Mapa::Porcentaje_No ? 50.0 : 0.0;
            // The ends lie equally far from the centre exactly when they add up to twice the
            // centre: a scale from 30 to 70 around 50 adds up to 100.
            EXPECT_DOUBLE_EQ(escala.Minimo() + escala.Maximo(), 2 * centro);
        }
    }
}

} // namespace
