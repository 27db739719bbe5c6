// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unidad_Detalles.h"

#include "Apariencia.h"
#include "Atajos.h"
#include "Centrado.h"
#include "Dibujos_Botones.h"
#include "TAdvStringGrid.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TSplitter.h"
#include "TTabSheet.h"
#include "TfcButtonGroup.h"
#include "TfcLabel.h"
#include "TfcShapeBtn.h"
#include "TfcTreeView.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

// Builds the details window and decides what each opening of it shows. The constructor lays out
// the left page control, the splitter, the title with its grid and the bottom bar once; after that
// showEvent queues FormActivate, which resets the state and fills the window for the mode in
// Modo_Detalles, so that global has to be set before the window is shown. Requests travel through
// two optional members: centro_pedido_ is stored ahead of an opening, while analisis_pedido_ is
// left behind on closing and cleared by the next activation. The folded state of the left panel is
// a global that both the hide button and the Tab handling read.
TForma_Detalles* Forma_Detalles = nullptr;
std::uint8_t Modo_Detalles = 0;
bool Panel_Izquierdo_Oculto = false;
std::int32_t Ancho_Panel_Izquierdo = 0;

namespace {

constexpr int Ancho_Arbol = 250;
constexpr int Ancho_Busqueda = 140;

TPanel* Crear_Panel(const QString& nombre, int borde, QWidget* padre)
{
    auto* panel = new TPanel(padre);
    panel->setObjectName(nombre);
    panel->setBorderWidth(borde);
    return panel;
}

// A layout with no margins of its own: the panel's inner border is its contents margins.
template <class Caja> Caja* Caja_Sin_Margen(QWidget* panel)
{
    // Constructing the layout with the panel installs it there. A Qt widget accepts one layout
    // only, so this may be called once per widget.
    auto* caja = new Caja(panel);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(0);
    return caja;
}

} // namespace

TForma_Detalles::TForma_Detalles(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Forma_Detalles"));
    setWindowTitle(QStringLiteral("Resultados Velmora 15/8/2004"));
    setFont(Fuente_Pixeles(11));
    setAutoFillBackground(true);
    setSizeGripEnabled(false);
    setWindowIcon(Icono_Programa());
    resize(783, 540);
    new Centrado(*this, Centrado::Cuando::Cada_Vez);

    auto* columna = Caja_Sin_Margen<QVBoxLayout>(this);

    Panel_Detalles = Crear_Panel(QStringLiteral("Panel_Detalles"), 4, this);
    Panel_Detalles->setBevel(TPanel::Bevel::Raised);
    auto* detalles = Caja_Sin_Margen<QVBoxLayout>(Panel_Detalles);
    fcPanel11 = Crear_Panel(QStringLiteral("fcPanel11"), 0, Panel_Detalles);
    detalles->addWidget(fcPanel11);
    // The bottom bar has a fixed height, so the stretch of 1 gives all extra window height to this
    // panel.
    columna->addWidget(Panel_Detalles, 1);

    // Left to right: the page control docked left, the splitter on its right edge, the rest.
    auto* fila = Caja_Sin_Margen<QHBoxLayout>(fcPanel11);
    Crear_Panel_Izquierdo(fcPanel11);
    // The splitter takes PageControl1 as its target, so the left panel must already exist here.
    Splitter1 = new TSplitter(PageControl1, 5, fcPanel11);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Crear_Panel_Grid(fcPanel11);
    fila->addWidget(PageControl1);
    fila->addWidget(Splitter1);
    // Only this panel stretches: it takes up the width that the left panel gives back when it is
    // folded or narrowed.
    fila->addWidget(fcPanel15, 1);

    Crear_Barra_Inferior();
    columna->addWidget(fcPanel16);

    // Reached from the grid's context menu and, anywhere in the window, by its shortcut.
    auto* analizar = new QAction(QStringLiteral("Analizar centros…"), this);
    analizar->setObjectName(QStringLiteral("Analizar_Centros"));
    analizar->setShortcut(Atajo_Analisis());
    analizar->setShortcutContext(Qt::WindowShortcut);
    connect(analizar, &QAction::triggered, this, &TForma_Detalles::Analizar_Centros);
    // A shortcut works only once its action belongs to a widget; adding it to the window makes it
    // answer wherever the focus is inside it.
    addAction(analizar);
    Agregar_Al_Menu(*AdvStringGrid1, analizar);
}

