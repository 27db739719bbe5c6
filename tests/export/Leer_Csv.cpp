// SPDX-License-Identifier: GPL-3.0-or-later
#include "Leer_Csv.h"

#include <stdexcept>

// Walks the text once with a single index, reading one field per turn of the outer loop. The
// character after the field decides what follows: a separator keeps the record open, CRLF moves
// the record to the result, anything else throws. Empty text gives no records, while a lone CRLF
// gives one record with one empty field.
std::vector<std::vector<std::string>> Leer_Csv(std::string_view texto, char separador)
{
    std::vector<std::vector<std::string>> registros;
    std::vector<std::string> registro;
    std::string campo;
    std::size_t i = 0;
    while (i < texto.size()) {
        if (texto[i] == '"') {
            ++i;
            for (;;) {
                if (i >= texto.size()) {
                    throw std::runtime_error("unterminated quoted field");
                }
                if (texto[i] == '"') {
                    // A doubled quote stands for one literal quote, so "a""b" reads as a"b. The
                    // bounds check keeps the lookahead inside the text.
                    if (i + 1 < texto.size() && texto[i + 1] == '"') {
                        campo += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                campo += texto[i++];
            }
        } else {
            while (i < texto.size() && texto[i] != separador && texto[i] != '\r') {
                if (texto[i] == '"' || texto[i] == '\n') {
                    throw std::runtime_error("bare quote or line feed in an unquoted field at " +
                                             std::to_string(i));
                }
                campo += texto[i++];
            }
        }
        registro.push_back(std::move(campo));
        campo.clear();
        if (i < texto.size() && texto[i] == separador) {
            ++i;
        } else if (texto.substr(i, 2) == "\r\n") {
            i += 2;
            registros.push_back(std::move(registro));
            registro.clear();
        } else {
            throw std::runtime_error("field not followed by a separator or CRLF at " +
                                     std::to_string(i));
        }
    }
    // Reached with fields pending only when the text ends right after a separator, as in "a,".
    if (!registro.empty()) {
        throw std::runtime_error("last record without CRLF");
    }
    return registros;
}
