// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modelo_Centros.h"

#include "Texto_1252.h"

#include <QBrush>
#include <QColor>

namespace {

// Feeds the centre table to Qt views by turning a row number into a centre and a centre into text,
// alignment and colour on demand. A view's row goes through filas_ to an index into the table's
// centres, and Centro is the one place where that step is made and checked. data and headerData
// then choose by role, sharing Texto, Titulo and Numerica so that cells and captions agree.
// Fijar_Filas must be called after the row vector changes: cuenta_ is what the views have been
// told, and it moves nowhere else.
QString Nombre(std::string_view bytes)
{
    return Texto_Desde_1252(bytes);
}

// The grids' mask leaves a 0 blank; here a blank means "not published", so 0 is written.
QString Entero(const Separadores& s, int64_t valor)
{
    // The conversion to double is exact for whole numbers up to 2^53, far above any count of
    // votes.
    return valor == 0 ? QStringLiteral("0") : s.Entero(static_cast<double>(valor));
}

// Decides right or left alignment for both the cells and the header, so a caption stands over its
// figures. Forma and Procedencia are named here because they show words without counting on
// Columna_De_Texto to say so.
bool Numerica(Columna_Centro columna)
{
    return !Columna_De_Texto(columna) && columna != Columna_Centro::Forma &&
           columna != Columna_Centro::Procedencia;
}

} // namespace

// Keeps a reference to the table and no copy, so the table must stay alive and in place while the
// model is read. The model has no rows until Fijar_Filas is called.
Modelo_Centros::Modelo_Centros(const Tabla_Analisis& tabla, QObject* parent)
    : QAbstractTableModel(parent), tabla_(tabla)
{
}

// Takes one of two ways: another vector, or null, resets the model; the same vector is reported as
// a change of length plus new data. Null means no rows.
void Modelo_Centros::Fijar_Filas(const std::vector<int>* filas)
{
    // Read again on each call and before any signal goes out, because the views ask for their
    // texts again as a result of those signals.
    separadores_ = Separadores::Del_Locale();
    const int nueva = filas == nullptr ? 0 : static_cast<int>(filas->size());
    if (filas != filas_) {
        beginResetModel();
        filas_ = filas;
        cuenta_ = nueva;
        endResetModel();
        return;
    }
    // The same vector with new rows: the count moves and the rest is new data. Unlike a reset,
    // this leaves the header and the columns alone, which halves the cost of a filter change.
    if (nueva < cuenta_) {
        // Rows are removed or added at the end, whichever centres really came or went, since
        // dataChanged below renews the rest. From 10 rows to 7, rows 7 to 9 are removed; from 7
        // back to 10, rows 7 to 9 are inserted. cuenta_ must change between the begin and end
        // calls, as Qt requires of rowCount.
        beginRemoveRows({}, nueva, cuenta_ - 1);
        cuenta_ = nueva;
        endRemoveRows();
    } else if (nueva > cuenta_) {
        beginInsertRows({}, cuenta_, nueva - 1);
        cuenta_ = nueva;
        endInsertRows();
    }
    // With no rows, cuenta_ - 1 would be -1 and the last index invalid, so nothing is emitted.
    if (cuenta_ > 0) {
        emit dataChanged(index(0, 0), index(cuenta_ - 1, columnCount() - 1));
    }
}

const Centro_Analisis* Modelo_Centros::Centro(int fila) const
{
    // Both limits are needed: the caller changes the vector before calling Fijar_Filas, so for a
    // while cuenta_ can be larger than the vector. A view that asks in between gets null instead
    // of a read past the end.
    if (filas_ == nullptr || fila < 0 || fila >= cuenta_ ||
        fila >= static_cast<int>(filas_->size())) {
        return nullptr;
    }
    const int i = (*filas_)[static_cast<std::size_t>(fila)];
    if (i < 0 || i >= static_cast<int>(tabla_.Centros.size())) {
        return nullptr;
    }
    // Points into the table itself, so it holds as long as the table's vector of centres is not
    // changed.
    return &tabla_.Centros[static_cast<std::size_t>(i)];
}

int Modelo_Centros::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells of a flat table have no children; Qt expects 0 there.
    return parent.isValid() ? 0 : cuenta_;
}

int Modelo_Centros::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Columna_Centro::Cuenta);
}

QString Modelo_Centros::Texto_Forma(Forma_Votacion forma)
{
    switch (forma) {
    case Forma_Votacion::Electronica:
        return QStringLiteral("electrónica");
    case Forma_Votacion::Manual:
        return QStringLiteral("manual");
    case Forma_Votacion::No_Transmitida:
        return QStringLiteral("electrónica, no transmitida");
    case Forma_Votacion::Desconocida:
        break;
    }
    // Reached by Desconocida and also by any value outside the enumeration, so the text is never
    // empty.
    return QStringLiteral("desconocida");
}

