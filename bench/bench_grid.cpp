// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the mesa list's grid: 12,258 data rows of 12 columns with texts,
// winner colours and alignments, inside one batch, as the main window does.
#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Mascaras.h"
#include "TAdvStringGrid.h"

namespace {

// Times how long it takes to fill the string grid with synthetic tally rows, in three variants.
// Mesas_De_Prueba makes the rows and Grid_Mesas an empty grid; Llenar joins the two, asking a
// callable for the text of each cell. The callable and the state of the grid are what differ: one
// benchmark hands back strings made beforehand, the others format through Texto_Celda during the
// fill, and the last writes again and again into one full grid. main sets up Qt first, then runs
// the registered benchmarks.
constexpr int Mesas = 12258;
constexpr int Columnas = 12;

// Input figures of one row; the total, the percentages and the running number are worked out from
// these and the row index.
struct Mesa
{
    int centro;
    int mesa;
    int no;
    int si;
};

// Plausible tallies, the same on every run.
std::vector<Mesa> Mesas_De_Prueba()
{
    std::vector<Mesa> mesas;
    mesas.reserve(Mesas);
    unsigned semilla = 15082004u;
    for (int i = 0; i < Mesas; ++i) {
        // Unsigned arithmetic wraps, so the overflow here is well defined. The tallies come from
        // the higher bits because the lowest bits of such a generator repeat after very few steps.
        semilla = semilla * 1103515245u + 12345u;
        const int no = static_cast<int>((semilla >> 8) % 1200);
        const int si = static_cast<int>((semilla >> 20) % 900);
        // Mesas come in pairs per centre: i = 4 and i = 5 both give centro 3, with mesa 1 and mesa
        // 2.
        mesas.push_back({1 + i / 2, 1 + i % 2, no, si});
    }
    return mesas;
}

std::unique_ptr<TAdvStringGrid> Grid_Mesas()
{
    auto grid = std::make_unique<TAdvStringGrid>();
    grid->setColCount(Columnas);
    grid->setFixedRows(2);
    grid->setFixedCols(1);
    const int anchos[Columnas] = {50, 45, 300, 40, 35, 35, 35, 45, 45, 110, 140, 150};
    for (int c = 0; c < Columnas; ++c) {
        grid->setColWidths(c, anchos[c]);
    }
    return grid;
}

double Porcentaje(int a, int b)
{
    // A mesa without votes yields 0 instead of dividing by zero. The 100.0 makes the arithmetic
    // floating point: 300 against 100 gives 75.0.
    return a + b == 0 ? 0.0 : 100.0 * a / (a + b);
}

// fila(i, c) gives the text of column c of mesa i.
template <typename Texto>
void Llenar(TAdvStringGrid& grid, const std::vector<Mesa>& mesas, Texto fila)
{
    const QColor rojo(Qt::red);
    const QColor negro(Qt::black);
    // Declared before the row count changes and alive until the function returns, so the batch
    // spans the resize and all the cell writes.
    TAdvStringGrid::Batch lote(grid);
    // Two rows stay above the data and two below: 12258 mesas give 12262 rows, with data in rows 2
    // to 12259.
    grid.setRowCount(static_cast<int>(mesas.size()) + 4);
    for (int i = 0; i < static_cast<int>(mesas.size()); ++i) {
        const int r = i + 2;
        for (int c = 0; c < Columnas; ++c) {
            grid.setCells(c, r, fila(i, c));
        }
        const Mesa& m = mesas[static_cast<std::size_t>(i)];
        // The larger side is red in both its count and its percentage; a tie leaves both black.
        // Black is set explicitly, so a refill replaces the colour an earlier fill left in the
        // row.
        grid.setFontColor(4, r, m.no > m.si ? rojo : negro);
        grid.setFontColor(5, r, m.si > m.no ? rojo : negro);
        grid.setFontColor(7, r, m.no > m.si ? rojo : negro);
        grid.setFontColor(8, r, m.si > m.no ? rojo : negro);
        grid.setAlignment(0, r, Qt::AlignRight);
        grid.setAlignment(1, r, Qt::AlignRight);
        grid.setAlignment(3, r, Qt::AlignHCenter);
        for (int c = 4; c <= 8; ++c) {
            grid.setAlignment(c, r, Qt::AlignRight);
        }
    }
}

QString Texto_Celda(const Mesa& m, int i, int c, const QString& miles, const QString& decimal)
{
    switch (c) {
    case 0:
        return Mascara_Entero(i + 1, miles);
    case 1:
        return Mascara_Entero(m.centro, miles);
    case 2:
        return QStringLiteral("UNIDAD EDUCATIVA NACIONAL");
    case 3:
        return Mascara_Entero(m.mesa, miles);
    case 4:
        return Mascara_Entero(m.no, miles);
    case 5:
        return Mascara_Entero(m.si, miles);
    case 6:
        return Mascara_Entero(m.no + m.si, miles);
    case 7:
        return Mascara_Decimal(Porcentaje(m.no, m.si), miles, decimal);
    case 8:
        // Arguments swapped against column 7, so each percentage is that side's share of the same
        // total.
        return Mascara_Decimal(Porcentaje(m.si, m.no), miles, decimal);
    case 9:
        return QStringLiteral("DTTO. CAPITAL");
    case 10:
        return QStringLiteral("LIBERTADOR");
    default:
        return QStringLiteral("LA PASTORA");
    }
}

// Texts made beforehand: the grid's own cost.
void BM_Llenar_Grid_Mesas(benchmark::State& state)
{
    const auto mesas = Mesas_De_Prueba();
    const QString miles = QLocale().groupSeparator();
    const QString decimal = QLocale().decimalPoint();
    std::vector<QString> textos;
    textos.reserve(mesas.size() * Columnas);
    for (int i = 0; i < Mesas; ++i) {
        for (int c = 0; c < Columnas; ++c) {
            // Detached copies, so the grid stores texts as a real fill does.
            textos.push_back(QString(
                Texto_Celda(mesas[static_cast<std::size_t>(i)], i, c, miles, decimal).data()));
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = Grid_Mesas();
        state.ResumeTiming();
        // The reference return type matters: without it the lambda would return a QString by value
        // and each lookup would add a copy to the timing. Texts lie row by row, so row 2, column 3
        // is element 27.
        Llenar(*grid, mesas, [&textos](int i, int c) -> const QString& {
            return textos[static_cast<std::size_t>(i) * Columnas + c];
        });
        // Reading a cell back gives the fill a result the optimizer has to keep.
        benchmark::DoNotOptimize(grid->Cells(4, 1000));
        state.PauseTiming();
        // Destroyed while the clock is stopped, as the grid was built, so that only Llenar and the
        // read are timed.
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Llenar_Grid_Mesas)->Unit(benchmark::kMillisecond);

// The same fill with the masks applied on the way, as the list fill does.
void BM_Llenar_Grid_Mesas_Con_Mascaras(benchmark::State& state)
{
    const auto mesas = Mesas_De_Prueba();
    const QString miles = QLocale().groupSeparator();
    const QString decimal = QLocale().decimalPoint();
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = Grid_Mesas();
        state.ResumeTiming();
        Llenar(*grid, mesas, [&](int i, int c) {
            return Texto_Celda(mesas[static_cast<std::size_t>(i)], i, c, miles, decimal);
        });
        benchmark::DoNotOptimize(grid->Cells(4, 1000));
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Llenar_Grid_Mesas_Con_Mascaras)->Unit(benchmark::kMillisecond);

// Writing over a grid that is already full (a refill after sorting).
void BM_Rellenar_Grid_Mesas(benchmark::State& state)
{
    const auto mesas = Mesas_De_Prueba();
    const QString miles = QLocale().groupSeparator();
    const QString decimal = QLocale().decimalPoint();
    auto grid = Grid_Mesas();
    const auto texto = [&](int i, int c) {
        return Texto_Celda(mesas[static_cast<std::size_t>(i)], i, c, miles, decimal);
    };
    // The first fill stays outside the timing loop, so even the first measured pass overwrites
    // existing cells and keeps the same row count.
    Llenar(*grid, mesas, texto);
    for (auto _ : state) {
        Llenar(*grid, mesas, texto);
        benchmark::DoNotOptimize(grid->Cells(4, 1000));
    }
}
BENCHMARK(BM_Rellenar_Grid_Mesas)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Has to precede QApplication, which picks its platform plugin when constructed. A
        // platform already chosen in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