void TForma_Detalles::Analizar_Centros()
{
    // An engaged but all-zero place means the whole country, which differs from nullopt, meaning
    // that no analysis was asked for. The request is stored before done() so that it is ready as
    // soon as the modal call returns.
    analisis_pedido_ = Modo_Detalles == 1 ? lugar_actual_ : Lugar_Pedido{};
    done(QDialog::Rejected);
}

std::optional<TForma_Detalles::Lugar_Pedido> TForma_Detalles::Tomar_Analisis_Pedido()
{
    // The exchange empties the member as it returns it, so a second call yields nullopt until the
    // action is triggered again. FormActivate also clears it, so it must be taken before the
    // window is opened again.
    return std::exchange(analisis_pedido_, std::nullopt);
}

void TForma_Detalles::Abrir_En_Centro(const Lugar_Pedido& parroquia, std::int32_t centro)
{
    // Nothing is selected yet, because the tree is filled only on activation. A second call before
    // that replaces the first request.
    centro_pedido_ = std::make_pair(parroquia, centro);
}

TForma_Detalles::~TForma_Detalles() = default;

void TForma_Detalles::Crear_Panel_Izquierdo(QWidget* padre)
{
    PageControl1 = new TPageControl(padre);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // A starting width only: FormActivate sets 250 for the tree or 140 for the search at each
    // opening.
    PageControl1->setFixedWidth(300);
    Tab_Arbol = new TTabSheet(QStringLiteral("Arbol"));
    Tab_Arbol->setObjectName(QStringLiteral("Tab_Arbol"));
    Tab_Busqueda = new TTabSheet(QStringLiteral("Busqueda"));
    Tab_Busqueda->setObjectName(QStringLiteral("Tab_Busqueda"));
    PageControl1->addPage(Tab_Arbol);
    PageControl1->addPage(Tab_Busqueda);
    // Both pages are filled last, when their tab sheets exist and belong to the page control.
    Crear_Tab_Arbol();
    Crear_Tab_Busqueda();
}

void TForma_Detalles::Crear_Panel_Grid(QWidget* padre)
{
    fcPanel15 = Crear_Panel(QStringLiteral("fcPanel15"), 10, padre);
    auto* columna = Caja_Sin_Margen<QVBoxLayout>(fcPanel15);

    fcPanel2 = Crear_Panel(QStringLiteral("fcPanel2"), 4, fcPanel15);
    fcPanel2->setFixedHeight(33);
    Titulo_001 = new TfcLabel(QStringLiteral("Titulo"), fcPanel2);
    Titulo_001->setObjectName(QStringLiteral("Titulo_001"));
    Titulo_001->setFont(Fuente_Pixeles(16, true));
    Titulo_001->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Titulo_001->setTextStyle(TfcLabel::TextStyle::Raised);
    // A long typed search text must not widen the window: the title is cut to its label.
    Titulo_001->setElideMode(Qt::ElideRight);
    Caja_Sin_Margen<QVBoxLayout>(fcPanel2)->addWidget(Titulo_001);
    columna->addWidget(fcPanel2);

    fcPanel3 = Crear_Panel(QStringLiteral("fcPanel3"), 0, fcPanel15);
    // An empty panel used as a gap of 10 pixels between the title and the grid.
    fcPanel3->setFixedHeight(10);
    columna->addWidget(fcPanel3);

    PageControl2 = new TPageControl(fcPanel15);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    Tab_Grid = new TTabSheet(QStringLiteral("Grid"));
    Tab_Grid->setObjectName(QStringLiteral("Tab_Grid"));
    PageControl2->addPage(Tab_Grid);
    columna->addWidget(PageControl2, 1);

    AdvStringGrid1 = new TAdvStringGrid(Tab_Grid);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->setAccessibleName(QStringLiteral("Titulo"));
    AdvStringGrid1->setColCount(12);
    AdvStringGrid1->setRowCount(30);
    // The table is built when a save asks for it, from the range of rows passed in, so it reflects
    // the latest fill. The lambda holds this, which is why it must not outlive the form.
    Instalar_Guardado(*AdvStringGrid1,
                      [this](int primera, int ultima) { return Tabla_Del_Grid(primera, ultima); });
    AdvStringGrid1->setFixedRows(2);
    AdvStringGrid1->setFixedCols(1);
    AdvStringGrid1->setDefaultRowHeight(17);
    AdvStringGrid1->setCursor(Qt::PointingHandCursor);
    AdvStringGrid1->setScrollBars(true);
    AdvStringGrid1->setGridLineColor(QColor::fromRgb(Color_Plata));
    AdvStringGrid1->setGridFont(Fuente_Pixeles(11));
    AdvStringGrid1->setFixedFont(Fuente_Pixeles(11, true));
    AdvStringGrid1->setSelectionColor(QColor::fromRgb(Color_Celeste));
    Caja_Sin_Margen<QVBoxLayout>(Tab_Grid)->addWidget(AdvStringGrid1);

    connect(AdvStringGrid1, &TAdvStringGrid::OnClickCell, this,
            &TForma_Detalles::AdvStringGrid1ClickCell);
    // The handler receives allow by reference, so the call must stay direct.
    connect(AdvStringGrid1, &TAdvStringGrid::OnRowChanging, this,
            &TForma_Detalles::AdvStringGrid1RowChanging, Qt::DirectConnection);
}

