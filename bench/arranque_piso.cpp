// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start sequence: stock Qt widgets only, running the viewer's visible start
// over the project's own loader. The wait panel is painted, the loader's status texts are painted
// at once, the fill shows its status text every 1000 rows and lets events run, the rows are
// shown and the panel hidden. The program ends by the same rule as the real start, so the ratio
// of the two tells what the program's own widgets and wiring cost over this sequence.
#include "Filas_Resultados.h"
#include "Procedencia.h"
#include "Progreso_Carga.h"
#include "Salida_Inactiva.h"
#include "Unidad_99.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <vector>

namespace {

// The mesa list's rows, made by the program's own row source when the view asks for them.
class Modelo_Mesas final : public QAbstractTableModel
{
public:
    explicit Modelo_Mesas(const GridRowSource& filas) : filas_(filas) {}

    // Every row of the list at once, empty past the rows the fill has reached.
    void Fijar_Filas(int filas)
    {
        beginResetModel();
        filas_visibles_ = filas;
        endResetModel();
    }
    // The rows the fill reached are shown.
    void Filas_Listas()
    {
        emit dataChanged(index(0, 0), index(filas_visibles_ - 1, columnCount({}) - 1));
    }

    int rowCount(const QModelIndex& padre) const override
    {
        return padre.isValid() ? 0 : filas_visibles_;
    }
    int columnCount(const QModelIndex& padre) const override
    {
        return padre.isValid() ? 0 : filas_.columnCount();
    }
    QVariant data(const QModelIndex& indice, int rol) const override
    {
        if (rol != Qt::DisplayRole || indice.row() >= filas_.rowCount()) {
            return {};
        }
        celdas_.assign(static_cast<std::size_t>(filas_.columnCount()), GridCell{});
        filas_.row(indice.row(), celdas_);
        return celdas_[static_cast<std::size_t>(indice.column())].text;
    }

private:
    const GridRowSource& filas_;
    int filas_visibles_ = 0;
    mutable std::vector<GridCell> celdas_;
};

class Ventana_Piso final : public QMainWindow, public Progreso_Carga
{
public:
    Ventana_Piso()
    {
        resize(783, 540);
        auto* paginas = new QTabWidget(this);
        auto* principal = new QWidget;
        for (const char* titulo : {"Acerca", "Principal", "Clasificar", "Estadísticas"}) {
            paginas->addTab(qstrcmp(titulo, "Principal") == 0 ? principal : new QWidget,
                            QString::fromUtf8(titulo));
        }
        paginas->setCurrentWidget(principal);
        setCentralWidget(paginas);

        auto* columna = new QVBoxLayout(principal);
        auto* barra = new QHBoxLayout;
        for (const char* boton :
             {"Clasificar", "Estadísticas", "Detalles", "Búsqueda", "Acerca", "Cerrar"}) {
            barra->addWidget(new QPushButton(QString::fromUtf8(boton)));
        }
        barra->addStretch();
        columna->addLayout(barra);
        vista_ = new QTableView;
        vista_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        vista_->verticalHeader()->setDefaultSectionSize(17);
        vista_->verticalHeader()->hide();
        columna->addWidget(vista_, 1);

        espera_ = new QFrame(principal);
        espera_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        aviso_ = new QLabel(espera_);
        aviso_->setAlignment(Qt::AlignCenter);
        QFont grande = font();
        grande.setPixelSize(32);
        grande.setBold(true);
        aviso_->setFont(grande);
        (new QHBoxLayout(espera_))->addWidget(aviso_);
        espera_->hide();

        for (QLabel*& panel : estado_) {
            panel = new QLabel;
            statusBar()->addWidget(panel, 1);
        }
    }

    QTableView& Vista() { return *vista_; }
    const QWidget& Espera() const { return *espera_; }
    int Filas() const { return modelo_ ? modelo_->rowCount({}) : 0; }

    void Arrancar()
    {
        Datos().Cargar_Tablas(*this);
        Procedencia().Cargar(Datos());
        Mostrar_Mesas();
    }

    void Mostrar_Espera(std::string_view texto) override
    {
        espera_->setGeometry(70, 180, 600, 110);
        aviso_->setText(QString::fromLatin1(texto.data(), static_cast<qsizetype>(texto.size())));
        espera_->raise();
        espera_->show();
        QCoreApplication::processEvents();
    }
    void Mostrar_Estado(int panel, std::string_view texto) override
    {
        QLabel& rotulo = *estado_[static_cast<std::size_t>(panel)];
        rotulo.setText(QString::fromLatin1(texto.data(), static_cast<qsizetype>(texto.size())));
        rotulo.repaint();
    }
    void Limpiar_Barra_Estado() override
    {
        for (QLabel* panel : estado_) {
            panel->clear();
        }
    }
    void Ocultar_Espera() override { espera_->hide(); }

private:
    void Mostrar_Mesas()
    {
        Mostrar_Espera("Preparando Mesas para mostrar");
        const int n = static_cast<int>(Datos().Lista_Mesas().size());
        filas_ = std::make_unique<Filas_Mesas>(Datos(), Separadores::Del_Locale());
        modelo_ = std::make_unique<Modelo_Mesas>(*filas_);
        vista_->setModel(modelo_.get());
        modelo_->Fijar_Filas(n);
        for (int i = 0; i < n; i += 1000) {
            filas_->Fijar_Listas(i);
            estado_[2]->setText(QStringLiteral("Recuperando Mesa %1 de %2").arg(i).arg(n));
            estado_[2]->repaint();
            QCoreApplication::processEvents();
        }
        filas_->Fijar_Listas(n);
        modelo_->Filas_Listas();
        estado_[0]->setText(QStringLiteral("%1/%2").arg(n).arg(n));
        espera_->hide();
        Limpiar_Barra_Estado();
    }

    QTableView* vista_ = nullptr;
    QFrame* espera_ = nullptr;
    QLabel* aviso_ = nullptr;
    std::array<QLabel*, 3> estado_{};
    std::unique_ptr<Filas_Mesas> filas_;
    std::unique_ptr<Modelo_Mesas> modelo_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Ventana_Piso ventana;
    const Salida_Inactiva salida(ventana, [&ventana] {
        const auto mesas = static_cast<int>(Datos().Lista_Mesas().size());
        return mesas > 0 && ventana.Filas() == mesas && !ventana.Espera().isVisible();
    });
    ventana.show();
    // The start sequence runs once the window is on screen, as the real one does.
    QTimer::singleShot(0, &ventana, [&ventana] { ventana.Arrancar(); });
    const int resultado = QApplication::exec();
    Datos().Liberar_Lista_Mesas();
    Datos().Liberar_Lista_Centros();
    Datos().Liberar_Lista_Geografica();
    Procedencia().Liberar();
    return resultado;
}
