// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vigia.h"

#include "Conversiones.h"
#include "Corrida.h"
#include "Mascaras.h"
#include "TAdvStringGrid.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTabSheet.h"
#include "TfcLabel.h"
#include "TfcShapeBtn.h"
#include "TfcStatusBar.h"
#include "TfcTreeView.h"
#include "Unidad_99.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Keeps a running model of what the two windows must show and compares it with the grids, panels
// and lists after each action, keeping the first mismatch. The details window's events, Abierta
// and the pair of calls around a search record the expected fill size and pie row; Revisar then
// checks them against the screen. Expected counts are worked out from the records of Datos() and
// the tree, not from the grid under test. Antes_De_Buscar has to run before the click and
// Despues_De_Buscar after it, ahead of the next Revisar, which uses up the expected fill.
QString Miles()
{
    return QLocale().groupSeparator();
}

// The locale gives its decimal point as a string; the conversions here take one character. An
// empty string falls back to a full stop, since at(0) needs at least one character.
QChar Decimal()
{
    const QString decimal = QLocale().decimalPoint();
    return decimal.isEmpty() ? QChar(u'.') : decimal.at(0);
}

// Reads the number ahead of the first dash: "12-NAME" gives 12. With no dash indexOf returns -1
// and left(-1) keeps the whole text; a text that is no number gives 0.
int Codigo(const QTreeWidgetItem* nodo)
{
    const QString texto = TfcTreeView::Text(nodo);
    return texto.left(texto.indexOf(u'-')).toInt();
}

// The mesas whose figure equals the typed number, by the search's table.
int Aciertos_Esperados(const QString& texto, int clase, bool si)
{
    // The text is converted both ways up front, but each kind of search uses only one result: kind
    // 0 the whole number of votes, the others the decimal value.
    const std::int32_t votos = Convertir_Entero(texto);
    const double valor = Convertir_Decimal(texto, Decimal());
    const auto acierta = [&](const TRegistro_Mesas& m) {
        const double porcentaje = si ? m.Porc_Si : m.Porc_No;
        switch (clase) {
        case 0:
            return (si ? m.Votos_Si : m.Votos_No) == votos;
        case 1:
            return porcentaje == valor;
        default:
            // Whole percentages match on their integer part: a typed 57.9 counts a mesa with
            // 57.11, as both truncate to 57, while kind 1 would need the exact value.
            return std::trunc(porcentaje) == std::trunc(valor);
        }
    };
    const auto mesas = Datos().Lista_Mesas();
    return static_cast<int>(std::count_if(mesas.begin(), mesas.end(), acierta));
}

// Keeps fault messages readable when the typed text is huge: 61 characters come out as the first
// 60 followed by "...(61 chars)".
QString Recorte(const QString& texto)
{
    // The size is put into the suffix alone, before it is joined, so a "%1" inside the user's text
    // is left as it is.
    return texto.size() > 60 ? texto.left(60) + QStringLiteral("...(%1 chars)").arg(texto.size())
                             : texto;
}

} // namespace

// Call it only when the lists are loaded and unsorted or sorted but otherwise intact:
// Revisar_Listas measures every later state against these values. The order does not matter, as
// the fingerprints ignore it.
Referencia Referencia::Tomar()
{
    const Unidad_99& datos = Datos();
    Referencia r;
    r.Mesas = datos.Lista_Mesas().size();
    r.Geografica = datos.Lista_Geografica().size();
    r.Mesas_Rapida = Huella_Mesas_Rapida(datos.Lista_Mesas());
    r.Mesas_Completa = Huella_Mesas_Completa(datos.Lista_Mesas());
    r.Geografica_Completa = Huella_Geografica(datos.Lista_Geografica());
    r.Estadisticas = datos.Estadisticas();
    return r;
}

// Aperturas[0] is left out because Abierta counts only in places 1 and 2. Sorts asked for during a
// fill are reported by Texto but not required here.
bool Cobertura::Completa() const
{
    const auto todos = [](const auto& cuentas) {
        return std::all_of(cuentas.begin(), cuentas.end(), [](int n) { return n > 0; });
    };
    return todos(Niveles) && todos(Busquedas) && Busquedas_Rechazadas > 0 && todos(Ordenes) &&
           Aperturas[1] > 0 && Aperturas[2] > 0;
}

