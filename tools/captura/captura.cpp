// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the viewer's windows as a user would, goes through its pages and saves a PNG of each:
//   captura [folder] [--docs folder] [--escritorio]   (default ./screenshots)
// With --docs, the pictures the README shows are written there too, under their
// published names, in 256 colours to keep them small. With --escritorio the whole screen is
// saved too, as each window first appears: under a window manager, with its frame.

#include "Arranque_Programa.h"
#include "TAdvStringGrid.h"
#include "TfcShapeBtn.h"
#include "TfcTreeView.h"
#include "Unidad_99.h"
#include "Unidad_Detalles.h"
#include "Unidad_Principal.h"
#include "Ventana_Analisis.h"

#include <qcustomplot.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidgetItem>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs the event loop until the condition holds or ten seconds pass.
bool Esperar(const std::function<bool()>& condicion)
{
    QDeadlineTimer plazo(10000);
    while (!condicion()) {
        if (plazo.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The captures published in docs/, by the name each is published under.
const QHash<QString, QString> Publicadas{
    {QStringLiteral("02_principal"), QStringLiteral("principal")},
    {QStringLiteral("04_estadisticas"), QStringLiteral("estadisticas")},
    {QStringLiteral("07_detalles_estado"), QStringLiteral("detalles")},
    {QStringLiteral("08_busqueda_aciertos"), QStringLiteral("busqueda")},
    {QStringLiteral("10_analisis_filtrado"), QStringLiteral("analisis")},
    {QStringLiteral("11_graficos_huella"), QStringLiteral("graficos")},
    {QStringLiteral("11_graficos_clic"), QStringLiteral("graficos_clic")},
    {QStringLiteral("11_graficos_digitos"), QStringLiteral("graficos_digitos")},
    {QStringLiteral("11_analisis_mapa"), QStringLiteral("mapa")},
};

// The pointer moved over a widget, then (with a button) pressed and released there.
void Raton(QWidget& widget, QPoint punto, Qt::MouseButton boton = Qt::NoButton)
{
    const QPointF global = widget.mapToGlobal(QPointF(punto));
    QMouseEvent movido(QEvent::MouseMove, QPointF(punto), global, Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&widget, &movido);
    if (boton != Qt::NoButton) {
        QMouseEvent pulsado(QEvent::MouseButtonPress, QPointF(punto), global, boton, boton,
                            Qt::NoModifier);
        QApplication::sendEvent(&widget, &pulsado);
        QMouseEvent soltado(QEvent::MouseButtonRelease, QPointF(punto), global, boton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&widget, &soltado);
    }
}

// A left click at a point of a plot's axes, as the mouse sends it.
void Clic_En(QCustomPlot& plot, double x, double y)
{
    const QPointF punto(plot.xAxis->coordToPixel(x), plot.yAxis->coordToPixel(y));
    const QPointF global = plot.mapToGlobal(punto);
    QMouseEvent pulsado(QEvent::MouseButtonPress, punto, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&plot, &pulsado);
    QMouseEvent soltado(QEvent::MouseButtonRelease, punto, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&plot, &soltado);
    QCoreApplication::processEvents();
}

// A key pressed and released where the focus is, as the keyboard sends it.
void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr) {
        return;
    }
    QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores);
    QApplication::sendEvent(foco, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, modificadores);
    QApplication::sendEvent(QApplication::focusWidget(), &soltada);
    QCoreApplication::processEvents();
}

// The child of a tree node whose text starts with the code and "-".
QTreeWidgetItem* Hijo(QTreeWidgetItem& nodo, int codigo)
{
    const QString prefijo = QString::number(codigo) + QLatin1Char('-');
    for (int i = 0; i < nodo.childCount(); ++i) {
        if (nodo.child(i)->text(0).startsWith(prefijo)) {
            return nodo.child(i);
        }
    }
    return &nodo;
}

