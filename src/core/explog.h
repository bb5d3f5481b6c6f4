// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extendedpair.h"

// Exponential and logarithm kernels to about 75 bits, for the functions
// built on them (hyperbolic functions and their inverses).

// e^(h + l) = 2^k * m, m in [0.7, 1.5]; for |h| <= kExpKernelLimit.
struct ScaledPair {
    ExtendedPair m;
    int k = 0;
};
inline constexpr Extended kExpKernelLimit = 11400;
ScaledPair ExpKernel(Extended h, Extended l);

// e^x - 1 without cancellation, for |x| <= 64.
ExtendedPair ExpMinusOne(Extended x);

// ln(hi + lo) for hi > 0, |lo| at most about an ulp of hi.
ExtendedPair LogOf(ExtendedPair a);

// ln(1 + a) for a > -1, without cancellation near 0.
ExtendedPair LogOnePlus(ExtendedPair a);

inline constexpr ExtendedPair kLn2 = {0xb17217f7d1cf79acp-64L, -0xd871319ff0342543p-130L};

// e^x to one ulp: overflow raises the overflow flag (result inf), results
// below the smallest denormal are 0.
Extended Exponential(Extended x);

// a^b to one ulp: a positive base as e^(b ln a); base 0 gives 0 (b > 0), 1
// (b = 0) or the division by zero (b < 0); a negative base with an integral
// exponent the signed power, with any other exponent the invalid operation.
// Overflow raises the overflow flag.
Extended Power(Extended a, Extended b);

// Results beyond the range: inf with the overflow flag, 0 with underflow.
Extended Overflowed();
Extended Underflowed();
