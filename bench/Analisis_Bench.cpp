// SPDX-License-Identifier: GPL-3.0-or-later
#include "Analisis_Bench.h"

#include "Delegado_Recorte.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace Analisis_Bench {

namespace {

// What a user waits for after a change: the subtotals and the rows in view, painted.
void Pintar(Ventana_Analisis& ventana)
{
    // repaint() paints at once, whereas update() would only queue the work and let it fall outside
    // the measured iteration. Both children are found by object name and used unchecked, so the
    // window must keep these names.
    ventana.findChild<QLabel*>(QStringLiteral("Subtotales"))->repaint();
    ventana.findChild<QTableView*>(QStringLiteral("Tabla_Centros"))->viewport()->repaint();
}

QLineEdit* Campo(Ventana_Analisis& ventana, const char* nombre)
{
    return ventana.findChild<QLineEdit*>(QString::fromLatin1(nombre));
}

} // namespace

Tabla_Analisis Tabla(const Unidad_99& datos, const Lista_Procedencia& procedencia)
{
    Tabla_Analisis tabla = Construir_Tabla_Analisis(datos, procedencia);
    if (procedencia.Cargada()) {
        return tabla;
    }
    int k = 0;
    for (Centro_Analisis& c : tabla.Centros) {
        // k counts from 1, so the 4th, 8th, 12th and so on keep their figures as built.
        if (++k % 4 == 0) {
            continue;
        }
        c.Publicada = true;
        // 1000 valid votes give 1501 registered voters and 10 null votes, a turnout of about 67 %.
        // The + 1 keeps the registered voters above zero for a centre without votes.
        c.Registrados = c.Validos() + c.Validos() / 2 + 1;
        c.Nulos = c.Validos() / 100;
        c.Forma = static_cast<Forma_Votacion>(1 + k % 3);
        c.Centesimas_Participacion = 0;
        c.Centesimas_Participacion = Centesimas(c.Participacion());
    }
    return tabla;
}

std::unique_ptr<Ventana_Analisis> Abrir(Tabla_Analisis tabla)
{
    auto ventana = std::make_unique<Ventana_Analisis>(std::move(tabla), std::string());
    ventana->show();
    if (!QTest::qWaitForWindowExposed(ventana.get())) {
        qFatal("the analysis window was not shown");
    }
    // Handles events still pending after the window appears, so they don't land in the first
    // measurement.
    QCoreApplication::processEvents();
    return ventana;
}

void Filtrar(benchmark::State& state, Ventana_Analisis& ventana, Cambio cambio, bool textos_nuevos)
{
    // Null when the table uses another kind of delegate; the forgetting of texts is then skipped.
    auto* delegado = qobject_cast<Delegado_Recorte*>(
        ventana.findChild<QTableView*>(QStringLiteral("Tabla_Centros"))->itemDelegate());
    ventana.Quitar_Filtros();
    // The state and the turnout limit are set outside the loop, so only the change of % NO is
    // timed.
    if (cambio == Cambio::Pregunta) {
        ventana.Filtrar_Estado(21);
        Campo(ventana, "Filtro_Participacion_Hasta")->setText(QStringLiteral("50"));
    }
    // Paints the starting state now, or the first iteration would also pay for the setup above.
    Pintar(ventana);
    bool ida = true;
    for (auto _ : state) {
        if (textos_nuevos && delegado != nullptr) {
            delegado->Olvidar_Textos();
        }
        switch (cambio) {
        case Cambio::Estado:
            ventana.Filtrar_Estado(ida ? 21 : 0);
            break;
        case Cambio::Nombre:
            // The text has to differ on each pass: setting a QLineEdit to the text it already
            // holds emits no textChanged signal.
            Campo(ventana, "Filtro_Nombre")
                ->setText(ida ? QStringLiteral("escuela") : QStringLiteral("escuel"));
            break;
        case Cambio::Porc_No:
        case Cambio::Pregunta:
            Campo(ventana, "Filtro_Porc_No_Desde")
                ->setText(ida ? QStringLiteral("80") : QStringLiteral("8"));
            break;
        }
        Pintar(ventana);
        ida = !ida;
    }
    // Read before the filters are removed, so it counts the rows left by the last iteration's
    // filter.
    state.counters["centros"] = static_cast<double>(ventana.Filas_Filtradas().size());
    ventana.Quitar_Filtros();
}

void Repintar(benchmark::State& state, Ventana_Analisis& ventana)
{
    ventana.Quitar_Filtros();
    for (auto _ : state) {
        Pintar(ventana);
    }
}

void Ordenar(benchmark::State& state, Ventana_Analisis& ventana, Columna_Centro columna)
{
    ventana.Quitar_Filtros();
    // Flipped after each pass, so no iteration repeats the sort that the one before it has just
    // done.
    bool descendente = false;
    for (auto _ : state) {
        ventana.Ordenar(columna, descendente);
        Pintar(ventana);
        descendente = !descendente;
    }
    // Puts the rows back in ascending order of number, so a later benchmark on the same window
    // does not inherit this sort.
    ventana.Ordenar(Columna_Centro::Numero, false);
}

} // namespace Analisis_Bench
