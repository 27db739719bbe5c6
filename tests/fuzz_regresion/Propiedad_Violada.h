// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// An invariant of a fuzzed routine that did not hold. Left uncaught in a fuzz target, it ends
// the run and libFuzzer keeps the input; the regression tests report it as a failure.
class Propiedad_Violada final : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

inline void Exigir(bool condicion, const std::string& mensaje)
{
    if (!condicion) {
        throw Propiedad_Violada(mensaje);
    }
}
