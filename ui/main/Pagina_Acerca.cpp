// SPDX-License-Identifier: GPL-3.0-or-later
// Tab_Acerca: version, author details with their links, the maker's panel and the picture.

#include "Unidad_Principal.h"

#include "Apariencia.h"
#include "Datos_Autor.h"
#include "TLinkLabel.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TStaticText.h"
#include "TTabSheet.h"
#include "Texto_1252.h"
#include "TfcImager.h"
#include "TfcShapeBtn.h"
#include "Unidad_99.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Builds the about page and keeps its texts, links and picture effect current. The author data and
// the animation may start before the page exists, so their state lives in members of the form:
// Mostrar_Datos_Autor decodes the addresses and raises a flag, and Timer1Timer lowers
// Valor_Animacion, both leaving the widgets alone while they are missing. Crear_Tab_Acerca ends by
// applying whatever those members hold, so either order gives the same page. The link handlers
// recolour their label or pass the stored address to the desktop.
const QColor Granate{0x80, 0x00, 0x00};
const QColor Blanco{0xFF, 0xFF, 0xFF};
const QColor Azul{0x00, 0x00, 0xFF};

void Colorear_Enlace(QLabel& enlace, const QColor& texto, const QColor& fondo)
{
    // The palette is copied, changed in two roles and set again, so the label's other colours stay
    // as they were.
    QPalette paleta = enlace.palette();
    paleta.setColor(QPalette::WindowText, texto);
    paleta.setColor(QPalette::Window, fondo);
    enlace.setPalette(paleta);
}

QString Descifrado(std::string_view cifrado)
{
    // Each call passes the same Estado_Inicial, so a text is decoded on its own and not as a
    // continuation of the one before. The decoded bytes are then converted from code page 1252 to
    // a QString.
    return Texto_Desde_1252(Descifrar_Texto(cifrado, Datos_Autor::Estado_Inicial));
}

QLabel* Crear_Rotulo(const QString& nombre, const QString& caption, int top, QWidget* padre)
{
    auto* rotulo = new QLabel(caption, padre);
    rotulo->setObjectName(nombre);
    // The caption ends at x 100, 10 pixels before the fields begin at 110. Its 13 pixels are
    // centred on a field of 17 when its top is 2 lower: a caption at 8 spans 8 to 21 beside a
    // field spanning 6 to 23.
    rotulo->setGeometry(10, top, 90, 13);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignTop);
    rotulo->setFont(Fuente_Pixeles(11, true));
    return rotulo;
}

TStaticText* Crear_Campo(const QString& nombre, int top, QWidget* padre)
{
    auto* campo = new TStaticText(QString(), padre);
    campo->setObjectName(nombre);
    campo->setGeometry(110, top, 350, 17);
    campo->setFont(Fuente_Pixeles(11, true));
    campo->setFontColor(Qt::black);
    campo->setColor(Color_Cara_Boton());
    return campo;
}

TLinkLabel* Crear_Enlace(const QString& nombre, int top, QWidget* padre)
{
    auto* enlace = new TLinkLabel(padre);
    enlace->setObjectName(nombre);
    enlace->setGeometry(110, top, 350, 17);
    enlace->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    enlace->setAlignment(Qt::AlignCenter);
    enlace->setFont(Fuente_Pixeles(11, true));
    // The background colour given to Colorear_Enlace is painted only because the label fills its
    // own background.
    enlace->setAutoFillBackground(true);
    Colorear_Enlace(*enlace, Blanco, Granate);
    return enlace;
}

// The caption names its field for assistive technology (without its colon) and is its buddy.
void Rotular(QLabel& rotulo, QWidget& campo)
{
    rotulo.setBuddy(&campo);
    // A field that cannot take the focus gets no accessible name, only the buddy link. The name
    // drops the last character without checking it, so the caption must end in its colon: "Autor:"
    // becomes "Autor".
    if (campo.focusPolicy() != Qt::NoFocus) {
        campo.setAccessibleName(rotulo.text().chopped(1));
    }
}

} // namespace

