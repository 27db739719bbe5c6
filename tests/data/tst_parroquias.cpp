// SPDX-License-Identifier: GPL-3.0-or-later
// The tables' geography against the electoral authority's parish list: every published centre
// in the parish its code names, and every parish of the tables the list's parish at its code,
// both by name, except the differences Diferencias_Lista gives with their reasons.

#include "Diferencias_Lista.h"
#include "Geografia.h"
#include "Lista_Parroquias.h"
#include "Publicados.h"
#include "Tablas_Cargadas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Compares the tables with the parish list twice, once from the published centres and once from
// the geography rows, by codes first and then by names. Names that Mismo_Nombre accepts pass;
// others need an entry of Diferencias_Lista, whose motivo decides what is checked. Diferencias
// remembers which entries it handed out, and the last test ends by requiring that its own run used
// each of them. The list is read once and shared.
const Lista_Parroquias& Lista()
{
    static const Lista_Parroquias lista = Leer_Lista_Parroquias(ARCHIVO_PARROQUIAS);
    return lista;
}

std::string Texto(Codigos_Parroquia c)
{
    return std::to_string(c.e) + " " + std::to_string(c.m) + " " + std::to_string(c.p);
}

// The differences looked up by level and codes, noting which were needed.
class Diferencias final
{
public:
    // Returns the first entry for the level and codes, or nullptr, and marks it as used by its
    // address. The final check of the last test looks for those same addresses, so
    // Diferencias_Lista() has to give the same objects on each call.
    const Diferencia* Buscar(Nivel nivel, Codigos_Parroquia codigos)
    {
        for (const Diferencia& d : Diferencias_Lista()) {
            if (d.nivel == nivel && d.codigos == codigos) {
                usadas_.insert(&d);
                return &d;
            }
        }
        return nullptr;
    }

    // A name of the tables against the list's: the same, or a documented other name or
    // spelling of this very pair.
    void Comparar(Nivel nivel, Codigos_Parroquia codigos, std::string_view tabla,
                  const std::string& lista)
    {
        // Equal names return before the lookup, so a state or municipality entry counts as used
        // only where the names really differ.
        if (Mismo_Nombre(tabla, lista)) {
            return;
        }
        const Diferencia* d = Buscar(nivel, codigos);
        // A fatal assertion leaves only this function. The calling test records the failure and
        // goes on with its next comparison.
        ASSERT_NE(d, nullptr) << Texto(codigos) << ": \"" << tabla << "\" is \"" << lista
                              << "\" in the list";
        EXPECT_TRUE(d->motivo == Motivo::Otro_Nombre || d->motivo == Motivo::Grafia)
            << Texto(codigos);
        // The entry is held to both sides: the table's name may match loosely, the list's must be
        // identical. An entry therefore cannot excuse a different pair that happens to have the
        // same codes.
        EXPECT_TRUE(Mismo_Nombre(tabla, d->tabla)) << Texto(codigos) << ": " << tabla;
        EXPECT_EQ(lista, d->lista) << Texto(codigos);
    }

    // The state is looked up as {e, 0, 0} and the municipality as {e, m, 0}, so one entry covers a
    // difference that recurs in all their parishes. A state row has m = 0 and stops after the
    // first step.
    void Comparar_Niveles(Codigos_Parroquia codigos, std::string_view estado,
                          std::string_view municipio, const Nombres_Lista& lista)
    {
        Comparar(Nivel::Estado, {codigos.e, 0, 0}, estado, lista.estado);
        if (codigos.m != 0) {
            Comparar(Nivel::Municipio, {codigos.e, codigos.m, 0}, municipio, lista.municipio);
        }
    }

    const std::set<const Diferencia*>& Usadas() const { return usadas_; }

private:
    std::set<const Diferencia*> usadas_;
};

// The list's names of a municipality (or state, with m = 0): those of its first parish.
const Nombres_Lista& Nombres_De(uint8_t e, uint8_t m)
{
    const auto it = std::ranges::find_if(
        Lista(), [&](const auto& par) { return par.first.e == e && (m == 0 || par.first.m == m); });
    if (it == Lista().end()) {
        throw std::runtime_error("no list entry for " + std::to_string(e) + " " +
                                 std::to_string(m));
    }
    // The parish name in this result is that of whichever parish came first, so callers use only
    // the state and municipality names.
    return it->second;
}

