// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conductor.h"

#include "Corrida.h"
#include "TAdvStringGrid.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "Unidad_99.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cstdio>

namespace {

// Each run of the program alternates the regional settings, so both kinds of separators meet
// the masks, the typed numbers and the pie panel's reading of the grid.
QLocale Locale_De_Corrida(int corrida)
{
    // Even numbers give English separators and odd ones Spanish, so two consecutive runs never
    // share a locale.
    return corrida % 2 == 0 ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : QLocale(QLocale::Spanish, QLocale::Venezuela);
}

// The costlier checks run on every this-many actions.
constexpr int Cada_Revision_Completa = 200;
// Bounds the log kept in memory: Anotar drops the oldest line once there are more than 40.
constexpr std::size_t Ultimas_Guardadas = 40;

// The published figures of the embedded result tables.
constexpr std::size_t Mesas_Publicadas = 12258;
// Tomar_Referencia compares the first complete load with these three constants and stops the soak
// on any difference.
constexpr std::size_t Geografica_Publicada = 1696;
constexpr TEstadisticas Estadisticas_Publicadas{8322, 12258, 5791959, 3983658, 6743,
                                                1563, 16,    9654,    2582,    22};

} // namespace

// The seed feeds the generator behind Entre, so the same seed repeats the same sequence of draws.
Conductor::Conductor(std::uint64_t semilla, int objetivo, bool traza)
    : semilla_(semilla), objetivo_(objetivo), traza_(traza), azar_(semilla)
{
}

// Defined here because the header only forward declares Corrida, and destroying its unique_ptr
// needs the complete type.
Conductor::~Conductor() = default;

// Both ends are included, and desde must not be greater than hasta, so callers that draw from a
// size rule out an empty range first.
int Conductor::Entre(int desde, int hasta)
{
    return std::uniform_int_distribution<int>(desde, hasta)(azar_);
}

bool Conductor::Correr()
{
    // A default constructed QLocale takes the current default, which each run replaces; it is put
    // back once the loop ends.
    const QLocale original;
    QElapsedTimer reloj;
    reloj.start();
    // A run that closes early leaves acciones_ below the target, so another begins; the counters
    // carry over from run to run.
    while (!detenido_ && acciones_ < objetivo_) {
        Correr_Programa();
    }
    segundos_ = static_cast<double>(reloj.elapsed()) / 1000.0;
    QLocale::setDefault(original);
    return !fallo_;
}

void Conductor::Correr_Programa()
{
    // corridas_ is still the number of earlier runs here. With seed 7 the first run passes 0 + 1
    // and gets Spanish, the second 1 + 1 and gets English; an even seed starts with English.
    const QLocale locale = Locale_De_Corrida(corridas_ + static_cast<int>(semilla_ % 2));
    QLocale::setDefault(locale);
    textos_.emplace(locale.decimalPoint().at(0), locale.groupSeparator().at(0));
    corrida_ = std::make_unique<Corrida>();
    vigia_ = std::make_unique<Vigia>(*corrida_, referencia_, cobertura_);
    // The cached widgets belong to the previous Corrida. They must go before the Anotar below,
    // which already looks up Panel_Wait through Control.
    controles_.clear();
    arbol_sucio_ = true;
    cierre_pedido_ = terminando_ = terminada_ = apertura_vista_ = apertura_pendiente_ = false;
    ++corridas_;
    Anotar(QStringLiteral("start of run %1 in locale %2").arg(corridas_).arg(locale.name()));

    corrida_->Abrir();
    // This only queues the first step; each later step queues its own successor, so the chain
    // needs starting once per run.
    Programar();
    QApplication::exec();

    // The loop can end by a fault, by reaching the target (already checked in Un_Paso), or because
    // the program quit by itself. Only the last case is judged here: the main window must be
    // closed, and the full check must pass.
    if (!detenido_ && !terminada_) {
        if (!vigia_->Cerrada()) {
            Fallar(QStringLiteral("the program ended while its main window was open"));
        } else if (const auto fallo = vigia_->Revisar(true)) {
            Fallar(*fallo);
        }
    }
    // The Vigia was built on the Corrida, so it is destroyed first.
    vigia_.reset();
    corrida_.reset();
}