QString Cobertura::Texto() const
{
    const auto lista = [](const auto& cuentas) {
        QStringList textos;
        for (const int n : cuentas) {
            textos << QString::number(n);
        }
        return textos.join(u' ');
    };
    // Each arg call fills the lowest marker left, so the order of the calls must follow the
    // numbering; the call with two lists fills %3 and %4 together. The lists hold only figures and
    // spaces, so they bring in no markers.
    return QStringLiteral("openings by mode (tree, search): %1 %2; tree choices by level 0-3: "
                          "%3; searches accepted by kind and side: %4, refused: %5; sorts by "
                          "key and order: %6, asked for during a fill: %7")
        .arg(Aperturas[1])
        .arg(Aperturas[2])
        .arg(lista(Niveles), lista(Busquedas))
        .arg(Busquedas_Rechazadas)
        .arg(lista(Ordenes))
        .arg(Ordenes_Diferidas);
}

// Finds the controls once and keeps references to them, so both windows must already be built and
// must outlive the watcher, as must the three arguments. Both windows have an "AdvStringGrid1" and
// a "PageControl1", hence the separate Principal and Detalle lookups. The starting row count is
// read from the details grid, giving the first check something to compare with.
Vigia::Vigia(const Corrida& corrida, const Referencia& referencia, Cobertura& cobertura)
    : corrida_(corrida), referencia_(referencia), cobertura_(cobertura),
      grid_principal_(corrida.Principal<TAdvStringGrid>("AdvStringGrid1")),
      grid_detalles_(corrida.Detalle<TAdvStringGrid>("AdvStringGrid1")),
      panel_wait_(corrida.Principal<TPanel>("Panel_Wait")),
      panel_torta_(corrida.Detalle<TPanel>("Panel_Torta")),
      barra_(corrida.Principal<TfcStatusBar>("Barra_Estado")),
      titulo_(corrida.Detalle<TfcLabel>("Titulo_001")),
      aciertos_(corrida.Detalle<QLabel>("Aciertos")), edit1_(corrida.Detalle<QLineEdit>("Edit1")),
      clase_busqueda_(corrida.Detalle<TRadioGroup>("RadioGroup2")),
      lado_busqueda_(corrida.Detalle<TRadioGroup>("RadioGroup1")),
      boton_ocultar_(corrida.Detalle<TfcShapeBtn>("Boton_Ocultar")),
      splitter_(corrida.Detalle("Splitter1")),
      paginas_principal_(corrida.Principal<TPageControl>("PageControl1")),
      paginas_detalles_(corrida.Detalle<TPageControl>("PageControl1")),
      filas_detalles_(grid_detalles_.RowCount())
{
    // Connected after the window's own handlers, so these run once the window has reacted.
    QObject::connect(
        &grid_detalles_, &TAdvStringGrid::OnRowChanging, receptor_.get(),
        [this](int, int nueva, bool&) { Torta_Para(nueva); }, Qt::DirectConnection);
    // A click reports its row as well, so the tracked pie row follows it without depending on a
    // row change.
    QObject::connect(&grid_detalles_, &TAdvStringGrid::OnClickCell, receptor_.get(),
                     [this](int fila, int) { Torta_Para(fila); });
    QObject::connect(&corrida.Detalle<TfcTreeView>("fcTreeView1"), &TfcTreeView::OnChange,
                     receptor_.get(), [this](QTreeWidgetItem* nodo) { Nodo_Elegido(nodo); });
}

// Destroying receptor_ ends the connections whose handlers capture this, so a later event of the
// grid or tree no longer calls into the watcher.
Vigia::~Vigia() = default;

// fallo_ is never cleared. A fault raised outside a check, as in Abierta or Despues_De_Buscar,
// waits here and is returned by the next Revisar, which then skips its own checks.
void Vigia::Falla(const QString& texto)
{
    if (!fallo_) {
        fallo_ = texto;
    }
}

// A hidden main window is not enough: it is also hidden before it is first shown and while the
// details window is open. The close request and en_detalles_ tell those cases apart from a real
// close.
bool Vigia::Cerrada() const
{
    return cierre_pedido_ && !en_detalles_ && !corrida_.Form().isVisible() &&
           !corrida_.Detalles().isVisible();
}