void TForma_Detalles::Crear_Barra_Inferior()
{
    fcPanel16 = Crear_Panel(QStringLiteral("fcPanel16"), 4, this);
    fcPanel16->setBevel(TPanel::Bevel::Raised);
    fcPanel16->setFixedHeight(60);
    auto* fila = Caja_Sin_Margen<QHBoxLayout>(fcPanel16);

    fcPanel4 = Crear_Panel(QStringLiteral("fcPanel4"), 0, fcPanel16);
    fcPanel4->setFixedWidth(10);
    fila->addWidget(fcPanel4);

    fcPanel6 = Crear_Panel(QStringLiteral("fcPanel6"), 10, fcPanel16);
    // The width is the sum of its parts: borders of 10 on both sides, buttons of 189 and 188, and
    // the 20 between them make 417. Change one and the others must follow.
    fcPanel6->setFixedWidth(417);
    fcButtonGroup1 = new TfcButtonGroup(Qt::Horizontal, 20, fcPanel6);
    fcButtonGroup1->setObjectName(QStringLiteral("fcButtonGroup1"));
    Boton_Ocultar = Crear_Boton(this, QStringLiteral("Boton_Ocultar"),
                                QStringLiteral("Ocultar Panel Izquierdo"), fcButtonGroup1);
    Boton_Ocultar->setFixedSize(189, 32);
    Boton_Ocultar->setPicture(Icono_Boton(Dibujo_Boton::Flecha_Izquierda), 16);
    Boton_Cerrar =
        Crear_Boton(this, QStringLiteral("Boton_Cerrar"), QStringLiteral("Cerrar"), fcButtonGroup1);
    Boton_Cerrar->setFixedSize(188, 32);
    Boton_Cerrar->setPicture(Icono_Boton(Dibujo_Boton::Cruz), 16);
    fcButtonGroup1->addButton(Boton_Ocultar);
    fcButtonGroup1->addButton(Boton_Cerrar);
    Caja_Sin_Margen<QVBoxLayout>(fcPanel6)->addWidget(fcButtonGroup1);
    fila->addWidget(fcPanel6);
    // The stretch keeps the buttons at the left and pushes Panel_Torta to the right edge.
    fila->addStretch(1);

    connect(Boton_Ocultar, &TfcShapeBtn::clicked, this, &TForma_Detalles::Boton_OcultarClick);
    connect(Boton_Cerrar, &TfcShapeBtn::clicked, this, &TForma_Detalles::Boton_CerrarClick);

    // Panel_Torta is created in this call, so it has to come before the panel is added to the row.
    Crear_Panel_Torta(fcPanel16);
    fila->addWidget(Panel_Torta);
}

void TForma_Detalles::MouseEnter(TfcShapeBtn* boton)
{
    boton->setColor(QColor::fromRgb(Color_Hover_Boton));
}

void TForma_Detalles::MouseLeave(TfcShapeBtn* boton)
{
    boton->setColor(Color_Cara_Boton());
}

// Activation runs at every opening, from the show event rather than from window activation,
// which a desktop without a window manager never delivers. Deferred so the window is on screen.
void TForma_Detalles::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Activating on those would refill the window and lose the user's place in it.
    if (!event->spontaneous()) {
        QTimer::singleShot(0, this, &TForma_Detalles::FormActivate);
    }
}

