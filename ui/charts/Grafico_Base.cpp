// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grafico_Base.h"

#include "Guardar_Grafico.h"
#include "Tabla_Casillas.h"

#include <qcustomplot.h>

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

// A press and release closer than this are a click, not a rectangle.
constexpr int Tolerancia_Clic = 3;

} // namespace

// Groups digits by the default locale: 12345 reads 12.345 under a Spanish one. The cast picks the
// 64-bit overload whatever type int64_t is.
QString Numero(int64_t n)
{
    return QLocale().toString(static_cast<qlonglong>(n));
}

QString Rango_Puntos(int desde, int hasta)
{
    return QStringLiteral("%1–%2 %").arg(desde).arg(hasta);
}

QString Linea_Procedencia(bool reconstruidos)
{
    return reconstruidos ? QStringLiteral("Incluye centros reconstruidos (cifras generadas)")
                         : QStringLiteral("Solo centros con cifras publicadas");
}

// Connects the ways of choosing centres to the subclass's answers. Clicks and rectangles go
// through Elegir_Pixeles, table rows through Elegir_Fila, and both end in Elegir and the
// Centros_Elegidos signal; hovering goes through Texto_Sobre to Texto_En. The constructor calls
// none of the pure virtual methods, since the subclass does not exist yet, so the table stays
// empty until it is first shown or copied. The name serves as object name and as the suggested
// file name when saving.
Grafico_Base::Grafico_Base(const QString& nombre, const QString& nombre_accesible, QWidget* padre)
    : QWidget(padre), nombre_archivo_(nombre)
{
    setObjectName(nombre);
    auto* guardar = new QPushButton(QStringLiteral("Guardar…"), this);
    guardar->setObjectName(QStringLiteral("Guardar_Grafico"));
    guardar->setToolTip(QStringLiteral("Guardar el gráfico como PNG, SVG o PDF"));
    auto* ver_tabla = new QPushButton(QStringLiteral("Ver tabla"), this);
    ver_tabla->setObjectName(QStringLiteral("Ver_Tabla"));
    ver_tabla->setCheckable(true);
    ver_tabla->setToolTip(QStringLiteral("Mostrar las casillas del gráfico como tabla"));
    auto* copiar = new QPushButton(QStringLiteral("Copiar tabla"), this);
    copiar->setObjectName(QStringLiteral("Copiar_Tabla"));
    copiar->setToolTip(QStringLiteral("Copiar la tabla de casillas al portapapeles"));

    plot_ = new QCustomPlot(this);
    plot_->setObjectName(QStringLiteral("Plot"));
    plot_->setAccessibleName(nombre_accesible);
    // Without tracking, moves arrive only while a button is held, and hovering would show no text.
    plot_->setMouseTracking(true);
    // In this mode QCustomPlot draws the rectangle and reports it but neither zooms nor selects by
    // itself, which leaves the meaning to the accepted handler below.
    plot_->setSelectionRectMode(QCP::srmCustom);
    plot_->setMinimumSize(320, 240);
    // Pushes the axis rectangle down to row 1 and frees cell (0, 0) for the title.
    plot_->plotLayout()->insertRow(0);
    titulo_ = new QCPTextElement(plot_, QString(), QFont(QStringLiteral("Liberation Sans"), 9));
    plot_->plotLayout()->addElement(0, 0, titulo_);

    tabla_ = new Tabla_Casillas(this);
    vista_tabla_ = new QTableView(this);
    vista_tabla_->setObjectName(QStringLiteral("Tabla_Grafico"));
    vista_tabla_->setAccessibleName(QStringLiteral("Tabla: ") + nombre_accesible);
    vista_tabla_->setModel(tabla_);
    vista_tabla_->verticalHeader()->hide();
    vista_tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vista_tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* copiar_seleccion = new QAction(vista_tabla_);
    copiar_seleccion->setShortcut(QKeySequence::Copy);
    // Limits Ctrl+C to the moment the table itself has the focus.
    copiar_seleccion->setShortcutContext(Qt::WidgetShortcut);
    vista_tabla_->addAction(copiar_seleccion);
    connect(copiar_seleccion, &QAction::triggered, this, [this] {
        // The map sorts by row, so choosing row 4 and then row 2 still copies row 2 first, one
        // line per row with tabs between cells.
        std::map<int, QStringList> filas;
        for (const QModelIndex& i : vista_tabla_->selectionModel()->selectedIndexes()) {
            filas[i.row()].append(i.data().toString());
        }
        QString texto;
        for (const auto& [fila, celdas] : filas) {
            texto += celdas.join(QLatin1Char('\t')) + QLatin1Char('\n');
        }
        QGuiApplication::clipboard()->setText(texto);
    });

    pila_ = new QStackedWidget(this);
    pila_->addWidget(plot_);
    pila_->addWidget(vista_tabla_);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ver_tabla);
    botones->addWidget(copiar);
    botones->addWidget(guardar);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addLayout(botones);
    capas->addWidget(pila_, 1);

    connect(vista_tabla_, &QTableView::activated, this,
            [this](const QModelIndex& i) { Elegir_Fila(i.row()); });
    connect(guardar, &QPushButton::clicked, this, &Grafico_Base::Guardar_Con_Dialogo);
    connect(ver_tabla, &QPushButton::toggled, this, &Grafico_Base::Mostrar_Tabla);
    connect(copiar, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Texto_Tabla()); });
    connect(plot_, &QCustomPlot::mousePress, this,
            [this](QMouseEvent* e) { presion_ = e->position().toPoint(); });
    connect(plot_, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        // The distance is the sum of both axes: from (100, 50) to (102, 51) it is 3, still a
        // click; to (102, 52) it is 4, a rectangle.
        if (e->button() == Qt::LeftButton && (p - presion_).manhattanLength() <= Tolerancia_Clic) {
            Elegir_Pixeles(p, p);
        }
    });
    connect(plot_->selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect& r, QMouseEvent*) {
                // The complement of the click test, so one gesture is not handled twice. The
                // length uses absolute values, so the direction of the drag does not matter.
                if ((r.bottomRight() - r.topLeft()).manhattanLength() > Tolerancia_Clic) {
                    Elegir_Pixeles(r.topLeft(), r.bottomRight());
                }
            });
    connect(plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) {
        const QString texto = Texto_Sobre(e->position().toPoint());
        if (texto.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(e->globalPosition().toPoint(), texto, plot_);
        }
    });
}

