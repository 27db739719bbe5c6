// SPDX-License-Identifier: GPL-3.0-or-later
// The map in the "Análisis de centros" window, opened from the charts module as the program
// opens it: a click on a state filters the table to exactly that state's centres and says so,
// the filter's state is outlined, and the map follows the other parts of the filter.
#include "Cargador_Mapa.h"
#include "Centros_Analisis.h"
#include "Mapa_Analisis.h"
#include "Ventana_Analisis.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

class tst_mapa_analisis : public QObject
{
    Q_OBJECT

private:
    Unidad_99 datos_;
    Lista_Procedencia procedencia_;
    std::unique_ptr<Ventana_Analisis> ventana_;

    QWidget* Lienzo() const { return ventana_->findChild<QWidget*>(QStringLiteral("Lienzo_Mapa")); }
    QTableWidget* Tabla_Mapa() const
    {
        return ventana_->findChild<QTableWidget*>(QStringLiteral("Tabla_Mapa"));
    }
    // The rows of the map's table in bold: the outlined state's.
    QStringList Filas_En_Negrita() const
    {
        QStringList filas;
        for (int f = 0; f < Tabla_Mapa()->rowCount(); ++f) {
            if (Tabla_Mapa()->item(f, 1)->font().bold()) {
                filas << Tabla_Mapa()->item(f, 1)->text();
            }
        }
        return filas;
    }
    std::vector<int> Filas_Del_Estado(int estado) const
    {
        std::vector<int> filas;
        const Tabla_Analisis& tabla = ventana_->Tabla();
        for (size_t i = 0; i < tabla.Centros.size(); ++i) {
            if (tabla.Lugar_De(tabla.Centros[i]).Estado == estado) {
                filas.push_back(static_cast<int>(i));
            }
        }
        return filas;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
        Progreso_Nulo nulo;
        datos_.Cargar_Tablas(nulo);
        procedencia_.Cargar(datos_);
    }

    void init()
    {
        ventana_ = std::make_unique<Ventana_Analisis>(
            Construir_Tabla_Analisis(datos_, procedencia_), "prueba");
        Agregar_Mapa(*ventana_);
        ventana_->resize(1400, 800);
        ventana_->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
        auto* paneles = ventana_->findChild<QTabWidget*>(QStringLiteral("Paneles"));
        QVERIFY(paneles);
        for (int i = 0; i < paneles->count(); ++i) {
            if (paneles->tabText(i) == QStringLiteral("Mapa")) {
                paneles->setCurrentIndex(i);
            }
        }
        QTRY_VERIFY2(
            Lienzo() && Lienzo()->isVisible(),
            qPrintable(ventana_->findChild<QLabel*>(QStringLiteral("Aviso_Mapa"))
                           ? ventana_->findChild<QLabel*>(QStringLiteral("Aviso_Mapa"))->text()
                           : QStringLiteral("no map")));
    }

    void cleanup()
    {
        ventana_.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void Clic_Filtra_La_Tabla_Por_El_Estado_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("codigo");
        QTest::newRow("Zulia") << QStringLiteral("Zulia") << 21;
        QTest::newRow("Bolívar") << QStringLiteral("Bolívar") << 6;
        QTest::newRow("Distrito Capital") << QStringLiteral("Distrito Capital") << 1;
        // The vote abroad's box beside the map.
        QTest::newRow("Exterior") << QStringLiteral("Exterior") << int{Codigo_Exterior};
    }

    void Clic_Filtra_La_Tabla_Por_El_Estado()
    {
        QFETCH(QString, nombre);
        QFETCH(int, codigo);
        // Found as a user finds it: moving over the map until the status line names it.
        auto* senalado = ventana_->findChild<QLabel*>(QStringLiteral("Estado_Senalado"));
        QPoint punto;
        for (int y = 4; y < Lienzo()->height() && punto.isNull(); y += 6) {
            for (int x = 4; x < Lienzo()->width() && punto.isNull(); x += 6) {
                // Straight to the map, without waiting on events: thousands of points.
                QMouseEvent movido(QEvent::MouseMove, QPointF(x, y),
                                   Lienzo()->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                                   Qt::NoModifier);
                QApplication::sendEvent(Lienzo(), &movido);
                if (senalado->text().startsWith(nombre + QStringLiteral(": NO "))) {
                    punto = {x, y};
                }
            }
        }
        QVERIFY2(!punto.isNull(), qPrintable(nombre));
        QTest::mouseClick(Lienzo(), Qt::LeftButton, {}, punto);

        std::vector<int> filas = ventana_->Filas_Filtradas();
        std::sort(filas.begin(), filas.end());
        QCOMPARE(filas, Filas_Del_Estado(codigo));
        QVERIFY(!filas.empty());
        QVERIFY2(ventana_->findChild<QLabel*>(QStringLiteral("Linea_Filtro"))
                     ->text()
                     .contains(QStringLiteral("lugar")),
                 qPrintable(ventana_->Descripcion_Filtro()));
        QCOMPARE(Filas_En_Negrita(), QStringList{nombre});
    }

    // Without the module the loader says so, in Spanish, with where it looked.
    void Sin_Modulo_Lo_Dice()
    {
        QTemporaryDir vacia;
        QString error;
        QVERIFY(!Abrir_Panel_Mapa(Cifras_Mapa{}, nullptr, error, vacia.path()));
        QVERIFY(error.startsWith(QStringLiteral("El mapa no está disponible")));
        QVERIFY(error.contains(vacia.path() + QStringLiteral("/graficos.so")));
    }

    // A state chosen in the window outlines it; the other filters still map every state.
    void Sigue_Al_Filtro_De_La_Ventana()
    {
        ventana_->Filtrar_Estado(13);
        QCOMPARE(Filas_En_Negrita(), QStringList{QStringLiteral("Miranda")});
        ventana_->findChild<QLineEdit*>(QStringLiteral("Filtro_Porc_No_Desde"))
            ->setText(QStringLiteral("80"));
        QTRY_VERIFY(ventana_->Filtro().Porc_No.Activo());
        int zulia = 0;
        for (const int i : Filas_Del_Estado(21)) {
            zulia += ventana_->Tabla().Centros[static_cast<size_t>(i)].Centesimas_No >= 8000;
        }
        QTRY_COMPARE(Tabla_Mapa()->item(20, 3)->text(), QLocale().toString(zulia));
        QCOMPARE(Filas_En_Negrita(), QStringList{QStringLiteral("Miranda")});
        ventana_->Quitar_Filtros();
        QCOMPARE(Filas_En_Negrita(), QStringList{});
        QCOMPARE(Tabla_Mapa()->item(20, 3)->text(),
                 QLocale().toString(static_cast<int>(Filas_Del_Estado(21).size())));
    }
};

QTEST_MAIN(tst_mapa_analisis)
#include "tst_mapa_analisis.moc"
