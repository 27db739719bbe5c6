// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// A chart's bins as text: the table that stands for the chart (copyable, read by screen
// readers). Columns after the first are figures, right-aligned.
class Tabla_Casillas final : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Fijar(QStringList cabecera, std::vector<QStringList> filas);
    // Header and rows, tab-separated, one line each.
    QString Texto() const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

private:
    QStringList cabecera_;
    std::vector<QStringList> filas_;
};