// Squared distance of two colours in RGB.
int Distancia(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// Flat faces and anti-aliased text need no more than a palette: the most frequent colours, then
// rarer ones far from all of those (the buttons' pictures), every other pixel taking the nearest.
// No dithering, so edges stay sharp.
QImage Con_Paleta(const QImage& imagen)
{
    constexpr int Frecuentes = 192;
    constexpr int Lejos = 30 * 30;
    const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> veces;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            ++veces[fila[x]];
        }
    }
    std::vector<std::pair<int, QRgb>> por_frecuencia;
    for (auto it = veces.cbegin(); it != veces.cend(); ++it) {
        por_frecuencia.emplace_back(it.value(), it.key());
    }
    std::sort(por_frecuencia.rbegin(), por_frecuencia.rend());
    const auto cercano = [](const QList<QRgb>& tabla, QRgb c) {
        const auto mejor = std::min_element(tabla.cbegin(), tabla.cend(), [c](QRgb a, QRgb b) {
            return Distancia(a, c) < Distancia(b, c);
        });
        return static_cast<int>(mejor - tabla.cbegin());
    };
    QList<QRgb> tabla;
    for (const auto& [n, color] : por_frecuencia) {
        if (tabla.size() == 256) {
            break;
        }
        if (tabla.size() < Frecuentes || Distancia(tabla[cercano(tabla, color)], color) > Lejos) {
            tabla << color;
        }
    }
    QHash<QRgb, int> indice;
    for (int i = 0; i < tabla.size(); ++i) {
        indice.insert(tabla[i], i);
    }
    QImage indexada(rgb.size(), QImage::Format_Indexed8);
    indexada.setColorTable(tabla);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* destino = indexada.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            auto it = indice.constFind(fila[x]);
            if (it == indice.cend()) {
                it = indice.insert(fila[x], cercano(tabla, fila[x]));
            }
            destino[x] = static_cast<uchar>(it.value());
        }
    }
    return indexada;
}

class Capturador final
{
public:
    Capturador(QWidget& ventana, QString carpeta, QString docs)
        : ventana_(ventana), carpeta_(std::move(carpeta)), docs_(std::move(docs))
    {
    }

    void Guardar(const QString& nombre) { Guardar(ventana_, nombre); }

    void Guardar_Pantalla(QWidget& ventana, const QString& nombre)
    {
        if (!escritorio_) {
            return;
        }
        // Framed and placed by the window manager, and painted.
        Esperar([&] { return ventana.windowHandle()->isExposed(); });
        QDeadlineTimer pausa(200);
        while (!pausa.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        const QImage pantalla = ventana.screen()->grabWindow(0).toImage();
        Escribir(pantalla, QDir(carpeta_).filePath(nombre + QStringLiteral(".png")));
    }

    void Con_Escritorio() { escritorio_ = true; }

    void Guardar(QWidget& ventana, const QString& nombre)
    {
        const QImage imagen = ventana.grab().toImage();
        Escribir(imagen, QDir(carpeta_).filePath(nombre + QStringLiteral(".png")));
        if (!docs_.isEmpty() && Publicadas.contains(nombre)) {
            Escribir(Con_Paleta(imagen),
                     QDir(docs_).filePath(Publicadas.value(nombre) + QStringLiteral(".png")));
        }
    }

    void Escribir(const QImage& imagen, const QString& ruta)
    {
        if (imagen.save(ruta)) {
            QTextStream(stdout) << ruta << '\n';
        } else {
            QTextStream(stderr) << "cannot write " << ruta << '\n';
            fallos_ = true;
        }
    }

    void Pulsar(const char* boton)
    {
        auto* b = ventana_.findChild<TfcShapeBtn*>(QString::fromLatin1(boton));
        if (b == nullptr) {
            QTextStream(stderr) << "no button " << boton << '\n';
            fallos_ = true;
            return;
        }
        b->click();
        QCoreApplication::processEvents();
    }

    // Presses a button that opens a modal window and, once that window is up and its activation
    // has run, hands it to pasos (which saves what it wants), then closes it.
    void Pulsar_Modal(const char* boton, const std::function<void(QWidget&)>& pasos)
    {
        QTimer sondeo;
        sondeo.setInterval(20);
        QObject::connect(&sondeo, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                sondeo.stop();
                QCoreApplication::processEvents();
                pasos(*modal);
                modal->close();
            }
        });
        sondeo.start();
        Pulsar(boton);
    }

    bool Fallos() const { return fallos_; }

private:
    QWidget& ventana_;
    QString carpeta_;
    QString docs_;
    bool escritorio_ = false;
    bool fallos_ = false;
};

