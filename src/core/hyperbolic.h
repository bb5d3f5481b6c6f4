// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

// Hyperbolic functions and their inverses, accurate to one ulp of the
// Extended result for every finite argument. Overflow raises the overflow
// flag (result inf); the pole of coth at 0 is a division by zero. The
// inverses take their domains: AreaCosine x >= 1, AreaTangent |x| < 1.
Extended HyperbolicSine(Extended x);
Extended HyperbolicCosine(Extended x);
void HyperbolicSineCosine(Extended x, Extended& sh, Extended& ch); // one exponential for both
Extended HyperbolicTangent(Extended x);
Extended HyperbolicCotangent(Extended x);
Extended AreaSine(Extended x);
Extended AreaCosine(Extended x);
Extended AreaTangent(Extended x);
