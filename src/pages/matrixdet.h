// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"
#include "pages/matrixexact.h"

// What the pages conclude from the determinant of a 3x3 matrix: whether it
// can be inverted, and whether a result that goes through the determinant
// may be spoilt by rounding. Floating-point flags are left for the caller to
// test, as in pages/matrix.h.

// True when A is not to be inverted: the determinant of its exact entries
// is 0 (never a rounded one). Every page asks here.
bool MatIsSingular(const ExactMatrix& a);

// The determinant as MatDet computes it (the same operations in the same
// order) and a bound on its rounding error: 0 when every product and every
// sum of the evaluation was exact, otherwise 8 * 2^-64 times the sum of the
// absolute values of the six computed products p_i. Each product is rounded
// twice and the five sums once each, so with u = 2^-64 and
// g(k) = k u / (1 - k u) the error is at most
// (g(5) + g(2) (1 + g(2))) * sum |p_i| < 7.001 u * sum |p_i|; 8u leaves room
// for the rounding of the bound's own sum. Underflow is not covered: a
// product below 2^-16000 only counts as inexact.
struct TDetRounding {
    Extended det = 0;
    Extended errorBound = 0;
};
TDetRounding MatDetRounding(TMatrix a);

// True when the rounding error bound of det A exceeds 1E-6 of |det A|, so
// that the determinant, and an inverse or solution computed with it, may be
// wrong in its leading digits. False for a determinant that is not finite
// (the caller reports that error).
bool MatDetIsUncertain(TMatrix a);
