#pragma once

#include <QString>

#include <string_view>

// The data core keeps Windows-1252 byte strings; this is the one place they
// become QString. Bytes undefined in the code page map to the C1 control of
// the same value.
QString Texto_Desde_1252(std::string_view bytes);