// Notes the row whose percentages the pie must reflect. Clearing torta_heredada_ switches
// Revisar_Torta on, since the panel no longer dates from an earlier opening.
void Vigia::Torta_Para(int fila)
{
    // Header rows leave the panel as it was.
    if (fila >= 2) {
        fila_torta_ = fila;
        torta_heredada_ = false;
    }
}

// Works out how many rows the fill caused by this choice must list, and leaves the number for the
// next Revisar_Detalles. A null node changes nothing.
void Vigia::Nodo_Elegido(QTreeWidgetItem* nodo)
{
    if (nodo == nullptr) {
        return;
    }
    const int nivel = TfcTreeView::Level(nodo);
    // Levels past 3 share the last counter, which keeps the index inside the array: level 5 counts
    // in place 3.
    ++cobertura_.Niveles[static_cast<std::size_t>(std::min(nivel, 3))];
    // Down to level 2 the grid must list one row for each child of the node.
    int listadas = nodo->childCount();
    if (nivel == 3) {
        // A level 3 node lists mesas instead of children. Its text holds only its own code, so the
        // other two come from its parents; all three must match, or a parish code used again in
        // another municipality would be counted too.
        const int parroquia = Codigo(nodo);
        const int municipio = Codigo(TfcTreeView::Parent(nodo));
        const int estado = Codigo(TfcTreeView::Parent(TfcTreeView::Parent(nodo)));
        const auto mesas = Datos().Lista_Mesas();
        listadas = static_cast<int>(std::count_if(mesas.begin(), mesas.end(), [&](const auto& m) {
            return m.Estado == estado && m.Municipio == municipio && m.Parroquia == parroquia;
        }));
    }
    relleno_esperado_ = listadas;
    // A fill leaves the pie on the first listed row, which is row 2.
    fila_torta_ = 2;
    torta_heredada_ = false;
}

// Must be called once the activation is over. The pie is marked as inherited, so it goes unchecked
// until a row, node or search updates it, and abierta_ lets the left panel checks begin.
void Vigia::Abierta(int modo)
{
    ++cobertura_.Aperturas[modo == 1 ? 1 : 2];
    torta_heredada_ = true;
    abierta_ = true;
    const QWidget* pagina = paginas_detalles_.ActivePage();
    const char* esperada = modo == 1 ? "Tab_Arbol" : "Tab_Busqueda";
    if (pagina == nullptr || pagina->objectName() != QLatin1String(esperada)) {
        Falla(QStringLiteral("opened in mode %1 showing page %2")
                  .arg(modo)
                  .arg(pagina != nullptr ? pagina->objectName() : QStringLiteral("none")));
    }
    // Each opening has to start afresh: the title back at its initial text and the left panel
    // showing, whatever the previous opening left.
    if (titulo_.text() != QStringLiteral("Titulo") || Panel_Izquierdo_Oculto) {
        Falla(QStringLiteral("activation left title '%1', left panel hidden %2")
                  .arg(titulo_.text())
                  .arg(Panel_Izquierdo_Oculto));
    }
    if (corrida_.Form().isVisible()) {
        Falla(QStringLiteral("the main window stays visible while the details window is open"));
    }
}

// Keeps the two texts that a refused search must leave alone; without a fresh call before each
// click, Despues_De_Buscar would compare with an older search.
void Vigia::Antes_De_Buscar()
{
    titulo_antes_ = titulo_.text();
    aciertos_antes_ = aciertos_.text();
}

