// SPDX-License-Identifier: GPL-3.0-or-later
// The button pictures the program draws: one picture each, drawn at the pixels of the scale
// factor asked for rather than stretched from a fixed size.
#include "Dibujos_Botones.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

namespace {

// Both tests walk this list, so a new Dibujo_Boton value goes untested until it is added here.
constexpr Dibujo_Boton Todos[] = {
    Dibujo_Boton::Flecha_Abajo, Dibujo_Boton::Flecha_Izquierda, Dibujo_Boton::Hoja_Lineas,
    Dibujo_Boton::Hoja_Lupa,    Dibujo_Boton::Informacion,      Dibujo_Boton::Globo_Informacion,
    Dibujo_Boton::Cruz,         Dibujo_Boton::Aprobar,          Dibujo_Boton::Cancelar,
};

// lado counts device-independent pixels and escala is the device pixel ratio, so 16 at 1.5 asks
// the icon for an image of 24 by 24 real pixels.
QImage Imagen(Dibujo_Boton dibujo, int lado, qreal escala, QIcon::Mode modo = QIcon::Normal)
{
    return Icono_Boton(dibujo).pixmap(QSize(lado, lado), escala, modo).toImage();
}

// Counts the pixels with alpha above 128 of 255, which leaves the faint edges of antialiased lines
// out of the ink.
int Opacos(const QImage& imagen)
{
    int cuenta = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            cuenta += qAlpha(imagen.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    return cuenta;
}

} // namespace

class Prueba_Dibujos final : public QObject
{
    Q_OBJECT

private slots:
    void a_la_escala_pedida_data()
    {
        QTest::addColumn<int>("lado");
        QTest::addColumn<qreal>("escala");
        for (const int lado : {16, 20}) {
            for (const qreal escala : {1.0, 1.5, 2.0, 3.0}) {
                QTest::addRow("%d px at %.1f", lado, escala) << lado << escala;
            }
        }
    }

    void a_la_escala_pedida()
    {
        QFETCH(int, lado);
        QFETCH(qreal, escala);
        for (const Dibujo_Boton dibujo : Todos) {
            const QImage imagen = Imagen(dibujo, lado, escala);
            const int pixeles = qRound(lado * escala);
            QCOMPARE(imagen.size(), QSize(pixeles, pixeles));
            QCOMPARE(imagen.devicePixelRatio(), escala);
            // The ink grows with the area: drawn at this size, not a small picture centred.
            const double tinta = double(Opacos(imagen)) / (pixeles * pixeles);
            // Ink is compared as a share of the area. If a 16 px picture with a share of 0.4
            // stayed that size in the 32 px image of scale 2.0, its share would fall to 0.1 and
            // the difference of 0.3 would fail. The floor of 0.08 rejects an almost empty image.
            const double tinta_1x = double(Opacos(Imagen(dibujo, lado, 1.0))) / (lado * lado);
            QVERIFY2(tinta > 0.08 && qAbs(tinta - tinta_1x) < 0.1,
                     qPrintable(QStringLiteral("%1 %2").arg(int(dibujo)).arg(tinta)));
        }
    }

    void cada_boton_su_dibujo()
    {
        QSet<QByteArray> vistos;
        for (const Dibujo_Boton dibujo : Todos) {
            const QImage imagen = Imagen(dibujo, 16, 2.0);
            vistos.insert(QByteArray(reinterpret_cast<const char*>(imagen.constBits()),
                                     imagen.sizeInBytes()));
            QVERIFY(Imagen(dibujo, 16, 2.0, QIcon::Disabled) != imagen);
        }
        QCOMPARE(vistos.size(), int(std::size(Todos)));
    }
};

QTEST_MAIN(Prueba_Dibujos)
#include "tst_dibujos.moc"
