// SPDX-License-Identifier: GPL-3.0-or-later
// Every cell of every grid (text, font colour, alignment), over the embedded tables: the mesa
// list in load order and after each key and order, the search grid for searches of each kind,
// the level grids for a node of each level, the statistics. Each dump is compared by its digest
// with volcado_celdas.txt beside this file; a dump that differs is written out in full to the
// working folder, so it can be compared with one taken from an earlier commit.
//
// The digests follow the data: after a change of the tables in data/, rewrite the file with the
// code as it was before the grid change at hand, then check the new code against it:
//   VOLCADO_ESCRIBIR=tests/ui/details/volcado_celdas.txt build/bin/tst_volcado_celdas
// (run from the top of the repository, with QT_QPA_PLATFORM=offscreen).

#include "Programa_Prueba.h"

#include "TRadioGroup.h"
#include "TfcShapeBtn.h"
#include "TfcTreeView.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidgetItem>

#include <map>

namespace {

QString Volcado(const TAdvStringGrid& grid)
{
    QString texto;
    QStringList anchos;
    for (int col = 0; col < grid.ColCount(); ++col) {
        anchos << QString::number(grid.ColWidths(col));
    }
    texto += QStringLiteral("filas %1 anchos %2\n").arg(grid.RowCount()).arg(anchos.join(u','));
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList celdas;
        for (int col = 0; col < grid.ColCount(); ++col) {
            celdas << QStringLiteral("%1/%2/%3")
                          .arg(grid.Cells(col, row), grid.FontColor(col, row).name())
                          .arg(int(grid.Alignment(col, row)));
        }
        texto += celdas.join(u'|') + u'\n';
    }
    return texto;
}

QString Ruta_Esperada()
{
    return QStringLiteral(RESULTADOS_FUENTES "/tests/ui/details/volcado_celdas.txt");
}

} // namespace

class Prueba_Volcado_Celdas final : public QObject
{
    Q_OBJECT

    std::map<QString, QString> volcados_; // name -> dump, in name order

    void Guardar(const QString& nombre, const TAdvStringGrid& grid)
    {
        volcados_[nombre] = Volcado(grid);
    }

    void Buscar(TForma_Detalles& ventana, const QString& texto, int clase, int lado)
    {
        Control<TRadioGroup>(ventana, "RadioGroup2")->setItemIndex(clase);
        Control<TRadioGroup>(ventana, "RadioGroup1")->setItemIndex(lado);
        Control<QLineEdit>(ventana, "Edit1")->setText(texto);
        QTest::mouseClick(Control<TfcShapeBtn>(ventana, "fcShapeBtn1"), Qt::LeftButton);
        Guardar(QStringLiteral("busqueda %1 %2 %3").arg(clase).arg(lado).arg(texto), Grid(ventana));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void celdas()
    {
        Programa_Prueba programa;
        QVERIFY(programa.Abrir());
        TForm1& form = programa.Form();
        const auto grid = [&form](const char* nombre) -> TAdvStringGrid& {
            return *form.findChild<TAdvStringGrid*>(QString::fromLatin1(nombre));
        };
        Guardar(QStringLiteral("mesas carga"), grid("AdvStringGrid1"));

        // The sorts run under the other separators, so both pairs are dumped.
        Usar_Locale_De_Prueba();
        const QStringList claves{
            QStringLiteral("Centro Votación"), QStringLiteral("Votos NO"),
            QStringLiteral("Votos SI"),        QStringLiteral("Votos Total"),
            QStringLiteral("Porcentaje NO"),   QStringLiteral("Porcentaje SI")};
        for (const QString& clave : claves) {
            for (const bool descendente : {false, true}) {
                programa.Ordenar_Por(clave, descendente);
                Guardar(QStringLiteral("mesas %1 %2").arg(clave).arg(int(descendente)),
                        grid("AdvStringGrid1"));
            }
        }
        QTest::mouseClick(form.findChild<TfcShapeBtn*>(QStringLiteral("fcButtonGroup4fcShapeBtn6")),
                          Qt::LeftButton);
        Guardar(QStringLiteral("estadisticas"), grid("AdvStringGrid2"));

        QVERIFY(programa.Con_Detalles(1, [this](TForma_Detalles& ventana) {
            TfcTreeView& arbol = Arbol(ventana);
            QTreeWidgetItem* nodo = arbol.topLevelItem(0);
            for (int nivel = 0; nivel <= 3 && nodo != nullptr; ++nivel) {
                Elegir(arbol, nodo);
                Guardar(QStringLiteral("nivel %1 %2").arg(nivel).arg(nodo->text(0)), Grid(ventana));
                nodo = nodo->childCount() > 0 ? nodo->child(nodo->childCount() / 2) : nullptr;
            }
            if (QTreeWidgetItem* exterior = Nodo(arbol, {99})) {
                Elegir(arbol, exterior);
                Guardar(QStringLiteral("nivel exterior"), Grid(ventana));
            }
        }));

        QVERIFY(programa.Con_Detalles(2, [this](TForma_Detalles& ventana) {
            Buscar(ventana, QStringLiteral("120"), 0, 0);
            Buscar(ventana, QStringLiteral("7"), 0, 1);
            Buscar(ventana, QStringLiteral("50"), 1, 0);
            Buscar(ventana, QStringLiteral("62,5"), 1, 1);
            Buscar(ventana, QStringLiteral("33"), 2, 0);
            Buscar(ventana, QStringLiteral("71"), 2, 1);
            Buscar(ventana, QStringLiteral("999999"), 0, 0);
            Buscar(ventana, QStringLiteral("x"), 0, 0);
        }));

        QString resumen;
        for (const auto& [nombre, volcado] : volcados_) {
            const QByteArray digest =
                QCryptographicHash::hash(volcado.toUtf8(), QCryptographicHash::Sha256).toHex();
            resumen += QStringLiteral("%1 = %2\n").arg(nombre, QString::fromLatin1(digest));
        }

        const QString escribir = qEnvironmentVariable("VOLCADO_ESCRIBIR");
        if (!escribir.isEmpty()) {
            QFile salida(escribir);
            QVERIFY(salida.open(QIODevice::WriteOnly | QIODevice::Truncate));
            salida.write(resumen.toUtf8());
            return;
        }
        QFile esperado(Ruta_Esperada());
        QVERIFY2(esperado.open(QIODevice::ReadOnly), qPrintable(Ruta_Esperada()));
        const QStringList lineas_esperadas =
            QString::fromUtf8(esperado.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const QStringList lineas = resumen.split(u'\n', Qt::SkipEmptyParts);
        QStringList distintos;
        for (const QString& linea : lineas) {
            if (!lineas_esperadas.contains(linea)) {
                const QString nombre = linea.section(QStringLiteral(" = "), 0, 0);
                distintos << nombre;
                QFile completo(QStringLiteral("volcado ") + nombre + QStringLiteral(".txt"));
                if (completo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                    completo.write(volcados_[nombre].toUtf8());
                }
            }
        }
        QVERIFY2(distintos.isEmpty(), qPrintable(distintos.join(QStringLiteral(", "))));
        QCOMPARE(lineas.size(), lineas_esperadas.size());
    }
};

QTEST_MAIN(Prueba_Volcado_Celdas)
#include "tst_volcado_celdas.moc"