// Decides from the same controls the search reads whether it had to be accepted, then checks its
// result. The text and both choices must still be as they were at the click.
void Vigia::Despues_De_Buscar()
{
    const QString texto = edit1_.text();
    const int clase = clase_busqueda_.ItemIndex();
    const bool si = lado_busqueda_.ItemIndex() == 1;
    // A text that converts to -1 counts as refused, just like an empty one. Only the conversion
    // for the chosen kind is consulted.
    const bool acepta =
        !texto.isEmpty() &&
        (clase == 0 ? Convertir_Entero(texto) != -1 : Convertir_Decimal(texto, Decimal()) != -1);
    fila_torta_ = 2;
    torta_heredada_ = false;
    if (!acepta) {
        ++cobertura_.Busquedas_Rechazadas;
        // A refused search must still empty the grid, although the title and count stay as they
        // were.
        relleno_esperado_ = 0;
        if (titulo_.text() != titulo_antes_ || aciertos_.text() != aciertos_antes_ ||
            !panel_torta_.isHidden()) {
            Falla(QStringLiteral("refused search '%1' changed the title to '%2', the count to "
                                 "'%3' or left the pie panel shown")
                      .arg(Recorte(texto), Recorte(titulo_.text()), aciertos_.text()));
        }
        return;
    }
    // Two places for each kind, NO before SI: kind 1 on the SI side is 1 * 2 + 1 = 3. Three kinds
    // fill the six places.
    ++cobertura_.Busquedas[static_cast<std::size_t>(clase * 2 + (si ? 1 : 0))];
    const int aciertos = Aciertos_Esperados(texto, clase, si);
    relleno_esperado_ = aciertos;
    // The title is joined piece by piece so the typed text appears verbatim; typing 120 for SI
    // votes gives "Mesas con 120 votos por el SI".
    const QString titulo = QStringLiteral("Mesas con ") + texto +
                           (clase == 0 ? QStringLiteral(" votos") : QStringLiteral(" %")) +
                           QStringLiteral(" por el ") +
                           (si ? QStringLiteral("SI") : QStringLiteral("NO"));
    if (titulo_.text() != titulo ||
        aciertos_.text() != QString::number(aciertos) + QStringLiteral(" Aciertos")) {
        // User texts go in last: one holding "%1" must not be taken for a place marker.
        Falla(QStringLiteral("search of kind %1, side %2, %3 hits expected: title '%4', count "
                             "'%5', typed '%6'")
                  .arg(clase)
                  .arg(si)
                  .arg(aciertos)
                  .arg(Recorte(titulo_.text()), aciertos_.text(), Recorte(texto)));
    }
}

// The lists are checked first, so damage to the data is reported as such and not as the grid
// mismatch it would lead to.
std::optional<QString> Vigia::Revisar(bool completa)
{
    if (!fallo_) {
        Revisar_Listas(completa);
        Revisar_Principal(completa);
        Revisar_Detalles(completa);
        Revisar_Torta();
        Revisar_Panel_Izquierdo();
        Revisar_Estadisticas();
    }
    return fallo_;
}

void Vigia::Revisar_Listas(bool completa)
{
    const Unidad_99& datos = Datos();
    // After a requested close the rule turns round: all three lists must have been released, and
    // there is nothing left to compare.
    if (Cerrada()) {
        if (datos.Geografica_Cargada() || datos.Centros_Cargados() || datos.Mesas_Cargadas()) {
            Falla(QStringLiteral("the main window closed with a list still loaded"));
        }
        return;
    }
    // Until the loader returns the lists may be partly filled, so no comparison is made.
    if (!corrida_.Cargada()) {
        return;
    }
    if (!datos.Geografica_Cargada() || !datos.Centros_Cargados() || !datos.Mesas_Cargadas()) {
        Falla(QStringLiteral("a list was released while the program runs"));
        return;
    }
    // The size and quick fingerprint are compared each time; the full one is only computed when
    // completa is set, as the && stops before it otherwise.
    const auto mesas = datos.Lista_Mesas();
    if (mesas.size() != referencia_.Mesas ||
        Huella_Mesas_Rapida(mesas) != referencia_.Mesas_Rapida ||
        (completa && Huella_Mesas_Completa(mesas) != referencia_.Mesas_Completa)) {
        Falla(QStringLiteral("Lista_Mesas no longer holds the loaded records (%1 records)")
                  .arg(mesas.size()));
    }
    const auto geografica = datos.Lista_Geografica();
    // The geography has no quick fingerprint, so between full checks only its size is watched.
    if (geografica.size() != referencia_.Geografica ||
        (completa && Huella_Geografica(geografica) != referencia_.Geografica_Completa)) {
        Falla(QStringLiteral("Lista_Geografica changed (%1 entries)").arg(geografica.size()));
    }
    if (!(datos.Estadisticas() == referencia_.Estadisticas)) {
        Falla(QStringLiteral("Estadisticas changed"));
    }
}

