// SPDX-License-Identifier: GPL-3.0-or-later
#include "Centros_Prueba.h"
#include "Filtro_Centros.h"
#include "Reglas.h"
#include "Subtotales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// The identity order, 0 to size - 1: all rows as the table has them, the starting point that the
// filter then thins out.
std::vector<int> Todas(const Tabla_Analisis& tabla)
{
    std::vector<int> orden(tabla.Centros.size());
    std::iota(orden.begin(), orden.end(), 0);
    return orden;
}

// The subtotals of the centres with these numbers, summed straight from the loaded mesas and
// the provenance list rather than from the analysis rows.
Subtotales_Centros Suma_Independiente(const Pais_Prueba& pais, const std::set<int32_t>& numeros)
{
    // Two passes: votes and mesas are added per mesa, but registered and null votes belong to the
    // centre. Added in the first loop, the 1250 registered of centre 30 would count twice, once
    // for each of its two mesas.
    Subtotales_Centros s;
    std::set<int32_t> vistos;
    for (const TRegistro_Mesas& m : pais.Datos.Lista_Mesas()) {
        const int32_t centro = Centro_De_Mesa(m);
        if (numeros.count(centro) == 0) {
            continue;
        }
        // The set keeps each centre once however many mesas it has, and leaves out numbers without
        // any mesa.
        vistos.insert(centro);
        ++s.Mesas;
        s.Votos_No += m.Votos_No;
        s.Votos_Si += m.Votos_Si;
        const TRegistro_Procedencia* p = pais.Procedencia.Buscar(centro);
        // A centre published with 0 registered, such as 60, counts as not published in these sums:
        // its 300/700 votes enter the totals, but its 7 null votes do not.
        if (p != nullptr && p->Registrados > 0) {
            s.Validos_Publicados += m.Votos_No + m.Votos_Si;
        }
    }
    s.Centros = static_cast<int64_t>(vistos.size());
    for (const int32_t centro : vistos) {
        const TRegistro_Procedencia* p = pais.Procedencia.Buscar(centro);
        if (p != nullptr && p->Registrados > 0) {
            ++s.Publicados;
            s.Registrados += p->Registrados;
            s.Nulos += p->Nulos;
        }
    }
    return s;
}

} // namespace

// Each row is flattened into one string, so a failure shows the whole row at once. Centre 32 has
// no mesas and must not appear.
TEST(Tabla_Analisis_Test, OneRowPerCentreWithResultsAndItsPublishedFigures)
{
    const Pais_Prueba pais;
    std::vector<std::string> filas;
    for (const Centro_Analisis& c : pais.Tabla.Centros) {
        const Lugar_Analisis& l = pais.Tabla.Lugar_De(c);
        filas.push_back(std::to_string(c.Numero) + "|" + std::to_string(l.Estado) + "-" +
                        std::to_string(l.Municipio) + "-" + std::to_string(l.Parroquia) + " " +
                        l.Nombre_Estado + "/" + l.Nombre_Municipio + "/" + l.Nombre_Parroquia +
                        "|" + c.Nombre + "|" + std::to_string(c.Mesas) + "|" +
                        std::to_string(c.Votos_No) + "/" + std::to_string(c.Votos_Si) + "|" +
                        std::to_string(c.Centesimas_No) + "/" + std::to_string(c.Centesimas_Si) +
                        "|" + (c.Publicada ? "pub" : "rec") + "|" + std::to_string(c.Registrados) +
                        "/" + std::to_string(c.Nulos) + "/" +
                        std::to_string(c.Centesimas_Participacion) + "/" +
                        std::to_string(static_cast<int>(c.Forma)));
    }
    // Shares and turnout are in hundredths of a percent. For centre 30, 800 of 1000 is 8000, and
    // (800 + 200 + 20) / 1250 is 81.60 %, so 8160. A turnout of -1 means none: centres 40 and 70
    // have no published figures, and 60 has 0 registered.
    const std::vector<std::string> esperadas = {
        "30|3-1-1 APURE/ACHAGUAS/ACHAGUAS|ESCUELA NI#A "
        "BONITA|2|800/200|8000/2000|pub|1250/20/8160/1",
        "31|3-1-1 APURE/ACHAGUAS/ACHAGUAS|LICEO SAN JOSE|1|50/50|5000/5000|pub|200/4/5200/2",
        "40|3-1-2 APURE/ACHAGUAS/APURITO|U.E. APURITO|3|30/270|1000/9000|rec|0/0/-1/0",
        "50|3-2-1 APURE/BIRUACA/BIRUACA|CASA=BLANCA|1|799/201|7990/2010|pub|2000/0/5000/3",
        "60|21-9-1 ZULIA/MARACAIBO/BOLIVAR|ESC. BAS. BOLIVAR|2|300/700|3000/7000|pub|0/7/-1/1",
        "70|99-5-1 EMBAJADAS/ESPA#A/MADRID|EMBAJADA EN MADRID|1|20/80|2000/8000|rec|0/0/-1/0",
    };
    EXPECT_EQ(filas, esperadas);
    EXPECT_EQ(pais.Tabla.Total_No, 800 + 50 + 30 + 799 + 300 + 20);
    EXPECT_EQ(pais.Tabla.Total_Si, 200 + 50 + 270 + 201 + 700 + 80);
}

