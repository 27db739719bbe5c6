// SPDX-License-Identifier: GPL-3.0-or-later
// The tree page of the details window: building the geography tree and choosing a node.
#include "Unidad_Detalles.h"

#include "Filas_Resultados.h"
#include "Niveles_Arbol.h"
#include "Reglas.h"
#include "TAdvStringGrid.h"
#include "TPanel.h"
#include "TTabSheet.h"
#include "Texto_1252.h"
#include "TfcLabel.h"
#include "TfcTreeView.h"
#include "Unidad_99.h"

#include <QVBoxLayout>

#include <utility>

namespace {

// Windows' inactive-caption-text colour, the tree's background.
constexpr QRgb Color_Fondo_Arbol = 0xFFD4D0C8;

} // namespace

// Builds the tree page once; fcTreeView1 must exist before Llenar_Arbol or Elegir_Centro_Pedido
// runs, since both use the pointer unchecked. Each widget has a Qt parent, which deletes it.
void TForma_Detalles::Crear_Tab_Arbol()
{
    fcPanel12 = new TPanel(Tab_Arbol);
    fcPanel12->setObjectName(QStringLiteral("fcPanel12"));
    fcPanel12->setBorderWidth(10);
    auto* pagina = new QVBoxLayout(Tab_Arbol);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->addWidget(fcPanel12);

    fcTreeView1 = new TfcTreeView(fcPanel12);
    fcTreeView1->setObjectName(QStringLiteral("fcTreeView1"));
    fcTreeView1->setAccessibleName(QStringLiteral("Árbol geográfico"));
    fcTreeView1->setCursor(Qt::PointingHandCursor);
    fcTreeView1->setIndentation(19);
    // palette() gives a read-only reference, so the colour is set on a copy that takes effect only
    // when handed back with setPalette.
    QPalette colores = fcTreeView1->palette();
    colores.setColor(QPalette::Base, QColor::fromRgb(Color_Fondo_Arbol));
    fcTreeView1->setPalette(colores);
    auto* panel = new QVBoxLayout(fcPanel12);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(fcTreeView1);

    connect(fcTreeView1, &TfcTreeView::OnChange, this, &TForma_Detalles::fcTreeView1Change);
}

// Turns the flat geography list into a tree in one pass, opening a node whenever the state or
// municipality code differs from the row before. The list must therefore be grouped by state, then
// municipality: a state that came back later would get a second node. Rows (1,0,0), (1,1,0),
// (1,1,1), (1,1,2), (2,0,0) give state 1 with municipality 1 holding parishes 1 and 2, then state
// 2. Without loaded data the tree stays as it is.
void TForma_Detalles::Llenar_Arbol()
{
    const Unidad_99& datos = Datos();
    if (!datos.Geografica_Cargada()) {
        return;
    }
    // Holds back painting while the nodes are added one by one; a return placed after this point
    // must switch updates on again.
    fcTreeView1->setUpdatesEnabled(false);
    fcTreeView1->Clear();
    QTreeWidgetItem* raiz = fcTreeView1->AddTopNode(QStringLiteral("VENEZUELA"));

    int ultimo_estado = 0;
    int ultimo_municipio = 0;
    QTreeWidgetItem* nodo_estado = nullptr;
    QTreeWidgetItem* nodo_municipio = nullptr;
    for (const TRegistro_Geografica& r : datos.Lista_Geografica()) {
        if (!Con_Nodo(r)) {
            continue;
        }
        // Municipality codes may start again in each state, so both municipality variables are
        // reset here. Otherwise municipality 1 of state 2 could pass for the one just seen in
        // state 1, and its parishes would hang under the wrong state.
        if (r.Estado != ultimo_estado) {
            ultimo_estado = r.Estado;
            ultimo_municipio = r.Municipio;
            nodo_estado = fcTreeView1->AddChild(raiz, Texto_Nodo(r.Estado, r.Nombre_Estado));
            nodo_municipio = nullptr;
        }
        if (r.Municipio > 0 && r.Municipio != ultimo_municipio) {
            ultimo_municipio = r.Municipio;
            nodo_municipio =
                fcTreeView1->AddChild(nodo_estado, Texto_Nodo(r.Municipio, r.Nombre_Municipio));
        }
        // A state group opens on the state's own row, so its first parish always finds its
        // municipality node; should one not, the parish is left out rather than misfiled.
        if (r.Parroquia > 0 && nodo_municipio != nullptr) {
            fcTreeView1->AddChild(nodo_municipio, Texto_Nodo(r.Parroquia, r.Nombre_Parroquia));
        }
    }
    fcTreeView1->setUpdatesEnabled(true);
}

