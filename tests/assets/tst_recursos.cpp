// SPDX-License-Identifier: GPL-3.0-or-later
// The resources reach an executable that only links `recursos`, and the committed icon
// sizes are renderings of the committed SVG.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

const QString Dir_Iconos = QStringLiteral(ICONOS_HICOLOR);

// Largest difference of any channel of any pixel, images of one size.
int Diferencia_Maxima(const QImage& a, const QImage& b)
{
    int maxima = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* fila_a = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* fila_b = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = fila_a[x], pb = fila_b[x];
            maxima =
                std::max({maxima, std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                          std::abs(qBlue(pa) - qBlue(pb)), std::abs(qAlpha(pa) - qAlpha(pb))});
        }
    }
    return maxima;
}

} // namespace

class TestRecursos final : public QObject
{
    Q_OBJECT

private slots:
    void emblemaIsA186x214ColourJpeg()
    {
        QFile archivo(QStringLiteral(":/recursos/emblema.jpg"));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = archivo.readAll();
        QVERIFY(bytes.startsWith("\xFF\xD8\xFF")); // the program decodes it with libjpeg itself

        QImageReader lector(QStringLiteral(":/recursos/emblema.jpg"));
        QCOMPARE(lector.format(), QByteArray("jpeg"));
        QCOMPARE(lector.size(), QSize(186, 214));
        const QImage imagen = lector.read();
        QVERIFY2(!imagen.isNull(), qPrintable(lector.errorString()));
        QVERIFY(!imagen.isGrayscale());
    }

    // The window icon's sizes, each at its own size and with its transparency.
    void iconosDeVentana()
    {
        for (const int lado : {16, 32, 48}) {
            const QImage imagen(QStringLiteral(":/recursos/icono_%1.png").arg(lado));
            QCOMPARE(imagen.size(), QSize(lado, lado));
            QVERIFY(imagen.hasAlphaChannel());
        }
        QVERIFY(!QFile::exists(QStringLiteral(":/recursos/icono.png")));
    }

    void pngSizesMatchTheSvg_data()
    {
        QTest::addColumn<int>("lado");
        for (const int lado : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", lado, lado) << lado;
    }

    void pngSizesMatchTheSvg()
    {
        QFETCH(int, lado);
        QSvgRenderer svg(Dir_Iconos + QStringLiteral("/scalable/apps/resultados.svg"));
        QVERIFY(svg.isValid());
        QImage esperada(lado, lado, QImage::Format_ARGB32);
        esperada.fill(Qt::transparent);
        {
            QPainter pintor(&esperada);
            pintor.setRenderHint(QPainter::Antialiasing);
            svg.render(&pintor);
        }

        const QImage png =
            QImage(Dir_Iconos + QStringLiteral("/%1x%1/apps/resultados.png").arg(lado))
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(png.size(), QSize(lado, lado));
        // a little slack for rounding between premultiplied and straight alpha
        QCOMPARE_LE(Diferencia_Maxima(png, esperada), 3);
    }
};

QTEST_MAIN(TestRecursos)
#include "tst_recursos.moc"
