// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ventana_Analisis.h"

#include "Apariencia.h"
#include "Delegado_Recorte.h"
#include "Modelo_Centros.h"
#include "Panel_Diferido.h"
#include "Texto_1252.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <numeric>

namespace {

// Builds the analysis window and turns its fields into a filter over the centre table. The
// constructor makes the filter fields first, then lays them out, adds the table, the tabs and the
// two text lines, and applies the filter once everything exists. A change in a field ends in
// Aplicar_Filtro; the three place combos first refill the lists below them, from state to
// municipality to parish. Mostrar_Lugar drives that same chain from code, for example for a click
// on the map. Panels join as tabs, either ready made or as a factory run when first shown.
QLabel* Rotulo(const QString& texto, QWidget* campo, QWidget* padre)
{
    auto* rotulo = new QLabel(texto, padre);
    // The buddy is what makes the "&" letter in the caption work: Alt with that letter moves the
    // focus to the field.
    rotulo->setBuddy(campo);
    return rotulo;
}

// The items carry no data, so a choice in the fixed lists is known by its position or text. The
// place combos start with no options here and get theirs, with codes, from Llenar_Combo_Lugar.
QComboBox* Combo(const QString& nombre, const QString& accesible, const QStringList& opciones,
                 QWidget* padre)
{
    auto* combo = new QComboBox(padre);
    combo->setObjectName(nombre);
    combo->setAccessibleName(accesible);
    combo->addItems(opciones);
    return combo;
}

} // namespace

// Takes the table by value and moves it into tabla_, which the model then refers to. Qt::Window
// keeps this a window of its own even when it has a parent.
Ventana_Analisis::Ventana_Analisis(Tabla_Analisis tabla, std::string origen, QWidget* parent)
    : QWidget(parent, Qt::Window), tabla_(std::move(tabla)), origen_(std::move(origen))
{
    setObjectName(QStringLiteral("Ventana_Analisis"));
    setWindowTitle(QStringLiteral("Análisis de centros"));
    setWindowIcon(Icono_Programa());
    // The program ends with its main window, whatever this one is doing.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(1360, 700);

    orden_.resize(tabla_.Centros.size());
    // The order starts as 0, 1, 2 and so on, the table's own order, which matches a header that
    // shows no sort arrow.
    std::iota(orden_.begin(), orden_.end(), 0);

    auto* columna = new QVBoxLayout(this);
    // Has to come before the layout: the loops below read the field pointers that it sets.
    Crear_Filtros(this);
    auto* filtros = new QGridLayout;
    columna->addLayout(filtros);

    // Row 0: place and name.
    int c = 0;
    // Each pair takes two grid columns, so c ends at 8 and serves below as the span of rows 1 and
    // 2.
    for (auto [rotulo, campo] : std::initializer_list<std::pair<QString, QWidget*>>{
             {QStringLiteral("&Estado:"), Filtro_Estado},
             {QStringLiteral("&Municipio:"), Filtro_Municipio},
             {QStringLiteral("&Parroquia:"), Filtro_Parroquia},
             {QStringLiteral("&Nombre contiene:"), Filtro_Nombre}}) {
        filtros->addWidget(Rotulo(rotulo, campo, this), 0, c++);
        filtros->addWidget(campo, 0, c++);
    }
    // Row 1: the four ranges, each "desde a hasta" with its notice beside it.
    const std::array<QString, Rangos> rotulos{
        QStringLiteral("% N&O:"), QStringLiteral("P&articipación %:"),
        QStringLiteral("&Votos válidos:"), QStringLiteral("Me&sas:")};
    auto* fila_rangos = new QHBoxLayout;
    // The captions in rotulos and the entries in rangos_ are matched by position alone, in the
    // order set by datos in Crear_Filtros. A change of order in one must be made in the other.
    for (int k = 0; k < Rangos; ++k) {
        Campo_Rango& campo = rangos_[static_cast<std::size_t>(k)];
        fila_rangos->addWidget(Rotulo(rotulos[static_cast<std::size_t>(k)], campo.Desde, this));
        fila_rangos->addWidget(campo.Desde);
        fila_rangos->addWidget(new QLabel(QStringLiteral("a"), this));
        fila_rangos->addWidget(campo.Hasta);
        fila_rangos->addWidget(campo.Aviso);
        fila_rangos->addSpacing(8);
    }
    fila_rangos->addStretch(1);
    filtros->addLayout(fila_rangos, 1, 0, 1, c);
    // Row 2: provenance, form of voting, winner, the clear button.
    auto* fila_clases = new QHBoxLayout;
    for (auto [rotulo, campo] : std::initializer_list<std::pair<QString, QWidget*>>{
             {QStringLiteral("&Cifras:"), Filtro_Procedencia},
             {QStringLiteral("&Forma de votación:"), Filtro_Forma},
             {QStringLiteral("&Gana:"), Filtro_Ganador}}) {
        fila_clases->addWidget(Rotulo(rotulo, campo, this));
        fila_clases->addWidget(campo);
        fila_clases->addSpacing(8);
    }
    fila_clases->addStretch(1);
    fila_clases->addWidget(Boton_Quitar_Filtros);
    filtros->addLayout(fila_clases, 2, 0, 1, c);
    // Captions stand in columns 0, 2, 4 and 6 and fields in 1, 3, 5 and 7; column 7 is the name
    // field, which takes the spare width.
    filtros->setColumnStretch(7, 1);

    Linea_Filtro = new QLabel(this);
    Linea_Filtro->setObjectName(QStringLiteral("Linea_Filtro"));
    Linea_Filtro->setAccessibleName(QStringLiteral("Filtro activo"));
    Linea_Filtro->setWordWrap(true);
    Linea_Filtro->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Linea_Filtro->setFocusPolicy(Qt::TabFocus);
    columna->addWidget(Linea_Filtro);

    Division = new QSplitter(Qt::Horizontal, this);
    Division->setObjectName(QStringLiteral("Division"));
    Crear_Tabla(Division);
    Paneles = new QTabWidget(Division);
    Paneles->setObjectName(QStringLiteral("Paneles"));
    Paneles->setAccessibleName(QStringLiteral("Paneles"));
    Paneles->hide(); // until a panel joins
    Division->addWidget(Tabla_Centros);
    Division->addWidget(Paneles);
    // Stretch factors go by position in the splitter: 0 is the table and 1 the tabs, in the order
    // they were added just above.
    Division->setStretchFactor(0, 3);
    Division->setStretchFactor(1, 2);
    columna->addWidget(Division, 1);

    Subtotales_Linea = new QLabel(this);
    Subtotales_Linea->setObjectName(QStringLiteral("Subtotales"));
    Subtotales_Linea->setAccessibleName(QStringLiteral("Subtotales"));
    Subtotales_Linea->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
    Subtotales_Linea->setFocusPolicy(Qt::TabFocus);
    Subtotales_Linea->setFrameShape(QFrame::StyledPanel);
    columna->addWidget(Subtotales_Linea);

    Crear_Menu();
    // Needs all the widgets of the chain, so it follows the last one created.
    Fijar_Orden_Tab();
    // Comes last so that the table, both text lines and the menu exist before the filter is first
    // applied.
    Aplicar_Filtro(true);
}

