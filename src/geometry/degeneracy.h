// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/sign.h"
#include "geometry/pleobject.h"

// Why an entered object is not what its type says. The page writes one
// message line for each kind but None.
enum class Degeneracy : unsigned char {
    None,
    LineZeroDirection,       // parameter form: b = 0
    LinePointsEqual,         // point form: A = B
    PlaneNoDirections,       // parameter form: b = c = 0
    PlaneFirstZero,          // b = 0
    PlaneSecondZero,         // c = 0
    PlaneDirectionsEqual,    // b = c
    PlaneDirectionsParallel, // b x c = 0, b != c
    PlaneAllPointsEqual,     // point form: A = B = C
    PlaneFirstPointsEqual,   // A = B
    PlaneLastPointsEqual,    // B = C
    PlaneOuterPointsEqual,   // A = C
    PlanePointsCollinear,    // three points on one line
    PlaneZeroNormal,         // normal or coordinate form: a = b = c = 0
    SphereZeroRadius,        // r = 0
};

// A plane degenerate so that it is the line along its second direction,
// (a, c): its first direction is 0 (b = 0, A = B).
inline bool IsLineAlongC(Degeneracy d) {
    return d == Degeneracy::PlaneFirstZero || d == Degeneracy::PlaneFirstPointsEqual;
}

// An object after the check: why it is degenerate, and what it is then (a
// point, a line or a plane of lower kind: a line (a, b) without direction is
// its point a, a plane with b = 0 or A = B the line (a, c), ...).
struct ObjectCheck {
    Degeneracy degeneracy = Degeneracy::None;
    PleBody body;
};

// The object with type code `code` (pleobject.h; an unknown code is the point
// a), decided on the exact values of its slots (o.exact, or the rationals of
// the values where they have none). Throws QuadrelError for a slot value
// that is not finite.
ObjectCheck CheckObject(const PleObjectValues& o, int code, DecisionLog* log = nullptr);