// Reads the place back from the node texts, as the tree stores no codes elsewhere, then refills
// title, headings, grid and pie. Codes below the chosen level stay 0, which Mostrar_Entidades
// reads as "list what lies under this place"; the root gives (0, 0, 0) and so the states.
void TForma_Detalles::fcTreeView1Change(QTreeWidgetItem* Node)
{
    if (Node == nullptr) {
        return;
    }
    const int nivel = TfcTreeView::Level(Node);
    // Quitar_Prefijo works on Windows-1252 text, hence the conversion there and back.
    const QString nombre = Texto_Desde_1252(Quitar_Prefijo(Texto_A_1252(TfcTreeView::Text(Node))));
    int estado = 0;
    int municipio = 0;
    int parroquia = 0;
    const auto codigo = [](const QTreeWidgetItem* n) { return Codigo_Nodo(TfcTreeView::Text(n)); };
    // A level 3 node has a municipality and a state above it, so the calls to Parent here cannot
    // run past the root.
    if (nivel == 3) {
        parroquia = codigo(Node);
        municipio = codigo(TfcTreeView::Parent(Node));
        estado = codigo(TfcTreeView::Parent(TfcTreeView::Parent(Node)));
    } else if (nivel == 2) {
        municipio = codigo(Node);
        estado = codigo(TfcTreeView::Parent(Node));
    } else if (nivel == 1) {
        estado = codigo(Node);
    }

    lugar_actual_ = {estado, municipio, parroquia};
    const Encabezado_Nivel encabezado = Encabezado_De_Nivel(nivel, estado, nombre);
    Fijar_Titulo(encabezado.Titulo);
    AdvStringGrid1->setCells(Col_Niveles::Nombre, 0, encabezado.Columna_Nombre);

    const QChar cr = QLatin1Char('\r');
    // A parish lists single mesas, so the count of centres has no meaning: its column shrinks to
    // width 0 and the name column takes the room. The other branch must set all of this back,
    // because the same grid serves every level.
    if (nivel == 3) {
        AdvStringGrid1->setColWidths(Col_Niveles::Nombre, 300);
        AdvStringGrid1->setCells(Col_Niveles::Centros, 0, QString());
        AdvStringGrid1->setColWidths(Col_Niveles::Centros, 0);
        AdvStringGrid1->setCells(Col_Niveles::Mesas, 0, cr + QStringLiteral("Mesa"));
        Mostrar_Centros(estado, municipio, parroquia);
    } else {
        AdvStringGrid1->setColWidths(Col_Niveles::Nombre, 150);
        AdvStringGrid1->setCells(Col_Niveles::Centros, 0, cr + QStringLiteral("Centros"));
        AdvStringGrid1->setColWidths(Col_Niveles::Centros, 50);
        AdvStringGrid1->setCells(Col_Niveles::Mesas, 0, cr + QStringLiteral("Mesas"));
        Mostrar_Entidades(estado, municipio, parroquia);
    }

    // Row 2 is the first data row. The pie is refreshed explicitly because the current row may
    // already be 2 while its figures are new.
    AdvStringGrid1->setRow(2);
    Mostrar_Torta(2);
}

// Serves a pending request to show one voting centre. It needs a filled tree: on an empty one the
// lookup ends in nullptr and nothing is chosen.
void TForma_Detalles::Elegir_Centro_Pedido()
{
    if (!centro_pedido_) {
        return;
    }
    // Taking the request also clears it, so it is served at most once, even when its place is not
    // found.
    const auto [lugar, centro] = *std::exchange(centro_pedido_, std::nullopt);
    // Down from the root by the codes the node texts start with.
    const auto hijo = [](QTreeWidgetItem* nodo, int codigo) -> QTreeWidgetItem* {
        for (int i = 0; nodo != nullptr && i < nodo->childCount(); ++i) {
            if (Codigo_Nodo(TfcTreeView::Text(nodo->child(i))) == codigo) {
                return nodo->child(i);
            }
        }
        return nullptr;
    };
    // Each lookup starts from the result of the one inside it, and a nullptr passes through all of
    // them, so one check at the end is enough.
    QTreeWidgetItem* nodo = hijo(
        hijo(hijo(fcTreeView1->topLevelItem(0), lugar.Estado), lugar.Municipio), lugar.Parroquia);
    if (nodo == nullptr) {
        return;
    }
    for (QTreeWidgetItem* p = nodo->parent(); p != nullptr; p = p->parent()) {
        p->setExpanded(true);
    }
    fcTreeView1->setCurrentItem(nodo); // chooses it, as a click would
    fcTreeView1->scrollToItem(nodo);
    // Must follow the choice of the node, which fills the grid with the mesas of that parish. Mesa
    // i stands in row i + 2, so the first is in row 2; the first mesa of the centre wins, and
    // without a match the row stays.
    for (std::size_t i = 0; i < Contenido_.Mesas.size(); ++i) {
        if (Centro_De_Mesa(*Contenido_.Mesas[i]) == centro) {
            const int fila = static_cast<int>(i) + 2;
            AdvStringGrid1->setRow(fila);
            Mostrar_Torta(fila);
            break;
        }
    }
}
