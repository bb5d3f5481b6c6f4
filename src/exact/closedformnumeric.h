// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include <gmpxx.h>

#include "core/extended.h"
#include "exact/closedform.h"
#include "exact/rational.h"

// Rigorous evaluation of closed forms: each root and pi in integer arithmetic
// with a bound of its error, the bounds carried through every step (ball
// arithmetic), the precision doubled until the enclosure is narrow enough.

// The evaluation stops at this many bits; a sign or a rounding not found by
// then is undecided.
inline constexpr long kMaxEvaluationBits = 1L << 16;

// x lies in [mid - radius, mid + radius] * 2^exponent.
struct Enclosure {
    mpz_class mid;
    mpz_class radius;
    long exponent = 0;
};

// An enclosure of a known x, each term to about `bits` bits (a sum that
// cancels is wider).
std::optional<Enclosure> Enclose(const ClosedForm& x, long bits);

// The sign of a known x != 0 from enclosures; nothing when undecided.
std::optional<int> EvaluatedSign(const ClosedForm& x);

// x rounded to the nearest Extended, correctly (ties to even, gradual
// underflow, overflow reported as in RoundToExtended). Nothing for an
// unknown x or an undecided rounding.
std::optional<Rounded> NearestExtended(const ClosedForm& x);

// x with `digits` significant decimal digits, as "d.ddd...e[-]n"; nothing
// for an unknown x.
std::optional<std::string> ApproximationText(const ClosedForm& x, int digits = 30);

// True when the decimal result agrees with the exact value evaluated to 30
// digits: within 1e-12 of its magnitude, or within 1e-12 where it is below 1.
// False for an unknown exact value or a decimal that is not finite.
bool AgreesWithDecimal(const ClosedForm& exact, Extended decimal);
