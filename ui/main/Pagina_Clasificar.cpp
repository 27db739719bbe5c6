// SPDX-License-Identifier: GPL-3.0-or-later
// Tab_Clasificar: choice of sort key and order, and the sort of Lista_Mesas.

#include "Unidad_Principal.h"

#include "Apariencia.h"
#include "Dibujos_Botones.h"
#include "Reglas.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TStaticText.h"
#include "TTabSheet.h"
#include "TfcButtonGroup.h"
#include "TfcShapeBtn.h"
#include "Unidad_99.h"

#include <QCoreApplication>

// Lets the user choose a sort key and direction, then sorts the mesas and shows them again on the
// main page. The two radio groups are the only store of the choice: Clave_Elegida and
// Descendente_Elegido read them whenever a sort or a comparison needs them, and fall back to the
// starting choices while the groups do not exist. The accept button sorts at once or, while
// operaciones_ is above zero, only marks the sort as pending.
void TForm1::Crear_Tab_Clasificar()
{
    Panel_Clasificar = new TPanel(Tab_Clasificar);
    Panel_Clasificar->setObjectName(QStringLiteral("Panel_Clasificar"));
    Panel_Clasificar->setGeometry(250, 38, 241, 347);
    Panel_Clasificar->setBevel(TPanel::Bevel::Raised);

    StaticText1 = new TStaticText(QStringLiteral("Parámetros de Clasificación"), Panel_Clasificar);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(10, 10, 241 - 20, 20);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setColor(QColor::fromRgb(Color_Celeste));
    StaticText1->setFontColor(Qt::blue);
    StaticText1->setFont(Fuente_Pixeles(13, true));

    // The position of each entry is its sort key, because Clave_Elegida casts the index to
    // Clave_Orden. Reordering or inserting entries means changing that enumeration in step.
    RadioGroup1 =
        new TRadioGroup(QStringLiteral("Clasificación por   "),
                        {QStringLiteral("Centro Votación"), QStringLiteral("Votos NO"),
                         QStringLiteral("Votos SI"), QStringLiteral("Votos Total"),
                         QStringLiteral("Porcentaje NO"), QStringLiteral("Porcentaje SI")},
                        Panel_Clasificar);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setCursor(Qt::PointingHandCursor);
    // The title carries trailing spaces, which are trimmed from the name given to assistive
    // technology.
    RadioGroup1->setAccessibleName(RadioGroup1->title().trimmed());
    RadioGroup1->setGeometry(32, 40, 177, 129);
    RadioGroup1->setItemIndex(0);

    RadioGroup2 = new TRadioGroup(QStringLiteral("Orden"),
                                  {QStringLiteral("Ascendente"), QStringLiteral("Descendente")},
                                  Panel_Clasificar);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setCursor(Qt::PointingHandCursor);
    RadioGroup2->setGeometry(32, 176, 177, 57);
    RadioGroup2->setItemIndex(0);

    fcButtonGroup5 = new TfcButtonGroup(Qt::Vertical, 6, Panel_Clasificar);
    fcButtonGroup5->setObjectName(QStringLiteral("fcButtonGroup5"));
    // The height of 89 is the two buttons, 42 and 41, plus the 6 between them.
    fcButtonGroup5->setGeometry(32, 240, 177, 89);
    fcButtonGroup5fcShapeBtn1 = Crear_Boton(this, QStringLiteral("fcButtonGroup5fcShapeBtn1"),
                                            QStringLiteral("Clasificar"), fcButtonGroup5);
    fcButtonGroup5fcShapeBtn1->setFixedSize(177, 42);
    fcButtonGroup5fcShapeBtn1->setPicture(Icono_Boton(Dibujo_Boton::Aprobar), 20);
    fcButtonGroup5fcShapeBtn2 = Crear_Boton(this, QStringLiteral("fcButtonGroup5fcShapeBtn2"),
                                            QStringLiteral("Cancelar"), fcButtonGroup5);
    fcButtonGroup5fcShapeBtn2->setFixedSize(177, 41);
    fcButtonGroup5fcShapeBtn2->setPicture(Icono_Boton(Dibujo_Boton::Cancelar), 20);
    fcButtonGroup5->addButton(fcButtonGroup5fcShapeBtn1);
    fcButtonGroup5->addButton(fcButtonGroup5fcShapeBtn2);
    connect(fcButtonGroup5fcShapeBtn1, &TfcShapeBtn::clicked, this,
            &TForm1::fcButtonGroup5fcShapeBtn1Click);
    connect(fcButtonGroup5fcShapeBtn2, &TfcShapeBtn::clicked, this,
            &TForm1::fcButtonGroup5fcShapeBtn2Click);
}

void TForm1::Ir_A_Clasificar()
{
    PageControl1->setActivePage(Tab_Clasificar);
    // Pending events are handled here so that the page can be drawn before the caller goes on.
    // Other handlers may therefore run inside this call.
    QCoreApplication::processEvents();
}

Clave_Orden TForm1::Clave_Elegida() const
{
    // Until the page is first shown its choices are the ones it starts with.
    return static_cast<Clave_Orden>(RadioGroup1 != nullptr ? RadioGroup1->ItemIndex() : 0);
}

bool TForm1::Descendente_Elegido() const
{
    // Index 1 is "Descendente"; a missing group counts as ascending, the same as its initial index
    // 0.
    return RadioGroup2 != nullptr && RadioGroup2->ItemIndex() == 1;
}

int TForm1::Comparar_Mesas(const TRegistro_Mesas& a, const TRegistro_Mesas& b) const
{
    // The leading :: is needed: without it the name would find this member, which takes two
    // arguments, and the call would not compile.
    return ::Comparar_Mesas(Clave_Elegida(), Descendente_Elegido(), a, b);
}

void TForm1::Ordenar_Lista_Mesas()
{
    // Nothing runs during the sort that could change the choices, so reading them once gives
    // what Comparar_Mesas would answer at every step.
    Datos().Ordenar_Mesas(Clave_Elegida(), Descendente_Elegido());
}

void TForm1::fcButtonGroup5fcShapeBtn1Click()
{
    // A fill in progress still reads the list: the sort follows when it ends.
    if (operaciones_ > 0) {
        // The page stays in front in this case, and the choices are read only when the sort takes
        // place.
        orden_pendiente_ = true;
        return;
    }
    // The list is sorted before Mostrar_Mesas runs, so that the display is filled in the new
    // order.
    Ordenar_Lista_Mesas();
    PageControl1->setActivePage(Tab_Principal);
    Mostrar_Mesas();
}

void TForm1::fcButtonGroup5fcShapeBtn2Click()
{
    // Only the page changes: the list keeps its order and the radio groups keep what is selected
    // in them.
    PageControl1->setActivePage(Tab_Principal);
}
