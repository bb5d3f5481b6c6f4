// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/extended.h"

// |x| = 0.digits * 10^exponent: a digit string without trailing zeros whose
// first digit is not 0; empty (exponent 0) for zero.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// |x| (finite) to 18 significant digits, rounded to nearest.
DecimalDigits DecimalExpansion(Extended x);

// Keeps the first `keep` digits, rounding half up (a carry may add a digit in
// front); keep = 0 rounds to one unit of the first place or to zero, keep < 0
// gives zero.
DecimalDigits RoundDigits(DecimalDigits d, int keep);
