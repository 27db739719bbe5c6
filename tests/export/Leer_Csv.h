// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// An RFC 4180 reader written from the RFC, not from the writer: quoted fields with doubled
// quotes, CRLF record ends. Fails the current test on text the RFC does not allow.
std::vector<std::vector<std::string>> Leer_Csv(std::string_view texto, char separador = ',');
