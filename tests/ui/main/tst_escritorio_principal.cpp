// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the desktop: its icon, the focus chain of every page, the names assistive
// technology reads, the texts too wide for the mesa list, and copying rows of the mesa list with
// their header.

#include "Receptor_Direcciones.h"
#include "Tablas_Prueba.h"
#include "Ventana_Prueba.h"

#include "Celdas_Prueba.h"
#include "Foco_Prueba.h"

#include "TRadioGroup.h"
#include "TfcShapeBtn.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

QString Nombre_Accesible(QObject* control)
{
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(control);
    return interfaz != nullptr ? interfaz->text(QAccessible::Name)
                               : QStringLiteral("(sin interfaz)");
}

} // namespace

class Prueba_Escritorio final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void icono();
    void cadena_de_foco_data();
    void cadena_de_foco();
    void teclas_de_las_paginas();
    void nombres_accesibles();
    void textos_que_no_caben();
    void copiar_filas_con_cabecera();
    void copiar_hasta_el_final();
};

void Prueba_Escritorio::icono()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(!v.Form().windowIcon().isNull());
    // The small sizes only: a window icon is never drawn larger than 48 pixels here.
    QCOMPARE(v.Form().windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

void Prueba_Escritorio::cadena_de_foco_data()
{
    QTest::addColumn<QStringList>("botones");
    QTest::addColumn<QStringList>("cadena");

    const QStringList principal{"fcButtonGroup4fcShapeBtn4",
                                "fcButtonGroup4fcShapeBtn6",
                                "fcButtonGroup4fcShapeBtn7",
                                "fcButtonGroup4fcShapeBtn8",
                                "fcButtonGroup4fcShapeBtn9",
                                "fcButtonGroup4fcShapeBtn5",
                                "AdvStringGrid1"};
    QTest::newRow("Tab_Principal") << QStringList() << principal;
    // The pages built later join the chain without changing the list page's stops.
    QTest::newRow("Tab_Principal, after the other pages")
        << QStringList{"fcButtonGroup4fcShapeBtn9", "fcShapeBtn3",
                       "fcButtonGroup4fcShapeBtn6", "fcShapeBtn8",
                       "fcButtonGroup4fcShapeBtn4", "fcButtonGroup5fcShapeBtn2"}
        << principal;
    // Only the chosen item of each group is a stop; the arrows move within the group.
    QTest::newRow("Tab_Clasificar")
        << QStringList{"fcButtonGroup4fcShapeBtn4"}
        << QStringList{"RadioGroup1/Centro Votación", "RadioGroup2/Ascendente",
                       "fcButtonGroup5fcShapeBtn1", "fcButtonGroup5fcShapeBtn2"};
    // The figures grid is for display only.
    QTest::newRow("Tab_Estadisticas")
        << QStringList{"fcButtonGroup4fcShapeBtn6"} << QStringList{"fcShapeBtn8"};
    QTest::newRow("Tab_Acerca") << QStringList{"fcButtonGroup4fcShapeBtn9"}
                                << QStringList{"fcShapeBtn3", "MyMailAddress", "MyWebAddress"};
}

// Forward and back, round to the first control again.
void Prueba_Escritorio::cadena_de_foco()
{
    QFETCH(QStringList, botones);
    QFETCH(QStringList, cadena);
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    for (const QString& boton : botones) {
        v.Pulsar(qPrintable(boton));
    }
    QWidget* primero = v.Control(qPrintable(cadena.front().section(u'/', 0, 0)));
    if (auto* grupo = qobject_cast<TRadioGroup*>(primero)) {
        primero = grupo->Item(grupo->ItemIndex());
    }
    Comprobar_Cadena_De_Foco(*primero, cadena);
}

// Every page is worked from the keyboard alone: Space and Enter press the focused button, the
// arrows choose within a radio group, a focused link opens its address.
void Prueba_Escritorio::teclas_de_las_paginas()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    const auto en = [&v](const char* nombre) { return v.Control(nombre); };

    QTest::keyClick(en("fcButtonGroup4fcShapeBtn4"), Qt::Key_Space);
    QCOMPARE(v.Pagina()->objectName(), QStringLiteral("Tab_Clasificar"));
    auto* clave = v.Control<TRadioGroup>("RadioGroup1");
    QTest::keyClick(clave->Item(0), Qt::Key_Down);
    QTest::keyClick(clave->Item(1), Qt::Key_Down);
    QCOMPARE(clave->ItemIndex(), 2);
    QTest::keyClick(en("fcButtonGroup5fcShapeBtn2"), Qt::Key_Return);
    QCOMPARE(v.Pagina()->objectName(), QStringLiteral("Tab_Principal"));

    QTest::keyClick(en("fcButtonGroup4fcShapeBtn6"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(v.Pagina()->objectName(), QStringLiteral("Tab_Estadisticas"));
    QTest::keyClick(en("fcShapeBtn8"), Qt::Key_Return);

    QTest::keyClick(en("fcButtonGroup4fcShapeBtn9"), Qt::Key_Return);
    QCOMPARE(v.Pagina()->objectName(), QStringLiteral("Tab_Acerca"));
    // Pressing a link asks the shell to open its address; the mail link has none to open.
    Receptor_Direcciones receptor;
    QTest::keyClick(en("MyMailAddress"), Qt::Key_Return);
    QTest::keyClick(en("MyWebAddress"), Qt::Key_Space);
    QCOMPARE(receptor.pedidas, QStringList{v.Control<QLabel>("MyWebAddress")->text()});
    QTest::keyClick(en("fcShapeBtn3"), Qt::Key_Space);
    QCOMPARE(v.Pagina()->objectName(), QStringLiteral("Tab_Principal"));
}

void Prueba_Escritorio::nombres_accesibles()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    v.Visitar_Paginas();
    const QList<std::pair<const char*, QString>> nombres{
        {"fcButtonGroup4fcShapeBtn4", "Clasificar"},
        {"fcButtonGroup4fcShapeBtn6", "Estadísticas"},
        {"fcButtonGroup4fcShapeBtn7", "Detalles"},
        {"fcButtonGroup4fcShapeBtn8", "Búsqueda"},
        {"fcButtonGroup4fcShapeBtn9", "Acerca"},
        {"fcButtonGroup4fcShapeBtn5", "Cerrar"},
        {"AdvStringGrid1", "Lista de mesas"},
        {"RadioGroup1", "Clasificación por"},
        {"RadioGroup2", "Orden"},
        {"fcButtonGroup5fcShapeBtn1", "Clasificar"},
        {"fcButtonGroup5fcShapeBtn2", "Cancelar"},
        {"AdvStringGrid2", "Estadísticas"},
        {"fcShapeBtn8", "Cerrar"},
        {"fcShapeBtn3", "Regresar a la ventana principal"},
        {"MyMailAddress", "E-Mail"},
        {"MyWebAddress", "Web"},
    };
    for (const auto& [control, nombre] : nombres) {
        QCOMPARE(Nombre_Accesible(v.Control(control)), nombre);
    }
    for (const char* grupo : {"RadioGroup1", "RadioGroup2"}) {
        auto* opciones = v.Control<TRadioGroup>(grupo);
        for (int i = 0; i < opciones->Count(); ++i) {
            QCOMPARE(Nombre_Accesible(opciones->Item(i)), opciones->Item(i)->text());
        }
    }

    // The links are links, and say where they lead.
    QAccessibleInterface* correo =
        QAccessible::queryAccessibleInterface(v.Control("MyMailAddress"));
    QCOMPARE(correo->role(), QAccessible::Link);
    QCOMPARE(correo->text(QAccessible::Description), v.Control<QLabel>("MyMailAddress")->text());
    QVERIFY(correo->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    // The grid's columns are described by their header captions, two-row blocks flattened.
    QAccessibleTableInterface* tabla =
        QAccessible::queryAccessibleInterface(v.Control("AdvStringGrid1"))->tableInterface();
    QVERIFY(tabla != nullptr);
    QStringList columnas;
    for (int c = 0; c < tabla->columnCount(); ++c) {
        columnas << tabla->columnDescription(c);
    }
    QCOMPARE(columnas,
             (QStringList{"Num centro", "Nombre Centro de Votación", "Num mesa", "Votos No",
                          "Votos Si", "Votos Total", "Porcentajes % No", "Porcentajes % Si",
                          "Ubicación Geográfica Estado", "Ubicación Geográfica Municipio",
                          "Ubicación Geográfica Parroquia"}));
}

// Over the embedded tables some centre names and places are wider than their columns.
void Prueba_Escritorio::textos_que_no_caben()
{
    Ventana_Prueba v;
    QVERIFY(v.Abrir());
    Textos_Cortados cuenta;
    Comprobar_Textos_Cortados(v.Grid("AdvStringGrid1"), cuenta);
    if (QTest::currentTestFailed()) {
        return;
    }
    qInfo() << "cut cells by column" << cuenta.por_columna;
    QVERIFY(cuenta.por_columna.value(2) > 0); // centre names
    QVERIFY(cuenta.dibujados > 0);
}

// Shift+Down twice from the fifth mesa, Ctrl+C, and the clipboard holds the header captions and
// the three rows as the grid shows them, ditto marks and empty cells included.
void Prueba_Escritorio::copiar_filas_con_cabecera()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    TAdvStringGrid& grid = v.Grid("AdvStringGrid1");
    grid.setFocus(Qt::TabFocusReason);
    grid.setRow(5);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::clipboard()->clear();
    QTest::keySequence(&grid, QKeySequence::Copy);

    QList<QStringList> pegado;
    for (const QString& linea : QApplication::clipboard()->text().split(u'\n')) {
        pegado << linea.split(u'\t');
    }
    QList<QStringList> esperado{
        {"", "Num centro", "Nombre Centro de Votación", "Num mesa", "Votos No", "Votos Si",
         "Votos Total", "Porcentajes % No", "Porcentajes % Si", "Ubicación Geográfica Estado",
         "Ubicación Geográfica Municipio", "Ubicación Geográfica Parroquia"}};
    for (int fila = 5; fila <= 7; ++fila) {
        esperado << Fila(grid, fila);
    }
    QCOMPARE(pegado, esperado);
    QCOMPARE(pegado[1][2], QStringLiteral("          ' '    ' '    ' '"));
}

// Ctrl+Shift+End from the first mesa selects to the grid's end; the copy holds the header and
// every mesa, not the empty spare rows below them.
void Prueba_Escritorio::copiar_hasta_el_final()
{
    Ventana_Prueba v(Tablas_Pequenas());
    QVERIFY(v.Abrir());
    TAdvStringGrid& grid = v.Grid("AdvStringGrid1");
    grid.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(grid.SelectionBottom(), grid.RowCount() - 1);
    QApplication::clipboard()->clear();
    QTest::keySequence(&grid, QKeySequence::Copy);

    const QStringList lineas = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lineas.size(), 1 + grid.RowCount() - 4);
    QCOMPARE(lineas.back().split(u'\t'), Fila(grid, grid.RowCount() - 3));
}

QTEST_MAIN(Prueba_Escritorio)
#include "tst_escritorio_principal.moc"
