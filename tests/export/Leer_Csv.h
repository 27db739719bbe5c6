// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// An RFC 4180 reader written from the RFC, not from the writer: quoted fields with doubled
// quotes, CRLF record ends. Throws std::runtime_error on text the RFC does not allow, so the
// GoogleTest and the Qt tests both fail on it.
std::vector<std::vector<std::string>> Leer_Csv(std::string_view texto, char separador = ',');
