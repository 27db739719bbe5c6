// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Centros_Analisis.h"
#include "Formato_Celdas.h"
#include "Orden_Centros.h"

#include <QAbstractTableModel>

#include <vector>

// The centre table's model: one row per filtered centre, in the table's order. It holds no
// texts: each is formatted from the row when the view asks, so a new filter costs one reset.
class Modelo_Centros final : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit Modelo_Centros(const Tabla_Analisis& tabla, QObject* parent = nullptr);

    // The rows to show (indices into tabla.Centros); the vector must outlive the next call. Call
    // again with the same vector once its contents change.
    void Fijar_Filas(const std::vector<int>* filas);
    // The centre behind a model row; null outside the rows.
    const Centro_Analisis* Centro(int fila) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The text a cell shows; the column caption; the text of a form of voting.
    QString Texto(const Centro_Analisis& c, Columna_Centro columna) const;
    static QString Titulo(Columna_Centro columna);
    static QString Texto_Forma(Forma_Votacion forma);

private:
    const Tabla_Analisis& tabla_;
    const std::vector<int>* filas_ = nullptr;
    int cuenta_ = 0; // the rows the views know of
    Separadores separadores_ = Separadores::Del_Locale();
};
