// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/records.h"
#include "exact/closedform.h"
#include "exact/vec3.h"
#include "geometry/branchtape.h"
#include "geometry/geonumbers.h"

// The operations that the constructions (bodies.h) take, over exact numbers:
// each gives the exact value of what its namesake on TVektor (core/vektor.h,
// decimalops.h) computes, so that the constructions' templates run the same
// algorithm on them. A linear system is solved exactly (its solution does
// not depend on the pivots the decimal elimination chose); an angle is
// exact where its cosine is that of a multiple of pi/12. A value outside
// the closed forms is unknown, and so is everything computed from it.

using ClosedVec = Vec3<ClosedForm>;
using ClosedLine = LineOf<ClosedVec>;
using ClosedPlane = PlaneOf<ClosedVec>;
using ClosedSphere = SphereOf<ClosedVec>;

template <> inline ClosedForm PiOf<ClosedForm>() {
    return ClosedForm::Pi();
}

ClosedVec VAdd(const ClosedVec& a, const ClosedVec& b);
ClosedVec VSub(const ClosedVec& a, const ClosedVec& b);
ClosedVec VScale(const ClosedVec& v, const ClosedForm& s);
ClosedVec VDivScalar(const ClosedVec& v, const ClosedForm& s); // the zero vector for s = 0
ClosedVec VCross(const ClosedVec& a, const ClosedVec& b);
ClosedForm VDot(const ClosedVec& a, const ClosedVec& b);
ClosedForm VLength(const ClosedVec& v);
ClosedVec VUnit(const ClosedVec& v);                       // the zero vector for the zero vector
ClosedForm VAngle(const ClosedVec& a, const ClosedVec& b); // 0 with a zero vector

// The conditions of the constructions' branches: nothing where the exact
// numbers cannot tell (an unknown value, an undecided sign).
std::optional<bool> VEqual(const ClosedVec& a, const ClosedVec& b);
std::optional<bool> VIsZero(const ClosedVec& v);
std::optional<bool> IsZeroNumber(const ClosedForm& x);
std::optional<bool> NotPositive(const ClosedForm& x);
std::optional<bool> AtMost(const ClosedForm& a, const ClosedForm& b);

// sqrt(a^2 - b^2)
ClosedForm RootOfSquareDifference(const ClosedForm& a, const ClosedForm& b);

// The meeting point of the lines p1 + t u1 and p2 + s u2 (in one plane), of
// the line p + t u and the plane a + r v1 + s v2, and the feet of the common
// perpendicular of skew lines.
ClosedVec LineLineCut(const ClosedVec& p1, const ClosedVec& u1, const ClosedVec& p2,
                      const ClosedVec& u2);
ClosedVec LinePlaneCut(const ClosedVec& p, const ClosedVec& u, const ClosedVec& a,
                       const ClosedVec& v1, const ClosedVec& v2);
void CommonPerpendicular(const ClosedVec& p1, const ClosedVec& u1, const ClosedVec& p2,
                         const ClosedVec& u2, ClosedVec& f1, ClosedVec& f2);

// b scaled by the power of two that the decimal run scaled it by.
ClosedVec Direction(const ClosedVec& b, BranchTape* tape);
// The plane n.x = d in parameter form on the axis that the decimal run took.
ClosedPlane CoordToParamForm(const ClosedVec& n, const ClosedForm& d, BranchTape* tape);

ClosedForm SphereVolume(const ClosedForm& r);  // 4*pi*r^3/3
ClosedForm SphereSurface(const ClosedForm& r); // 4*pi*r^2