// Each case names the centres that must remain. The filter's rows are checked against them, and
// then the subtotals of those rows against a sum that uses neither the filter nor the table.
TEST(Filtro_Test, SubtotalsEqualAnIndependentSumOverTheFilteredCentres)
{
    const Pais_Prueba pais;
    struct Caso
    {
        const char* nombre;
        Filtro_Centros filtro;
        std::vector<int32_t> centros;
    };
    // Starts from a default filter, which restricts nothing, so a case states only the fields it
    // changes.
    const auto con = [](auto cambiar) {
        Filtro_Centros f;
        cambiar(f);
        return f;
    };
    // Names are matched after folding, with the typed text in single-byte Latin-1. Ñ, ñ and # all
    // become #, and so does = in a centre's name, which is why one letter finds both "NI#A" and
    // "CASA=BLANCA".
    const std::vector<Caso> casos = {
        {"no filter", con([](Filtro_Centros&) {}), {30, 31, 40, 50, 60, 70}},
        {"state", con([](Filtro_Centros& f) { f.Estado = 3; }), {30, 31, 40, 50}},
        {"municipality",
         con([](Filtro_Centros& f) { f.Estado = 3, f.Municipio = 1; }),
         {30, 31, 40}},
        {"parish",
         con([](Filtro_Centros& f) { f.Estado = 3, f.Municipio = 1, f.Parroquia = 2; }),
         {40}},
        {"a parish without its municipality is no filter",
         con([](Filtro_Centros& f) { f.Estado = 3, f.Parroquia = 2; }),
         {30, 31, 40, 50}},
        {"the vote abroad", con([](Filtro_Centros& f) { f.Estado = 99; }), {70}},
        {"an empty state", con([](Filtro_Centros& f) { f.Estado = 4; }), {}},
        {"name, ñ for # and =", con([](Filtro_Centros& f) { f.Nombre = "\xF1"; }), {30, 50}},
        {"name, Ñ", con([](Filtro_Centros& f) { f.Nombre = "\xD1"; }), {30, 50}},
        {"name, # typed", con([](Filtro_Centros& f) { f.Nombre = "#"; }), {30, 50}},
        {"name with accents",
         con([](Filtro_Centros& f) {
             // The literal is split because a hex escape takes as many hex digits as follow, and
             // the "a" would be read as one of them.
             f.Nombre = "Ni\xF1"
                        "a";
         }),
         {30}},
        {"name, accent-free match", con([](Filtro_Centros& f) { f.Nombre = "Jos\xC9"; }), {31}},
        {"name, a dot is a dot", con([](Filtro_Centros& f) { f.Nombre = "."; }), {40, 60}},
        {"name, no pattern", con([](Filtro_Centros& f) { f.Nombre = "e.*"; }), {}},
        {"name, never across two names",
         con([](Filtro_Centros& f) { f.Nombre = "bonitaliceo"; }),
         {}},
        {"name, a line feed", con([](Filtro_Centros& f) { f.Nombre = "a\nl"; }), {}},
        {"name, the last one", con([](Filtro_Centros& f) { f.Nombre = "madrid"; }), {70}},
        {"name, twice in one",
         con([](Filtro_Centros& f) { f.Nombre = "a"; }),
         {30, 31, 40, 50, 60, 70}},
        {"% NO from 80.00, bound included",
         con([](Filtro_Centros& f) { f.Porc_No.Desde = 8000; }),
         {30}},
        {"% NO up to 79.90, bound included",
         con([](Filtro_Centros& f) { f.Porc_No.Hasta = 7990; }),
         {31, 40, 50, 60, 70}},
        {"% NO exactly 50",
         con([](Filtro_Centros& f) {
             // Both bounds belong to the range, so equal bounds select a single value: only centre
             // 31, with 50 of 100, is at 5000.
             f.Porc_No = {5000, 5000};
         }),
         {31}},
        {"turnout from 50 to 52, only with turnout",
         con([](Filtro_Centros& f) {
             // Centres 50 and 31 lie exactly on the bounds, at 5000 and 5200. Those with turnout
             // -1 drop out as soon as either bound is set, as the next case shows with only an
             // upper one.
             f.Participacion = {5000, 5200};
         }),
         {31, 50}},
        {"turnout up to 100",
         con([](Filtro_Centros& f) { f.Participacion.Hasta = 10000; }),
         {30, 31, 50}},
        {"valid votes exactly 1000",
         con([](Filtro_Centros& f) {
             // Valid votes are NO plus SI without the nulls: centre 30 has 800 + 200 = 1000, and
             // its 20 null votes do not push it out.
             f.Validos = {1000, 1000};
         }),
         {30, 50, 60}},
        {"mesas from 2 to 3",
         con([](Filtro_Centros& f) {
             f.Mesas = {2, 3};
         }),
         {30, 40, 60}},
        {"published",
         con([](Filtro_Centros& f) { f.Procedencia = Filtro_Procedencia::Publicadas; }),
         {30, 31, 50, 60}},
        {"reconstructed",
         con([](Filtro_Centros& f) { f.Procedencia = Filtro_Procedencia::Reconstruidas; }),
         {40, 70}},
        {"manual", con([](Filtro_Centros& f) { f.Forma = Forma_Votacion::Manual; }), {31}},
        {"not transmitted",
         con([](Filtro_Centros& f) { f.Forma = Forma_Votacion::No_Transmitida; }),
         {50}},
        {"electronic",
         con([](Filtro_Centros& f) { f.Forma = Forma_Votacion::Electronica; }),
         {30, 60}},
        {"NO wins", con([](Filtro_Centros& f) { f.Ganador = Filtro_Ganador::No; }), {30, 50}},
        {"SI wins", con([](Filtro_Centros& f) { f.Ganador = Filtro_Ganador::Si; }), {40, 60, 70}},
        {"tie", con([](Filtro_Centros& f) { f.Ganador = Filtro_Ganador::Empate; }), {31}},
        {"combined: a state, over 70 % NO, turnout up to 80",
         con([](Filtro_Centros& f) {
             // The state leaves 30, 31, 40 and 50; the NO share keeps 30 at 80.00 % and 50 at
             // 79.90 %; the turnout then drops 30, at 81.60 %.
             f.Estado = 3;
             f.Porc_No.Desde = 7000;
             f.Participacion.Hasta = 8000;
         }),
         {50}},
    };
    for (const Caso& caso : casos) {
        const std::vector<int> filas = Filtrar_Centros(pais.Tabla, caso.filtro, Todas(pais.Tabla));
        EXPECT_EQ(pais.Numeros(filas), caso.centros) << caso.nombre;
        // The independent sum takes the expected centres, not the filtered rows, so a filter error
        // cannot spread to both sides.
        EXPECT_EQ(Sumar_Centros(pais.Tabla, filas),
                  Suma_Independiente(pais, {caso.centros.begin(), caso.centros.end()}))
            << caso.nombre;
    }
}

