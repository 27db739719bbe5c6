#pragma once

#include "TRadioGroup.h"

// The sorting page's radio groups are TRadioGroup; this older name stays for code that still
// includes it.
using Grupo_Opciones = TRadioGroup;
