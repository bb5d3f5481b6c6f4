// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/realfuncs.h"

// Puts fixed results for zero and out-of-domain arguments in front of the inverse hyperbolic and
// arctangent primitives; Coth passes straight through.
Extended ArTanhLimit() {
    return ExtendedFromBits(0xECB12AED7F5875E1ULL, 0x7FFE);
}

Extended Sgn(Extended x) {
    if (x < 0) return -1;
    if (x > 0) return 1;
    return 0;
}

Extended Coth(Extended x) {
    return HyperbolicCotangent(x);
}

Extended ArcCot(Extended x) {
    // arctan(1/x) with the sign of x, without rounding 1/x first.
    if (x == 0) return 0;
    const Extended r = std::atan2(1.0L, std::fabs(x));
    return x < 0 ? -r : r;
}

Extended ArCosh(Extended x) {
    return x <= 1 ? 0 : AreaCosine(x);
}

Extended ArSinh(Extended x) {
    return x == 0 ? 0 : AreaSine(x);
}

Extended ArTanh(Extended x) {
    if (x == 0) return 0;
    // The negated comparison also catches NaN, which gets the positive limit because x < 0 is
    // false for it.
    if (!(std::fabs(x) < 1)) return x < 0 ? -ArTanhLimit() : ArTanhLimit();
    return AreaTangent(x);
}
