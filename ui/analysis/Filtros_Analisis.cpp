// SPDX-License-Identifier: GPL-3.0-or-later
// The filters of the analysis window: reading the controls, running the filter, the filter line
// and the subtotals under the table.
#include "Ventana_Analisis.h"

#include "Formato_Celdas.h"
#include "Modelo_Centros.h"
#include "Texto_1252.h"

#include <QCollator>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace {

// Index 0, and the -1 of a combo without a current entry, give no value, which means no filter by
// form. The cases follow the order of the combo's entries and must change with it.
std::optional<Forma_Votacion> Forma_De_Indice(int indice)
{
    switch (indice) {
    case 1:
        return Forma_Votacion::Electronica;
    case 2:
        return Forma_Votacion::Manual;
    case 3:
        return Forma_Votacion::No_Transmitida;
    case 4:
        return Forma_Votacion::Desconocida;
    default:
        return std::nullopt;
    }
}

} // namespace

// Reads both ends of a range together, with the decimal and group separators of the user's locale.
// The message goes to the label and to the accessible description of both fields, so a screen
// reader gets it too.
void Ventana_Analisis::Leer_Campo(Campo_Rango& campo)
{
    const QLocale local;
    const Lectura_Rango lectura = Leer_Rango(
        campo.Desde->text().toStdString(), campo.Hasta->text().toStdString(), campo.Clase,
        local.decimalPoint().toStdString(), local.groupSeparator().toStdString());
    const QString aviso = QString::fromStdString(lectura.Error);
    campo.Aviso->setText(aviso);
    for (QLineEdit* e : {campo.Desde, campo.Hasta}) {
        e->setAccessibleDescription(aviso);
    }
    // A bad entry leaves the filter as the field last had it.
    if (lectura.Valida()) {
        campo.Valido = lectura.Rango;
    }
}

// Builds the filter from the controls without applying it. A municipality counts only under a
// chosen state and a parish only under a chosen municipality; 0 stands for no choice at each
// level.
Filtro_Centros Ventana_Analisis::Filtro_De_Controles() const
{
    Filtro_Centros f;
    f.Estado = static_cast<uint8_t>(Filtro_Estado->currentData().toInt());
    f.Municipio = f.Estado != 0 ? static_cast<uint8_t>(Filtro_Municipio->currentData().toInt()) : 0;
    f.Parroquia =
        f.Municipio != 0 ? static_cast<uint8_t>(Filtro_Parroquia->currentData().toInt()) : 0;
    // The table holds its names in code page 1252, so the text looked for is converted once here
    // instead of each name at each comparison.
    f.Nombre = Texto_A_1252(Filtro_Nombre->text());
    // The ranges come from the last valid reading, not from the text now in the fields, so
    // Leer_Campo has to run before this for a new entry to count.
    f.Porc_No = rangos_[Rango_Porc_No].Valido;
    f.Participacion = rangos_[Rango_Participacion].Valido;
    f.Validos = rangos_[Rango_Validos].Valido;
    f.Mesas = rangos_[Rango_Mesas].Valido;
    // A combo without a current entry gives -1, which the clamp turns into 0. The cast relies on
    // the combo's entries following the enum's order. The leading :: picks the enum, since the
    // combo has the same name.
    f.Procedencia =
        static_cast<::Filtro_Procedencia>(std::clamp(Filtro_Procedencia->currentIndex(), 0, 2));
    f.Forma = Forma_De_Indice(Filtro_Forma->currentIndex());
    f.Ganador = static_cast<::Filtro_Ganador>(std::clamp(Filtro_Ganador->currentIndex(), 0, 3));
    return f;
}

