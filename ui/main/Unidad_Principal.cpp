// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unidad_Principal.h"

#include "Apariencia.h"
#include "Atajos.h"
#include "Centrado.h"
#include "Procedencia.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TTabSheet.h"
#include "Texto_1252.h"
#include "Texto_Procedencia.h"
#include "TfcLabel.h"
#include "TfcShapeBtn.h"
#include "TfcStatusBar.h"
#include "Unidad_99.h"
#include "Unidad_Detalles.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

// Runs the main window from construction to close. The constructor builds the frame and the main
// page, the first show queues FormActivate, and that loads the tables, fills the list and
// announces the end with a signal. Loading and filling let events run, so they are counted in
// operaciones_: a close request that arrives meanwhile is remembered and carried out when the
// count returns to 0, while a request for the analysis is dropped. The data lives in the global
// Datos() and Procedencia(), which the form empties when it is created, when a load fails and when
// it closes.
TForm1* Form1 = nullptr;

// The order matters: the provenance list is loaded against the tables, so they must be complete
// first. An Error_Carga thrown on the way ends in FormActivate, which drops whatever was loaded.
void Cargar_Tablas_Embebidas(Progreso_Carga& progreso)
{
    Datos().Cargar_Tablas(progreso);
    Procedencia().Cargar(Datos());
}

// The default loader is set here, so the start sequence has one even when Fijar_Cargador is never
// called.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent), cargador_(Cargar_Tablas_Embebidas)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Resultados Velmora 15/8/2004"));
    setFont(Fuente_Pixeles(11));
    resize(783, 540);
    new Centrado(*this, Centrado::Cuando::Primera_Vez);
    setWindowIcon(Icono_Programa());

    // The whole country from anywhere in the window; the grids' menus offer the same action.
    Accion_Analizar = new QAction(QStringLiteral("Analizar centros…"), this);
    Accion_Analizar->setObjectName(QStringLiteral("Analizar_Centros"));
    Accion_Analizar->setShortcut(Atajo_Analisis());
    Accion_Analizar->setShortcutContext(Qt::WindowShortcut);
    connect(Accion_Analizar, &QAction::triggered, this, [this] { Analizar_Centros(0, 0, 0); });
    // A shortcut works only for an action that has been added to a widget; being a child of the
    // window is not enough.
    addAction(Accion_Analizar);

    auto* centro = new QWidget(this);
    auto* columna = new QVBoxLayout(centro);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);

    PageControl1 = new TPageControl(centro);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Tab_Acerca = new TTabSheet(QStringLiteral("Acerca"));
    Tab_Acerca->setObjectName(QStringLiteral("Tab_Acerca"));
    Tab_Principal = new TTabSheet(QStringLiteral("Principal"));
    Tab_Principal->setObjectName(QStringLiteral("Tab_Principal"));
    Tab_Clasificar = new TTabSheet(QStringLiteral("Clasificar"));
    Tab_Clasificar->setObjectName(QStringLiteral("Tab_Clasificar"));
    Tab_Estadisticas = new TTabSheet(QStringLiteral("Estadísticas"));
    Tab_Estadisticas->setObjectName(QStringLiteral("Tab_Estadisticas"));
    for (TTabSheet* pagina : {Tab_Acerca, Tab_Principal, Tab_Clasificar, Tab_Estadisticas}) {
        PageControl1->addPage(pagina);
    }
    columna->addWidget(PageControl1, 1);

    Barra_Estado = new TfcStatusBar(centro);
    Barra_Estado->setObjectName(QStringLiteral("Barra_Estado"));
    Barra_Estado->setFixedHeight(17);
    columna->addWidget(Barra_Estado);
    setCentralWidget(centro);

    PageControl1->setActivePage(Tab_Principal);
    // Built at once and without a builder, because the start sequence needs the list and the wait
    // panel as soon as the window is up.
    Crear_Tab_Principal();
    // The other pages are made on their first show: most runs never open some of them.
    Tab_Acerca->setBuilder([this] { Crear_Tab_Acerca(); });
    Tab_Clasificar->setBuilder([this] { Crear_Tab_Clasificar(); });
    Tab_Estadisticas->setBuilder([this] { Crear_Tab_Estadisticas(); });

    // The form's 1 ms interval, at the pace a desktop timer gave it on the systems the program
    // first ran on (64 ticks a second): the About animation's 30 steps take about half a second,
    // where a true millisecond made them a flicker.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(16);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();

    // The data is global and outlives a form, so a new window begins by emptying it.
    FormCreate();
}

TForm1::~TForm1() = default;

