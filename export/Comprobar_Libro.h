// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Reads a written workbook back: every XML part of the zip inflates to its recorded size and
// ends with the close of its root element. The reason it is not whole, or nothing. zlib is
// opened, not linked: libxlsxwriter has loaded it already.
std::optional<std::string> Defecto_Libro(const std::string& ruta);
