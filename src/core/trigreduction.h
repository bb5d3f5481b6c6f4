// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extendedpair.h"

// x = quadrant * Pi/2 + r with |r| <= Pi/4 (plus rounding), r to about 120
// bits for every finite x, also far beyond 2^63 (Payne-Hanek reduction with
// the bits of 2/Pi). quadrant is taken modulo 4 (0..3).
ExtendedPair ReduceByHalfPi(Extended x, int& quadrant);