Ventana_Analisis::~Ventana_Analisis() = default;

// Creates the fields and connects them but places none of them; the constructor does that. Lists
// are filled before their signals are connected, so building the window does not apply the filter
// once per field.
void Ventana_Analisis::Crear_Filtros(QWidget* padre)
{
    Filtro_Estado = Combo(QStringLiteral("Filtro_Estado"), QStringLiteral("Estado"), {}, padre);
    Filtro_Municipio =
        Combo(QStringLiteral("Filtro_Municipio"), QStringLiteral("Municipio"), {}, padre);
    Filtro_Parroquia =
        Combo(QStringLiteral("Filtro_Parroquia"), QStringLiteral("Parroquia"), {}, padre);
    for (QComboBox* combo : {Filtro_Estado, Filtro_Municipio, Filtro_Parroquia}) {
        // Sizes the combo by the 16 characters set below and not by its longest entry, so a long
        // place name does not widen the whole window.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(16);
    }
    Llenar_Combo_Lugar(Filtro_Estado, 0, 0, true);
    Llenar_Combo_Lugar(Filtro_Municipio, 0, 0, false);
    Llenar_Combo_Lugar(Filtro_Parroquia, 0, 0, false);
    connect(Filtro_Estado, &QComboBox::currentIndexChanged, this,
            &Ventana_Analisis::Estado_Elegido);
    connect(Filtro_Municipio, &QComboBox::currentIndexChanged, this,
            &Ventana_Analisis::Municipio_Elegido);
    // The lambda drops the index sent with the signal, so Aplicar_Filtro is called without an
    // argument and the index is not taken for one.
    connect(Filtro_Parroquia, &QComboBox::currentIndexChanged, this, [this] { Aplicar_Filtro(); });

    Filtro_Nombre = new QLineEdit(padre);
    Filtro_Nombre->setObjectName(QStringLiteral("Filtro_Nombre"));
    Filtro_Nombre->setAccessibleName(QStringLiteral("Nombre del centro contiene"));
    Filtro_Nombre->setClearButtonEnabled(true);
    Filtro_Nombre->setPlaceholderText(QStringLiteral("parte del nombre"));
    connect(Filtro_Nombre, &QLineEdit::textChanged, this, [this] { Aplicar_Filtro(); });

    struct Datos_Rango
    {
        const char* Nombre;
        const char* Accesible;
        Clase_Rango Clase;
    };
    // One entry per range, in the order of rangos_. Nombre goes into the object names and
    // Accesible is what a screen reader says, so just the latter has accents and is read as UTF-8.
    static constexpr std::array<Datos_Rango, Rangos> datos{{
        {"Porc_No", "% NO", Clase_Rango::Porcentaje},
        {"Participacion", "Participación en %", Clase_Rango::Porcentaje},
        {"Validos", "Votos válidos", Clase_Rango::Entero},
        {"Mesas", "Mesas", Clase_Rango::Entero},
    }};
    for (std::size_t k = 0; k < datos.size(); ++k) {
        Campo_Rango& campo = rangos_[k];
        const QString nombre = QString::fromLatin1(datos[k].Nombre);
        const QString accesible = QString::fromUtf8(datos[k].Accesible);
        campo.Clase = datos[k].Clase;
        campo.Desde = new QLineEdit(padre);
        campo.Desde->setObjectName(QStringLiteral("Filtro_%1_Desde").arg(nombre));
        campo.Desde->setAccessibleName(accesible + QStringLiteral(", desde"));
        campo.Hasta = new QLineEdit(padre);
        campo.Hasta->setObjectName(QStringLiteral("Filtro_%1_Hasta").arg(nombre));
        campo.Hasta->setAccessibleName(accesible + QStringLiteral(", hasta"));
        for (QLineEdit* e : {campo.Desde, campo.Hasta}) {
            e->setMaximumWidth(campo.Clase == Clase_Rango::Porcentaje ? 56 : 72);
            e->setAlignment(Qt::AlignRight);
            // k is captured by value, as the loop variable is gone by the time the text changes.
            // The edited range is read again first, then the whole filter is applied.
            connect(e, &QLineEdit::textChanged, this, [this, k] {
                Leer_Campo(rangos_[k]);
                Aplicar_Filtro();
            });
        }
        campo.Aviso = new QLabel(padre);
        campo.Aviso->setObjectName(QStringLiteral("Aviso_%1").arg(nombre));
        campo.Aviso->setAccessibleName(accesible + QStringLiteral(", aviso"));
        QPalette colores = campo.Aviso->palette();
        colores.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
        campo.Aviso->setPalette(colores);
    }

    Filtro_Procedencia = Combo(
        QStringLiteral("Filtro_Procedencia"), QStringLiteral("Procedencia de las cifras"),
        {QStringLiteral("todas"), QStringLiteral("publicadas"), QStringLiteral("reconstruidas")},
        padre);
    Filtro_Forma =
        Combo(QStringLiteral("Filtro_Forma"), QStringLiteral("Forma de votación"),
              {QStringLiteral("todas"), QStringLiteral("electrónica"), QStringLiteral("manual"),
               QStringLiteral("electrónica, no transmitida"), QStringLiteral("desconocida")},
              padre);
    Filtro_Ganador = Combo(QStringLiteral("Filtro_Ganador"), QStringLiteral("Opción ganadora"),
                           {QStringLiteral("cualquiera"), QStringLiteral("NO"),
                            QStringLiteral("SI"), QStringLiteral("empate")},
                           padre);
    for (QComboBox* combo : {Filtro_Procedencia, Filtro_Forma, Filtro_Ganador}) {
        // Connected after Combo has added the items, because adding the first one already changes
        // the current index.
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { Aplicar_Filtro(); });
    }

    Boton_Quitar_Filtros = new QPushButton(QStringLiteral("&Quitar filtros"), padre);
    Boton_Quitar_Filtros->setObjectName(QStringLiteral("Boton_Quitar_Filtros"));
    Boton_Quitar_Filtros->setAccessibleName(QStringLiteral("Quitar filtros"));
    connect(Boton_Quitar_Filtros, &QPushButton::clicked, this, &Ventana_Analisis::Quitar_Filtros);
}

