// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panel_Distribuciones.h"

#include "Grafico_Digitos.h"
#include "Grafico_Huella.h"
#include "Grafico_Porcentaje.h"
#include "Pruebas_Digitos.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

// Ties the distribution charts to one list of centres and one set of options. Fijar_Centros stores
// the full list, Mostrar_Filas copies the visible rows from it, and Recalcular feeds that copy to
// the charts, while Marcar_Filas picks the centres to highlight. The checkboxes and the selector
// rerun only the steps that depend on them. In the other direction, a selection made in a chart
// arrives at Elegidos as positions in the visible copy and leaves through the callback as row
// numbers of the full list.
Panel_Distribuciones::Panel_Distribuciones(QWidget* padre) : Panel_Graficos(padre)
{
    setObjectName(QStringLiteral("Panel_Distribuciones"));
    reconstruidos_ =
        new QCheckBox(QStringLiteral("Incluir centros reconstruidos (cifras generadas)"), this);
    reconstruidos_->setObjectName(QStringLiteral("Incluir_Reconstruidos"));
    reconstruidos_->setToolTip(QStringLiteral(
        "Los gráficos usan solo los centros con cifras publicadas; los reconstruidos son una "
        "reconstrucción que reproduce los totales oficiales."));

    huella_ = new Grafico_Huella(this);
    porcentaje_ = new Grafico_Porcentaje(this);
    ultimo_ = new Grafico_Digitos(Digito_Prueba::Ultimo, this);
    segundo_ = new Grafico_Digitos(Digito_Prueba::Segundo, this);

    ponderar_ = new QCheckBox(QStringLiteral("Ponderar por votos válidos"), this);
    ponderar_->setObjectName(QStringLiteral("Ponderar_Votos"));
    auto* pagina_porcentaje = new QWidget(this);
    auto* capas_porcentaje = new QVBoxLayout(pagina_porcentaje);
    capas_porcentaje->addWidget(ponderar_);
    capas_porcentaje->addWidget(porcentaje_, 1);

    cifras_ = new QComboBox(this);
    cifras_->setObjectName(QStringLiteral("Cifras_Digitos"));
    // The enum value travels as item data, and Conteo casts it back, so the order and the texts of
    // the items can change freely.
    cifras_->addItem(QStringLiteral("NO y SI"), static_cast<int>(Conteo_Digitos::Ambos));
    cifras_->addItem(QStringLiteral("NO"), static_cast<int>(Conteo_Digitos::No));
    cifras_->addItem(QStringLiteral("SI"), static_cast<int>(Conteo_Digitos::Si));
    auto* etiqueta_cifras = new QLabel(QStringLiteral("&Cifras de:"), this);
    etiqueta_cifras->setBuddy(cifras_);
    cifras_->setAccessibleName(QStringLiteral("Cifras de las pruebas de dígitos"));
    auto* fila_cifras = new QHBoxLayout;
    fila_cifras->addWidget(etiqueta_cifras);
    fila_cifras->addWidget(cifras_);
    fila_cifras->addStretch();
    auto* digitos = new QSplitter(Qt::Vertical, this);
    digitos->addWidget(ultimo_);
    digitos->addWidget(segundo_);
    auto* pagina_digitos = new QWidget(this);
    auto* capas_digitos = new QVBoxLayout(pagina_digitos);
    capas_digitos->addLayout(fila_cifras);
    capas_digitos->addWidget(digitos, 1);

    pestanas_ = new QTabWidget(this);
    pestanas_->setObjectName(QStringLiteral("Graficos"));
    pestanas_->addTab(huella_, QStringLiteral("&Huella"));
    pestanas_->addTab(pagina_porcentaje, QStringLiteral("% &NO"));
    pestanas_->addTab(pagina_digitos, QStringLiteral("&Dígitos"));

    auto* capas = new QVBoxLayout(this);
    capas->addWidget(reconstruidos_);
    capas->addWidget(pestanas_, 1);

    // The national point depends on this option as well and must be renewed first, because
    // Recalcular passes it to the charts.
    connect(reconstruidos_, &QCheckBox::toggled, this, [this] {
        nacional_ = Calcular_Punto(todos_, Opciones());
        Recalcular();
    });
    // The chart already holds counts and votes, so a redraw is enough.
    connect(ponderar_, &QCheckBox::toggled, this, [this](bool si) {
        porcentaje_->Fijar_Ponderado(si);
        porcentaje_->Plot()->replot(QCustomPlot::rpQueuedReplot);
    });
    // Connected after the items are added, since the first addItem changes the current index and
    // would start a calculation too early. The marks are applied again because their digit counts
    // also depend on this choice.
    connect(cifras_, &QComboBox::currentIndexChanged, this, [this] {
        Recalcular_Digitos();
        Aplicar_Marcas();
    });
    for (Grafico_Base* g : Graficos()) {
        connect(g, &Grafico_Base::Centros_Elegidos, this, &Panel_Distribuciones::Elegidos);
    }
}

