// SPDX-License-Identifier: GPL-3.0-or-later
#include "Niveles_Arbol.h"

#include "Reglas.h"
#include "Texto_1252.h"

// Supplies the wording for a chosen tree node and converts between codes and node texts.
// Texto_Nodo and Codigo_Nodo must agree on the format, as the details window reads its codes back
// from the texts: 7 and "X" become "7-X", which gives 7 again.
Encabezado_Nivel Encabezado_De_Nivel(int nivel, int estado, const QString& nombre)
{
    const QChar cr = QLatin1Char('\r');
    switch (nivel) {
    case 0:
        return {nombre, cr + QStringLiteral("Estados")};
    case 1:
        if (estado == Estado_Distrito_Capital) {
            return {QStringLiteral("DISTRITO CAPITAL"), cr + QStringLiteral("Municipios")};
        }
        if (estado == Estado_Exterior) {
            return {nombre, cr + QStringLiteral("Países")};
        }
        return {QStringLiteral("Estado ") + nombre, cr + QStringLiteral("Municipios")};
    case 2:
        if (estado == Estado_Exterior) {
            return {QStringLiteral("Embajada de ") + nombre, cr + QStringLiteral("Entidades")};
        }
        return {QStringLiteral("Municipio ") + nombre, cr + QStringLiteral("Parroquias")};
    // Takes level 3 and any unexpected level.
    default:
        if (estado == Estado_Exterior) {
            return {nombre, cr + QStringLiteral("Centros de Votación")};
        }
        return {QStringLiteral("Parroquia ") + nombre, cr + QStringLiteral("Centros de Votación")};
    }
}

QString Texto_Nodo(int codigo, std::string_view nombre)
{
    return QString::number(codigo) + QLatin1Char('-') + Texto_Desde_1252(nombre);
}

int Codigo_Nodo(QStringView texto)
{
    const qsizetype guion = texto.indexOf(QLatin1Char('-'));
    // Only the first dash counts, so "12-A-B" gives 12; a non-numeric start gives 0, as toInt does
    // on failure.
    return guion < 0 ? 0 : texto.left(guion).toInt();
}
