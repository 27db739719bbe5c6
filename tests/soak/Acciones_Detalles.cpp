// SPDX-License-Identifier: GPL-3.0-or-later
// What a user does in the details window: the tree, the search page, the grid, the left-panel
// toggle and the splitter, and closing it in its three ways.
#include "Conductor.h"

#include "Corrida.h"
#include "TAdvStringGrid.h"
#include "TRadioGroup.h"
#include "TfcShapeBtn.h"
#include "TfcTreeView.h"
#include "Unidad_Detalles.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Keeps log lines short: 40 characters or fewer stay whole, while a text of 100 becomes its first
// 40 followed by ...(100 chars).
QString Recortado(const QString& texto)
{
    return texto.size() > 40 ? texto.left(40) + QStringLiteral("...(%1 chars)").arg(texto.size())
                             : texto;
}

} // namespace

// Collects the actions the window offers in its present state and hands them to Elegir_Y_Hacer.
// The list is rebuilt at every call, because an earlier action may have hidden the panel or the
// splitter.
void Conductor::Actuar_Detalles()
{
    TForma_Detalles& detalles = corrida_->Detalles();
    // The cast is unchecked, here as elsewhere in these methods: the name must belong to a control
    // of exactly this type.
    auto& grid = static_cast<TAdvStringGrid&>(Control(true, "AdvStringGrid1"));
    // Once the run has done its number of actions, the only thing left to do here is to close the
    // window.
    if (acciones_ >= objetivo_) {
        Pulsar_Detalle("Boton_Cerrar");
        return;
    }
    std::vector<Accion> acciones{
        {"details: Cerrar", 15, [this] { Pulsar_Detalle("Boton_Cerrar"); }},
        {"details: close box", 4,
         [this, &detalles] {
             // Most actions are noted before they are carried out, so the log already names the
             // one in progress if it never returns.
             Anotar(QStringLiteral("details: close box"));
             detalles.close();
         }},
        {"details: Escape", 4,
         [this, &grid] {
             Anotar(QStringLiteral("details: Escape on the grid"));
             QTest::keyClick(&grid, Qt::Key_Escape);
         }},
        {"details: Ocultar/Mostrar Panel Izquierdo", 50,
         [this] { Pulsar_Detalle("Boton_Ocultar"); }},
        {"details grid: click", 120, [this, &grid] { Clic_Grid(grid); }},
        {"details grid: key", 120, [this, &grid] { Tecla_Grid(grid); }},
        {"details grid: scroll", 25, [this, &grid] { Desplazar_Grid(grid); }},
        {"details: resize", 8, [this, &detalles] { Redimensionar(detalles); }},
    };
    // Without a visible splitter there is nothing to drag, so the action is not offered.
    if (!Control(true, "Splitter1").isHidden()) {
        acciones.push_back({"details: splitter drag", 50, [this] { Arrastrar_Splitter(); }});
    }
    // A left panel folded to one pixel offers nothing to click.
    if (!Panel_Izquierdo_Oculto && Modo_Detalles == 1) {
        acciones.insert(acciones.end(), {
                                            {"tree: choose a node", 200, [this] { Elegir_Nodo(); }},
                                            {"tree: click", 50, [this] { Clic_Nodo(); }},
                                            {"tree: key", 80, [this] { Tecla_Arbol(); }},
                                            {"tree: fold or unfold", 30, [this] { Plegar_Nodo(); }},
                                        });
    } else if (!Panel_Izquierdo_Oculto && Modo_Detalles == 2) {
        // Shared by the two radio groups. It is local to this branch and gone when Elegir_Y_Hacer
        // runs, so the actions below capture it by value.
        const auto opcion = [this](const char* grupo, int cantidad) {
            Elegir_Item(static_cast<TRadioGroup&>(Control(true, grupo)), cantidad, "search");
        };
        acciones.insert(acciones.end(),
                        {
                            {"search: type", 120, [this] { Teclear_Busqueda(); }},
                            {"search: edit keys", 20, [this] { Editar_Busqueda(); }},
                            {"search: kind", 40, [opcion] { opcion("RadioGroup2", 3); }},
                            {"search: side", 40, [opcion] { opcion("RadioGroup1", 2); }},
                            {"search: Buscar Ahora", 130, [this] { Buscar(false); }},
                            {"search: Enter in the box", 30, [this] { Buscar(true); }},
                        });
    }
    Elegir_Y_Hacer(acciones);
}

