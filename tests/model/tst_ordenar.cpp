// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reglas.h"
#include "Tablas_Prueba.h"
#include "Unidad_99.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

struct Elemento
{
    int llave = 0;
    int origen = 0; // position before sorting, to see the order among equal keys
};

// The classic form, recursing on the left part and looping on the right, with unguarded
// scans: the reference for comparisons that are consistent.
template <class Comparar>
void Ordenar_Clasico(std::vector<const Elemento*>& v, int izquierda, int derecha, Comparar comparar)
{
    int i = izquierda;
    do {
        i = izquierda;
        int j = derecha;
        const Elemento* pivote = v[static_cast<std::size_t>((izquierda + derecha) / 2)];
        do {
            while (comparar(*v[static_cast<std::size_t>(i)], *pivote) < 0) {
                ++i;
            }
            while (comparar(*v[static_cast<std::size_t>(j)], *pivote) > 0) {
                --j;
            }
            if (i <= j) {
                std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (izquierda < j) {
            Ordenar_Clasico(v, izquierda, j, comparar);
        }
        izquierda = i;
    } while (i < derecha);
}

std::vector<int> Origenes(const std::vector<Elemento>& v)
{
    std::vector<int> origenes;
    for (const Elemento& e : v) {
        origenes.push_back(e.origen);
    }
    return origenes;
}

int Por_Llave(const Elemento& a, const Elemento& b)
{
    return (a.llave > b.llave) - (a.llave < b.llave);
}

// Same arrangement as the classic quicksort, equal keys included, for many inputs.
TEST(Ordenar_Lista, ArrangesExactlyAsTheClassicQuicksort)
{
    std::mt19937 azar(12258);
    for (const int cantidad : {0, 1, 2, 3, 5, 16, 100, 1000}) {
        for (const int distintas : {1, 3, 1000}) {
            std::uniform_int_distribution<int> llave(0, distintas - 1);
            std::vector<Elemento> lista;
            for (int i = 0; i < cantidad; ++i) {
                lista.push_back({llave(azar), i});
            }
            std::vector<const Elemento*> referencia;
            for (const Elemento& e : lista) {
                referencia.push_back(&e);
            }
            if (cantidad > 1) {
                Ordenar_Clasico(referencia, 0, cantidad - 1, Por_Llave);
            }
            std::vector<int> esperado;
            for (const Elemento* e : referencia) {
                esperado.push_back(e->origen);
            }

            Ordenar_Lista(lista, Por_Llave);
            EXPECT_EQ(Origenes(lista), esperado) << cantidad << " " << distintas;
            EXPECT_TRUE(std::ranges::is_sorted(lista, {}, &Elemento::llave));
        }
    }
}

// A comparison that answers at random, or always the same, is no ordering at all; the sort
// must still end inside the list and keep every record.
TEST(Ordenar_Lista, AnyComparisonEndsWithAPermutation)
{
    std::mt19937 azar(815);
    std::uniform_int_distribution<int> signo(-1, 1);
    const std::function<int(const Elemento&, const Elemento&)> comparaciones[] = {
        [&](const Elemento&, const Elemento&) { return signo(azar); },
        [](const Elemento&, const Elemento&) { return -1; },
        [](const Elemento&, const Elemento&) { return 1; },
        [](const Elemento&, const Elemento&) { return 0; },
    };
    for (const auto& comparar : comparaciones) {
        for (const int cantidad : {2, 3, 7, 500}) {
            std::vector<Elemento> lista;
            for (int i = 0; i < cantidad; ++i) {
                lista.push_back({i, i});
            }
            Ordenar_Lista(lista, comparar);
            std::vector<int> origenes = Origenes(lista);
            std::ranges::sort(origenes);
            std::vector<int> todos(static_cast<std::size_t>(cantidad));
            std::iota(todos.begin(), todos.end(), 0);
            EXPECT_EQ(origenes, todos);
        }
    }
}

// The percentage key compares with a tolerance, so it is no strict weak ordering.
int Por_Porcentaje(const TRegistro_Mesas& a, const TRegistro_Mesas& b)
{
    return Comparar_Mesas(Clave_Orden::Porcentaje_No, false, a, b);
}

TEST(Ordenar_Mesas, SortsTheLoadedListInPlace)
{
    Tablas_Prueba tablas;
    for (int n = 1; n <= 300; ++n) {
        tablas.Centros.push_back(std::to_string(n) + R"(\1\1\1\C\)");
        // Many equal and nearly equal shares.
        tablas.Mesas.push_back(std::to_string(n) + "\\" + std::to_string(n % 7 + 1) + "\\" +
                               std::to_string(n % 5) + "\\");
    }
    Unidad_99 datos;
    datos.Ordenar_Mesas(Por_Porcentaje); // nothing loaded yet: nothing happens
    EXPECT_FALSE(datos.Mesas_Cargadas());
    tablas.Cargar(datos);

    const auto vista = datos.Lista_Mesas();
    datos.Ordenar_Mesas(Por_Porcentaje);
    const auto mesas = datos.Lista_Mesas();
    ASSERT_EQ(mesas.size(), 300u);
    EXPECT_EQ(vista.data(), mesas.data()); // re-ordered in its own storage
    EXPECT_TRUE(std::ranges::is_sorted(mesas, {}, &TRegistro_Mesas::Porc_No));

    datos.Ordenar_Mesas([](const TRegistro_Mesas& a, const TRegistro_Mesas& b) {
        return b.Clave.compare(a.Clave);
    });
    EXPECT_EQ(datos.Lista_Mesas().front().Clave, "00030001");
    EXPECT_EQ(datos.Lista_Mesas().back().Clave, "00000101");
}

// The record-moving form the keyed sort replaces: the same quicksort swapping whole records,
// its pivot a copy of the middle record.
void Ordenar_Registros(std::vector<TRegistro_Mesas>& v, std::ptrdiff_t izquierda,
                       std::ptrdiff_t derecha, Clave_Orden clave, bool descendente)
{
    const auto comparar = [&](const TRegistro_Mesas& a, const TRegistro_Mesas& b) {
        return Comparar_Mesas(clave, descendente, a, b);
    };
    while (izquierda < derecha) {
        std::ptrdiff_t i = izquierda;
        std::ptrdiff_t j = derecha;
        const TRegistro_Mesas pivote = v[static_cast<std::size_t>((izquierda + derecha) / 2)];
        do {
            while (i < derecha && comparar(v[static_cast<std::size_t>(i)], pivote) < 0) {
                ++i;
            }
            while (j > izquierda && comparar(v[static_cast<std::size_t>(j)], pivote) > 0) {
                --j;
            }
            if (i <= j) {
                std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (izquierda < j) {
            Ordenar_Registros(v, izquierda, j, clave, descendente);
        }
        izquierda = i;
    }
}

std::vector<std::string> Claves(std::span<const TRegistro_Mesas> mesas)
{
    std::vector<std::string> claves;
    for (const TRegistro_Mesas& m : mesas) {
        claves.emplace_back(m.Clave);
    }
    return claves;
}

// The embedded tables four times over: centre n becomes 4n .. 4n+3 (still six digits), with the
// tallies as they are, swapped, doubled (the same percentages exactly) and nudged by one vote
// (percentages a hair apart), so every key has many ties and near-ties.
Tablas_Prueba Cuatro_Veces(const Unidad_99& reales)
{
    Tablas_Prueba tablas;
    for (const TRegistro_Centros& c : reales.Lista_Centros()) {
        for (int k = 0; k < 4; ++k) {
            tablas.Centros.push_back(std::to_string(c.Numero * 4 + k) + "\\" +
                                     std::to_string(c.Estado) + "\\" + std::to_string(c.Municipio) +
                                     "\\" + std::to_string(c.Parroquia) + "\\" +
                                     std::string(c.Nombre) + "\\");
        }
    }
    const auto mesas = reales.Lista_Mesas();
    for (std::size_t i = 0; i < mesas.size();) {
        const int32_t centro = Centro_De_Mesa(mesas[i]);
        std::size_t fin = i;
        while (fin < mesas.size() && Centro_De_Mesa(mesas[fin]) == centro) {
            ++fin;
        }
        for (int k = 0; k < 4; ++k) {
            std::string fila = std::to_string(centro * 4 + k) + "\\";
            for (std::size_t m = i; m < fin; ++m) {
                const int32_t no = mesas[m].Votos_No;
                const int32_t si = mesas[m].Votos_Si;
                const int32_t par[4][2] = {{no, si}, {si, no}, {2 * no, 2 * si}, {no + 1, si}};
                fila += std::to_string(par[k][0]) + "\\" + std::to_string(par[k][1]) + "\\";
            }
            tablas.Mesas.push_back(std::move(fila));
        }
        i = fin;
    }
    return tablas;
}

// Every choice of the sorting page, one after the other (so each sort starts from the order the
// one before left), gives exactly the arrangement of the record-moving sort.
TEST(Ordenar_Mesas, KeysArrangeExactlyAsTheRecordSort)
{
    Progreso_Nulo nulo;
    Unidad_99 reales;
    reales.Cargar_Tablas(nulo);
    Unidad_99 escalados;
    const Tablas_Prueba cuatro = Cuatro_Veces(reales);
    cuatro.Cargar(escalados);
    ASSERT_EQ(escalados.Lista_Mesas().size(), 4 * reales.Lista_Mesas().size());

    for (Unidad_99* datos : {&reales, &escalados}) {
        std::vector<TRegistro_Mesas> referencia(datos->Lista_Mesas().begin(),
                                                datos->Lista_Mesas().end());
        for (const bool descendente : {false, true}) {
            for (int k = 0; k <= static_cast<int>(Clave_Orden::Porcentaje_Si); ++k) {
                const auto clave = static_cast<Clave_Orden>(k);
                Ordenar_Registros(referencia, 0, std::ssize(referencia) - 1, clave, descendente);
                datos->Ordenar_Mesas(clave, descendente);
                ASSERT_EQ(Claves(datos->Lista_Mesas()), Claves(referencia))
                    << datos->Lista_Mesas().size() << " mesas, key " << k << " " << descendente;
                EXPECT_EQ(datos->Lista_Mesas().back(), referencia.back());
            }
        }
    }
}

// Keys of other lengths than eight bytes take the byte comparison: a centre number past six
// digits makes a longer key, which sorts by its bytes, not by its number.
TEST(Ordenar_Mesas, KeysOfOtherLengthsCompareByteByByte)
{
    Tablas_Prueba tablas;
    for (const int numero : {7, 30, 100000, 1000000, 1000001, 3000000}) {
        tablas.Centros.push_back(std::to_string(numero) + R"(\1\1\1\C\)");
        tablas.Mesas.push_back(std::to_string(numero) + R"(\5\5\)");
    }
    Unidad_99 datos;
    tablas.Cargar(datos);
    std::vector<TRegistro_Mesas> referencia(datos.Lista_Mesas().begin(), datos.Lista_Mesas().end());
    for (const bool descendente : {true, false}) {
        Ordenar_Registros(referencia, 0, std::ssize(referencia) - 1, Clave_Orden::Centro,
                          descendente);
        datos.Ordenar_Mesas(Clave_Orden::Centro, descendente);
        EXPECT_EQ(Claves(datos.Lista_Mesas()), Claves(referencia)) << descendente;
    }
    EXPECT_EQ(Claves(datos.Lista_Mesas()),
              (std::vector<std::string>{"00000701", "00003001", "100000001", "10000001",
                                        "100000101", "300000001"}));
}

} // namespace