void Grafico_Base::Leyenda_Abajo()
{
    QCPLegend* leyenda = plot_->legend;
    leyenda->setVisible(true);
    leyenda->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // The legend starts inside the axis rectangle's inset layout; taking it out leaves it whole,
    // to be placed in the outer grid.
    plot_->axisRect()->insetLayout()->take(leyenda);
    // The row count is the index of a new last row: with the title in row 0 and the axes in row 1,
    // the legend goes to row 2.
    plot_->plotLayout()->addElement(plot_->plotLayout()->rowCount(), 0, leyenda);
    leyenda->setFillOrder(QCPLegend::foColumnsFirst);
    leyenda->setBorderPen(Qt::NoPen);
    // A tiny factor leaves the spare height to the plot. It cannot be 0, as QCustomPlot accepts
    // only positive factors.
    plot_->plotLayout()->setRowStretchFactor(plot_->plotLayout()->rowCount() - 1, 0.001);
}

QString Grafico_Base::Titulo() const
{
    return titulo_->text();
}

// Changes the text only; the plot shows it at the next replot. With a detail the title has two
// lines, and Titulo() returns both.
void Grafico_Base::Fijar_Titulo(const QString& titulo, const QString& detalle)
{
    titulo_->setText(detalle.isEmpty() ? titulo : titulo + QLatin1Char('\n') + detalle);
    plot_->setAccessibleDescription(titulo_->text());
}