void Conductor::Pulsar_Detalle(const char* boton)
{
    auto& b = static_cast<TfcShapeBtn&>(Control(true, boton));
    // Reads the caption before the click, since pressing the button may change it.
    Anotar(QStringLiteral("details: press %1 '%2'").arg(QLatin1String(boton), b.text()));
    QTest::mouseClick(&b, Qt::LeftButton);
}

void Conductor::Arrastrar_Splitter()
{
    QWidget& barra = Control(true, "Splitter1");
    // All points are in the bar's own coordinates, with its centre as the place where the button
    // goes down.
    const QPoint inicio = barra.rect().center();
    QPoint punto = inicio;
    QString recorrido;
    QTest::mousePress(&barra, Qt::LeftButton, {}, inicio);
    for (int paso = Entre(1, 3); paso > 0; --paso) {
        // Steps add up, while the log gives each position relative to the start: moves of 100 and
        // then -250 are logged as 100 and -150.
        punto.rx() += Entre(-300, 300);
        recorrido += QStringLiteral(" %1").arg(punto.x() - inicio.x());
        QTest::mouseMove(&barra, punto);
    }
    // Released at the last point reached, so the release adds no movement of its own.
    QTest::mouseRelease(&barra, Qt::LeftButton, {}, punto);
    // Noted after the drag, unlike most actions, because the resulting panel width is part of the
    // line.
    Anotar(QStringLiteral("details: splitter dragged by%1, left panel now %2 wide")
               .arg(recorrido)
               .arg(Control(true, "PageControl1").width()));
}

// The tree is rebuilt at every opening in tree mode, so its nodes are gathered anew.
const std::vector<QTreeWidgetItem*>& Conductor::Nodos(int nivel)
{
    // The lists hold bare pointers to items the tree owns. The flag has to be set again whenever
    // the tree is rebuilt, or they would point to deleted items.
    if (arbol_sucio_) {
        arbol_sucio_ = false;
        for (auto& nodos : niveles_) {
            nodos.clear();
        }
        auto& arbol = static_cast<TfcTreeView&>(Control(true, "fcTreeView1"));
        std::vector<QTreeWidgetItem*> pendientes;
        for (int i = 0; i < arbol.topLevelItemCount(); ++i) {
            pendientes.push_back(arbol.topLevelItem(i));
        }
        // Walks the tree with its own stack instead of recursion. The last child is taken first,
        // so the lists are not in display order, which does not matter for a random pick.
        while (!pendientes.empty()) {
            QTreeWidgetItem* nodo = pendientes.back();
            pendientes.pop_back();
            const int n = TfcTreeView::Level(nodo);
            // Anything deeper than level 3 goes into the last list, so the index stays in range.
            niveles_[static_cast<std::size_t>(std::min(n, 3))].push_back(nodo);
            for (int i = 0; i < nodo->childCount(); ++i) {
                pendientes.push_back(nodo->child(i));
            }
        }
    }
    // The caller must pass a level from 0 to 3. The reference shows new contents after the next
    // rebuild.
    return niveles_[static_cast<std::size_t>(nivel)];
}

