// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/degeneracy.h"
#include "geometry/predicatelogic.h"

// What an entered object is (degeneracy.h), written once over a decider
// (predicatelogic.h), so that the exact run can ask it of its exact values.

// The degeneracy of an object and what it is then: its kind (a line of a
// plane is (a, c) where IsLineAlongC says so, else (a, b)).
struct ObjectForm {
    Degeneracy degeneracy = Degeneracy::None;
    PleObject kind = PleObject::Point;
};

// Of type code `code` with the directions b, c, the radius r and the
// coefficients k (read only for the coordinate form, code 6).
template <class D, class P, class R>
ObjectForm FormOf(D& d, int code, const P& b, const P& c, const R& r, const R* const* k) {
    using O = PleObject;
    using G = Degeneracy;
    const auto line = [](G why) { return ObjectForm{why, O::Line}; };
    const auto point = [](G why) { return ObjectForm{why, O::Point}; };
    switch (code) {
    case 1:
    case 2:
        // A point form stores a = A and the offsets b = B - A, c = C - A
        // exactly: B = A when b is 0, B = C when b = c.
        if (d.ZeroVector(b)) return point(code == 2 ? G::LinePointsEqual : G::LineZeroDirection);
        return line(G::None);
    case 3: {
        const bool bZero = d.ZeroVector(b);
        const bool cZero = d.ZeroVector(c);
        if (bZero && cZero) return point(G::PlaneNoDirections);
        if (bZero) return line(G::PlaneFirstZero);
        if (cZero) return line(G::PlaneSecondZero);
        if (d.Equal(b, c)) return line(G::PlaneDirectionsEqual);
        if (decision::Parallel(d, b, c)) return line(G::PlaneDirectionsParallel);
        return {G::None, O::Plane};
    }
    case 4: {
        const bool ab = d.ZeroVector(b);
        const bool bc = d.Equal(b, c);
        const bool ac = d.ZeroVector(c);
        if (ab && bc) return point(G::PlaneAllPointsEqual);
        if (ab) return line(G::PlaneFirstPointsEqual);
        if (bc) return line(G::PlaneLastPointsEqual);
        if (ac) return line(G::PlaneOuterPointsEqual);
        if (decision::Parallel(d, b, c)) return line(G::PlanePointsCollinear);
        return {G::None, O::Plane};
    }
    case 5: // the normal form shows the plane a, b, c: its normal is b x c
        if (decision::Parallel(d, b, c)) return point(G::PlaneZeroNormal);
        return {G::None, O::Plane};
    case 6:
        if (d.SignOfNumber(*k[0]) == 0 && d.SignOfNumber(*k[1]) == 0 && d.SignOfNumber(*k[2]) == 0)
            return point(G::PlaneZeroNormal);
        return {G::None, O::Plane};
    case kPleSphereCode:
        if (d.SignOfNumber(r) == 0) return point(G::SphereZeroRadius);
        return {G::None, O::Sphere};
    default: // 0 and unknown codes: the point a
        return point(G::None);
    }
}