// Sets up view, model, header and signals, in an order that matters: the model must be in place
// before the column widths are set and before the selection model is used.
void Ventana_Analisis::Crear_Tabla(QWidget* padre)
{
    Tabla_Centros = new QTableView(padre);
    Tabla_Centros->setObjectName(QStringLiteral("Tabla_Centros"));
    Tabla_Centros->setAccessibleName(QStringLiteral("Centros"));
    modelo_ = new Modelo_Centros(tabla_, this);
    Tabla_Centros->setModel(modelo_);
    // The view does not take ownership of a delegate, so the table is given as its parent to have
    // it deleted.
    Tabla_Centros->setItemDelegate(new Delegado_Recorte(Tabla_Centros));
    Tabla_Centros->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla_Centros->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Tabla_Centros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabla_Centros->setWordWrap(false);
    // Tab leaves the table for the next widget of the chain instead of walking through thousands
    // of cells.
    Tabla_Centros->setTabKeyNavigation(false);
    // Fixed row heights: a reset of thousands of rows measures none of them.
    QHeaderView* filas = Tabla_Centros->verticalHeader();
    filas->setSectionResizeMode(QHeaderView::Fixed);
    // Text height plus 6 pixels: a font 15 pixels high gives rows of 21.
    filas->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    filas->hide();
    QHeaderView* cabecera = Tabla_Centros->horizontalHeader();
    cabecera->setSectionsClickable(true);
    cabecera->setSortIndicatorShown(true);
    // Section -1 means no sorted column. It is set before the signal is connected, so Ordenar is
    // not called for it.
    cabecera->setSortIndicator(-1, Qt::AscendingOrder);
    cabecera->setHighlightSections(false);
    // Pixel widths in the order of Columna_Centro. The array takes its length from the
    // enumeration, so a column added there without a width here would compile and get width 0.
    const std::array<int, static_cast<int>(Columna_Centro::Cuenta)> anchos{
        96, 112, 112, 54, 214, 44, 62, 62, 64, 52, 52, 66, 48, 66, 128, 86};
    for (std::size_t k = 0; k < anchos.size(); ++k) {
        Tabla_Centros->setColumnWidth(static_cast<int>(k), anchos[k]);
    }
    connect(cabecera, &QHeaderView::sortIndicatorChanged, this,
            [this](int seccion, Qt::SortOrder orden) {
                // The header reports -1 when no column is sorted; the check keeps that out of the
                // cast.
                if (seccion >= 0 && seccion < static_cast<int>(Columna_Centro::Cuenta)) {
                    Ordenar(static_cast<Columna_Centro>(seccion), orden == Qt::DescendingOrder);
                }
            });
    connect(Tabla_Centros, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { Abrir_Fila(index.row()); });
    // setModel replaces the selection model, so this connection would be lost if the model were
    // set again later.
    connect(Tabla_Centros->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Ventana_Analisis::Seleccion_Cambiada);
    // A model reset clears the selection without a selectionChanged signal, so the same handler
    // listens to the reset as well.
    connect(modelo_, &QAbstractItemModel::modelReset, this, &Ventana_Analisis::Seleccion_Cambiada);
}