// As the user does by mouse or keyboard: the node becomes the selected one.
void Conductor::Elegir_Nodo()
{
    const int nivel = Entre(0, 3);
    const auto& nodos = Nodos(nivel);
    // Has to come before the random pick, whose upper bound would be -1 for an empty list.
    if (nodos.empty()) {
        Anotar(QStringLiteral("tree: no node at level %1").arg(nivel));
        return;
    }
    QTreeWidgetItem* nodo = nodos[static_cast<std::size_t>(Entre(0, int(nodos.size()) - 1))];
    // Noted before the selection changes, as that may set off further work in the window.
    Anotar(QStringLiteral("tree: choose level %1 node '%2'").arg(nivel).arg(nodo->text(0)));
    static_cast<TfcTreeView&>(Control(true, "fcTreeView1")).setCurrentItem(nodo);
}

// Unfolds the way to a node, scrolls it into view and clicks where it shows.
void Conductor::Clic_Nodo()
{
    const auto& nodos = Nodos(Entre(0, 3));
    if (nodos.empty()) {
        return;
    }
    QTreeWidgetItem* nodo = nodos[static_cast<std::size_t>(Entre(0, int(nodos.size()) - 1))];
    auto& arbol = static_cast<TfcTreeView&>(Control(true, "fcTreeView1"));
    // An item under a folded parent has no visible rectangle, so every ancestor is unfolded first;
    // only then can the tree scroll to it.
    for (QTreeWidgetItem* p = nodo->parent(); p != nullptr; p = p->parent()) {
        p->setExpanded(true);
    }
    arbol.scrollToItem(nodo);
    // Cut down to the visible part, so the centre of a row wider than the viewport still lands
    // inside it. The rectangle is in viewport coordinates, which is why the click goes to the
    // viewport and not to the tree.
    const QRect donde = arbol.visualItemRect(nodo).intersected(arbol.viewport()->rect());
    Anotar(QStringLiteral("tree: click on '%1'%2")
               .arg(nodo->text(0), donde.isEmpty() ? QStringLiteral(" (out of view)") : QString()));
    // An empty rectangle has no useful centre, so the click is left out and the log says the node
    // was out of view.
    if (!donde.isEmpty()) {
        QTest::mouseClick(arbol.viewport(), Qt::LeftButton, {}, donde.center());
    }
}

void Conductor::Tecla_Arbol()
{
    static constexpr std::array<std::pair<Qt::Key, const char*>, 13> Teclas{{
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_PageUp, "PgUp"},
        {Qt::Key_PageDown, "PgDn"},
        {Qt::Key_Plus, "+"},
        {Qt::Key_Minus, "-"},
        {Qt::Key_Asterisk, "*"},
        {Qt::Key_Space, "Space"},
        {Qt::Key_Return, "Enter"},
    }};
    auto& arbol = static_cast<TfcTreeView&>(Control(true, "fcTreeView1"));
    const auto& [tecla, nombre] = Teclas[static_cast<std::size_t>(Entre(0, Teclas.size() - 1))];
    // The tree may have no current item, in which case the note has an empty name.
    Anotar(QStringLiteral("tree: key %1 at '%2'")
               .arg(QLatin1String(nombre))
               .arg(arbol.currentItem() != nullptr ? arbol.currentItem()->text(0) : QString()));
    QTest::keyClick(&arbol, tecla);
}

void Conductor::Plegar_Nodo()
{
    auto& arbol = static_cast<TfcTreeView&>(Control(true, "fcTreeView1"));
    // One draw in ten folds the whole tree; the others flip a single node.
    if (Entre(0, 9) == 0) {
        Anotar(QStringLiteral("tree: fold everything"));
        arbol.collapseAll();
        return;
    }
    // Level 3 is left out, so only nodes from the upper three levels are flipped.
    const auto& nodos = Nodos(Entre(0, 2));
    if (nodos.empty()) {
        return;
    }
    QTreeWidgetItem* nodo = nodos[static_cast<std::size_t>(Entre(0, int(nodos.size()) - 1))];
    // Describes what is about to happen: a node that is open now gets folded.
    Anotar(QStringLiteral("tree: %1 '%2'")
               .arg(nodo->isExpanded() ? QStringLiteral("fold") : QStringLiteral("unfold"),
                    nodo->text(0)));
    nodo->setExpanded(!nodo->isExpanded());
}