// Runs the filter and brings the rows, the filter line and the subtotals up to date, in that
// order, before announcing the change. An unchanged filter returns early; forzar is for changes
// the filter itself does not hold, such as a new order or a new set of chosen centres.
void Ventana_Analisis::Aplicar_Filtro(bool forzar)
{
    if (ajustando_) {
        return;
    }
    Filtro_Centros filtro = Filtro_De_Controles();
    if (!forzar && aplicado_ && filtro == filtro_) {
        return;
    }
    filtro_ = std::move(filtro);
    aplicado_ = true;
    filas_ = ::Filtrar_Centros(tabla_, filtro_, orden_, con_solo_ ? &solo_ : nullptr);
    // Chosen rows stand for centres the new rows may not hold.
    Tabla_Centros->clearSelection();
    // The model is handed the address of filas_, not of a copy made here, so it has to be told
    // each time the rows are replaced.
    modelo_->Fijar_Filas(&filas_);
    Linea_Filtro->setText(Descripcion_Filtro());
    Mostrar_Subtotales();
    emit Filtro_Cambiado();
}

// Describes the filter in force, for the line over the table and for saved files. Whether a part
// appears depends on filtro_, but the place, name and provenance texts are read from the controls.
QString Ventana_Analisis::Descripcion_Filtro() const
{
    const Separadores s = Separadores::Del_Locale();
    QStringList partes;
    if (con_solo_) {
        partes << QStringLiteral("centros de %1").arg(descripcion_solo_);
    }
    if (filtro_.Estado != 0) {
        QStringList lugar{Filtro_Estado->currentText()};
        if (filtro_.Municipio != 0) {
            lugar << Filtro_Municipio->currentText();
            if (filtro_.Parroquia != 0) {
                lugar << Filtro_Parroquia->currentText();
            }
        }
        partes << QStringLiteral("lugar %1").arg(lugar.join(QStringLiteral(" / ")));
    }
    if (!filtro_.Nombre.empty()) {
        partes << QStringLiteral("nombre contiene «%1»").arg(Filtro_Nombre->text());
    }
    const auto rango = [&](const Rango_Filtro& r, const QString& nombre, bool porcentaje) {
        if (!r.Activo()) {
            return;
        }
        // Percentage limits are whole hundredths: 5925 is shown as 59.25 %, with the locale's
        // decimal sign. Counts are shown as they are, and a count of zero is written out as 0.
        const auto cifra = [&](int64_t v) {
            return porcentaje ? s.Decimal_2(static_cast<double>(v) / 100.0) + QStringLiteral(" %")
                              : (v == 0 ? QStringLiteral("0") : s.Entero(static_cast<double>(v)));
        };
        if (r.Desde && r.Hasta) {
            partes << QStringLiteral("%1 de %2 a %3").arg(nombre, cifra(*r.Desde), cifra(*r.Hasta));
        } else if (r.Desde) {
            partes << QStringLiteral("%1 desde %2").arg(nombre, cifra(*r.Desde));
        } else {
            partes << QStringLiteral("%1 hasta %2").arg(nombre, cifra(*r.Hasta));
        }
    };
    rango(filtro_.Porc_No, QStringLiteral("% NO"), true);
    rango(filtro_.Participacion, QStringLiteral("participación"), true);
    rango(filtro_.Validos, QStringLiteral("votos válidos"), false);
    rango(filtro_.Mesas, QStringLiteral("mesas"), false);
    if (filtro_.Procedencia != ::Filtro_Procedencia::Todas) {
        partes << QStringLiteral("cifras %1").arg(Filtro_Procedencia->currentText());
    }
    if (filtro_.Forma) {
        partes << QStringLiteral("forma de votación %1")
                      .arg(Modelo_Centros::Texto_Forma(*filtro_.Forma));
    }
    switch (filtro_.Ganador) {
    case ::Filtro_Ganador::No:
        partes << QStringLiteral("gana el NO");
        break;
    case ::Filtro_Ganador::Si:
        partes << QStringLiteral("gana el SI");
        break;
    case ::Filtro_Ganador::Empate:
        partes << QStringLiteral("empate");
        break;
    case ::Filtro_Ganador::Todos:
        break;
    }
    if (partes.isEmpty()) {
        return QStringLiteral("Sin filtro: todos los centros con resultados");
    }
    return QStringLiteral("Filtro: ") + partes.join(QStringLiteral("; "));
}