// Sets the keyboard order to match the layout: place and name, the ranges from left to right, the
// classes and the clear button, then the filter line, table, tabs and subtotals. Otherwise Qt
// would follow the order in which the widgets were created.
void Ventana_Analisis::Fijar_Orden_Tab()
{
    std::vector<QWidget*> cadena{Filtro_Estado, Filtro_Municipio, Filtro_Parroquia, Filtro_Nombre};
    for (const Campo_Rango& campo : rangos_) {
        cadena.push_back(campo.Desde);
        cadena.push_back(campo.Hasta);
    }
    cadena.insert(cadena.end(),
                  {Filtro_Procedencia, Filtro_Forma, Filtro_Ganador, Boton_Quitar_Filtros,
                   Linea_Filtro, Tabla_Centros, Paneles, Subtotales_Linea});
    // setTabOrder links two widgets at a time, so the chain must be built from front to back; 20
    // widgets make 19 links.
    for (std::size_t i = 1; i < cadena.size(); ++i) {
        setTabOrder(cadena[i - 1], cadena[i]);
    }
}

void Ventana_Analisis::Llenar_Combo_Lugar(QComboBox* combo, uint8_t estado, uint8_t municipio,
                                          bool activo)
{
    // Clearing and adding both change the current index; unblocked, they would start the chain of
    // refills and filter again from inside itself. The former state is put back at the end, so a
    // combo that was already blocked stays blocked.
    const bool bloqueado = combo->blockSignals(true);
    combo->clear();
    combo->addItem(combo == Filtro_Estado ? QStringLiteral("todos") : QStringLiteral("todos"), 0);
    if (activo) {
        for (const Opcion_Lugar& o : Opciones_Lugar(tabla_, estado, municipio)) {
            combo->addItem(Texto_Desde_1252(o.Nombre), o.Codigo);
        }
    }
    combo->setEnabled(activo && combo->count() > 1);
    combo->blockSignals(bloqueado);
}

