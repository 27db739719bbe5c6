// SPDX-License-Identifier: GPL-3.0-or-later
// Subtotals over the embedded tables for filters at every place level, against sums taken
// straight from the loaded mesas. The places are read from the tables, so a change of the
// tables changes the cases, not the expectations.
#include "Filtro_Centros.h"
#include "Procedencia.h"
#include "Reglas.h"
#include "Subtotales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <set>

namespace {

// Holds one loaded copy of the tables for the whole suite. Each test forms the same subtotal
// twice, through the filter and table in Filtrados and from the mesas in Suma_Directa, and
// compares the two. The data is shared between tests, so a test must not change it.
class Subtotales_Embebidas : public ::testing::Test
{
protected:
    // GoogleTest runs this once, before the first test of the suite. The order matters: the
    // provenance list is loaded from the filled tables, and the analysis table is built from both.
    static void SetUpTestSuite()
    {
        Progreso_Nulo nulo;
        datos_ = new Unidad_99;
        datos_->Cargar_Tablas(nulo);
        procedencia_ = new Lista_Procedencia;
        procedencia_->Cargar(*datos_);
        tabla_ = new Tabla_Analisis(Construir_Tabla_Analisis(*datos_, *procedencia_));
    }
    // Frees in the reverse order of creation, so that nothing outlives what it was built from.
    static void TearDownTestSuite()
    {
        delete tabla_;
        delete procedencia_;
        delete datos_;
    }

    // What the mesas of the centres that pass add up to, each centre judged on its own sums.
    using Criterio = std::function<bool(const TRegistro_Centros&, int64_t no, int64_t si,
                                        const TRegistro_Procedencia*)>;
    // Works in two passes, because the criterion needs a centre's complete sums: first the mesas
    // are added up per centre, then each centre is judged and, if it passes, added to the total.
    // Neither Tabla_Analisis nor the filter is used, which keeps the result independent of what is
    // tested.
    static Subtotales_Centros Suma_Directa(const Criterio& pasa)
    {
        struct Suma
        {
            int64_t mesas = 0, no = 0, si = 0;
        };
        std::vector<Suma> sumas(datos_->Lista_Centros().size());
        for (const TRegistro_Mesas& m : datos_->Lista_Mesas()) {
            // The index found is a position in Lista_Centros, so sumas runs parallel to that list.
            // A negative index means that the mesa's centre is not listed, and the mesa is then
            // left out.
            const int32_t i = datos_->Buscar_Centro(Centro_De_Mesa(m));
            if (i >= 0) {
                Suma& s = sumas[static_cast<std::size_t>(i)];
                ++s.mesas;
                s.no += m.Votos_No;
                s.si += m.Votos_Si;
            }
        }
        Subtotales_Centros t;
        for (std::size_t i = 0; i < sumas.size(); ++i) {
            const TRegistro_Centros& c = datos_->Lista_Centros()[i];
            const TRegistro_Procedencia* p = procedencia_->Buscar(c.Numero);
            // A centre without mesas is dropped before the criterion is asked. The criterion can
            // still receive a null provenance record or a centre with no valid votes, and has to
            // cope with both.
            if (sumas[i].mesas == 0 || !pasa(c, sumas[i].no, sumas[i].si, p)) {
                continue;
            }
            ++t.Centros;
            t.Mesas += sumas[i].mesas;
            t.Votos_No += sumas[i].no;
            t.Votos_Si += sumas[i].si;
            // A record with no registered voters does not count as published here, though its
            // centre and votes are already in the totals above. Validos_Publicados is summed
            // separately for this reason: it covers the same centres as Registrados and Nulos.
            if (p != nullptr && p->Registrados > 0) {
                ++t.Publicados;
                t.Registrados += p->Registrados;
                t.Nulos += p->Nulos;
                t.Validos_Publicados += sumas[i].no + sumas[i].si;
            }
        }
        return t;
    }

    // Starts from all rows in table order and sums the ones that Filtrar_Centros returns. An empty
    // filter therefore gives the whole table.
    static Subtotales_Centros Filtrados(const Filtro_Centros& filtro)
    {
        std::vector<int> orden(tabla_->Centros.size());
        std::iota(orden.begin(), orden.end(), 0);
        return Sumar_Centros(*tabla_, Filtrar_Centros(*tabla_, filtro, orden));
    }