QString Grafico_Base::Texto_Sobre(QPoint pixel) const
{
    const QCPAxisRect* rect = plot_->axisRect();
    // Pixel conversion also gives values beyond the axes, so the margins must be ruled out first.
    if (!rect->rect().contains(pixel)) {
        return {};
    }
    return Texto_En(plot_->xAxis->pixelToCoord(pixel.x()), plot_->yAxis->pixelToCoord(pixel.y()));
}

void Grafico_Base::Elegir_Pixeles(QPoint a, QPoint b)
{
    const QCPAxisRect* rect = plot_->axisRect();
    // Only a click is held to the axis area; a rectangle may start or end in the margins.
    if (a == b && !rect->rect().contains(a)) {
        return;
    }
    const double xa = plot_->xAxis->pixelToCoord(a.x());
    const double xb = plot_->xAxis->pixelToCoord(b.x());
    const double ya = plot_->yAxis->pixelToCoord(a.y());
    const double yb = plot_->yAxis->pixelToCoord(b.y());
    // Pixel y grows downwards while an unreversed axis grows upwards, so the upper corner gives
    // the larger value. Sorting both pairs keeps the order Elegir expects, whichever way the drag
    // went.
    Seleccion_Grafico s =
        Elegir(std::min(xa, xb), std::max(xa, xb), std::min(ya, yb), std::max(ya, yb));
    // An empty bin sends no signal, so listeners keep the selection they had.
    if (!s.Centros.empty()) {
        emit Centros_Elegidos(std::move(s.Centros), s.Descripcion);
    }
}

void Grafico_Base::Elegir_Fila(int fila)
{
    const std::optional<QPointF> punto = Punto_De_Fila(fila);
    if (!punto) {
        return;
    }
    // Equal limits make this the same as a click on the point. The visible area is not tested, so
    // a row can be chosen even when its bin is outside the current axis range.
    Seleccion_Grafico s = Elegir(punto->x(), punto->x(), punto->y(), punto->y());
    if (!s.Centros.empty()) {
        emit Centros_Elegidos(std::move(s.Centros), s.Descripcion);
    }
}

void Grafico_Base::Tabla_Cambiada()
{
    // Marked stale first; if the plot is in front, the rebuild waits for the next Mostrar_Tabla or
    // Texto_Tabla.
    tabla_al_dia_ = false;
    if (pila_->currentWidget() == vista_tabla_) {
        Llenar_Tabla();
    }
}

void Grafico_Base::Llenar_Tabla()
{
    tabla_->Fijar(Cabecera_Tabla(), Filas_Tabla());
    tabla_al_dia_ = true;
}

QString Grafico_Base::Texto_Tabla()
{
    // Copying works without the table ever having been shown, so it may have to be filled here.
    if (!tabla_al_dia_) {
        Llenar_Tabla();
    }
    return tabla_->Texto();
}

void Grafico_Base::Mostrar_Tabla(bool mostrar)
{
    // Filled before the switch, so old cells never come into view.
    if (mostrar && !tabla_al_dia_) {
        Llenar_Tabla();
    }
    pila_->setCurrentWidget(mostrar ? static_cast<QWidget*>(vista_tabla_) : plot_);
}

void Grafico_Base::Redibujar()
{
    // Repaints before returning, rather than leaving it to the event loop.
    plot_->replot(QCustomPlot::rpImmediateRefresh);
}

bool Grafico_Base::Guardar(const QString& ruta, QString* error)
{
    return Guardar_Grafico(*plot_, ruta, error);
}

void Grafico_Base::Guardar_Con_Dialogo()
{
    const QString ruta = QFileDialog::getSaveFileName(
        this, QStringLiteral("Guardar gráfico"), nombre_archivo_ + QStringLiteral(".png"),
        QStringLiteral("Imagen PNG (*.png);;Gráfico vectorial SVG (*.svg);;Documento PDF (*.pdf)"));
    // An empty path means the dialog was cancelled, which is not an error.
    if (ruta.isEmpty()) {
        return;
    }
    QString error;
    if (!Guardar(ruta, &error)) {
        QMessageBox::warning(this, QStringLiteral("Guardar gráfico"), error);
    }
}
