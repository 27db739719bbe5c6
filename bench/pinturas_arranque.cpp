// SPDX-License-Identifier: GPL-3.0-or-later
// The paints of the program's start, by phase and by kind of widget: how many paint events each
// kind received and how long they took, inside the paint event only. Phases: from the show to
// the start sequence (the empty window's first paints), the start sequence itself (load, status
// texts, fill, with their event runs), and after it up to the idle exit (the first paint of the
// rows). Runs the start as bench/arranque_real.cpp does; one start per run.
//
//   pinturas_arranque [runs]    (default 1; with more, each figure is the median over the runs,
//                                every run in a fresh process)
//   PINTURAS_TRAZA=1 pinturas_arranque    also lists each paint as it happens
#include "Arranque_Programa.h"
#include "Salida_Inactiva.h"

#include "Unidad_99.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QProcess>
#include <QScrollBar>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Phases = 3;
const char* const Phase_Names[Phases] = {"show to first paint", "start sequence",
                                         "after, to the idle exit"};

long Faults()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_minflt + use.ru_majflt;
}

struct Tally
{
    int paints = 0;
    qint64 ns = 0;
};

// The kind of a painted widget: its class, the scroll bars told apart by orientation.
std::string Kind(const QObject* receiver)
{
    if (const auto* bar = qobject_cast<const QScrollBar*>(receiver)) {
        return bar->orientation() == Qt::Horizontal ? "QScrollBar (horizontal)"
                                                    : "QScrollBar (vertical)";
    }
    const QObject* parent = receiver->parent();
    if (parent != nullptr && receiver->objectName() == QLatin1String("qt_scrollarea_viewport")) {
        return std::string(parent->metaObject()->className()) + " viewport";
    }
    return receiver->metaObject()->className();
}

class Timed_Application final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (start_ != nullptr && receiver == start_ && event->type() == QEvent::MetaCall &&
            phase_ == 0) {
            endPhase();
            phase_ = 1;
            const bool done = QApplication::notify(receiver, event);
            endPhase();
            phase_ = 2;
            return done;
        }
        if (event->type() != QEvent::Paint || !receiver->isWidgetType()) {
            return QApplication::notify(receiver, event);
        }
        // A paint inside another (a widget rendering itself into a picture) is part of it.
        if (painting_) {
            return QApplication::notify(receiver, event);
        }
        QElapsedTimer clock;
        const long faults = Faults();
        clock.start();
        painting_ = true;
        const bool done = QApplication::notify(receiver, event);
        painting_ = false;
        Tally& tally = tallies_[phase_][Kind(receiver)];
        ++tally.paints;
        tally.ns += clock.nsecsElapsed();
        if (trace_) {
            const QRect r = static_cast<QPaintEvent*>(event)->rect();
            std::fprintf(stderr, "%d %8.3f ms %-34s %4dx%-4d at %d,%d: %.3f ms, %ld page faults\n",
                         phase_, static_cast<double>(phaseClock_.nsecsElapsed()) / 1e6,
                         Kind(receiver).c_str(), r.width(), r.height(), r.x(), r.y(),
                         static_cast<double>(clock.nsecsElapsed()) / 1e6, Faults() - faults);
        }
        return done;
    }

    // The start sequence begins with the queued call the first show posts to this window.
    void watch(QObject* window)
    {
        start_ = window;
        phaseClock_.start();
    }
    void endPhase()
    {
        phaseNs_[phase_] += phaseClock_.nsecsElapsed();
        phaseClock_.restart();
    }

    // One line per phase and kind: "phase<TAB>kind<TAB>paints<TAB>ns", and a line per phase
    // with its whole time: "phase<TAB>*<TAB>0<TAB>ns".
    void print() const
    {
        for (int p = 0; p < Phases; ++p) {
            std::printf("%d\t*\t0\t%lld\n", p, static_cast<long long>(phaseNs_[p]));
            for (const auto& [kind, tally] : tallies_[p]) {
                std::printf("%d\t%s\t%d\t%lld\n", p, kind.c_str(), tally.paints,
                            static_cast<long long>(tally.ns));
            }
        }
    }

private:
    // Each paint on the error output as it happens.
    const bool trace_ = qEnvironmentVariableIsSet("PINTURAS_TRAZA");
    QObject* start_ = nullptr;
    bool painting_ = false;
    int phase_ = 0;
    QElapsedTimer phaseClock_;
    qint64 phaseNs_[Phases] = {};
    std::map<std::string, Tally> tallies_[Phases];
};

int One_Start(int argc, char** argv)
{
    Timed_Application app(argc, argv);
    Arranque_Programa programa;
    const Salida_Inactiva salida(programa.Principal(), [&programa] {
        return programa.Iniciado() && !Datos().Lista_Mesas().empty();
    });
    app.watch(&programa.Principal());
    const int code = programa.Ejecutar();
    app.endPhase();
    app.print();
    return code;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Runs the start in a fresh process runs times and prints the medians as a table.
int Many_Starts(const char* self, int runs)
{
    struct Samples
    {
        std::vector<double> paints, ms;
    };
    std::map<std::pair<int, std::string>, Samples> samples;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.start(QString::fromLocal8Bit(self), {});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fputs("a start did not end\n", stderr);
            return 1;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 4) {
                continue;
            }
            Samples& s = samples[{fields[0].toInt(), fields[1].toStdString()}];
            s.paints.push_back(fields[2].toDouble());
            s.ms.push_back(fields[3].toDouble() / 1e6);
        }
    }
    std::printf("| phase | painted | paints | ms (median of %d) |\n|---|---|---:|---:|\n", runs);
    for (const auto& [key, s] : samples) {
        // A kind painted in some runs only counts 0 in the others.
        std::vector<double> paints = s.paints;
        std::vector<double> ms = s.ms;
        paints.resize(static_cast<std::size_t>(runs), 0.0);
        ms.resize(static_cast<std::size_t>(runs), 0.0);
        if (key.second == "*") {
            std::printf("| %s | whole phase | | %.3f |\n", Phase_Names[key.first], Median(ms));
        } else {
            std::printf("| %s | %s | %.0f | %.3f |\n", Phase_Names[key.first], key.second.c_str(),
                        Median(paints), Median(ms));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2) {
        const int runs = std::atoi(argv[1]);
        if (runs < 1) {
            std::fputs("usage: pinturas_arranque [runs]\n", stderr);
            return 2;
        }
        QCoreApplication app(argc, argv);
        return Many_Starts(argv[0], runs);
    }
    return One_Start(argc, argv);
}
