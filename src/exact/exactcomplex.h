// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/closedform.h"

// A complex number with closed-form cartesian parts, for the complex page's
// exact results: i^2 = -1, (1 + i)^12 = -64.
struct ExactComplex {
    ClosedForm re;
    ClosedForm im;
};

ExactComplex operator+(const ExactComplex& a, const ExactComplex& b);
ExactComplex operator-(const ExactComplex& a, const ExactComplex& b);
ExactComplex operator*(const ExactComplex& a, const ExactComplex& b);
// Unknown parts for b = 0.
ExactComplex operator/(const ExactComplex& a, const ExactComplex& b);
ExactComplex Conjugate(const ExactComplex& z);
// z^n by squaring; n < 0 is 1/z^-n.
ExactComplex IntegralPower(const ExactComplex& z, long n);

// The polar parts where they are closed forms: the modulus sqrt(re^2 + im^2)
// (where that root is one), and the argument in (-pi, pi] where it is a
// multiple of pi/12 (pi/2 for 0, as the decimal path has it), in the unit's
// angles (core/angleunit.h) given as radians here.
ClosedForm Modulus(const ExactComplex& z);
ClosedForm Argument(const ExactComplex& z);