TEST(Parroquias, NamesCompareAsTheListWritesThem)
{
    // The order within a case matters, since a cut is accepted on the list's side only: the
    // table's URRIBARRI matches the list's URRIBARR, but LECHERIA does not match LECHERIAS.
    const std::vector<std::tuple<std::string, std::string, bool>> casos = {
        {"PQ. ANACO", "PQ. ANACO", true},
        {"CM. ANACO", "PQ. ANACO", true},                                // level words
        {"EDO.NVA ESPARTA", "EDO. NUEVA ESPARTA", true},                 // abbreviation
        {"PQ. S RAFAEL DE ATAMAICA", "PQ. SN RAFAEL DE ATAMAICA", true}, // initial
        {"PQ. JOSE C URRIBARRI", "PQ. JOSE CENOVIO URRIBARR", true},     // list's name cut
        {"PQ. LOS GUAYOS", "PQ. U LOS GUAYOS", true},                    // urban parish
        {"PQ. SAN DIEGO", "PQ. URB SAN DIEGO", true},
        {"PQ. AUGUSTO MIJARES", "PQ. PQ AUGUSTO MIJARES", true},
        {"PQ. MATURIN", "C.M. MATURIN", true},
        {"PQ. TRINIDAD LA CAPILLA", "PQ.TRINIDAD DE LA CAPILLA", true}, // joining words
        {"MP. ARIST. BASTIDAS", "MP. ARISTIDES BASTID", true},          // dotted cut
        {"PQ. CA#O EL TIGRE", "PQ. CA#O EL TIGRE", true},
        {"PQ. MAIQUETIA", "PQ. NAIGUATA", false}, // the misplacements this guards against
        {"PQ. EL JUNKO", "PQ. LA GUAIRA", false},
        {"PQ. SAN JOSE", "PQ. SAN JUAN", false},
        {"PQ. LA CRUZ", "PQ. SANTA CRUZ", false},
        {"PQ. SAN JOSE DEL SUR", "PQ. SAN JOSE", false}, // a word more is another name
        {"PQ. LECHERIA", "PQ. LECHERIAS", false},        // only the list's names are cut
        {"PQ. SANTA ROSA", "PQ. S", false},              // an initial needs its word
        {"PQ.", "PQ.", false},
    };
    for (const auto& [tabla, lista, igual] : casos) {
        EXPECT_EQ(Mismo_Nombre(tabla, lista), igual) << tabla << " / " << lista;
    }
}

TEST(Parroquias, EveryPublishedCentreSitsInTheParishItsCodeNames)
{
    const Unidad_99& datos = Tablas_Cargadas();
    const std::vector<Centro_Publicado> publicados = Leer_Publicados(ARCHIVO_PUBLICADOS);
    Diferencias diferencias;
    for (const Centro_Publicado& p : publicados) {
        SCOPED_TRACE("centre " + std::to_string(p.numero));
        const int32_t i = datos.Buscar_Centro(p.numero);
        // Fatal, because -1 cast to size_t would index far outside the list.
        ASSERT_NE(i, -1);
        const TRegistro_Centros& c = datos.Lista_Centros()[static_cast<std::size_t>(i)];
        std::string estado;
        std::string municipio;
        std::string parroquia;
        datos.Buscar_Nombres(c.Estado, c.Municipio, c.Parroquia, estado, municipio, parroquia);
        // The published codes choose the list entry, while the names come from the centre's codes
        // in the tables. The two differ when the centre's parish was folded into another.
        const Codigos_Parroquia codigos{p.estado, p.municipio, p.parroquia};
        const auto en_lista = Lista().find(codigos);
        if (en_lista == Lista().end()) {
            // A code the list lacks: the tables' own parish of that code.
            const Diferencia* d = diferencias.Buscar(Nivel::Parroquia, codigos);
            ASSERT_NE(d, nullptr) << Texto(codigos) << " is not in the list";
            EXPECT_EQ(d->motivo, Motivo::Solo_Tablas);
            // With no list entry to compare against, the table must hold the centre under exactly
            // the published codes, and only the state and municipality are checked against the
            // list.
            EXPECT_EQ((Codigos_Parroquia{c.Estado, c.Municipio, c.Parroquia}), codigos);
            EXPECT_EQ(parroquia, d->tabla);
            diferencias.Comparar_Niveles(codigos, estado, municipio,
                                         Nombres_De(p.estado, p.municipio));
            continue;
        }
        const Nombres_Lista& lista = en_lista->second;
        diferencias.Comparar_Niveles(codigos, estado, municipio, lista);
        const Diferencia* pliegue = diferencias.Buscar(Nivel::Parroquia, codigos);
        // For a folded parish the table's name is not expected to match the list's at the
        // published code. It must match the list's parish numbered origen in the same
        // municipality, which is the one that took the centre in.
        if (pliegue != nullptr && pliegue->motivo == Motivo::Pliegue) {
            EXPECT_EQ(parroquia, pliegue->tabla);
            EXPECT_EQ(lista.parroquia, pliegue->lista);
            const auto origen = Lista().find({p.estado, p.municipio, pliegue->origen});
            ASSERT_NE(origen, Lista().end());
            EXPECT_TRUE(Mismo_Nombre(parroquia, origen->second.parroquia)) << parroquia;
            continue;
        }
        diferencias.Comparar(Nivel::Parroquia, codigos, parroquia, lista.parroquia);
    }
}

