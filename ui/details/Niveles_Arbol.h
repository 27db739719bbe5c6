// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

// What choosing a tree node shows above and in the grid: the title, and the heading of the name
// column (cell (1,0)), a carriage return first so it stands on the second header line.
struct Encabezado_Nivel
{
    QString Titulo;
    QString Columna_Nombre;
};

// nivel: 0 the country, 1 a state, 2 a municipality (a country abroad under Estado_Exterior), 3 a
// parish (a city abroad); estado: the state code read back from the node; nombre: the node's
// display name.
Encabezado_Nivel Encabezado_De_Nivel(int nivel, int estado, const QString& nombre);

// Text of a node below the root: the code in decimal, "-", the name as stored.
QString Texto_Nodo(int codigo, std::string_view nombre);

// The code written before the first "-" of a node text; 0 when there is none.
int Codigo_Nodo(QStringView texto);