void Vigia::Revisar_Principal(bool completa)
{
    // Two rows above the mesas and two empty ones below: 10 mesas need 14 rows, with the mesas in
    // rows 2 to 11.
    const int llena = static_cast<int>(referencia_.Mesas) + 4;
    const int filas = grid_principal_.RowCount();
    // The grid may have only 4 rows or be full. Once it has been seen full, going back to 4 is a
    // fault too.
    if (corrida_.Cargada() && filas == llena) {
        principal_llena_ = true;
    } else if (principal_llena_ || filas != 4) {
        Falla(QStringLiteral("the mesa grid has %1 rows, not %2").arg(filas).arg(llena));
    }
    // The wait panel marks a fill in progress, during which the status bar may hold text. isHidden
    // looks at the panel's own state, where isVisible would also be false whenever the window is
    // hidden.
    const bool en_relleno = !panel_wait_.isHidden();
    if (!en_relleno) {
        for (int panel = 0; panel < TfcStatusBar::Panel_Count; ++panel) {
            if (!barra_.text(panel).isEmpty()) {
                Falla(QStringLiteral("status panel %1 reads '%2' with no operation running")
                          .arg(panel)
                          .arg(barra_.text(panel)));
            }
        }
    }
    if (!completa || en_relleno || !principal_llena_ || Cerrada()) {
        return;
    }
    // Outside a fill the grid shows Lista_Mesas in its current order.
    const QString miles = Miles();
    const auto mesas = Datos().Lista_Mesas();
    for (std::size_t i = 0; i < mesas.size(); ++i) {
        const TRegistro_Mesas& m = mesas[i];
        const int r = static_cast<int>(i) + 2;
        // Characters 6 and 7 of the key hold the mesa number: "05" gives 5. A key without digits
        // there would make stoi throw.
        const int mesa = std::stoi(m.Clave.substr(6, 2));
        if (grid_principal_.Cells(0, r) != Mascara_Entero(static_cast<double>(i + 1), miles) ||
            grid_principal_.Cells(3, r) != Mascara_Entero(mesa, miles) ||
            grid_principal_.Cells(4, r) != Mascara_Entero(m.Votos_No, miles) ||
            grid_principal_.Cells(5, r) != Mascara_Entero(m.Votos_Si, miles)) {
            Falla(QStringLiteral("mesa grid row %1 does not show mesa %2 of the list")
                      .arg(r)
                      .arg(QString::fromStdString(std::string(m.Clave))));
            // One bad row is enough; a shifted grid would otherwise fail on each row after it.
            return;
        }
    }
    if (!grid_principal_.Cells(0, llena - 2).isEmpty() ||
        !grid_principal_.Cells(0, llena - 1).isEmpty()) {
        Falla(QStringLiteral("the last two rows of the mesa grid are not empty"));
    }
}

void Vigia::Revisar_Detalles(bool completa)
{
    const TAdvStringGrid& grid = grid_detalles_;
    const int filas = grid.RowCount();
    int listadas = 0;
    // Listed rows start at row 2 and end at the first empty cell in column 0, so the count comes
    // from the grid itself.
    while (listadas + 2 < filas && !grid.Cells(0, listadas + 2).isEmpty()) {
        ++listadas;
    }
    // Below the listed rows nothing may remain from an earlier, longer fill. A quick check reads
    // just column 0, a complete one each column.
    for (int r = listadas + 2; r < filas; ++r) {
        for (int col = 0; col < (completa ? grid.ColCount() : 1); ++col) {
            if (!grid.Cells(col, r).isEmpty()) {
                Falla(QStringLiteral("details grid cell (%1, %2) reads '%3' below the %4 listed "
                                     "rows")
                          .arg(col)
                          .arg(r)
                          .arg(grid.Cells(col, r))
                          .arg(listadas));
                return;
            }
        }
    }
    // With 5 rows listed the grid must have 9, and row 6 must carry the number 5. With none
    // listed, the row count must be the same as at the last check.
    if (listadas > 0) {
        if (filas != listadas + 4) {
            Falla(QStringLiteral("details grid lists %1 rows in %2 rows").arg(listadas).arg(filas));
        } else if (grid.Cells(0, listadas + 1) != Mascara_Entero(listadas, Miles())) {
            Falla(QStringLiteral("details grid row %1 is numbered '%2'")
                      .arg(listadas + 1)
                      .arg(grid.Cells(0, listadas + 1)));
        }
    } else if (filas != filas_detalles_) {
        Falla(QStringLiteral("details grid went from %1 to %2 rows with nothing listed")
                  .arg(filas_detalles_)
                  .arg(filas));
    }
    // The expected count is used once and then dropped, so checks after actions that cause no fill
    // do not test it again. Of several fills between two checks, the last one counts.
    if (relleno_esperado_) {
        if (listadas != *relleno_esperado_) {
            Falla(QStringLiteral("details grid lists %1 rows, %2 expected")
                      .arg(listadas)
                      .arg(*relleno_esperado_));
        }
        relleno_esperado_.reset();
    }
    filas_detalles_ = filas;
}