void TForm1::Crear_Tab_Acerca()
{
    auto* marco = new TPanel(Tab_Acerca);
    marco->setObjectName(QStringLiteral("Panel_Imagen"));
    marco->setGeometry(24, 6, 220, 251);
    marco->setBevel(TPanel::Bevel::Raised);
    fcImager10 = new TfcImager(marco);
    fcImager10->setObjectName(QStringLiteral("fcImager10"));
    // The picture is inset by 15 on each side of the 220 by 251 frame, which leaves 190 by 221.
    fcImager10->setGeometry(15, 15, 220 - 30, 251 - 30);
    QFile imagen(QStringLiteral(":/recursos/emblema.jpg"));
    // If the resource cannot be opened the page is still built, just without loading a picture.
    if (imagen.open(QIODevice::ReadOnly)) {
        fcImager10->LoadJpeg(imagen.readAll());
    }

    fcShapeBtn3 = Crear_Boton(this, QStringLiteral("fcShapeBtn3"),
                              QStringLiteral("Regresar a la ventana principal"), Tab_Acerca);
    // The button ends at 288 + 49 = 337, level with the bottom of Panel_Creador at 178 + 159.
    fcShapeBtn3->setGeometry(24, 288, 217, 49);
    connect(fcShapeBtn3, &TfcShapeBtn::clicked, this, &TForm1::fcShapeBtn3Click);

    auto* datos = new TPanel(Tab_Acerca);
    datos->setObjectName(QStringLiteral("Panel_Datos_Mios"));
    datos->setGeometry(266, 6, 480, 150);
    datos->setBevel(TPanel::Bevel::Raised);
    QLabel* version = Crear_Rotulo(QStringLiteral("Label15"), QStringLiteral("Versión:"), 8, datos);
    QLabel* autor = Crear_Rotulo(QStringLiteral("Label9"), QStringLiteral("Autor:"), 28, datos);
    QLabel* correo = Crear_Rotulo(QStringLiteral("Label10"), QStringLiteral("E-Mail:"), 48, datos);
    QLabel* web = Crear_Rotulo(QStringLiteral("Label11"), QStringLiteral("Web:"), 68, datos);
    QLabel* direccion =
        Crear_Rotulo(QStringLiteral("Label12"), QStringLiteral("Dirección:"), 88, datos);
    QLabel* telefonos =
        Crear_Rotulo(QStringLiteral("Label13"), QStringLiteral("Teléfonos:"), 128, datos);
    StaticText5 = Crear_Campo(QStringLiteral("StaticText5"), 6, datos);
    StaticText5->setColor(QColor::fromRgb(Color_Celeste));
    Muestra1 = Crear_Campo(QStringLiteral("Muestra1"), 26, datos);
    MyMailAddress = Crear_Enlace(QStringLiteral("MyMailAddress"), 46, datos);
    MyWebAddress = Crear_Enlace(QStringLiteral("MyWebAddress"), 66, datos);
    Muestra4 = Crear_Campo(QStringLiteral("Muestra4"), 86, datos);
    // The second line of the address has no caption of its own, which is why the captions jump
    // from 88 to 128.
    Muestra5 = Crear_Campo(QStringLiteral("Muestra5"), 106, datos);
    Muestra6 = Crear_Campo(QStringLiteral("Muestra6"), 126, datos);
    Rotular(*version, *StaticText5);
    Rotular(*autor, *Muestra1);
    Rotular(*correo, *MyMailAddress);
    Rotular(*web, *MyWebAddress);
    Rotular(*direccion, *Muestra4);
    Rotular(*telefonos, *Muestra6);
    connect(MyMailAddress, &TLinkLabel::clicked, this, &TForm1::MyMailAddressClick);
    connect(MyMailAddress, &TLinkLabel::mouseEntered, this, &TForm1::MyMailAddressMouseEnter);
    connect(MyMailAddress, &TLinkLabel::mouseLeft, this, &TForm1::MyMailAddressMouseLeave);
    connect(MyWebAddress, &TLinkLabel::clicked, this, &TForm1::MyWebAddressClick);
    connect(MyWebAddress, &TLinkLabel::mouseEntered, this, &TForm1::MyWebAddressMouseEnter);
    connect(MyWebAddress, &TLinkLabel::mouseLeft, this, &TForm1::MyWebAddressMouseLeave);

    // The state outlines' licence asks for their attribution wherever the program shows or
    // ships them; it goes in the free strip between the two panels, which keep their places.
    auto* atribucion = new QLabel(
        QStringLiteral("Límites estatales: geoBoundaries (INE, OCHA), CC BY 3.0 IGO"), Tab_Acerca);
    atribucion->setObjectName(QStringLiteral("Label_Atribucion"));
    // The first panel ends at 6 + 150 = 156 and the next begins at 178, so this label, spanning
    // 159 to 176, fits between them.
    atribucion->setGeometry(266, 159, 480, 17);
    atribucion->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    atribucion->setFont(Fuente_Pixeles(11, false));

    auto* creador = new TPanel(Tab_Acerca);
    creador->setObjectName(QStringLiteral("Panel_Creador"));
    creador->setGeometry(266, 178, 479, 159);
    creador->setBevel(TPanel::Bevel::Raised);
    auto* columna = new QVBoxLayout(creador);
    columna->setContentsMargins(12, 10, 12, 10);
    auto* nombre = new QLabel(QStringLiteral("Resultados Velmora"), creador);
    nombre->setObjectName(QStringLiteral("Label_Creador"));
    nombre->setFont(Fuente_Pixeles(28, true));
    nombre->setAlignment(Qt::AlignCenter);
    QPalette azul = nombre->palette();
    azul.setColor(QPalette::WindowText, Azul);
    nombre->setPalette(azul);
    auto* descripcion = new QLabel(
        QStringLiteral("Visor de los resultados del referendo del 15 de agosto de 2004: las "
                       "12258 mesas de los 8322 centros de votación, su clasificación, las "
                       "estadísticas nacionales y el detalle por estado, municipio y parroquia."),
        creador);
    descripcion->setObjectName(QStringLiteral("Label_Descripcion"));
    descripcion->setWordWrap(true);
    descripcion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label_Cobertura = new QLabel(creador);
    Label_Cobertura->setObjectName(QStringLiteral("Label_Cobertura"));
    Label_Cobertura->setWordWrap(true);
    Label_Cobertura->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Equal stretches above and below keep the three labels together in the vertical middle of the
    // panel.
    columna->addStretch(1);
    columna->addWidget(nombre);
    columna->addWidget(descripcion);
    columna->addWidget(Label_Cobertura);
    columna->addStretch(1);

    // What the start sequence already set, and the animation's amount as it stands.
    Label_Cobertura->setText(Cobertura);
    // This must come after the fields are created: if the author data is already there it is
    // written now, otherwise the call does nothing and Mostrar_Datos_Autor fills the fields later.
    Poner_Datos_Autor();
    fcImager10->setSponge(Valor_Animacion);
}

