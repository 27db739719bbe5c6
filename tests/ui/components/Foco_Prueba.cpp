// SPDX-License-Identifier: GPL-3.0-or-later
#include "Foco_Prueba.h"

#include <QRadioButton>
#include <QTest>

#include <algorithm>

// The caller may pass the result of focusWidget(), which is null when the window has no focus
// widget. That case gets a readable name of its own, so a failed comparison shows where the focus
// was lost.
QString Nombre_En_Foco(const QWidget* control)
{
    if (control == nullptr) {
        return QStringLiteral("(nada)");
    }
    if (const auto* item = qobject_cast<const QRadioButton*>(control)) {
        return item->parentWidget()->objectName() + u'/' + item->text();
    }
    return control->objectName();
}

namespace {

// Returns pasos + 1 names, the starting control first. Each key goes to whichever control has the
// focus by then, so the walk follows the real chain.
QStringList Recorrido(QWidget& primero, qsizetype pasos, Qt::Key tecla)
{
    primero.setFocus(Qt::TabFocusReason);
    QWidget* ventana = primero.window();
    QStringList nombres{Nombre_En_Foco(ventana->focusWidget())};
    for (qsizetype i = 0; i < pasos; ++i) {
        QTest::keyClick(ventana->focusWidget(), tecla);
        nombres << Nombre_En_Foco(ventana->focusWidget());
    }
    return nombres;
}

} // namespace

void Comprobar_Cadena_De_Foco(QWidget& primero, const QStringList& cadena)
{
    // Repeating the first name closes the ring: for A, B, C the walk must read A, B, C, A. Reading
    // front() requires a non-empty cadena.
    QStringList ida = cadena;
    ida << cadena.front();
    QCOMPARE(Recorrido(primero, cadena.size(), Qt::Key_Tab), ida);
    QStringList vuelta = ida;
    std::reverse(vuelta.begin(), vuelta.end());
    QCOMPARE(Recorrido(primero, cadena.size(), Qt::Key_Backtab), vuelta);
}