void Vigia::Revisar_Torta()
{
    if (torta_heredada_) {
        return;
    }
    const TAdvStringGrid& grid = grid_detalles_;
    // The two percentage columns sit side by side, starting one column further left in mode 2.
    const int col_no = Modo_Detalles == 2 ? 6 : 7;
    const int r = fila_torta_;
    // The last two rows are never listed ones, so in a grid of 9 rows only 2 to 6 can have a pie.
    // Both percentages must hold text.
    const bool con_porcentajes = r >= 2 && r <= grid.RowCount() - 3 &&
                                 !grid.Cells(col_no, r).trimmed().isEmpty() &&
                                 !grid.Cells(col_no + 1, r).trimmed().isEmpty();
    // Equality is the fault here: the panel is hidden although the row has percentages, or shown
    // although it has none.
    if (panel_torta_.isHidden() == con_porcentajes) {
        Falla(QStringLiteral("pie panel %1 for row %2, which %3 percentages")
                  .arg(panel_torta_.isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                  .arg(r)
                  .arg(con_porcentajes ? QStringLiteral("has") : QStringLiteral("has no")));
    }
}

void Vigia::Revisar_Panel_Izquierdo()
{
    // The flag is program-wide: a run started in the same process inherits the last run's
    // value until its first opening resets it.
    if (!abierta_) {
        return;
    }
    // The flag, the button and the splitter must tell the same story. The button names what a
    // click would do, so it reads "Mostrar" while the panel is hidden.
    const bool oculto = Panel_Izquierdo_Oculto;
    const QString caption = boton_ocultar_.text();
    const bool splitter_oculto = splitter_.isHidden();
    const QString esperado = oculto ? QStringLiteral("Mostrar Panel Izquierdo")
                                    : QStringLiteral("Ocultar Panel Izquierdo");
    if (caption != esperado || splitter_oculto != oculto) {
        Falla(QStringLiteral("left panel hidden %1 with button '%2' and splitter hidden %3")
                  .arg(oculto)
                  .arg(caption)
                  .arg(splitter_oculto));
    }
}

// Compares the page with itself over time: the cells seen on the first visit become the model for
// later ones. It reads them only while the page is the active one.
void Vigia::Revisar_Estadisticas()
{
    const QWidget* pagina = paginas_principal_.ActivePage();
    if (pagina == nullptr || pagina->objectName() != QLatin1String("Tab_Estadisticas")) {
        return;
    }
    // Looked up on the first visit, as the grid does not exist before the page has been shown and
    // a failed lookup ends the run.
    if (grid_estadisticas_ == nullptr) {
        grid_estadisticas_ = &corrida_.Principal<TAdvStringGrid>("AdvStringGrid2");
    }
    const TAdvStringGrid& grid = *grid_estadisticas_;
    QStringList textos;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            textos << grid.Cells(col, r);
        }
    }
    // An empty list means the page has not been seen yet, so this visit only stores the texts.
    if (estadisticas_vistas_.isEmpty()) {
        estadisticas_vistas_ = textos;
    } else if (textos != estadisticas_vistas_) {
        Falla(QStringLiteral("the statistics page changed between visits"));
    }
}