// The charts beside the table: the fingerprint of the country with a few rows selected, its
// digit tests and % NO histogram, then a click on a fingerprint bin, which filters the table to
// the centres behind it.
void Capturar_Graficos(Ventana_Analisis& analisis, Capturador& captura)
{
    auto* graficos = analisis.findChild<QTabWidget*>(QStringLiteral("Graficos"));
    QWidget* huella = analisis.findChild<QWidget*>(QStringLiteral("Huella"));
    if (graficos == nullptr || huella == nullptr) {
        QTextStream(stderr) << "no charts panel\n";
        return;
    }
    if (auto* tabla = analisis.findChild<QAbstractItemView*>(QStringLiteral("Tabla_Centros"))) {
        tabla->selectionModel()->select(
            QItemSelection(tabla->model()->index(0, 0), tabla->model()->index(40, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QCoreApplication::processEvents();
    captura.Guardar(analisis, QStringLiteral("11_graficos_huella"));
    graficos->setCurrentIndex(2);
    QCoreApplication::processEvents();
    captura.Guardar(analisis, QStringLiteral("11_graficos_digitos"));
    graficos->setCurrentIndex(1);
    QCoreApplication::processEvents();
    captura.Guardar(analisis, QStringLiteral("11_graficos_porcentaje"));
    graficos->setCurrentIndex(0);
    QCoreApplication::processEvents();
    if (auto* plot = huella->findChild<QCustomPlot*>(QStringLiteral("Plot"))) {
        Clic_En(*plot, 72.5, 61.5);
        captura.Guardar(analisis, QStringLiteral("11_graficos_clic"));
    }
    analisis.Quitar_Filtros();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList argumentos = QCoreApplication::arguments().mid(1);
    QString docs;
    if (const qsizetype i = argumentos.indexOf(QStringLiteral("--docs")); i >= 0) {
        docs = argumentos.value(i + 1);
        argumentos.remove(i, std::min<qsizetype>(2, argumentos.size() - i));
    }
    const bool escritorio = argumentos.removeAll(QStringLiteral("--escritorio")) > 0;
    const QString carpeta = argumentos.value(0, QStringLiteral("screenshots"));
    for (const QString& destino : {carpeta, docs}) {
        if (!destino.isEmpty() && !QDir().mkpath(destino)) {
            QTextStream(stderr) << "cannot create " << destino << '\n';
            return 1;
        }
    }

    Arranque_Programa programa;
    Capturador captura(*Form1, carpeta, docs);
    if (escritorio) {
        captura.Con_Escritorio();
    }

    programa.Mostrar();
    // Queued behind the start sequence, so it fires when the wait panel first lets events run.
    QTimer::singleShot(0, Form1, [&captura] { captura.Guardar(QStringLiteral("01_carga")); });
    auto* animacion = Form1->findChild<QTimer*>(QStringLiteral("Timer1"));
    if (!programa.Esperar_Inicio(10000) || !Datos().Mesas_Cargadas()) {
        QTextStream(stderr) << "the start sequence did not end\n";
        return 1;
    }
    captura.Guardar(QStringLiteral("02_principal"));
    captura.Guardar_Pantalla(*Form1, QStringLiteral("00_pantalla_principal"));
    // The geography columns, scrolled into view.
    auto* barra = Form1->findChild<QAbstractScrollArea*>(QStringLiteral("AdvStringGrid1"))
                      ->horizontalScrollBar();
    barra->setValue(barra->maximum());
    captura.Guardar(QStringLiteral("02_principal_derecha"));
    barra->setValue(0);
    // The first centre name too wide for its column, ended at a word, with the pointer resting
    // on it: its tooltip alone as well.
    auto* mesas = Form1->findChild<TAdvStringGrid*>(QStringLiteral("AdvStringGrid1"));
    int cortada = mesas->FixedRows();
    while (cortada < mesas->RowCount() && !mesas->TextCut(2, cortada)) {
        ++cortada;
    }
    if (cortada < mesas->RowCount()) {
        const QModelIndex indice =
            mesas->model()->index(cortada - mesas->FixedRows(), 2 - mesas->FixedCols());
        mesas->scrollTo(indice, QAbstractItemView::PositionAtCenter);
        const QPoint punto = mesas->visualRect(indice).center();
        QHelpEvent ayuda(QEvent::ToolTip, punto, mesas->viewport()->mapToGlobal(punto));
        QCoreApplication::sendEvent(mesas->viewport(), &ayuda);
        QCoreApplication::processEvents();
        captura.Guardar(QStringLiteral("02_principal_nombre_cortado"));
        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            if (ventana->inherits("QTipLabel") && ventana->isVisible()) {
                captura.Guardar(*ventana, QStringLiteral("02_principal_ayuda"));
            }
        }
        QToolTip::hideText();
        mesas->scrollToTop();
    }

    captura.Pulsar("fcButtonGroup4fcShapeBtn4");
    captura.Guardar(QStringLiteral("03_clasificar"));
    captura.Pulsar("fcButtonGroup5fcShapeBtn2");

    // A sort by SI votes, seen while the list is being filled again.
    captura.Pulsar("fcButtonGroup4fcShapeBtn4");
    for (auto* item : Form1->findChildren<QRadioButton*>()) {
        if (item->text() == QStringLiteral("Votos SI") ||
            item->text() == QStringLiteral("Descendente")) {
            item->click();
        }
    }
    // The first event run of the fill shows the wait panel; the second comes with the progress.
    QTimer::singleShot(0, Form1, [&captura] {
        QTimer::singleShot(0, Form1,
                           [&captura] { captura.Guardar(QStringLiteral("03_clasificando")); });
    });
    captura.Pulsar("fcButtonGroup5fcShapeBtn1");
    captura.Guardar(QStringLiteral("03_clasificado"));

    captura.Pulsar("fcButtonGroup4fcShapeBtn6");
    captura.Guardar(QStringLiteral("04_estadisticas"));
    captura.Pulsar("fcShapeBtn8");

    // Half way through the animation: the timer is held and its handler driven by hand.
    captura.Pulsar("fcButtonGroup4fcShapeBtn9");
    animacion->stop();
    for (int tick = 0; tick < 15; ++tick) {
        Form1->Timer1Timer();
    }
    captura.Guardar(QStringLiteral("05_acerca_animacion"));
    animacion->start();
    Esperar([&] { return !animacion->isActive(); });
    captura.Guardar(QStringLiteral("06_acerca"));
    captura.Pulsar("fcShapeBtn3");

    captura.Pulsar_Modal("fcButtonGroup4fcShapeBtn7", [&captura](QWidget& ventana) {
        captura.Guardar(ventana, QStringLiteral("07_detalles"));
        captura.Guardar_Pantalla(ventana, QStringLiteral("00_pantalla_detalles"));
        // As the user opens the tree down to a state, then to one of its parishes.
        auto* arbol = ventana.findChild<TfcTreeView*>(QStringLiteral("fcTreeView1"));
        QTreeWidgetItem* nodo = arbol->topLevelItem(0);
        for (const int codigo : {12, 15, 1}) {
            arbol->expandItem(nodo);
            nodo = Hijo(*nodo, codigo);
            if (codigo == 12) {
                arbol->setCurrentItem(nodo);
                QCoreApplication::processEvents();
                captura.Guardar(ventana, QStringLiteral("07_detalles_estado"));
            }
        }
        arbol->setCurrentItem(nodo);
        QCoreApplication::processEvents();
        captura.Guardar(ventana, QStringLiteral("07_detalles_parroquia"));
        ventana.findChild<TfcShapeBtn*>(QStringLiteral("Boton_Ocultar"))->click();
        QCoreApplication::processEvents();
        captura.Guardar(ventana, QStringLiteral("07_detalles_oculto"));
    });
    captura.Pulsar_Modal("fcButtonGroup4fcShapeBtn8", [&captura](QWidget& ventana) {
        captura.Guardar(ventana, QStringLiteral("08_busqueda"));
        // Typed into the box, then Enter.
        auto* edit = ventana.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        edit->setFocus();
        edit->setText(QStringLiteral("100"));
        Tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        captura.Guardar(ventana, QStringLiteral("08_busqueda_aciertos"));
        // Leading zeros the search accepts: a title longer than its label.
        edit->setText(QString(60, QLatin1Char('0')) + QStringLiteral("100"));
        Tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        captura.Guardar(ventana, QStringLiteral("08_busqueda_titulo_largo"));
    });

    // "Análisis de centros": the whole country, then an analyst's question of one state: over
    // 70 % NO with a turnout up to 60 %, typed into the fields.
    programa.Abrir_Analisis(0, 0, 0);
    if (Ventana_Analisis* analisis = programa.Analisis_Construida()) {
        Esperar([&] { return analisis->isVisible(); });
        QCoreApplication::processEvents();
        captura.Guardar(*analisis, QStringLiteral("10_analisis"));
        captura.Guardar_Pantalla(*analisis, QStringLiteral("00_pantalla_analisis"));
        Capturar_Graficos(*analisis, captura);
        analisis->Filtrar_Estado(21);
        analisis->findChild<QLineEdit*>(QStringLiteral("Filtro_Porc_No_Desde"))
            ->setText(QStringLiteral("70"));
        analisis->findChild<QLineEdit*>(QStringLiteral("Filtro_Participacion_Hasta"))
            ->setText(QStringLiteral("60"));
        analisis->Ordenar(Columna_Centro::Porc_No, true);
        QCoreApplication::processEvents();
        captura.Guardar(*analisis, QStringLiteral("10_analisis_filtrado"));
        // A range typed reversed: the field says so, the table stays as it was.
        analisis->findChild<QLineEdit*>(QStringLiteral("Filtro_Porc_No_Hasta"))
            ->setText(QStringLiteral("60"));
        QCoreApplication::processEvents();
        captura.Guardar(*analisis, QStringLiteral("10_analisis_rango_invertido"));
        // The map tab: the pointer finds Zulia on the map, then a click filters the table by it.
        analisis->Quitar_Filtros();
        auto* paneles = analisis->findChild<QTabWidget*>(QStringLiteral("Paneles"));
        const int antes = paneles->currentIndex();
        for (int i = 0; i < paneles->count(); ++i) {
            if (paneles->tabText(i) == QStringLiteral("Mapa")) {
                paneles->setCurrentIndex(i);
            }
        }
        // Built when its tab is first shown, then laid out at its size.
        Esperar([&] {
            const auto* l = analisis->findChild<QWidget*>(QStringLiteral("Lienzo_Mapa"));
            return l != nullptr && l->isVisible();
        });
        QCoreApplication::processEvents();
        if (QWidget* lienzo = analisis->findChild<QWidget*>(QStringLiteral("Lienzo_Mapa"))) {
            auto* senalado = analisis->findChild<QLabel*>(QStringLiteral("Estado_Senalado"));
            // Every point of the scan inside it; the middle one is well within.
            std::vector<QPoint> zulia;
            for (int y = 4; y < lienzo->height(); y += 6) {
                for (int x = 4; x < lienzo->width(); x += 6) {
                    Raton(*lienzo, {x, y});
                    if (senalado->text().startsWith(QStringLiteral("Zulia:"))) {
                        zulia.emplace_back(x, y);
                    }
                }
            }
            if (zulia.empty()) {
                QTextStream(stderr) << "Zulia not found on the map\n";
                return 1;
            }
            Raton(*lienzo, zulia[zulia.size() / 2], Qt::LeftButton);
            QCoreApplication::processEvents();
            // The table's refill may have moved the pointer off the map: back over Zulia.
            Raton(*lienzo, zulia[zulia.size() / 2]);
            QCoreApplication::processEvents();
            captura.Guardar(*analisis, QStringLiteral("11_analisis_mapa"));
        }
        paneles->setCurrentIndex(antes);
        analisis->close();
    } else {
        QTextStream(stderr) << "no analysis window\n";
        return 1;
    }

    // Last, since focus moved by keyboard shows from then on: a keyboard user tabs from the
    // button bar into the grid, then Shift+Down over three rows.
    Form1->activateWindow();
    Esperar([] { return QApplication::activeWindow() == Form1; });
    Form1->findChild<QWidget*>(QStringLiteral("fcButtonGroup4fcShapeBtn5"))->setFocus();
    Tecla(Qt::Key_Tab);
    for (int fila = 0; fila < 3; ++fila) {
        Tecla(Qt::Key_Down, Qt::ShiftModifier);
    }
    captura.Guardar(QStringLiteral("09_teclado"));
    // Back up to the button bar, Enter on "Acerca", Tab to the mail link.
    Form1->findChild<QWidget*>(QStringLiteral("fcButtonGroup4fcShapeBtn9"))->setFocus();
    Tecla(Qt::Key_Return);
    Tecla(Qt::Key_Tab);
    captura.Guardar(QStringLiteral("09_teclado_acerca"));

    const bool fallos = captura.Fallos();
    return fallos ? 1 : 0;
}
