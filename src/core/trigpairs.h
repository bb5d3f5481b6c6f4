// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extendedpair.h"

// The circular functions of trigfuncs.h before their final rounding, for
// functions that scale or combine them first (the degree functions).

// Pi/2.
inline constexpr ExtendedPair kHalfPiPair = {0xc90fdaa22168c235p-63L, -0xece675d1fc8f8cbbp-129L};

// sin and cos of r.hi + r.lo for |r| <= Pi/4 (plus rounding), to about 2^-78.
void SineCosineOfReduced(ExtendedPair r, ExtendedPair& s, ExtendedPair& c);

// arcsin x and arccos x for |x| <= 1: Rounded() of them is ArcSine(x) and
// ArcCosine(x).
ExtendedPair ArcSineAsPair(Extended x);
ExtendedPair ArcCosineAsPair(Extended x);
