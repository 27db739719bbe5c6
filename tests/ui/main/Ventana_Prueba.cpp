// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ventana_Prueba.h"

#include "TPageControl.h"
#include "TTabSheet.h"

#include <QApplication>
#include <QTimer>

// Drives the real main window from a test: the constructor gives the program a loader that counts
// its runs and marks its end, and Abrir shows the window and waits for that mark. The other
// members find controls by object name and click them. The free functions deal with modal windows
// and with the application's own event loop, where a direct call from the test would block.
Ventana_Prueba::Ventana_Prueba(std::optional<Tablas_Carga> tablas)
    : programa_([this, tablas](Progreso_Carga& progreso) {
          ++cargas_;
          if (antes_) {
              antes_();
          }
          try {
              tablas ? Datos().Cargar_Tablas(progreso, *tablas) : Cargar_Tablas_Embebidas(progreso);
          } catch (...) {
              // A failed load has ended too; without this Abrir would wait its full 20 seconds.
              terminada_ = true;
              throw;
          }
          terminada_ = true;
      })
{
}

bool Ventana_Prueba::Abrir()
{
    programa_.Mostrar();
    // The whole start sequence runs inside one event dispatch, so once the load is over the
    // fill that follows it is over too by the time this sees it.
    // The mesa list, shown, is under the model checks from now on.
    return QTest::qWaitFor([this] { return terminada_; }, 20000) && modelos_.Vigilados() > 0;
}

QWidget* Ventana_Prueba::Pagina() const
{
    return Control<TPageControl>("PageControl1")->ActivePage();
}

void Ventana_Prueba::Pulsar(const char* boton) const
{
    auto* b = Control<TfcShapeBtn>(boton);
    // QVERIFY2 returns from Pulsar alone: the test is marked failed, but the caller goes on.
    QVERIFY2(b != nullptr, boton);
    QTest::mouseClick(b, Qt::LeftButton);
}

void Ventana_Prueba::Visitar_Paginas() const
{
    for (const char* boton :
         {"fcButtonGroup4fcShapeBtn4", "fcButtonGroup5fcShapeBtn2", "fcButtonGroup4fcShapeBtn6",
          "fcShapeBtn8", "fcButtonGroup4fcShapeBtn9", "fcShapeBtn3"}) {
        Pulsar(boton);
    }
}

QStringList Fila(const TAdvStringGrid& grid, int row)
{
    QStringList textos;
    for (int col = 0; col < grid.ColCount(); ++col) {
        textos << grid.Cells(col, row);
    }
    return textos;
}

std::unique_ptr<QTimer> Al_Abrir_Modal(std::function<void(QWidget*)> accion)
{
    auto sondeo = std::make_unique<QTimer>();
    sondeo->setInterval(5);
    QTimer* s = sondeo.get();
    QObject::connect(s, &QTimer::timeout, s, [s, accion = std::move(accion)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped first, since accion may run events while the modal is still open and would
            // then be called again.
            s->stop();
            accion(modal);
        }
    });
    s->start();
    return sondeo;
}

int Bucle_Del_Programa(std::function<void()> accion)
{
    // Queued so that it runs inside exec(): a quit called before the loop starts has no effect.
    QTimer::singleShot(0, qApp, [&accion] { accion(); });
    // Long enough for a quit that accion caused to arrive first.
    QTimer fin;
    fin.setSingleShot(true);
    QObject::connect(&fin, &QTimer::timeout, qApp, [] { QCoreApplication::exit(Bucle_Sin_Fin); });
    fin.start(300);
    return QApplication::exec();
}