// Takes effect only before FormActivate runs, the one place that calls the loader. An empty
// function must not be passed: calling it there would throw an exception that the handler for load
// errors does not catch.
void TForm1::Fijar_Cargador(Cargador cargador)
{
    cargador_ = std::move(cargador);
}

void TForm1::Fijar_Detalles(Proveedor_Detalles proveedor)
{
    detalles_ = std::move(proveedor);
}

void TForm1::Fijar_Analisis(Abrir_Analisis abrir)
{
    analisis_ = std::move(abrir);
}

// Serves the menu action, the shortcut and the request brought back by the details window. A
// request that cannot be served is dropped, not kept for later as a close or a sort is.
void TForm1::Analizar_Centros(int estado, int municipio, int parroquia)
{
    // Not while the start sequence runs: the lists are not complete.
    if (analisis_ && operaciones_ == 0 && Datos().Mesas_Cargadas()) {
        analisis_(estado, municipio, parroquia);
    }
}

void TForm1::FormCreate()
{
    Procedencia().Liberar();
    Datos().Liberar_Lista_Geografica();
    Datos().Liberar_Lista_Centros();
    Datos().Liberar_Lista_Mesas();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The start sequence runs once, after the first show has put the window on screen. Window
    // activation is no trigger: without a window manager a window is never activated.
    if (!mostrada_) {
        // Set before anything else happens: Abrir_Detalles hides and shows this window again, and
        // that second show must not reload the tables.
        mostrada_ = true;
        // A zero timer runs the sequence from the event loop, after this handler has returned, not
        // inside the show itself.
        QTimer::singleShot(0, this, &TForm1::FormActivate);
    }
}

void TForm1::FormActivate()
{
    // Keeps the count at 1 or more over the load and the fill, so no close or sort can get in
    // between the two.
    Empezar_Operacion();
    // The captions are set before loading, so the grid already has its header while the wait panel
    // is up.
    Preparar_Grid_Mesas();
    Mostrar_Datos_Autor();
    // Becomes true only when the loader returns normally; the steps that read the tables depend on
    // it.
    bool cargadas = false;
    try {
        // The form passes itself as the progress sink, so the loader's messages arrive in
        // Mostrar_Espera and Mostrar_Estado.
        cargador_(*this);
        cargadas = true;
    } catch (const Error_Carga& error) {
        Informar_Error_Carga(error);
    }
    if (cargadas) {
        Mostrar_Cobertura();
        Mostrar_Mesas();
    }
    // May close the window at once if that was asked for during the load.
    Terminar_Operacion();
    // After such a close the window is no longer visible and its lists are released, so listeners
    // are not told that data is ready.
    if (cargadas && isVisible()) {
        emit Carga_Terminada();
    }
}

void TForm1::Informar_Error_Carga(const Error_Carga& error)
{
    // Half-loaded lists would show wrong figures: drop them all, so the guarded buttons stay
    // idle and the window remains usable for "Acerca" and "Cerrar".
    Procedencia().Liberar();
    Datos().Liberar_Lista_Centros();
    Datos().Liberar_Lista_Geografica();
    Datos().Liberar_Lista_Mesas();
    Ocultar_Espera();
    Limpiar_Barra_Estado();

    QMessageBox aviso(QMessageBox::Critical, windowTitle(),
                      QStringLiteral("No se pudieron cargar los resultados: la fila %1 de %2 "
                                     "tiene un error en el campo %3.")
                          .arg(error.Fila())
                          .arg(Texto_Desde_1252(Nombre_Tabla(error.Tabla())))
                          .arg(error.Campo()),
                      QMessageBox::Ok, this);
    aviso.setObjectName(QStringLiteral("Aviso_Error_Carga"));
    aviso.setInformativeText(Texto_Desde_1252(error.what()));
    // Runs its own event loop. The start sequence is still counted here, so closing the main
    // window has to wait until the message is dismissed.
    aviso.exec();
}

void TForm1::Empezar_Operacion()
{
    ++operaciones_;
}