TEST(Parroquias, EveryParishOfTheTablesIsTheListsAtItsCode)
{
    const Unidad_99& datos = Tablas_Cargadas();
    const Geografia geografia = Leer_Geografia(ARCHIVO_GEOGRAFIA);
    Diferencias diferencias;
    std::set<Codigos_Parroquia> filas;
    for (const TRegistro_Geografica& g : datos.Lista_Geografica()) {
        // Both loops over the rows keep to states 1 to 24; other state codes are not compared with
        // the list.
        if (g.Estado >= 1 && g.Estado <= 24) {
            filas.insert({g.Estado, g.Municipio, g.Parroquia});
        }
    }

    // Which of the list's parishes each row of the tables stands for.
    std::map<Codigos_Parroquia, std::vector<Codigos_Parroquia>> de_la_lista;
    for (const auto& [codigos, nombres] : Lista()) {
        const Diferencia* d = diferencias.Buscar(Nivel::Parroquia, codigos);
        const Codigos_Parroquia fila = geografia.Plegar(codigos);
        // A folded parish must move to other codes. It is left out of de_la_lista, so the row that
        // receives it still counts a single parish of its own.
        if (d != nullptr && d->motivo == Motivo::Pliegue) {
            EXPECT_NE(fila, codigos) << Texto(codigos) << " is not folded";
            EXPECT_EQ(nombres.parroquia, d->lista);
            continue;
        }
        // A parish only the list has must neither be folded nor have a row, or the entry would be
        // wrong.
        if (d != nullptr && d->motivo == Motivo::Solo_Lista) {
            EXPECT_EQ(fila, codigos);
            EXPECT_FALSE(filas.contains(codigos)) << Texto(codigos);
            EXPECT_EQ(nombres.parroquia, d->lista);
            continue;
        }
        EXPECT_TRUE(filas.contains(fila))
            << Texto(codigos) << " " << nombres.parroquia << " has no row";
        de_la_lista[fila].push_back(codigos);
    }

    for (const TRegistro_Geografica& g : datos.Lista_Geografica()) {
        if (g.Estado < 1 || g.Estado > 24) {
            continue;
        }
        const Codigos_Parroquia codigos{g.Estado, g.Municipio, g.Parroquia};
        SCOPED_TRACE("row " + Texto(codigos));
        // Parish 0 marks a state or municipality row. It has no parish to look up, so only the
        // upper names are compared.
        if (g.Parroquia == 0) {
            diferencias.Comparar_Niveles(codigos, g.Nombre_Estado, g.Nombre_Municipio,
                                         Nombres_De(g.Estado, g.Municipio));
            continue;
        }
        const auto it = de_la_lista.find(codigos);
        // No parish of the list leads to this row, so it needs an entry that says the parish
        // exists in the tables only.
        if (it == de_la_lista.end()) {
            const Diferencia* d = diferencias.Buscar(Nivel::Parroquia, codigos);
            ASSERT_NE(d, nullptr) << g.Nombre_Parroquia << " is not in the list";
            EXPECT_EQ(d->motivo, Motivo::Solo_Tablas);
            EXPECT_EQ(g.Nombre_Parroquia, d->tabla);
            diferencias.Comparar_Niveles(codigos, g.Nombre_Estado, g.Nombre_Municipio,
                                         Nombres_De(g.Estado, g.Municipio));
            continue;
        }
        // Documented folds were left out above, so a second parish here means two were merged
        // without an entry to explain it.
        ASSERT_EQ(it->second.size(), 1u) << "two parishes of the list on one row";
        // The list is read at the parish's own codes, which are the ones the entries are filed
        // under.
        const Nombres_Lista& lista = Lista().at(it->second.front());
        diferencias.Comparar_Niveles(it->second.front(), g.Nombre_Estado, g.Nombre_Municipio,
                                     lista);
        diferencias.Comparar(Nivel::Parroquia, it->second.front(), g.Nombre_Parroquia,
                             lista.parroquia);
    }

    // A difference nothing needs is stale.
    for (const Diferencia& d : Diferencias_Lista()) {
        EXPECT_TRUE(diferencias.Usadas().contains(&d)) << "unused: " << Texto(d.codigos);
    }
}

} // namespace
