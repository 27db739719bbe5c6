// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unidad_99.h"

// Small hand-made tables for the details window, named for what they show.

// One parish (3, 1, 1) whose single centre 31 has six mesas at the pie panel's edges: NO shares
// 0.00, 97.08, 97.09, 100.00 %, a tie, and a mesa without votes; a second parish (3, 1, 2)
// whose only mesa has no votes, so its geography row has data and no votes.
Tablas_Carga Tablas_Bordes_Torta();

// A state without centres (4), the remote post 98 with a counted centre, and one ordinary state
// (3) with a municipality whose own row is missing: only state 3 and its nodes are shown.
Tablas_Carga Tablas_Estados_Ocultos();
