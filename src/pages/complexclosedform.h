// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact part of the complex page (pages/exactvalues.h): a number's four
// parts over exact values, synchronised as ComplexSync does, and the
// operations whose results are closed forms, with the decisions the decimal
// run took to compare.

#include "core/complex.h"
#include "exact/closedform.h"
#include "exact/exactcomplex.h"

// The four parts of a number; each unknown unless it is a closed form.
struct ComplexExactParts {
    ClosedForm re = ClosedForm::Unknown();
    ClosedForm im = ClosedForm::Unknown();
    ClosedForm r = ClosedForm::Unknown();
    ClosedForm phi = ClosedForm::Unknown(); // radians
};

// Part 0 Re, 1 Im, 2 r, 3 phi.
ClosedForm& ExactPart(ComplexExactParts& z, int part);
const ClosedForm& ExactPart(const ComplexExactParts& z, int part);

// From the cartesian parts as ComplexSync from them: r the modulus, phi in
// (-pi, pi], pi/2 for 0 and pi on the negative real axis.
ComplexExactParts ExactFromCartesian(const ClosedForm& re, const ClosedForm& im);
// From the polar parts, phi kept as it is.
ComplexExactParts ExactFromPolar(const ClosedForm& r, const ClosedForm& phi);

// Number `old` with part `part` now `value`, synchronised as
// ReadComplexInput does: from the cartesian parts for 0 or 1, from the polar
// ones for 2 or 3.
ComplexExactParts ExactTyped(const ComplexExactParts& old, int part, const ClosedForm& value);

// The exact values of the three reset values 0, 1 and i.
ComplexExactParts ExactOfReset(int value);

// The result of an operation of the page (a ComplexOperation, by number)
// over exact operands, p the exponent of Power; the parts unknown where
// they are no closed forms (the other functions' results are none).
// disagrees when the exact operands decide otherwise than the decimal ones
// (`z1`, `z2` as the decimal run took them): a divisor or a reciprocal of
// 0, the square root's branch on the negative real axis, a result 0 whose
// argument is the convention's.
struct ComplexExactResult {
    ComplexExactParts z;
    bool disagrees = false;
};
ComplexExactResult ExactComplexOperation(int op, const ComplexExactParts& e1,
                                         const ComplexExactParts& e2, const ClosedForm& p,
                                         const TComplex& z1, const TComplex& z2,
                                         const TComplex& result);
