// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include <random>

// Texts a user may type or paste into the search box: figures that find mesas, near misses,
// and hostile forms (empty, huge, non-ASCII, separators in odd places, hexadecimal forms,
// exponents, signs, spaces, -1, NaN and infinity words).
class Textos_Busqueda final
{
public:
    // The separators of the regional settings the windows run under.
    Textos_Busqueda(QChar decimal, QChar miles) : decimal_(decimal), miles_(miles) {}

    QString Siguiente(std::mt19937_64& azar) const;

private:
    QString Cifra(std::mt19937_64& azar) const;
    QString Porcentaje(std::mt19937_64& azar) const;
    QString Hostil(std::mt19937_64& azar) const;
    QString Revuelto(std::mt19937_64& azar) const;
    QString Enorme(std::mt19937_64& azar) const;

    QChar decimal_;
    QChar miles_;
};