    // Static because SetUpTestSuite is static and GoogleTest makes a new fixture object for each
    // test.
    static Unidad_99* datos_;
    static Lista_Procedencia* procedencia_;
    static Tabla_Analisis* tabla_;
};

Unidad_99* Subtotales_Embebidas::datos_ = nullptr;
Lista_Procedencia* Subtotales_Embebidas::procedencia_ = nullptr;
Tabla_Analisis* Subtotales_Embebidas::tabla_ = nullptr;

TEST_F(Subtotales_Embebidas, TheWholeTableIsTheNationalCount)
{
    const Subtotales_Centros todo = Filtrados({});
    const TEstadisticas& e = datos_->Estadisticas();
    EXPECT_EQ(todo.Centros, e.Total_Centros);
    EXPECT_EQ(todo.Mesas, e.Total_Mesas);
    EXPECT_EQ(todo.Votos_No, e.Total_No);
    EXPECT_EQ(todo.Votos_Si, e.Total_Si);
    const Cobertura_Publicada c = Calcular_Cobertura(*datos_, *procedencia_);
    // Only an upper bound: the subtotal counts a centre as published only if it has registered
    // voters.
    EXPECT_LE(todo.Publicados, c.centros_publicados);
    // The generic lambda takes whatever arguments a Criterio passes and lets each centre with
    // mesas through.
    EXPECT_EQ(todo, Suma_Directa([](auto&&...) { return true; }));
    EXPECT_DOUBLE_EQ(tabla_->Porc_No_Nacional(), todo.Porc_No());
}

TEST_F(Subtotales_Embebidas, EveryPlaceLevelAndRangeBound)
{
    // The first and the last parish with centres, and a state abroad.
    const Centro_Analisis& primero = tabla_->Centros.front();
    const Centro_Analisis& ultimo = tabla_->Centros.back();
    // These pointers go into tabla_->Lugares and stay good because the table is not changed while
    // the tests run.
    std::vector<const Lugar_Analisis*> lugares{&tabla_->Lugar_De(primero),
                                               &tabla_->Lugar_De(ultimo)};
    for (const Lugar_Analisis& l : tabla_->Lugares) {
        if (l.Estado == 99) {
            lugares.push_back(&l);
            break;
        }
    }
    for (const Lugar_Analisis* l : lugares) {
        // Level 1 fixes the state, 2 adds the municipality and 3 the parish. A code of 0 in the
        // filter leaves that level open, so the direct sum skips the comparison there.
        for (int nivel = 1; nivel <= 3; ++nivel) {
            Filtro_Centros f;
            f.Estado = l->Estado;
            f.Municipio = nivel >= 2 ? l->Municipio : 0;
            f.Parroquia = nivel >= 3 ? l->Parroquia : 0;
            const Subtotales_Centros esperado =
                Suma_Directa([&](const TRegistro_Centros& c, auto, auto, auto) {
                    return c.Estado == f.Estado && (nivel < 2 || c.Municipio == f.Municipio) &&
                           (nivel < 3 || c.Parroquia == f.Parroquia);
                });
            // Without this an equality of two empty subtotals would pass and prove nothing.
            EXPECT_GT(esperado.Centros, 0);
            EXPECT_EQ(Filtrados(f), esperado)
                << int(f.Estado) << "-" << int(f.Municipio) << "-" << int(f.Parroquia);
        }
    }

    // % NO at a bound taken from a centre: the centre itself is in, hundredths as shown.
    const int32_t limite = tabla_->Centros[tabla_->Centros.size() / 2].Centesimas_No;
    // The share of NO among valid votes in hundredths of a percent: 3 NO and 1 SI are 75 %, or
    // 7500. A centre without valid votes counts as 0, which also avoids a division by zero, so it
    // falls under an upper bound.
    const auto centesimas = [](int64_t no, int64_t si) {
        return no + si == 0
                   ? 0
                   : Centesimas(100.0 * static_cast<double>(no) / static_cast<double>(no + si));
    };
    Filtro_Centros desde;
    desde.Porc_No.Desde = limite;
    EXPECT_EQ(Filtrados(desde), Suma_Directa([&](auto&, int64_t no, int64_t si, auto) {
                  return centesimas(no, si) >= limite;
              }));
    Filtro_Centros hasta;
    hasta.Porc_No.Hasta = limite;
    EXPECT_EQ(Filtrados(hasta), Suma_Directa([&](auto&, int64_t no, int64_t si, auto) {
                  return centesimas(no, si) <= limite;
              }));
    // Both halves hold the centre at the bound: together one centre more than all.
    EXPECT_GT(Filtrados(desde).Centros + Filtrados(hasta).Centros, Filtrados({}).Centros);

    Filtro_Centros publicadas;
    publicadas.Procedencia = Filtro_Procedencia::Publicadas;
    // Bounds are in hundredths, so this is a turnout of at most 50.00 %.
    publicadas.Participacion.Hasta = 5000;
    EXPECT_EQ(Filtrados(publicadas),
              Suma_Directa([&](auto&, int64_t no, int64_t si, const TRegistro_Procedencia* p) {
                  // Has to come before the division: a centre without a record, or with no
                  // registered voters, has no turnout and cannot pass a turnout bound.
                  if (p == nullptr || p->Registrados == 0) {
                      return false;
                  }
                  // Turnout counts the null votes as well as the valid ones: 80 valid and 5 null
                  // among 100 registered make 85 %.
                  const double t =
                      100.0 * (static_cast<double>(no + si) + p->Nulos) / p->Registrados;
                  return Centesimas(t) <= 5000;
              }));
}

} // namespace