void Conductor::Programar()
{
    // Queued, so Paso runs from the event loop and not inside the caller. With Contexto as
    // receiver, a step still pending is discarded if that object is destroyed.
    QMetaObject::invokeMethod(
        corrida_->Contexto(), [this] { Paso(); }, Qt::QueuedConnection);
}

void Conductor::Paso()
{
    if (detenido_ || terminando_) {
        return;
    }
    if (vigia_->Cerrada()) {
        // The program should end by itself now, as it does for a user.
        terminando_ = true;
        // Tied to Contexto like the steps: if the program ends within the five seconds and the
        // context is destroyed, the timer never fires. No further step is queued after this point.
        QTimer::singleShot(5000, corrida_->Contexto(), [this] {
            Fallar(QStringLiteral("closing the main window did not end the program"));
        });
        return;
    }
    // Depth is 1 for a step run by the main loop and higher for one run inside another action's
    // event processing. It returns to 0 when the outermost step ends, so a new run need not reset
    // it.
    ++profundidad_;
    Programar();
    if (Un_Paso()) {
        // Counted after the action returns, so an action that waits in a nested loop is counted
        // after those that ran inside it.
        ++acciones_;
        Verificar();
    }
    --profundidad_;
}

// One action in the window the user sees; false when this step only waits.
bool Conductor::Un_Paso()
{
    // Loading may have finished since the last step, so the reference is taken before this action
    // can change anything.
    Tomar_Referencia();
    TForma_Detalles& detalles = corrida_->Detalles();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != &detalles) {
        Fallar(QStringLiteral("an unexpected modal window '%1' is open").arg(modal->objectName()));
        return false;
    }
    if (modal == &detalles) {
        if (!apertura_vista_) {
            // The activation was posted when the window was shown; act once it has run.
            apertura_vista_ = apertura_pendiente_ = true;
            // Abrir_Detalles switches this off again when its click returns, and compares
            // aperturas_ with its earlier value to learn whether the window opened.
            vigia_->En_Detalles(true);
            ++aperturas_;
            return false;
        }
        // The second step to see the window gets here, once per opening. The tree nodes kept from
        // an earlier opening are marked stale before any action uses them.
        if (apertura_pendiente_) {
            apertura_pendiente_ = false;
            arbol_sucio_ = true;
            vigia_->Abierta(Modo_Detalles);
        }
        // isHidden tells whether the panel itself was hidden, so a fill is still noticed while the
        // main window around it is not visible; isVisible would miss it.
        if (!Control(false, "Panel_Wait").isHidden()) {
            ++acciones_en_relleno_;
        }
        ++acciones_en_detalles_;
        Actuar_Detalles();
        return true;
    }
    if (!corrida_->Form().isVisible()) {
        Fallar(QStringLiteral("the main window is hidden with no details window open"));
        return false;
    }
    const bool en_relleno = !Control(false, "Panel_Wait").isHidden();
    // Past the target, steps do nothing but queue the next one until the exit conditions hold.
    // Depth 1 means no earlier action is still waiting on the stack.
    if (acciones_ >= objetivo_) {
        // Done: leave once nothing is running, as a user would wait for the end of a fill.
        if (profundidad_ == 1 && !en_relleno && corrida_->Cargada()) {
            // Tells Correr_Programa that this run ended with its main window open on purpose and
            // has had its full check.
            terminada_ = true;
            if (const auto fallo = vigia_->Revisar(true)) {
                Fallar(*fallo);
            }
            QCoreApplication::exit(0);
        }
        return false;
    }
    if (en_relleno) {
        ++acciones_en_relleno_;
    }
    Actuar_Principal();
    return true;
}