// Sums the rows now in filas_, so it must run after the filter. The first line covers all of them;
// the second gives the turnout of those with published figures only, and says how many they are.
void Ventana_Analisis::Mostrar_Subtotales()
{
    subtotales_ = Sumar_Centros(tabla_, filas_);
    const Subtotales_Centros& t = subtotales_;
    const Separadores s = Separadores::Del_Locale();
    const auto entero = [&](int64_t v) {
        return v == 0 ? QStringLiteral("0") : s.Entero(static_cast<double>(v));
    };
    // A difference in percentage points, not a ratio: 61.50 here against 59.25 nationally gives
    // +2.25. Only the plus sign is added by hand.
    const double diferencia = t.Porc_No() - tabla_.Porc_No_Nacional();
    QString signo = diferencia > 0 ? QStringLiteral("+") : QString();
    const auto cuenta = [&](int64_t n, const char* uno, const char* varios) {
        return entero(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? uno : varios);
    };
    QString texto =
        QStringLiteral("%1, %2 · NO %3 · SI %4 · válidos %5 · %6 % NO · %7 % SI · "
                       "%8 puntos de % NO frente al total nacional (%9 %)")
            .arg(cuenta(t.Centros, "centro", "centros"), cuenta(t.Mesas, "mesa", "mesas"),
                 entero(t.Votos_No), entero(t.Votos_Si), entero(t.Validos()),
                 s.Decimal_2(t.Porc_No()), s.Decimal_2(t.Porc_Si()),
                 signo + s.Decimal_2(diferencia), s.Decimal_2(tabla_.Porc_No_Nacional()));
    if (t.Centros == 0) {
        texto = QStringLiteral("Ningún centro cumple el filtro");
    }
    texto += QLatin1Char('\n');
    const QString cifras = QStringLiteral("%1 % (electores %2, nulos %3, válidos %4)")
                               .arg(s.Decimal_2(t.Participacion()), entero(t.Registrados),
                                    entero(t.Nulos), entero(t.Validos_Publicados));
    if (t.Publicados == 0) {
        texto += QStringLiteral("Ninguno de estos centros tiene cifras publicadas de electores");
    } else if (t.Publicados == 1) {
        texto += QStringLiteral("Participación del centro con cifras publicadas: ") + cifras;
    } else {
        texto += QStringLiteral("Participación de los %1 centros con cifras publicadas: ")
                     .arg(entero(t.Publicados)) +
                 cifras;
    }
    Subtotales_Linea->setText(texto);
    Subtotales_Linea->setAccessibleDescription(texto);
}

// Puts each control back to its start and drops the set of chosen centres. While ajustando_ is
// set, Aplicar_Filtro returns at once, so signals from the controls cannot filter by a
// half-cleared state; one forced run at the end does the work.
void Ventana_Analisis::Quitar_Filtros()
{
    ajustando_ = true;
    const auto inicio = [](QComboBox* combo) { combo->setCurrentIndex(0); };
    inicio(Filtro_Estado);
    Llenar_Combo_Lugar(Filtro_Municipio, 0, 0, false);
    Llenar_Combo_Lugar(Filtro_Parroquia, 0, 0, false);
    Filtro_Nombre->clear();
    for (Campo_Rango& campo : rangos_) {
        campo.Desde->clear();
        campo.Hasta->clear();
        // Clearing the text is not enough: the range in force is the stored one, and reading the
        // empty fields is what renews it.
        Leer_Campo(campo);
    }
    inicio(Filtro_Procedencia);
    inicio(Filtro_Forma);
    inicio(Filtro_Ganador);
    con_solo_ = false;
    solo_.clear();
    descripcion_solo_.clear();
    ajustando_ = false;
    Aplicar_Filtro(true);
}

// Limits the table to the given centres, numbered by their place in tabla_.Centros and not by
// table row. The other filters are removed first, and that call also empties solo_, so the set has
// to be built after it. Repeated numbers do no harm and those out of range are ignored.
void Ventana_Analisis::Filtrar_Centros(std::vector<int> filas, QString descripcion)
{
    Quitar_Filtros();
    solo_.assign(tabla_.Centros.size(), false);
    for (const int i : filas) {
        if (i >= 0 && i < static_cast<int>(solo_.size())) {
            solo_[static_cast<std::size_t>(i)] = true;
        }
    }
    con_solo_ = true;
    descripcion_solo_ = descripcion;
    Aplicar_Filtro(true);
}

