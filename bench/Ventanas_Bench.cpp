// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ventanas_Bench.h"

#include "Reglas.h"
#include "TAdvStringGrid.h"
#include "TfcTreeView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the whole process, so code after a failed check can use the value without another branch.
// std::exit does not unwind the stack, so destructors of local objects in the callers do not run.
[[noreturn]] void Fallar(const char* que)
{
    std::fprintf(stderr, "benchmark set-up failed: %s\n", que);
    std::exit(1);
}

QTreeWidgetItem* Exigir(QTreeWidgetItem* nodo, const char* que)
{
    if (nodo == nullptr) {
        Fallar(que);
    }
    return nodo;
}

// The code a node text starts with, before its first '-'.
int Codigo(const QTreeWidgetItem* nodo)
{
    const QString texto = TfcTreeView::Text(nodo);
    // A text such as "12-Name" gives 12. Without a '-', indexOf returns -1 and left(-1) keeps the
    // whole text; a part that is not a number converts to 0.
    return texto.left(texto.indexOf(u'-')).toInt();
}

// Looks at direct children only and returns the first match. A null padre gives null, so calls can
// be nested and the result checked once at the end.
QTreeWidgetItem* Hijo_Con_Codigo(QTreeWidgetItem* padre, int codigo)
{
    for (int i = 0; padre != nullptr && i < padre->childCount(); ++i) {
        if (Codigo(padre->child(i)) == codigo) {
            return padre->child(i);
        }
    }
    return nullptr;
}

// The listed geography entry with most mesas among those es_candidata accepts.
template <class Filtro> const TRegistro_Geografica* Mayor(Filtro es_candidata)
{
    const TRegistro_Geografica* mayor = nullptr;
    for (const TRegistro_Geografica& r : Datos().Lista_Geografica()) {
        // The strict comparison keeps the earlier entry on a tie, so the choice follows list
        // order. With no accepted entry the result stays null.
        if (Con_Nodo(r) && es_candidata(r) && (mayor == nullptr || r.Mesas > mayor->Mesas)) {
            mayor = &r;
        }
    }
    return mayor;
}

const TRegistro_Geografica& Estado_Mayor()
{
    const auto* r = Mayor([](const auto& g) { return g.Municipio == 0 && g.Parroquia == 0; });
    if (r == nullptr) {
        Fallar("no state with data: are the tables loaded?");
    }
    return *r;
}

} // namespace

bool Esperar(const std::function<bool()>& condicion, int limite_ms)
{
    const QDeadlineTimer limite(limite_ms);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of 0. Each pass handles events for about 10 ms at most, unless a single handler runs
    // longer.
    while (!condicion()) {
        if (limite.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::unique_ptr<QApplication> Aplicacion_Bench(int& argc, char** argv)
{
    // Must happen before QApplication is constructed, because the platform plugin is chosen there.
    // A value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return std::make_unique<QApplication>(argc, argv);
}

// The loader keeps its own copy of the optional, but the tables from a Tablas_Archivo are views,
// so that object must outlive the load.
Ventanas_Bench::Ventanas_Bench(std::optional<Tablas_Carga> tablas)
    : programa_([tablas](Progreso_Carga& progreso) {
          tablas ? Datos().Cargar_Tablas(progreso, *tablas) : Cargar_Tablas_Embebidas(progreso);
      })
{
    programa_.Mostrar();
    if (!programa_.Esperar_Inicio() || !Datos().Mesas_Cargadas()) {
        Fallar("the start sequence did not end");
    }
    programa_.Principal().Fijar_Cargador({});
}

void Ventanas_Bench::Elegir(const QWidget& ventana, const char* grupo, int indice)
{
    const auto* caja = Control(ventana, grupo);
    const auto items =
        caja != nullptr ? caja->findChildren<QRadioButton*>() : QList<QRadioButton*>();
    // A missing group yields an empty list, so it fails here just like an index out of range.
    if (indice < 0 || indice >= items.size()) {
        Fallar("no such radio item");
    }
    items[indice]->setChecked(true);
}

void Ventanas_Bench::Elegir_Orden(int clave, int orden)
{
    TForm1& principal = Principal();
    principal.fcButtonGroup4fcShapeBtn4Click();
    Elegir(principal, "RadioGroup1", clave);
    Elegir(principal, "RadioGroup2", orden);
    principal.fcButtonGroup5fcShapeBtn2Click();
}

TAdvStringGrid& Ventanas_Bench::Grid_Mesas() const
{
    return *Control<TAdvStringGrid>(programa_.Principal(), "AdvStringGrid1");
}

TAdvStringGrid& Ventanas_Bench::Grid_Detalles() const
{
    return *Control<TAdvStringGrid>(Detalles(), "AdvStringGrid1");
}

void Ventanas_Bench::Abrir_Detalles(std::uint8_t modo)
{
    // Set before show(), so the activation it posts already sees the requested mode.
    Modo_Detalles = modo;
    TForma_Detalles& detalles = Detalles();
    if (!detalles.isVisible()) {
        detalles.show();
        // Lets the activation the show posted run first; the explicit one below fixes the mode.
        QCoreApplication::processEvents();
    }
    // A window that was already visible gets no new activation from show(), so this call is what
    // applies a change of mode.
    detalles.FormActivate();
}

void Ventanas_Bench::Orden_De_Carga()
{
    Datos().Ordenar_Mesas(Clave_Orden::Centro, false);
}

QTreeWidgetItem* Ventanas_Bench::Nodo_Raiz() const
{
    auto* arbol = Control<TfcTreeView>(Detalles(), "fcTreeView1");
    if (arbol == nullptr || arbol->topLevelItemCount() != 1) {
        Fallar("the tree is not built");
    }
    return arbol->topLevelItem(0);
}

QTreeWidgetItem* Ventanas_Bench::Nodo_Estado_Mayor() const
{
    return Exigir(Hijo_Con_Codigo(Nodo_Raiz(), Estado_Mayor().Estado),
                  "no node for the largest state");
}

QTreeWidgetItem* Ventanas_Bench::Nodo_Municipio_Mayor() const
{
    const int estado = Estado_Mayor().Estado;
    // Restricted to the largest state, so this need not be the municipality with most mesas in the
    // country.
    const auto* r = Mayor([estado](const auto& g) {
        return g.Estado == estado && g.Municipio > 0 && g.Parroquia == 0;
    });
    return Exigir(r ? Hijo_Con_Codigo(Nodo_Estado_Mayor(), r->Municipio) : nullptr,
                  "no node for the largest municipality");
}

QTreeWidgetItem* Ventanas_Bench::Nodo_Parroquia_Mayor() const
{
    const auto* r = Mayor([](const auto& g) { return g.Parroquia > 0; });
    QTreeWidgetItem* nodo = nullptr;
    if (r != nullptr) {
        // Goes down one level per code, since each code is looked up only under its own parent. A
        // level that is not found passes null outwards to Exigir.
        nodo = Hijo_Con_Codigo(
            Hijo_Con_Codigo(Hijo_Con_Codigo(Nodo_Raiz(), r->Estado), r->Municipio), r->Parroquia);
    }
    return Exigir(nodo, "no node for the largest parish");
}
