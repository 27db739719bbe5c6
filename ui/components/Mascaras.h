// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The two number masks of the result grids. Both take the value to 18
// significant digits first and then round half away from zero at the last
// digit shown. Separators are passed in (the windows pass QLocale()'s).

// "###,###,###": whole number grouped by thousands; a value that rounds to 0
// gives the empty text.
QString Mascara_Entero(double valor, QStringView separador_miles);

// "###,###,##0.00": grouped, at least one integer digit, exactly two decimals.
// A value that rounds to zero shows without a sign ("0.00").
QString Mascara_Decimal(double valor, QStringView separador_miles, QStringView separador_decimal);