TEST(Filtro_Test, KeepsTheGivenOrderAndARestrictionToChosenCentres)
{
    const Pais_Prueba pais;
    // The result follows the order passed in, not that of the table, so a sorted list stays sorted
    // once filtered.
    std::vector<int> orden = Todas(pais.Tabla);
    std::reverse(orden.begin(), orden.end());
    EXPECT_EQ(pais.Numeros(Filtrar_Centros(pais.Tabla, {}, orden)),
              (std::vector<int32_t>{70, 60, 50, 40, 31, 30}));

    std::vector<bool> solo(pais.Tabla.Centros.size(), false);
    // The mask is indexed by table row, not by position in the order, hence the lookup through
    // Fila.
    solo[static_cast<std::size_t>(pais.Fila(31))] = true;
    solo[static_cast<std::size_t>(pais.Fila(70))] = true;
    EXPECT_EQ(pais.Numeros(Filtrar_Centros(pais.Tabla, {}, orden, &solo)),
              (std::vector<int32_t>{70, 31}));
    // Mask and filter must both hold: centre 70 is chosen but lies in state 99, so only 31
    // remains.
    Filtro_Centros apure;
    apure.Estado = 3;
    EXPECT_EQ(pais.Numeros(Filtrar_Centros(pais.Tabla, apure, orden, &solo)),
              (std::vector<int32_t>{31}));
    // Indices out of the table, in the order or past a short mask, are no rows.
    const std::vector<int> con_basura = {-1, 0, 99};
    EXPECT_EQ(pais.Numeros(Filtrar_Centros(pais.Tabla, {}, con_basura)),
              (std::vector<int32_t>{30}));
    // The mask covers row 0 alone, which is centre 30. In the reversed order that row comes last,
    // so a mask read by position would give 70 instead.
    const std::vector<bool> corta(1, true);
    EXPECT_EQ(pais.Numeros(Filtrar_Centros(pais.Tabla, {}, orden, &corta)),
              (std::vector<int32_t>{30}));
}