// Formats straight from the centre and its place, with the separators last read by Fijar_Filas. An
// empty result means that there is no figure to show, which data turns into words for screen
// readers.
QString Modelo_Centros::Texto(const Centro_Analisis& c, Columna_Centro columna) const
{
    const Lugar_Analisis& l = tabla_.Lugar_De(c);
    const Separadores& s = separadores_;
    switch (columna) {
    case Columna_Centro::Estado:
        return Nombre(l.Nombre_Estado);
    case Columna_Centro::Municipio:
        return Nombre(l.Nombre_Municipio);
    case Columna_Centro::Parroquia:
        return Nombre(l.Nombre_Parroquia);
    case Columna_Centro::Numero:
        // The centre's number is written as plain digits, not through the separators used for the
        // counts.
        return QString::number(c.Numero);
    case Columna_Centro::Nombre:
        return Nombre(c.Nombre);
    case Columna_Centro::Mesas:
        return Entero(s, c.Mesas);
    case Columna_Centro::Votos_No:
        return Entero(s, c.Votos_No);
    case Columna_Centro::Votos_Si:
        return Entero(s, c.Votos_Si);
    case Columna_Centro::Validos:
        return Entero(s, c.Validos());
    case Columna_Centro::Porc_No:
        return s.Decimal_2(c.Porc_No());
    case Columna_Centro::Porc_Si:
        return s.Decimal_2(c.Porc_Si());
    case Columna_Centro::Registrados:
        // A blank and a zero differ here: a centre whose figures are not published gives an empty
        // text, a published 0 gives "0". Nulos follows the same rule.
        return c.Publicada ? Entero(s, c.Registrados) : QString();
    case Columna_Centro::Nulos:
        return c.Publicada ? Entero(s, c.Nulos) : QString();
    case Columna_Centro::Participacion:
        // Con_Participacion guards the percentage, so the cell stays blank where it cannot be
        // given.
        return c.Con_Participacion() ? s.Decimal_2(c.Participacion()) : QString();
    case Columna_Centro::Forma:
        return c.Publicada ? Texto_Forma(c.Forma) : QString();
    case Columna_Centro::Procedencia:
        return c.Publicada ? QStringLiteral("publicadas") : QStringLiteral("reconstruidas");
    case Columna_Centro::Cuenta:
        break;
    }
    return {};
}

QVariant Modelo_Centros::data(const QModelIndex& index, int role) const
{
    const Centro_Analisis* c = Centro(index.row());
    // An invalid index has row and column -1, so it ends here with an empty value. The upper check
    // also keeps Cuenta, which is a count and not a column, out of the cast below.
    if (c == nullptr || index.column() < 0 || index.column() >= columnCount()) {
        return {};
    }
    const auto columna = static_cast<Columna_Centro>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return Texto(*c, columna);
    case Qt::AccessibleTextRole: {
        const QString texto = Texto(*c, columna);
        // A blank cell would be read out as nothing, so a screen reader is given the reason
        // instead.
        return texto.isEmpty() ? QStringLiteral("sin cifra publicada") : texto;
    }
    case Qt::ToolTipRole:
        // Texts may be cut by their column; the delegate shows the whole one only then.
        return Columna_De_Texto(columna) || columna == Columna_Centro::Forma ? Texto(*c, columna)
                                                                             : QVariant();
    case Qt::TextAlignmentRole:
        return Numerica(columna) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        // The larger of NO and SI in red, as in the other grids.
        const bool no = columna == Columna_Centro::Votos_No || columna == Columna_Centro::Porc_No;
        const bool si = columna == Columna_Centro::Votos_Si || columna == Columna_Centro::Porc_Si;
        // Both the count and the percentage go by the votes, so rounding cannot change the colour.
        // With 120 NO and 80 SI, Votos_No and Porc_No are red; with 100 each, neither side is.
        if ((no && c->Votos_No > c->Votos_Si) || (si && c->Votos_Si > c->Votos_No)) {
            return QBrush(QColor(0xFF, 0x00, 0x00));
        }
        return {};
    }
    default:
        return {};
    }
}

QString Modelo_Centros::Titulo(Columna_Centro columna)
{
    switch (columna) {
    case Columna_Centro::Estado:
        return QStringLiteral("Estado");
    case Columna_Centro::Municipio:
        return QStringLiteral("Municipio");
    case Columna_Centro::Parroquia:
        return QStringLiteral("Parroquia");
    case Columna_Centro::Numero:
        return QStringLiteral("Centro");
    case Columna_Centro::Nombre:
        return QStringLiteral("Nombre Centro");
    case Columna_Centro::Mesas:
        return QStringLiteral("Mesas");
    case Columna_Centro::Votos_No:
        return QStringLiteral("Votos No");
    case Columna_Centro::Votos_Si:
        return QStringLiteral("Votos Si");
    case Columna_Centro::Validos:
        return QStringLiteral("Válidos");
    case Columna_Centro::Porc_No:
        return QStringLiteral("% No");
    case Columna_Centro::Porc_Si:
        return QStringLiteral("% Si");
    case Columna_Centro::Registrados:
        return QStringLiteral("Electores");
    case Columna_Centro::Nulos:
        return QStringLiteral("Nulos");
    case Columna_Centro::Participacion:
        return QStringLiteral("% Particip.");
    case Columna_Centro::Forma:
        return QStringLiteral("Forma de votación");
    case Columna_Centro::Procedencia:
        return QStringLiteral("Cifras");
    case Columna_Centro::Cuenta:
        break;
    }
    return {};
}

QVariant Modelo_Centros::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and sections out of range get Qt's default answer, and the cast below stays
    // within the columns.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const auto columna = static_cast<Columna_Centro>(section);
    if (role == Qt::DisplayRole) {
        return Titulo(columna);
    }
    if (role == Qt::ToolTipRole) {
        switch (columna) {
        case Columna_Centro::Registrados:
            return QStringLiteral("Electores inscritos publicados (solo centros con cifras "
                                  "publicadas)");
        case Columna_Centro::Nulos:
            return QStringLiteral("Votos nulos publicados (solo centros con cifras publicadas)");
        case Columna_Centro::Participacion:
            return QStringLiteral("% Participación: votos válidos y nulos sobre los electores "
                                  "publicados");
        case Columna_Centro::Procedencia:
            return QStringLiteral("Si los totales del centro son los publicados o una "
                                  "reconstrucción");
        default:
            // The other columns repeat their caption, so one cut short by a narrow column can
            // still be read.
            return Titulo(columna);
        }
    }
    if (role == Qt::TextAlignmentRole) {
        return Numerica(columna) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
