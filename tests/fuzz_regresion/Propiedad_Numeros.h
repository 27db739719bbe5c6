// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// The typed-number conversions and the two masks on arbitrary bytes. The first byte picks the
// separators ('.' thousands with ',' decimals, or the reverse); the rest is typed text (UTF-8),
// and its first eight bytes are also taken as a raw double for the masks. A text that converts
// must come back to the same value through its masked form.
void Comprobar_Numeros(std::span<const uint8_t> datos);