// Gives each centre the rank of its text in the locale's order, so that sorting compares whole
// numbers. The ranks of a column are worked out at the first request and kept in rangos_texto_.
// Any column other than the three places is ranked by the centre's name.
const std::vector<int32_t>& Ventana_Analisis::Rangos_Texto(Columna_Centro columna)
{
    const auto k = static_cast<std::size_t>(columna);
    std::vector<int32_t>& rangos = rangos_texto_.at(k);
    if (!rangos.empty() || tabla_.Centros.empty()) {
        return rangos;
    }
    // Each distinct text once: the places repeat over thousands of centres.
    std::unordered_map<std::string_view, int32_t> distintos;
    std::vector<std::string_view> textos;
    std::vector<int32_t> de_centro(tabla_.Centros.size());
    for (std::size_t i = 0; i < tabla_.Centros.size(); ++i) {
        const Centro_Analisis& c = tabla_.Centros[i];
        const Lugar_Analisis& l = tabla_.Lugar_De(c);
        const std::string_view texto = columna == Columna_Centro::Estado      ? l.Nombre_Estado
                                       : columna == Columna_Centro::Municipio ? l.Nombre_Municipio
                                       : columna == Columna_Centro::Parroquia ? l.Nombre_Parroquia
                                                                              : c.Nombre;
        // A text's number is its position in textos, in order of first appearance: Lara, Zulia,
        // Lara gives 0, 1, 0. The views point at the table's own names, so no text is copied.
        const auto [donde, nuevo] =
            distintos.try_emplace(texto, static_cast<int32_t>(textos.size()));
        if (nuevo) {
            textos.push_back(texto);
        }
        de_centro[i] = donde->second;
    }
    QCollator collator{QLocale()};
    std::vector<QCollatorSortKey> claves;
    claves.reserve(textos.size());
    for (const std::string_view t : textos) {
        // One sort key per distinct text spares the collator from working through the same strings
        // at each comparison.
        claves.push_back(collator.sortKey(Texto_Desde_1252(t)));
    }
    std::vector<int32_t> orden(textos.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) {
        return claves[static_cast<std::size_t>(a)].compare(claves[static_cast<std::size_t>(b)]) < 0;
    });
    std::vector<int32_t> rango_de(textos.size());
    // The rank grows only where the key changes, so texts the collator holds equal share one: keys
    // a, a, b get 0, 0, 1. The sort by centre then sees them as ties.
    int32_t rango = 0;
    for (std::size_t j = 0; j < orden.size(); ++j) {
        if (j > 0 && claves[static_cast<std::size_t>(orden[j - 1])].compare(
                         claves[static_cast<std::size_t>(orden[j])]) != 0) {
            ++rango;
        }
        rango_de[static_cast<std::size_t>(orden[j])] = rango;
    }
    rangos.resize(tabla_.Centros.size());
    for (std::size_t i = 0; i < rangos.size(); ++i) {
        rangos[i] = rango_de[static_cast<std::size_t>(de_centro[i])];
    }
    return rangos;
}

// Sorts orden_, the order the filter then follows, and marks the column in the header. Text
// columns go by their ranks; the others pass an empty span. The filter is forced because only the
// order has changed, and an equal filter would otherwise return early.
void Ventana_Analisis::Ordenar(Columna_Centro columna, bool descendente)
{
    const std::span<const int32_t> rangos = Columna_De_Texto(columna)
                                                ? std::span<const int32_t>(Rangos_Texto(columna))
                                                : std::span<const int32_t>();
    Ordenar_Centros(tabla_, orden_, columna, descendente, rangos);
    QHeaderView* cabecera = Tabla_Centros->horizontalHeader();
    // Setting the indicator from code would emit the header's signal as if the user had clicked.
    // The former blocking state is put back, not simply switched off.
    const bool bloqueado = cabecera->blockSignals(true);
    cabecera->setSortIndicator(static_cast<int>(columna),
                               descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    cabecera->blockSignals(bloqueado);
    Aplicar_Filtro(true);
}
