// SPDX-License-Identifier: GPL-3.0-or-later
// The search page of the details window: mesas whose NO or SI figure equals a typed number.
#include "Unidad_Detalles.h"

#include "Apariencia.h"
#include "Conversiones.h"
#include "Dibujos_Botones.h"
#include "Disposicion_Grid.h"
#include "Filas_Resultados.h"
#include "Guardar_Grid.h"
#include "Reglas.h"
#include "TAdvStringGrid.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TStaticText.h"
#include "TTabSheet.h"
#include "TfcLabel.h"
#include "TfcShapeBtn.h"
#include "Unidad_99.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Lets the user type a figure, pick its kind and its side, and lists the matching mesas in the
// details grid. The button and the Enter key both run fcShapeBtn1Click, which checks the text,
// sets the title and calls Buscar_Mesas. That method reads the same controls again, so the two
// must convert the text alike. It filters the loaded mesas through a Criterio_Busqueda and hands
// the matches to disposicion_. The values here are positions in RadioGroup1 and must follow the
// order of its captions.
enum Lado_Busqueda
{
    Lado_No = 0,
    Lado_Si = 1
};

} // namespace

// Builds the controls once. Only the heading is in a layout; the others are plain children of the
// panel with coordinates of their own, so a control added between them means moving those below.
void TForma_Detalles::Crear_Tab_Busqueda()
{
    Panel_Busqueda = new TPanel(Tab_Busqueda);
    Panel_Busqueda->setObjectName(QStringLiteral("Panel_Busqueda"));
    auto* pagina = new QVBoxLayout(Tab_Busqueda);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->addWidget(Panel_Busqueda);

    // The heading spans the panel inside its 10-pixel border; the rest stands at fixed places.
    StaticText1 = new TStaticText(QStringLiteral("Búsqueda"), Panel_Busqueda);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(Fuente_Pixeles(13, true));
    StaticText1->setFontColor(QColor(0x00, 0x00, 0xFF));
    StaticText1->setColor(QColor::fromRgb(Color_Celeste));
    StaticText1->setSunken(true);
    StaticText1->setFixedHeight(20);
    auto* columna = new QVBoxLayout(Panel_Busqueda);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(StaticText1);
    // Takes up the spare height, which keeps the heading at the top edge.
    columna->addStretch(1);

    Label1 = new QLabel(QStringLiteral("Buscar Mesas con:"), Panel_Busqueda);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(10, 40);
    Label1->adjustSize();

    Edit1 = new QLineEdit(Panel_Busqueda);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(10, 56, 110, 21);
    Label1->setBuddy(Edit1);
    Edit1->setAccessibleName(QStringLiteral("Buscar Mesas con"));
    connect(Edit1, &QLineEdit::returnPressed, this, &TForma_Detalles::fcShapeBtn1Click);

    // The chosen index is cast straight to Clase_Busqueda, so these captions must stand in the
    // order of that enum.
    RadioGroup2 = new TRadioGroup(QString(),
                                  {QStringLiteral("Votos"), QStringLiteral("% con decimales"),
                                   QStringLiteral("% sin decimales")},
                                  Panel_Busqueda);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setCompact(true);
    RadioGroup2->setAccessibleName(QStringLiteral("Tipo de cifra"));
    RadioGroup2->setGeometry(10, 80, 110, 73);
    RadioGroup2->setItemIndex(static_cast<int>(Clase_Busqueda::Votos));

    RadioGroup1 = new TRadioGroup(
        QString(), {QStringLiteral("Votos por el NO"), QStringLiteral("Votos por el SI")},
        Panel_Busqueda);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setCompact(true);
    RadioGroup1->setAccessibleName(QStringLiteral("Opción"));
    RadioGroup1->setGeometry(10, 156, 110, 50);
    RadioGroup1->setItemIndex(Lado_No);

    fcShapeBtn1 = Crear_Boton(this, QStringLiteral("fcShapeBtn1"), QStringLiteral("Buscar Ahora"),
                              Panel_Busqueda);
    fcShapeBtn1->setGeometry(10, 216, 110, 25);
    fcShapeBtn1->setPicture(Icono_Boton(Dibujo_Boton::Hoja_Lupa), 16);
    connect(fcShapeBtn1, &TfcShapeBtn::clicked, this, &TForma_Detalles::fcShapeBtn1Click);

    Aciertos = new QLabel(Panel_Busqueda);
    Aciertos->setObjectName(QStringLiteral("Aciertos"));
    Aciertos->setGeometry(16, 256, 104, 16);
}

