// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include "core/extended.h"
#include "exact/bounded.h"

// The exact rational of a finite Extended (subnormals included). Throws
// QuadrelError: kMsgOverflow for an infinity, kMsgInvalidOp for a NaN.
mpq_class RationalOf(Extended x);

// q rounded to the nearest Extended, ties to the even mantissa, with gradual
// underflow (results below the smallest subnormal round to 0 or to it).
struct Rounded {
    Extended value = 0; // ±infinity when overflow
    bool exact = false; // value == q
    bool overflow = false;
};
Rounded RoundToExtended(const mpq_class& q);

// The same as a value; throws QuadrelError kMsgOverflow beyond the range.
Extended ExtendedOf(const mpq_class& q);

// q as the filter sees it: its nearest Extended, exact or half an ulp off;
// failed beyond the filter's range.
Bounded FilterOf(const mpq_class& q);