void TForm1::Mostrar_Datos_Autor()
{
    // The two addresses are kept as members because the click handlers need them as well as the
    // labels. The mail label may show a notice instead of an address, so its text could not serve
    // as the link.
    Direccion_Correo = Descifrado(Datos_Autor::Correo);
    Direccion_Web = Descifrado(Datos_Autor::Web);
    // The flag is set before the call below, which would otherwise return at once.
    Datos_Autor_Mostrados = true;
    Poner_Datos_Autor();
}

void TForm1::Poner_Datos_Autor()
{
    // Muestra1 stands for the whole page: Crear_Tab_Acerca creates it together with the other
    // fields and calls this method only when they are all in place.
    if (!Datos_Autor_Mostrados || Muestra1 == nullptr) {
        return;
    }
    Muestra1->setText(Descifrado(Datos_Autor::Autor));
    Muestra4->setText(Descifrado(Datos_Autor::Direccion_1));
    Muestra5->setText(Descifrado(Datos_Autor::Direccion_2));
    Muestra6->setText(Descifrado(Datos_Autor::Telefonos));
    // The project has no mail address: the field says so instead of showing a dead one.
    MyMailAddress->setText(Direccion_Correo.isEmpty() ? QStringLiteral("Sin dirección de correo")
                                                      : Direccion_Correo);
    MyWebAddress->setText(Direccion_Web);
    StaticText5->setText(Texto_Desde_1252(Version_Programa()));
}

void TForm1::Iniciar_Animacion()
{
    // The step is negative because the effect runs down from 300 to 0. Both values are set before
    // the timer starts, so the first tick already works with them.
    Paso_Animacion = -10;
    Valor_Animacion = 300;
    Timer1->start();
}

void TForm1::Timer1Timer()
{
    // From 300 in steps of 10, the thirtieth tick turns 10 into 0, and the next one finds a value
    // below 10 and stops the timer. The value never goes below zero with this step, since it is
    // lowered only while it is at least 10.
    if (Valor_Animacion >= 10) {
        Valor_Animacion += Paso_Animacion;
    } else {
        Timer1->stop();
        Valor_Animacion = 0;
    }
    // The count goes on even while the page has not been built; the picture then starts from the
    // current value when Crear_Tab_Acerca creates it.
    if (fcImager10 != nullptr) {
        fcImager10->setSponge(Valor_Animacion);
    }
}

// The shell's outcome is ignored: no mail program or browser is no error of ours. Without a
// mail address there is nothing to write to, so the mail link asks the shell for nothing.
void TForm1::MyMailAddressClick()
{
    if (!Direccion_Correo.isEmpty()) {
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Direccion_Correo));
    }
}

void TForm1::MyWebAddressClick()
{
    // The address comes from the member filled by Mostrar_Datos_Autor, not from the text of the
    // label.
    QDesktopServices::openUrl(QUrl(Direccion_Web));
}

void TForm1::MyMailAddressMouseEnter()
{
    Colorear_Enlace(*MyMailAddress, Azul, Blanco);
}

void TForm1::MyMailAddressMouseLeave()
{
    // These must be the colours Crear_Enlace starts with, or the link would look different after
    // the pointer has passed over it once.
    Colorear_Enlace(*MyMailAddress, Blanco, Granate);
}

void TForm1::MyWebAddressMouseEnter()
{
    Colorear_Enlace(*MyWebAddress, Azul, Blanco);
}

void TForm1::MyWebAddressMouseLeave()
{
    Colorear_Enlace(*MyWebAddress, Blanco, Granate);
}
