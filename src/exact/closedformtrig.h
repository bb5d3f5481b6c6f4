// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/angleunit.h"
#include "exact/closedform.h"

// The circular functions where their values are closed forms: at the
// multiples of pi/12 (15 degrees), whose sines and cosines are 0, 1/2,
// sqrt(2)/2, sqrt(3)/2, 1 and (sqrt(6) -+ sqrt(2))/4 with their signs. The
// angle is a rational multiple of pi in radians and a rational number of
// degrees in degrees. Any other angle, and a pole of tan or cot, gives an
// unknown value (the decimal path reports the pole).
ClosedForm ExactSin(const ClosedForm& angle, AngleUnit unit);
ClosedForm ExactCos(const ClosedForm& angle, AngleUnit unit);
ClosedForm ExactTan(const ClosedForm& angle, AngleUnit unit);
ClosedForm ExactCot(const ClosedForm& angle, AngleUnit unit);

// The inverses at those values: arcsin and arctan in [-pi/2, pi/2], arccos
// in [0, pi], arccot x = arctan(1/x) (0 for x = 0, as the decimal path has
// it), in the unit's angles. Unknown at any other value.
ClosedForm ExactArcSin(const ClosedForm& x, AngleUnit unit);
ClosedForm ExactArcCos(const ClosedForm& x, AngleUnit unit);
ClosedForm ExactArcTan(const ClosedForm& x, AngleUnit unit);
ClosedForm ExactArcCot(const ClosedForm& x, AngleUnit unit);