// Checks the input before anything is shown: an empty or unconvertible text hides the pie and
// empties the results, leaving the title alone. A valid one sets the title first, then fills the
// grid, and only then picks the row, since the pie reads its figures from the grid cells.
void TForma_Detalles::fcShapeBtn1Click()
{
    const QString texto = Edit1->text();
    const auto rechazar = [this] {
        Panel_Torta->hide();
        Limpiar_Resultados();
    };
    if (texto.isEmpty()) {
        rechazar();
        return;
    }
    QString unidad;
    if (RadioGroup2->ItemIndex() == static_cast<int>(Clase_Busqueda::Votos)) {
        unidad = QStringLiteral(" votos");
        // -1 is the converters' sign for a text that is not accepted; 0 passes and is a valid
        // figure to search for.
        if (Convertir_Entero(texto) == -1) {
            rechazar();
            return;
        }
    } else {
        unidad = QStringLiteral(" %");
        // The decimal character comes from the user's locale, the same source Buscar_Mesas uses,
        // so a text accepted here converts to the same value there.
        if (Convertir_Decimal(texto, Separadores::Del_Locale().Decimal_Caracter) == -1) {
            rechazar();
            return;
        }
    }
    // Every index other than Lado_Si counts as NO, the same rule that sets criterio.Si.
    const QString lado =
        RadioGroup1->ItemIndex() == Lado_Si ? QStringLiteral("SI") : QStringLiteral("NO");
    // The text goes in as typed: 120 with the first choices gives "Mesas con 120 votos por el NO".
    Fijar_Titulo(QStringLiteral("Mesas con ") + texto + unidad + QStringLiteral(" por el ") + lado);
    Buscar_Mesas();
    AdvStringGrid1->setRow(2);
    Mostrar_Torta(2);
}

void TForma_Detalles::Limpiar_Resultados()
{
    // Starts at row 2, the first data row, so the headings above it stay.
    disposicion_->Vaciar(2);
}

// Relies on fcShapeBtn1Click having checked the text, as it does not test for -1 itself. Without
// loaded mesas it returns before touching the old results.
void TForma_Detalles::Buscar_Mesas()
{
    const Unidad_99& datos = Datos();
    if (!datos.Mesas_Cargadas()) {
        return;
    }
    const Separadores sep = Separadores::Del_Locale();
    Criterio_Busqueda criterio;
    criterio.Clase = static_cast<Clase_Busqueda>(RadioGroup2->ItemIndex());
    criterio.Si = RadioGroup1->ItemIndex() == Lado_Si;
    // Only the field that goes with the chosen class is set; the other keeps its initial value.
    if (criterio.Clase == Clase_Busqueda::Votos) {
        criterio.Votos = Convertir_Entero(Edit1->text());
    } else {
        criterio.Porcentaje = Convertir_Decimal(Edit1->text(), sep.Decimal_Caracter);
    }

    TAdvStringGrid& grid = *AdvStringGrid1;
    // Has a name so that it lasts until the function returns, covering the clearing, the new row
    // count and the fill; an unnamed object would end on this very line.
    const TAdvStringGrid::Batch lote(grid);
    Limpiar_Resultados();

    std::vector<TRegistro_Mesas> aciertos;
    for (const TRegistro_Mesas& m : datos.Lista_Mesas()) {
        if (criterio.Acierta(m)) {
            aciertos.push_back(m);
        }
    }
    // The name records the whole query: 120 votes for NO gives "busqueda no 120 votos" before
    // Nombre_Archivo handles it.
    QString nombre = Nombre_Archivo(
        QStringLiteral("busqueda %1 %2 %3")
            .arg(criterio.Si ? QStringLiteral("si") : QStringLiteral("no"), Edit1->text().trimmed(),
                 criterio.Clase == Clase_Busqueda::Votos ? QStringLiteral("votos")
                                                         : QStringLiteral("porciento")));
    // Taken before the vector is moved away below, because the hit label needs the count
    // afterwards.
    const int k = static_cast<int>(aciertos.size());
    if (k > 0) {
        // The k hits fill rows 2 to k + 1, and Mostrar_Torta accepts rows up to RowCount - 3,
        // which is k + 1 too. With 5 hits there are 9 rows and the last hit is in row 6.
        grid.setRowCount(k + 4);
        disposicion_->Mostrar(2, std::make_shared<Filas_Busqueda>(datos, std::move(aciertos), sep),
                              std::move(nombre));
    }
    Aciertos->setText(QString::number(k) + QStringLiteral(" Aciertos"));
}
