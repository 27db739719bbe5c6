// SPDX-License-Identifier: GPL-3.0-or-later
#include "Celdas_Prueba.h"

#include "GridDelegate.h"
#include "TAdvStringGrid.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {

// The longest run of whole words from the start of text that fits in ancho; empty when even
// the first word does not.
QString Palabras_Que_Caben(const QString& text, const QFontMetricsF& metricas, int ancho)
{
    QString caben;
    QString prueba;
    for (const QString& palabra : text.split(u' ')) {
        prueba += (prueba.isEmpty() ? QString() : QStringLiteral(" ")) + palabra;
        if (metricas.horizontalAdvance(prueba) > ancho) {
            break;
        }
        caben = prueba;
    }
    return caben;
}

// The rightmost pixel column of the cell's picture (grid lines left out) that differs from its
// background, -1 for none.
int Tinta_Mas_A_La_Derecha(const QImage& celda)
{
    const int fondo = qGray(celda.pixel(0, 0));
    for (int x = celda.width() - 2; x >= 0; --x) {
        for (int y = 0; y < celda.height() - 1; ++y) {
            if (std::abs(qGray(celda.pixel(x, y)) - fondo) > 80) {
                return x;
            }
        }
    }
    return -1;
}

QString Celda(int col, int row, const QString& text)
{
    return QStringLiteral("(%1, %2) \"%3\"").arg(col).arg(row).arg(text);
}

} // namespace

void Comprobar_Textos_Cortados(TAdvStringGrid& grid, Textos_Cortados& cuenta, int limite)
{
    cuenta = {};
    const QFontMetricsF metricas(grid.GridFont());
    const QAbstractItemModel& modelo = *grid.model();
    // Without a screen reader running the view sends no model changes to its accessible table,
    // whose cells then keep the rows of an earlier fill; a fresh table reads the grid as it is.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&grid)));
    QAccessibleTableInterface* tabla =
        QAccessible::queryAccessibleInterface(&grid)->tableInterface();
    bool sin_ayuda_vista = false;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        for (int col = grid.FixedCols(); col < grid.ColCount(); ++col) {
            const QString text = grid.Cells(col, row);
            const int espacio = grid.ColWidths(col) - 2 * GridDelegate::Text_Margin - 1;
            const bool cortado =
                grid.ColWidths(col) > 0 && metricas.horizontalAdvance(text) > espacio;
            const QModelIndex indice = modelo.index(row - grid.FixedRows(), col - grid.FixedCols());
            const QString descripcion = indice.data(Qt::AccessibleDescriptionRole).toString();
            const QString esperada = !descripcion.isEmpty() ? descripcion
                                     : cortado              ? text
                                                            : QString();
            QVERIFY2(indice.data(Qt::ToolTipRole).toString() == esperada,
                     qPrintable(Celda(col, row, text)));
            if (!cortado) {
                continue;
            }
            ++cuenta.cortados;
            ++cuenta.por_columna[col];
            QCOMPARE(tabla->cellAt(indice.row(), indice.column())->text(QAccessible::Name), text);
            const QString caben = Palabras_Que_Caben(text, metricas, espacio);
            if (cuenta.dibujados >= limite || caben.isEmpty()) {
                continue;
            }
            ++cuenta.dibujados;
            grid.scrollTo(indice);
            const QRect rect = grid.visualRect(indice);
            const int tinta = Tinta_Mas_A_La_Derecha(grid.viewport()->grab(rect).toImage());
            const int fin = GridDelegate::Text_Margin +
                            static_cast<int>(std::ceil(metricas.horizontalAdvance(caben))) + 1;
            QVERIFY2(tinta <= fin,
                     qPrintable(QStringLiteral("%1 inked to x %2, its words \"%3\" end at %4")
                                    .arg(Celda(col, row, text))
                                    .arg(tinta)
                                    .arg(caben)
                                    .arg(fin)));
            // The pointer resting on the first cut cell of its own shows its whole text.
            if (!sin_ayuda_vista && descripcion.isEmpty()) {
                sin_ayuda_vista = true;
                QHelpEvent ayuda(QEvent::ToolTip, rect.center(),
                                 grid.viewport()->mapToGlobal(rect.center()));
                QCoreApplication::sendEvent(grid.viewport(), &ayuda);
                QCOMPARE(QToolTip::text(), text);
                QToolTip::hideText();
            }
        }
    }
}