TEST(Filtro_Test, PlaceListsCascade)
{
    const Pais_Prueba pais;
    // A code of 0 means that level is not chosen yet, and the list returned is that of the next
    // level down.
    const auto lista = [&](uint8_t estado, uint8_t municipio) {
        std::vector<std::string> nombres;
        for (const Opcion_Lugar& o : Opciones_Lugar(pais.Tabla, estado, municipio)) {
            nombres.push_back(std::to_string(o.Codigo) + " " + o.Nombre);
        }
        return nombres;
    };
    using Lista = std::vector<std::string>;
    // Places come by numeric code, so 3 goes before 21, and each appears once although several
    // centres share it.
    EXPECT_EQ(lista(0, 0), (Lista{"3 APURE", "21 ZULIA", "99 EMBAJADAS"}));
    EXPECT_EQ(lista(3, 0), (Lista{"1 ACHAGUAS", "2 BIRUACA"}));
    EXPECT_EQ(lista(3, 1), (Lista{"1 ACHAGUAS", "2 APURITO"}));
    // Abroad the same levels hold countries and cities, in place of municipalities and parishes.
    EXPECT_EQ(lista(99, 0), (Lista{"5 ESPA#A"}));
    EXPECT_EQ(lista(99, 5), (Lista{"1 MADRID"}));
    // A state without rows in the table gives an empty list, not an error.
    EXPECT_EQ(lista(4, 0), Lista{});
}

TEST(Filtro_Test, FoldsCaseAccentsAndTheLetterN)
{
    // The flag says whether the text is a centre's name: only there does = stand for Ñ, so "A=B"
    // folds to "a#b" with it and stays "a=b" without.
    struct Caso
    {
        std::string texto;
        bool centro;
        std::string plegado;
    };
    // The accented bytes are Latin-1 and lose accent and case, but Ñ becomes # and not n, so the
    // two letters stay distinct. Pattern signs such as [ and * pass through unchanged as plain
    // characters.
    const std::vector<Caso> casos = {
        {"ESCUELA", false, "escuela"},
        {"\xC1\xC9\xCD\xD3\xDA\xDC \xE1\xE9\xED\xF3\xFA\xFC", false, "aeiouu aeiouu"},
        {"\xD1\xF1#", false, "###"},
        {"A=B", false, "a=b"},
        {"A=B", true, "a#b"},
        {"U.E. [1]*?", false, "u.e. [1]*?"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(Plegar_Texto(caso.texto, caso.centro), caso.plegado) << caso.texto;
    }
}
