// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QStringView>

#include <cstdint>
#include <optional>

// Conversions of typed text into numbers; -1 means "does not convert", so a
// typed -1 is indistinguishable from bad input, as the search expects.

// Optional leading spaces, optional sign, then decimal digits, or hexadecimal
// digits after "$", "x" or "0x" (either case); nothing may follow. The value
// must fit in 32 bits signed.
std::int32_t Convertir_Entero(QStringView texto);

// Optional spaces before and after, optional sign, digits with at most one
// decimal separator, optional exponent ("E"/"e", optional sign, digits). At
// least one mantissa digit; no thousands separators. Overflow does not convert.
double Convertir_Decimal(QStringView texto, QChar separador_decimal);

// A percentage text read back from a grid (already trimmed) as hundredths:
// converted, multiplied by 100 and truncated toward zero ("61.35" -> 6135).
// Empty when the text does not convert or the product leaves the 32-bit range.
std::optional<std::int32_t> Porcentaje_A_Centesimas(QStringView texto, QChar separador_decimal);