void TForma_Detalles::FormActivate()
{
    // The call was queued, so the window may have been closed in the meantime; filling it then
    // would be wasted work.
    if (!isVisible()) {
        return;
    }
    Fijar_Titulo(QStringLiteral("Titulo"));

    // The form object can be shown repeatedly, and an earlier showing may have ended with the
    // panel folded. The flag, the splitter and the caption go back together; the width is set by
    // the mode below.
    Panel_Izquierdo_Oculto = false;
    Splitter1->setVisible(true);
    Boton_Ocultar->setText(QStringLiteral("Ocultar Panel Izquierdo"));

    lugar_actual_ = {};
    analisis_pedido_.reset();
    // In tree mode the order matters: the grid is prepared before the tree is filled, and the
    // requested centre is chosen last, since its node must exist first. A value other than 1 or 2,
    // such as the initial 0, fills nothing.
    if (Modo_Detalles == 1) {
        Fijar_Ancho_Panel_Izquierdo(Ancho_Arbol);
        PageControl1->setActivePage(Tab_Arbol);
        Preparar_Grid_Entidades();
        Llenar_Arbol();
        Elegir_Centro_Pedido();
    } else if (Modo_Detalles == 2) {
        Fijar_Ancho_Panel_Izquierdo(Ancho_Busqueda);
        PageControl1->setActivePage(Tab_Busqueda);
        Preparar_Grid_Centros();
        Edit1->setFocus();
    }

    QCoreApplication::processEvents();
}

void TForma_Detalles::Boton_CerrarClick()
{
    close();
}

void TForma_Detalles::Boton_OcultarClick()
{
    Panel_Izquierdo_Oculto = !Panel_Izquierdo_Oculto;
    if (Panel_Izquierdo_Oculto) {
        // The width is read before the panel shrinks, so a splitter position chosen by the user
        // survives. A panel at 250 is saved as 250, folded to 1 and later restored to 250.
        Ancho_Panel_Izquierdo = PageControl1->width();
        // One pixel, not zero: the panel stays docked at the left edge.
        Fijar_Ancho_Panel_Izquierdo(1);
        Splitter1->setVisible(false);
        Boton_Ocultar->setText(QStringLiteral("Mostrar Panel Izquierdo"));
        // The focus moves out of the folded panel; on unfolding it goes back to the search box or
        // the tree, according to the mode.
        AdvStringGrid1->setFocus();
    } else {
        Fijar_Ancho_Panel_Izquierdo(Ancho_Panel_Izquierdo);
        Splitter1->setVisible(true);
        Boton_Ocultar->setText(QStringLiteral("Ocultar Panel Izquierdo"));
        if (Modo_Detalles == 2) {
            Edit1->setFocus();
        } else {
            fcTreeView1->setFocus();
        }
    }
}

void TForma_Detalles::Fijar_Ancho_Panel_Izquierdo(int ancho)
{
    // A fixed width sets minimum and maximum alike, so the row layout cannot stretch or squeeze
    // the panel.
    PageControl1->setFixedWidth(ancho);
}

void TForma_Detalles::Fijar_Titulo(const QString& titulo)
{
    Titulo_001->setText(titulo);
    AdvStringGrid1->setAccessibleName(titulo);
}

bool TForma_Detalles::focusNextPrevChild(bool next)
{
    // With the panel open, Qt's usual Tab order applies unchanged.
    if (!Panel_Izquierdo_Oculto) {
        return QDialog::focusNextPrevChild(next);
    }
    // Folded to one pixel, the left panel shows nothing to work with: Tab passes it by.
    QWidget* const desde = focusWidget() != nullptr ? focusWidget() : this;
    const auto vecino = [next](QWidget* w) {
        return next ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    // The focus chain is a ring, so the walk ends when it comes back to its starting widget, even
    // if nothing on the way qualifies.
    for (QWidget* w = vecino(desde); w != desde; w = vecino(w)) {
        // TabFocus is one bit of the policy: StrongFocus contains it and passes, ClickFocus does
        // not.
        const bool por_tab = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        // A widget with a focus proxy is skipped because it would hand the focus to another
        // widget, possibly one inside the folded panel.
        if (por_tab && w->focusProxy() == nullptr && w->isEnabled() && w->isVisibleTo(this) &&
            !PageControl1->isAncestorOf(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // No other widget can take the focus, so it stays where it is and the caller is told so.
    return false;
}