// Each action is chosen in proportion to its weight; the weights must add up to at least 1. On the
// About page they are 2, 10 and 150, so the draw is 0 to 161: a draw of 11 fails 11 < 2, becomes
// 9, and 9 < 10 picks the resize.
void Conductor::Elegir_Y_Hacer(const std::vector<Accion>& acciones)
{
    int total = 0;
    for (const Accion& a : acciones) {
        total += a.peso;
    }
    int tirada = Entre(0, total - 1);
    for (const Accion& a : acciones) {
        if (tirada < a.peso) {
            // Counted before it runs, so an action that ends in a fault still appears in the
            // summary.
            ++por_nombre_[QString::fromLatin1(a.nombre)];
            a.hacer();
            return;
        }
        tirada -= a.peso;
    }
}

void Conductor::Verificar()
{
    Tomar_Referencia();
    if (detenido_) {
        return;
    }
    // acciones_ already includes the action just done, so the full check falls on 200, 400 and so
    // on; other actions get the lighter one.
    if (const auto fallo = vigia_->Revisar(acciones_ % Cada_Revision_Completa == 0)) {
        Fallar(*fallo);
    }
}

// The first load fixes what every later moment and run must keep.
void Conductor::Tomar_Referencia()
{
    // The flag is not reset between runs, so later runs are held to the figures of the first load.
    if (referencia_tomada_ || !corrida_->Cargada()) {
        return;
    }
    referencia_tomada_ = true;
    referencia_ = Referencia::Tomar();
    if (referencia_.Mesas != Mesas_Publicadas || referencia_.Geografica != Geografica_Publicada ||
        !(referencia_.Estadisticas == Estadisticas_Publicadas)) {
        Fallar(QStringLiteral("the embedded tables load %1 mesas and %2 geography entries, or "
                              "other national figures, not the published ones")
                   .arg(referencia_.Mesas)
                   .arg(referencia_.Geografica));
    }
}

void Conductor::Fallar(const QString& texto)
{
    // Only the first fault is kept; later ones may just be its consequences.
    if (detenido_) {
        return;
    }
    detenido_ = true;
    fallo_ = QStringLiteral("after %1 actions: %2").arg(acciones_).arg(texto);
    // This asks the event loops to end but does not interrupt the code running now, so callers
    // must return by themselves or test detenido_.
    QCoreApplication::exit(1);
}

void Conductor::Anotar(const QString& texto)
{
    // For example, "#57>* main: close box" was logged with 57 actions completed, one level inside
    // another action, during a fill.
    const bool en_relleno = corrida_ && !Control(false, "Panel_Wait").isHidden();
    const QString linea = QStringLiteral("#%1%2%3 %4")
                              .arg(acciones_)
                              .arg(QString(profundidad_ > 1 ? profundidad_ - 1 : 0, u'>'))
                              .arg(en_relleno ? QStringLiteral("*") : QString())
                              .arg(texto);
    if (traza_) {
        // Past the test framework's cap on messages.
        std::fprintf(stderr, "%s\n", qUtf8Printable(linea));
    }
    ultimas_.push_back(linea);
    if (ultimas_.size() > Ultimas_Guardadas) {
        ultimas_.pop_front();
    }
}

QString Conductor::Informe() const
{
    QString texto = QStringLiteral("soak fault with seed %1 %2\nlast actions ('>' marks "
                                   "actions nested in another one's event processing, '*' "
                                   "actions during a fill of the mesa list):\n")
                        .arg(semilla_)
                        .arg(fallo_.value_or(QString()));
    for (const QString& linea : ultimas_) {
        texto += linea + u'\n';
    }
    return texto;
}

QString Conductor::Resumen() const
{
    QString texto = QStringLiteral("seed %1: %2 actions in %3 s over %4 runs of the program (%5 "
                                   "closed during a fill); %6 actions during a fill, %7 in the "
                                   "details window\n%8\nactions by kind:\n")
                        .arg(semilla_)
                        .arg(acciones_)
                        .arg(segundos_, 0, 'f', 1)
                        .arg(corridas_)
                        .arg(cierres_en_relleno_)
                        .arg(acciones_en_relleno_)
                        .arg(acciones_en_detalles_)
                        .arg(cobertura_.Texto());
    for (const auto& [nombre, cuenta] : por_nombre_) {
        texto += QStringLiteral("  %1: %2\n").arg(nombre).arg(cuenta);
    }
    return texto;
}

