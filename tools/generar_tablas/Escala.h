// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Padron.h"

// A data set factor times larger with the same shape, for the growth benchmarks only (never
// the committed tables): every centre is repeated factor times in its own parish, with its
// name and its tally, and all centres are numbered again from 1 in the same order, so the
// numbers stay ascending and fit the mesa keys' six digits up to a factor of 100. The
// geography stays as it is: its codes are two-digit fields with no room to grow that much.
Padron Escalar(const Padron& padron, int factor);