// Typed key by key, or pasted over the box's contents; sometimes typed into the middle.
void Conductor::Teclear_Busqueda()
{
    auto& caja = static_cast<QLineEdit&>(Control(true, "Edit1"));
    const QString texto = textos_->Siguiente(azar_);
    // Values 0 to 2 paste, 3 to 7 type over the whole contents, and 8 and 9 type into the text
    // already there. A text of more than 64 code units is pasted whatever the draw, which saves
    // sending it key by key.
    const int forma = Entre(0, 9);
    if (forma < 3 || texto.size() > 64) {
        Anotar(QStringLiteral("search: paste '%1'").arg(Recortado(texto)));
        caja.selectAll();
        // QLineEdit::insert replaces the selection, so together with selectAll it acts like a
        // paste over everything.
        caja.insert(texto);
        return;
    }
    if (forma < 8) {
        // Selects the old text, so the first key typed replaces it.
        QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
    } else {
        // The upper bound is the text's length, which puts the cursor behind the last character.
        caja.setCursorPosition(Entre(0, static_cast<int>(caja.text().size())));
    }
    Anotar(QStringLiteral("search: type '%1'%2")
               .arg(texto,
                    forma < 8 ? QString() : QStringLiteral(" at %1").arg(caja.cursorPosition())));
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A character outside the basic plane is one key with two code units.
        const qsizetype largo = texto.at(i).isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        // For the letter a followed by one emoji, size is 3: the first pass takes one unit, the
        // second takes two and moves i past both. A high surrogate at the very end goes out alone,
        // as no second unit follows.
        const QString tecla = texto.mid(i, largo);
        const char16_t c = tecla.at(0).unicode();
        // asciiToKey covers ASCII only. For other characters the key code is unknown, and the text
        // sent with the event carries the character.
        const Qt::Key codigo = c < 0x80 ? QTest::asciiToKey(static_cast<char>(c)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &caja, codigo, tecla, Qt::NoModifier);
        i += largo - 1;
    }
}

void Conductor::Editar_Busqueda()
{
    static constexpr std::array Teclas{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                                       Qt::Key_End,       Qt::Key_Left,   Qt::Key_Right};
    auto& caja = static_cast<QLineEdit&>(Control(true, "Edit1"));
    for (int n = Entre(1, 5); n > 0; --n) {
        QTest::keyClick(&caja, Teclas[static_cast<std::size_t>(Entre(0, Teclas.size() - 1))]);
    }
    // Noted after the keys, because what they left in the box says more than which ones were
    // pressed.
    Anotar(QStringLiteral("search: edit keys, box now '%1'").arg(Recortado(caja.text())));
}

// By the button or by Enter in the box, which searches too.
void Conductor::Buscar(bool con_enter)
{
    auto& caja = static_cast<QLineEdit&>(Control(true, "Edit1"));
    // Written before the search, so the log has its kind, side and text even if the search does
    // not finish.
    Anotar(QStringLiteral("search: kind %1, side %2, %3 for '%4'")
               .arg(static_cast<TRadioGroup&>(Control(true, "RadioGroup2")).ItemIndex())
               .arg(static_cast<TRadioGroup&>(Control(true, "RadioGroup1")).ItemIndex())
               .arg(con_enter ? QStringLiteral("Enter") : QStringLiteral("Buscar Ahora"),
                    Recortado(caja.text())));
    // These two calls must enclose exactly one search. QTest delivers the key or click before it
    // returns, so the second call comes after the window has handled the event.
    vigia_->Antes_De_Buscar();
    if (con_enter) {
        QTest::keyClick(&caja, Qt::Key_Return);
    } else {
        QTest::mouseClick(&static_cast<TfcShapeBtn&>(Control(true, "fcShapeBtn1")), Qt::LeftButton);
    }
    vigia_->Despues_De_Buscar();
}