QWidget& Conductor::Control(bool detalles, const char* nombre)
{
    // The prefix keeps controls of the same name in the two windows apart: "d:Panel_Wait" and
    // "p:Panel_Wait" are separate entries.
    const QByteArray clave = QByteArray(detalles ? "d:" : "p:") + nombre;
    auto encontrado = controles_.find(clave);
    if (encontrado == controles_.end()) {
        QWidget* control = detalles ? &corrida_->Detalle(nombre) : &corrida_->Principal(nombre);
        encontrado = controles_.insert(clave, control);
    }
    return **encontrado;
}

// A click anywhere on the grid: the body, the header rows or the fixed column, sometimes twice.
void Conductor::Clic_Grid(TAdvStringGrid& grid)
{
    // Out of 100 draws, 75 go to the body, 15 to the header and 10 to the fixed column.
    const int zona = Entre(0, 99);
    QWidget* destino = grid.viewport();
    const char* nombre = "body";
    if (zona >= 75 && zona < 90) {
        destino = grid.horizontalHeader()->viewport();
        nombre = "header";
    } else if (zona >= 90) {
        destino = grid.verticalHeader()->viewport();
        nombre = "fixed column";
    }
    // An area without width or height would give Entre a range ending at -1, so the attempt is
    // only logged.
    if (destino->width() <= 0 || destino->height() <= 0 || !destino->isVisible()) {
        Anotar(QStringLiteral("%1: click on a hidden %2").arg(grid.window()->objectName(), nombre));
        return;
    }
    const auto punto_al_azar = [this, destino] {
        return QPoint(Entre(0, destino->width() - 1), Entre(0, destino->height() - 1));
    };
    const QPoint punto = punto_al_azar();
    // Of 20 values, 0 and 1 double click, 2 and 3 drag, 4 clicks with Shift, and the other 15
    // click plainly.
    const int forma = Entre(0, 19);
    const QString como = forma < 2   ? QStringLiteral("double click")
                         : forma < 4 ? QStringLiteral("drag")
                         : forma < 5 ? QStringLiteral("Shift+click")
                                     : QStringLiteral("click");
    // Logged before the event is sent, so the row shown is the one before the click and the line
    // precedes those of nested actions.
    Anotar(QStringLiteral("%1: %2 %3 at (%4, %5), current row %6")
               .arg(grid.window()->objectName(), como, nombre)
               .arg(punto.x())
               .arg(punto.y())
               .arg(grid.Row()));
    if (forma < 2) {
        QTest::mouseDClick(destino, Qt::LeftButton, {}, punto);
    } else if (forma < 4) {
        // Pressed, moved across rows with the button held, released elsewhere.
        const QPoint hasta = punto_al_azar();
        QTest::mousePress(destino, Qt::LeftButton, {}, punto);
        // The stop half-way gives the grid a move between the two ends: from (10, 20) to (50, 80)
        // it passes through (30, 50).
        QTest::mouseMove(destino, (punto + hasta) / 2);
        QTest::mouseMove(destino, hasta);
        QTest::mouseRelease(destino, Qt::LeftButton, {}, hasta);
    } else {
        QTest::mouseClick(destino, Qt::LeftButton, forma < 5 ? Qt::ShiftModifier : Qt::NoModifier,
                          punto);
    }
}