std::vector<Grafico_Base*> Panel_Distribuciones::Graficos() const
{
    return {huella_, porcentaje_, ultimo_, segundo_};
}

Opciones_Distribucion Panel_Distribuciones::Opciones() const
{
    return {.Incluir_Reconstruidos = reconstruidos_->isChecked()};
}

Conteo_Digitos Panel_Distribuciones::Conteo() const
{
    return static_cast<Conteo_Digitos>(cifras_->currentData().toInt());
}

// Replaces the data and shows every row. The national point comes from the full list, so later
// filtering does not move it. Old marks are cleared before Mostrar_Filas, which would otherwise
// draw them over the new data.
void Panel_Distribuciones::Fijar_Centros(std::vector<Centro_Distribucion> centros)
{
    todos_ = std::move(centros);
    nacional_ = Calcular_Punto(todos_, Opciones());
    std::vector<int> filas(todos_.size());
    std::iota(filas.begin(), filas.end(), 0);
    marcados_.clear();
    Mostrar_Filas(std::move(filas));
}

void Panel_Distribuciones::Mostrar_Filas(std::vector<int> filas)
{
    // Rows outside the list are dropped before anything is indexed: with three centres, -1 and 3
    // go and 0 to 2 stay.
    std::erase_if(filas,
                  [n = todos_.size()](int f) { return f < 0 || static_cast<std::size_t>(f) >= n; });
    filas_ = std::move(filas);
    // The visible copy stays parallel to the row list, position k in one matching position k in
    // the other. Elegidos relies on this to get back to the row.
    vistos_.resize(filas_.size());
    for (std::size_t k = 0; k < filas_.size(); ++k) {
        vistos_[k] = todos_[static_cast<std::size_t>(filas_[k])];
    }
    Recalcular();
}

// Row numbers refer to the full list, so a marked centre need not be among the visible ones.
// Invalid rows are skipped, and an empty list removes the marks.
void Panel_Distribuciones::Marcar_Filas(std::vector<int> filas)
{
    marcados_.clear();
    for (const int f : filas) {
        if (f >= 0 && static_cast<std::size_t>(f) < todos_.size()) {
            marcados_.push_back(todos_[static_cast<std::size_t>(f)]);
        }
    }
    Aplicar_Marcas();
}

void Panel_Distribuciones::Fijar_Al_Elegir(Al_Elegir llamada)
{
    al_elegir_ = std::move(llamada);
}

// Recalculates all charts from the visible centres under one reading of the options. The marks go
// last because the digit charts count them with the choice stored by their own update.
void Panel_Distribuciones::Recalcular()
{
    const Opciones_Distribucion o = Opciones();
    huella_->Actualizar(Calcular_Huella(vistos_, o), nacional_, o.Incluir_Reconstruidos);
    porcentaje_->Actualizar(Calcular_Histograma_Porcentaje(vistos_, o), nacional_.Porcentaje_No,
                            o.Incluir_Reconstruidos);
    Recalcular_Digitos();
    Aplicar_Marcas();
}

// Kept apart from Recalcular so that a change of counts leaves the other two charts alone.
void Panel_Distribuciones::Recalcular_Digitos()
{
    const Opciones_Distribucion o = Opciones();
    const Conteo_Digitos conteo = Conteo();
    ultimo_->Actualizar(Probar_Digitos(vistos_, Digito_Prueba::Ultimo, conteo, o), conteo,
                        o.Incluir_Reconstruidos);
    segundo_->Actualizar(Probar_Digitos(vistos_, Digito_Prueba::Segundo, conteo, o), conteo,
                         o.Incluir_Reconstruidos);
}

void Panel_Distribuciones::Aplicar_Marcas()
{
    const Opciones_Distribucion o = Opciones();
    huella_->Marcar(marcados_, o);
    porcentaje_->Marcar(marcados_, o);
    ultimo_->Marcar(marcados_, o);
    segundo_->Marcar(marcados_, o);
    for (Grafico_Base* g : Graficos()) {
        // Queued replots are merged, so several updates in one pass of the event loop paint each
        // chart once.
        g->Plot()->replot(QCustomPlot::rpQueuedReplot);
    }
}

// Translates positions in the visible copy into rows of the full list: with visible rows 4, 9 and
// 12, position 1 becomes row 9.
void Panel_Distribuciones::Elegidos(const std::vector<int32_t>& centros, const QString& descripcion)
{
    std::vector<int> filas;
    filas.reserve(centros.size());
    for (const int32_t k : centros) {
        if (k >= 0 && static_cast<std::size_t>(k) < filas_.size()) {
            filas.push_back(filas_[static_cast<std::size_t>(k)]);
        }
    }
    // The visible rows may come in any order, so the result is sorted before it is handed over.
    std::ranges::sort(filas);
    // Without a callback, or with nothing selected, the call is skipped, so the receiver does not
    // get an empty list.
    if (al_elegir_ && !filas.empty()) {
        al_elegir_(std::move(filas), descripcion);
    }
}
