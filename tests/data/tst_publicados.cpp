// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded tables against the published per-centre results they are built on: every
// published centre with its number, codes, name and totals, and the provenance table listing
// exactly those centres.

#include "Geografia.h"
#include "Procedencia.h"
#include "Publicados.h"
#include "Tablas_Cargadas.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads the published results once and holds the loaded tables against them: first codes, names
// and vote sums of the centres, then the figures kept in the provenance list. Parish codes go
// through Geografia::Plegar before they are compared, since some published parishes have no row of
// their own. A separate test pins how published names are rewritten for the tables.
const std::vector<Centro_Publicado>& Publicados()
{
    static const std::vector<Centro_Publicado> publicados = Leer_Publicados(ARCHIVO_PUBLICADOS);
    return publicados;
}

TEST(Publicados, NamesInTheTablesGrammar)
{
    // Accents are dropped, Ñ becomes '#', and '&' turns into a blank, which leaves three blanks in
    // a row. The last name stops at 43 characters because RODRIGUEZ would bring it to 53.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"CENTRO AMBULATORIO URBANO", "CENTRO AMBULATORIO URBANO"},
        {"Escuela Básica Perú", "ESCUELA BASICA PERU"},
        {"U.E. NUESTRA SEÑORA DEL CARMEN", "U.E. NUESTRA SE#ORA DEL CARMEN"},
        {"ESCUELA CA\xC3\x83\xC2\x91O SECO", "ESCUELA CA#O SECO"}, // decoded twice on its way
        {"LICEO SIM\xC3\x83\xC2\x93N", "LICEO SIMON"},
        {"ESCUELA ESTADAL N\xC3\x82\xC2\xBA 472", "ESCUELA ESTADAL N. 472"},
        {"UNIDAD N_ 7", "UNIDAD N. 7"},
        {"E.B. SIXTO D` VICENTE", "E.B. SIXTO D' VICENTE"},
        {"  ESCUELA & LICEO  ", "ESCUELA   LICEO"},
        {"UNIDAD EDUCATIVA NACIONAL BOLIVARIANA SIMON RODRIGUEZ DEL SUR",
         "UNIDAD EDUCATIVA NACIONAL BOLIVARIANA SIMON"}, // cut after the last whole word
    };
    for (const auto& [publicado, esperado] : casos) {
        EXPECT_EQ(Nombre_En_Tabla(publicado), esperado) << publicado;
    }
}

TEST(Publicados, EveryPublishedCentreStandsAsPublished)
{
    const Unidad_99& datos = Tablas_Cargadas();
    const Geografia geografia = Leer_Geografia(ARCHIVO_GEOGRAFIA);
    std::map<int32_t, std::pair<int32_t, int32_t>> sumas;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        // The first six characters of Clave are the centre number, so all mesas of a centre add up
        // in one entry. A new entry starts at zero for both counts.
        auto& [no, si] = sumas[std::stoi(m.Clave.substr(0, 6))];
        no += m.Votos_No;
        si += m.Votos_Si;
    }
    ASSERT_EQ(Publicados().size(), 6265u);
    int plegados = 0;
    for (const Centro_Publicado& p : Publicados()) {
        SCOPED_TRACE("centre " + std::to_string(p.numero));
        const int32_t i = datos.Buscar_Centro(p.numero);
        ASSERT_NE(i, -1);
        const TRegistro_Centros& c = datos.Lista_Centros()[static_cast<std::size_t>(i)];
        const Codigos_Parroquia codigos = geografia.Plegar({p.estado, p.municipio, p.parroquia});
        // Adds one for each centre whose codes the fold changed.
        plegados += codigos != Codigos_Parroquia{p.estado, p.municipio, p.parroquia};
        EXPECT_EQ((Codigos_Parroquia{c.Estado, c.Municipio, c.Parroquia}), codigos);
        EXPECT_EQ(c.Nombre, p.nombre);
        // A centre without mesas gets a fresh 0, 0 pair here, so it fails on the figures instead
        // of throwing.
        EXPECT_EQ(sumas[p.numero], std::pair(p.no, p.si));
    }
    // The few parishes the 2004 geography lacks are folded; every other code is the file's.
    EXPECT_LT(plegados, 200);
}

TEST(Publicados, ProvenanceListsExactlyThePublishedCentres)
{
    Lista_Procedencia procedencia;
    procedencia.Cargar(Tablas_Cargadas());
    // Equal sizes, together with finding each published number below, leave no room for extra
    // records as long as the published numbers do not repeat.
    ASSERT_EQ(procedencia.Registros().size(), Publicados().size());
    for (const Centro_Publicado& p : Publicados()) {
        const TRegistro_Procedencia* r = procedencia.Buscar(p.numero);
        ASSERT_NE(r, nullptr) << p.numero;
        EXPECT_EQ(r->Registrados, p.registrados) << p.numero;
        EXPECT_EQ(r->Nulos, p.nulos) << p.numero;
        // The published form is a digit character, so the enum value 1 is compared as '1'.
        EXPECT_EQ(static_cast<char>('0' + static_cast<int>(r->Forma)), p.forma) << p.numero;
        EXPECT_EQ(r->Validos, p.no + p.si) << p.numero;
    }
    const Cobertura_Publicada c = Calcular_Cobertura(Tablas_Cargadas(), procedencia);
    EXPECT_EQ(c.Centros, 8322);
    EXPECT_EQ(c.Centros_Publicados, 6265);
    EXPECT_EQ(c.Votos, 9775617);
    // The sum is 8956463, about 91.6 % of the 9775617 votes.
    EXPECT_EQ(c.Votos_Publicados, 5256847 + 3699616);
}

} // namespace
