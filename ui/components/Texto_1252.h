// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// The data core keeps Windows-1252 byte strings; this is the one place they
// become QString. Bytes undefined in the code page map to the C1 control of
// the same value.
QString Texto_Desde_1252(std::string_view bytes);

// The way back, for texts the windows made from data-core bytes (tree node
// texts): each character becomes the byte Texto_Desde_1252 maps to it, so
// Texto_A_1252(Texto_Desde_1252(b)) == b. A character outside the code page
// becomes '?'.
std::string Texto_A_1252(QStringView texto);