void Conductor::Tecla_Grid(TAdvStringGrid& grid)
{
    static constexpr std::array<std::pair<Qt::Key, const char*>, 8> Teclas{{
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_PageUp, "PgUp"},
        {Qt::Key_PageDown, "PgDn"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
    }};
    const auto& [tecla, nombre] = Teclas[static_cast<std::size_t>(Entre(0, Teclas.size() - 1))];
    // Shift widens the selection to a block of rows; Ctrl+C copies it.
    const int modo = Entre(0, 99);
    // Values 0 to 2 copy, 3 to 17 hold Shift, and the remaining 82 send the plain key.
    if (modo < 3) {
        Anotar(QStringLiteral("%1: Ctrl+C at row %2")
                   .arg(grid.window()->objectName())
                   .arg(grid.Row()));
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        return;
    }
    const Qt::KeyboardModifiers con = modo < 18 ? Qt::ShiftModifier : Qt::NoModifier;
    Anotar(QStringLiteral("%1: grid key %2%3 at row %4")
               .arg(grid.window()->objectName(), con ? QStringLiteral("Shift+") : QString(),
                    QLatin1String(nombre))
               .arg(grid.Row()));
    QTest::keyClick(&grid, tecla, con);
}

void Conductor::Desplazar_Grid(TAdvStringGrid& grid)
{
    if (Entre(0, 1) == 0) {
        // Qt counts 120 units per wheel notch, so this is up to three notches either way; 0 sends
        // an event without movement.
        const int pasos = Entre(-3, 3) * 120;
        Anotar(QStringLiteral("%1: wheel %2").arg(grid.window()->objectName()).arg(pasos));
        const QPointF punto = grid.viewport()->rect().center();
        QWheelEvent rueda(punto, grid.viewport()->mapToGlobal(punto), QPoint(), QPoint(0, pasos),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &rueda);
        return;
    }
    QScrollBar* barra = Entre(0, 1) == 0 ? grid.verticalScrollBar() : grid.horizontalScrollBar();
    // A bar with nothing to scroll has equal limits, and the draw then returns that single value.
    const int valor = Entre(barra->minimum(), barra->maximum());
    Anotar(QStringLiteral("%1: scroll bar to %2").arg(grid.window()->objectName()).arg(valor));
    barra->setValue(valor);
}

void Conductor::Redimensionar(QWidget& ventana)
{
    // Now and then far smaller than the layouts want.
    const bool diminuta = Entre(0, 9) == 0;
    const QSize tamano =
        diminuta ? QSize(Entre(60, 400), Entre(40, 300)) : QSize(Entre(420, 1100), Entre(300, 800));
    Anotar(QStringLiteral("%1: resize to %2x%3")
               .arg(ventana.objectName())
               .arg(tamano.width())
               .arg(tamano.height()));
    ventana.resize(tamano);
}

// cantidad must not exceed the number of items in the group, as the index drawn runs from 0 to
// cantidad - 1.
void Conductor::Elegir_Item(TRadioGroup& opciones, int cantidad, const char* donde)
{
    Pulsar_Item(opciones, Entre(0, cantidad - 1), donde);
}

// A click on the item's circle or on its caption, where a user aims; it must choose the item.
void Conductor::Pulsar_Item(TRadioGroup& opciones, int indice, const char* donde)
{
    QRadioButton& item = *opciones.Item(indice);
    const QStyle& estilo = *item.style();
    const int circulo = estilo.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &item);
    // The target covers circle, gap and caption, not the empty rest of the item. With a circle of
    // 16, a caption of 80 and an item 200 wide, ancho is 100 and x falls between 1 and 98.
    const int ancho =
        std::min(item.width(), circulo + 4 + item.fontMetrics().horizontalAdvance(item.text()));
    // The inner max keeps the range valid when the item is very narrow: x is then 1.
    const QPoint punto(Entre(1, std::max(1, ancho - 2)), item.height() / 2);
    Anotar(QStringLiteral("%1: choose '%2' at (%3, %4)")
               .arg(QLatin1String(donde), item.text())
               .arg(punto.x())
               .arg(punto.y()));
    QTest::mouseClick(&item, Qt::LeftButton, {}, punto);
    // Clicking an item that was already chosen passes too, since only the resulting index is
    // compared.
    if (opciones.ItemIndex() != indice) {
        Fallar(QStringLiteral("a click on '%1' at (%2, %3) left item %4 chosen")
                   .arg(item.text())
                   .arg(punto.x())
                   .arg(punto.y())
                   .arg(opciones.ItemIndex()));
    }
}
