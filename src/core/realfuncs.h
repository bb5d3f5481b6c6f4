// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "core/extended.h"
#include "core/hyperbolic.h"
#include "core/trigfuncs.h"

// Real functions with the conventions the dual operations and pages rely on,
// accurate to one ulp where the value exists. None of them tests the
// floating-point flags: the caller does.

// Pi = 3.1415926535897932385 (exponent word 4000h, mantissa C90FDAA22168C235h).
inline constexpr Extended kPi = 3.14159265358979323851280895940618620443274267017841339111328125L;

// The value that ArTanh gives for |x| >= 1: about 1.1e4932 (exponent word
// 7FFEh, mantissa ECB12AED7F5875E1h).
Extended ArTanhLimit();

Extended Sgn(Extended x);    // -1, 0 or 1
Extended Coth(Extended x);   // cosh x / sinh x; 0 divides by zero
Extended ArcCot(Extended x); // arctan(1/x), 0 for x = 0
Extended ArSinh(Extended x);
Extended ArCosh(Extended x); // 0 for x <= 1
Extended ArTanh(Extended x); // +-ArTanhLimit() for |x| >= 1

// sqrt(a*a - b*b), 0 where rounding makes the difference negative (callers
// know it is >= 0 in exact arithmetic), so that it never becomes an invalid
// operation.
inline Extended RootOfSquareDifference(Extended a, Extended b) {
    const Extended t = a * a - b * b;
    return t < 0 ? 0 : std::sqrt(t);
}
