// SPDX-License-Identifier: GPL-3.0-or-later
// Tab_Principal: the button bar, the mesa list and the wait panel.

#include "Unidad_Principal.h"

#include "Apariencia.h"
#include "Dibujos_Botones.h"
#include "Disposicion_Grid.h"
#include "Filas_Resultados.h"
#include "Guardar_Grid.h"
#include "TAdvStringGrid.h"
#include "TPanel.h"
#include "TTabSheet.h"
#include "Tablas_Resultados.h"
#include "TfcButtonGroup.h"
#include "TfcLabel.h"
#include "TfcShapeBtn.h"
#include "TfcStatusBar.h"
#include "Unidad_99.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

void TForm1::Crear_Tab_Principal()
{
    auto* pagina = new QVBoxLayout(Tab_Principal);
    pagina->setContentsMargins(4, 4, 4, 4);
    pagina->setSpacing(4);

    fcButtonGroup4 = new TfcButtonGroup(Qt::Horizontal, 4, Tab_Principal);
    fcButtonGroup4->setObjectName(QStringLiteral("fcButtonGroup4"));
    fcButtonGroup4->setFixedHeight(26);

    struct Boton_Barra
    {
        TfcShapeBtn*& boton;
        const char* nombre;
        QString caption;
        int ancho;
        Dibujo_Boton dibujo;
        void (TForm1::*click)();
    };
    const Boton_Barra barra[] = {
        {fcButtonGroup4fcShapeBtn4, "fcButtonGroup4fcShapeBtn4", QStringLiteral("Clasificar"), 124,
         Dibujo_Boton::Flecha_Abajo, &TForm1::fcButtonGroup4fcShapeBtn4Click},
        {fcButtonGroup4fcShapeBtn6, "fcButtonGroup4fcShapeBtn6", QStringLiteral("Estadísticas"),
         123, Dibujo_Boton::Hoja_Lineas, &TForm1::fcButtonGroup4fcShapeBtn6Click},
        {fcButtonGroup4fcShapeBtn7, "fcButtonGroup4fcShapeBtn7", QStringLiteral("Detalles"), 123,
         Dibujo_Boton::Hoja_Lupa, &TForm1::fcButtonGroup4fcShapeBtn7Click},
        {fcButtonGroup4fcShapeBtn8, "fcButtonGroup4fcShapeBtn8", QStringLiteral("Búsqueda"), 123,
         Dibujo_Boton::Informacion, &TForm1::fcButtonGroup4fcShapeBtn8Click},
        {fcButtonGroup4fcShapeBtn9, "fcButtonGroup4fcShapeBtn9", QStringLiteral("Acerca"), 123,
         Dibujo_Boton::Globo_Informacion, &TForm1::fcButtonGroup4fcShapeBtn9Click},
        {fcButtonGroup4fcShapeBtn5, "fcButtonGroup4fcShapeBtn5", QStringLiteral("Cerrar"), 123,
         Dibujo_Boton::Cruz, &TForm1::fcButtonGroup4fcShapeBtn5Click},
    };
    for (const Boton_Barra& b : barra) {
        b.boton = Crear_Boton(this, QString::fromLatin1(b.nombre), b.caption, fcButtonGroup4);
        b.boton->setFixedSize(b.ancho, 26);
        b.boton->setPicture(Icono_Boton(b.dibujo), 16);
        fcButtonGroup4->addButton(b.boton);
        connect(b.boton, &TfcShapeBtn::clicked, this, b.click);
    }
    pagina->addWidget(fcButtonGroup4, 0, Qt::AlignLeft);

    AdvStringGrid1 = new TAdvStringGrid(Tab_Principal);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->setAccessibleName(QStringLiteral("Lista de mesas"));
    AdvStringGrid1->setColCount(Col_Mesas::Cuenta);
    AdvStringGrid1->setRowCount(4);
    AdvStringGrid1->setFixedRows(2);
    AdvStringGrid1->setFixedCols(1);
    AdvStringGrid1->setDefaultRowHeight(17);
    AdvStringGrid1->setGridFont(Fuente_Pixeles(11));
    AdvStringGrid1->setFixedFont(Fuente_Pixeles(11, true));
    AdvStringGrid1->setFixedColor(Color_Cara_Boton());
    AdvStringGrid1->setGridLineColor(QColor::fromRgb(Color_Plata));
    AdvStringGrid1->setScrollBars(true);
    disposicion_mesas_ = std::make_unique<Disposicion_Grid>(*AdvStringGrid1);
    Instalar_Guardado(*AdvStringGrid1, [this](int primera, int ultima) {
        return disposicion_mesas_->Guardable(primera, ultima);
    });
    Agregar_Al_Menu(*AdvStringGrid1, Accion_Analizar);
    AdvStringGrid1->setSelectionVisible(false);
    pagina->addWidget(AdvStringGrid1, 1);

    // Over the grid, outside the layout: Mostrar_Espera gives it a fixed place.
    Panel_Wait = new TPanel(Tab_Principal);
    Panel_Wait->setObjectName(QStringLiteral("Panel_Wait"));
    Panel_Wait->setBevel(TPanel::Bevel::Raised);
    fcLabel1 = new TfcLabel(QStringLiteral("Cargando Tablas. Favor esperar..."), Panel_Wait);
    fcLabel1->setObjectName(QStringLiteral("fcLabel1"));
    fcLabel1->setFont(Fuente_Pixeles(32, true));
    fcLabel1->setFontColor(Qt::blue);
    fcLabel1->setAlignment(Qt::AlignCenter);
    fcLabel1->setTextStyle(TfcLabel::TextStyle::Lowered);
    auto* relleno = new QHBoxLayout(Panel_Wait);
    relleno->setContentsMargins(20, 20, 20, 20);
    relleno->addWidget(fcLabel1);
    Panel_Wait->hide();
}

void TForm1::Preparar_Grid_Mesas()
{
    disposicion_mesas_->Preparar(Encabezado_Mesas());
}

void TForm1::Mostrar_Mesas()
{
    if (!Datos().Mesas_Cargadas()) {
        return;
    }
    Empezar_Operacion();
    Mostrar_Espera(QStringLiteral("Preparando Mesas para mostrar"));

    TAdvStringGrid& grid = *AdvStringGrid1;
    // Safe to hold across the event runs below: closing and sorting wait for the operation.
    const int n = static_cast<int>(Datos().Lista_Mesas().size());
    // The rows are made when drawn: the fill hands the grid its source and shows the rows as
    // far as it has gone at each status text.
    auto filas = std::make_shared<Filas_Mesas>(Datos(), Separadores::Del_Locale());
    grid.setRowCount(n + 4);
    {
        TAdvStringGrid::Batch lote(grid);
        disposicion_mesas_->Mostrar(2, filas, QStringLiteral("mesas"));
        for (int i = 0; i < n; i += 1000) {
            filas->Fijar_Listas(i);
            Barra_Estado->setText(2, QStringLiteral("Recuperando Mesa %1 de %2").arg(i).arg(n));
            QCoreApplication::processEvents();
        }
        filas->Fijar_Listas(n);
        grid.RowSourceChanged();
    }
    Barra_Estado->setText(0, QStringLiteral("%1/%2").arg(n).arg(n));
    Panel_Wait->hide();
    Limpiar_Barra_Estado();
    Terminar_Operacion();
}
