// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabla_Casillas.h"

// Serves a header and rows of ready-made strings to item views, and the same strings as plain
// text. Fijar swaps both inside one model reset, so attached views drop their old indexes and read
// everything again. The header alone sets the column count, whatever length each row has.
void Tabla_Casillas::Fijar(QStringList cabecera, std::vector<QStringList> filas)
{
    beginResetModel();
    cabecera_ = std::move(cabecera);
    filas_ = std::move(filas);
    endResetModel();
}

QString Tabla_Casillas::Texto() const
{
    QString texto = cabecera_.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& fila : filas_) {
        texto += fila.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return texto;
}

int Tabla_Casillas::rowCount(const QModelIndex& padre) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int Tabla_Casillas::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(cabecera_.size());
}

QVariant Tabla_Casillas::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount()) {
        return {};
    }
    if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole) {
        // A row shorter than the header shows blanks: with three headings and two texts, column 2
        // gives an empty string.
        return filas_[static_cast<std::size_t>(indice.row())].value(indice.column());
    }
    if (rol == Qt::TextAlignmentRole) {
        return indice.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                    : int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant Tabla_Casillas::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion == Qt::Horizontal &&
        (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)) {
        return cabecera_.value(seccion);
    }
    return QAbstractTableModel::headerData(seccion, orientacion, rol);
}