// Refills the municipalities for the new state and empties the parishes, since no municipality is
// chosen any more. Both refills are silent, so the filter is applied once, after the three combos
// agree.
void Ventana_Analisis::Estado_Elegido()
{
    const int estado = Filtro_Estado->currentData().toInt();
    Llenar_Combo_Lugar(Filtro_Municipio, static_cast<uint8_t>(estado), 0, estado != 0);
    Llenar_Combo_Lugar(Filtro_Parroquia, 0, 0, false);
    Aplicar_Filtro();
}

void Ventana_Analisis::Municipio_Elegido()
{
    const int estado = Filtro_Estado->currentData().toInt();
    const int municipio = Filtro_Municipio->currentData().toInt();
    // With municipality 0 the parish list is emptied and disabled, even though a state is still
    // chosen.
    Llenar_Combo_Lugar(Filtro_Parroquia, static_cast<uint8_t>(estado),
                       static_cast<uint8_t>(municipio), municipio != 0);
    Aplicar_Filtro();
}

void Ventana_Analisis::Mostrar_Lugar(int estado, int municipio, int parroquia)
{
    ajustando_ = true;
    const auto elegir = [](QComboBox* combo, int codigo) {
        const int i = combo->findData(codigo);
        combo->setCurrentIndex(i < 0 ? 0 : i);
        return i > 0;
    };
    if (elegir(Filtro_Estado, estado)) {
        // Called directly because setCurrentIndex sends no signal when the state is already the
        // chosen one; without this, an earlier municipality and parish would remain.
        Estado_Elegido();
        if (elegir(Filtro_Municipio, municipio)) {
            Municipio_Elegido();
            elegir(Filtro_Parroquia, parroquia);
        }
    } else {
        Estado_Elegido();
    }
    // Lowered before the last call, so the filter is applied with the flag down and all three
    // combos settled.
    ajustando_ = false;
    Aplicar_Filtro();
}

// Zero for municipality and parish widens the choice to the whole state; code 0 goes back to all
// states. The name, range and class filters are not touched.
void Ventana_Analisis::Filtrar_Estado(int codigo)
{
    Mostrar_Lugar(codigo, 0, 0);
}

void Ventana_Analisis::Agregar_Panel(QWidget* panel, const QString& titulo)
{
    Paneles->addTab(panel, titulo);
    // The tabs are hidden by the constructor while there are none, so each added panel makes sure
    // they show.
    Paneles->show();
}

// Wraps the factory in a placeholder and adds that as the tab, so a costly panel costs nothing
// until someone looks at it.
void Ventana_Analisis::Agregar_Panel(std::function<QWidget*()> fabrica, const QString& titulo)
{
    Agregar_Panel(new Panel_Diferido(std::move(fabrica)), titulo);
}

// Returns the selected centres from top to bottom of the table, whatever order they were clicked
// in. With filas_ holding 9, 3, 7, 0, 5 and rows 4 and 1 selected, the positions sort to 1, 4 and
// the result is 3, 5.
std::vector<int> Ventana_Analisis::Filas_Seleccionadas() const
{
    std::vector<int> filas;
    const QModelIndexList elegidas = Tabla_Centros->selectionModel()->selectedRows();
    std::vector<int> posiciones;
    posiciones.reserve(static_cast<std::size_t>(elegidas.size()));
    for (const QModelIndex& i : elegidas) {
        posiciones.push_back(i.row());
    }
    std::sort(posiciones.begin(), posiciones.end());
    for (const int p : posiciones) {
        // A position beyond filas_ is skipped, so the result can be shorter than the selection.
        if (p >= 0 && p < static_cast<int>(filas_.size())) {
            filas.push_back(filas_[static_cast<std::size_t>(p)]);
        }
    }
    return filas;
}

void Ventana_Analisis::Abrir_Fila(int fila)
{
    const Centro_Analisis* c = modelo_->Centro(fila);
    // Does nothing for a row outside the table or while no callback is set. The callback gets the
    // centre's place and number, not its row, which changes with filter and order.
    if (c != nullptr && abrir_centro_) {
        abrir_centro_(tabla_.Lugar_De(*c), c->Numero);
    }
}
