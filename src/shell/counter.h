// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <climits>

#include "shell/appstate.h"

// One more calculation on the usage counter. It stops at the largest value
// rather than overflow: the file may hold any 64-bit number.
inline void CountCalculation(MainState& main) {
    if (main.Counter < LLONG_MAX) ++main.Counter;
}