void TForm1::Terminar_Operacion()
{
    // An inner operation ends without effect: with the fill nested in the start sequence the count
    // drops from 2 to 1 and the waiting requests stay waiting.
    if (--operaciones_ > 0) {
        return;
    }
    // Closing comes before sorting and cancels it, since the list is about to be released.
    if (cierre_pendiente_) {
        cierre_pendiente_ = false;
        orden_pendiente_ = false;
        // The count is 0 by now, so closeEvent lets this one through.
        close();
    } else if (orden_pendiente_) {
        // Cleared before the handler runs, so an operation begun there does not find the same
        // request again when it ends.
        orden_pendiente_ = false;
        fcButtonGroup5fcShapeBtn1Click();
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (operaciones_ > 0) {
        // The request is remembered, not lost: Terminar_Operacion repeats it when the last
        // operation ends.
        cierre_pendiente_ = true;
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm1::FormClose()
{
    Datos().Liberar_Lista_Centros();
    Datos().Liberar_Lista_Geografica();
    Datos().Liberar_Lista_Mesas();
    Procedencia().Liberar();
}

void TForm1::Mostrar_Cobertura()
{
    // Emptied first, so the labels show nothing when no provenance list is loaded.
    Cobertura.clear();
    if (Procedencia().Cargada()) {
        const QLocale local;
        Cobertura = Texto_Cobertura(Calcular_Cobertura(Datos(), Procedencia()),
                                    local.groupSeparator(), local.decimalPoint());
    }
    // A page not built yet takes the text when it is.
    for (QLabel* rotulo : {Label_Cobertura, Label_Cobertura_Estadisticas}) {
        if (rotulo != nullptr) {
            rotulo->setText(Cobertura);
        }
    }
}

void TForm1::Mostrar_Espera(std::string_view texto)
{
    // The loader's texts are in code page 1252 and are converted before they reach the overload
    // that shows them.
    Mostrar_Espera(Texto_Desde_1252(texto));
}

void TForm1::Mostrar_Espera(const QString& texto)
{
    Panel_Wait->setGeometry(70, 180, 600, 110);
    fcLabel1->setText(texto);
    // The panel shares its parent with the grid and lies outside the layout, so it is brought to
    // the front before it is shown.
    Panel_Wait->raise();
    Panel_Wait->show();
    // The caller goes straight on with its work, so without this the panel would not be painted
    // until that work ended. Pending clicks and close requests are delivered here too.
    QCoreApplication::processEvents();
}

void TForm1::Mostrar_Estado(int panel, std::string_view texto)
{
    Barra_Estado->setText(panel, Texto_Desde_1252(texto));
}

void TForm1::Limpiar_Barra_Estado()
{
    for (int panel = 0; panel < TfcStatusBar::Panel_Count; ++panel) {
        Barra_Estado->setText(panel, QString());
    }
}

void TForm1::Ocultar_Espera()
{
    Panel_Wait->hide();
}

void TForm1::Abrir_Detalles(std::uint8_t modo)
{
    // Mode 1 works on the geographic list and the other mode on the mesas, so each checks the list
    // it needs.
    const bool cargada = modo == 1 ? Datos().Geografica_Cargada() : Datos().Mesas_Cargadas();
    if (!cargada || !detalles_) {
        return;
    }
    // Asked for only after the checks, because the provider may build the window on its first
    // call.
    TForma_Detalles& detalles = detalles_();
    Modo_Detalles = modo;
    hide();
    detalles.exec();
    // Comes before the request is looked at, so the main window is back on screen when the
    // analysis opens.
    show();
    // The details window hands over a place only if the user asked for the analysis there;
    // otherwise nothing more happens.
    if (const auto lugar = detalles.Tomar_Analisis_Pedido()) {
        Analizar_Centros(lugar->Estado, lugar->Municipio, lugar->Parroquia);
    }
}

void TForm1::fcButtonGroup4fcShapeBtn4Click()
{
    if (Datos().Mesas_Cargadas()) {
        Ir_A_Clasificar();
    }
}

void TForm1::fcButtonGroup4fcShapeBtn6Click()
{
    if (Datos().Mesas_Cargadas()) {
        Mostrar_Estadisticas();
    }
}

void TForm1::fcButtonGroup4fcShapeBtn7Click()
{
    Abrir_Detalles(1);
}

void TForm1::fcButtonGroup4fcShapeBtn8Click()
{
    Abrir_Detalles(2);
}

void TForm1::fcButtonGroup4fcShapeBtn9Click()
{
    // Activating the page builds it on its first show, so it has to precede the animation that
    // runs on it.
    PageControl1->setActivePage(Tab_Acerca);
    Iniciar_Animacion();
}

void TForm1::fcButtonGroup4fcShapeBtn5Click()
{
    // Goes through closeEvent like the window's own close button, so it also waits for a running
    // operation.
    close();
}

void TForm1::fcShapeBtn8Click()
{
    PageControl1->setActivePage(Tab_Principal);
}

void TForm1::fcShapeBtn3Click()
{
    PageControl1->setActivePage(Tab_Principal);
}

void TForm1::MouseEnter(TfcShapeBtn* boton)
{
    boton->setColor(QColor::fromRgb(Color_Hover_Boton));
}

void TForm1::MouseLeave(TfcShapeBtn* boton)
{
    boton->setColor(Color_Cara_Boton());
}
