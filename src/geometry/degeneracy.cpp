// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/degeneracy.h"

#include "geometry/predicates.h"

namespace {

ObjectCheck Point(Degeneracy why, TVektor a) {
    return {why, PleBody(a)};
}

ObjectCheck Line(Degeneracy why, TVektor a, TVektor b) {
    return {why, PleBody(TGerade{a, b})};
}

ObjectCheck LineCheck(const PleObjectValues& o, bool pointForm) {
    if (pointForm) {
        if (SameFormPoints(o.a, o.b, ZeroVektor)) return Point(Degeneracy::LinePointsEqual, o.a);
    } else if (IsZeroDirection(o.b)) {
        return Point(Degeneracy::LineZeroDirection, o.a);
    }
    return Line(Degeneracy::None, o.a, o.b);
}

ObjectCheck PlaneOfParameterForm(const PleObjectValues& o) {
    const bool bZero = IsZeroDirection(o.b);
    const bool cZero = IsZeroDirection(o.c);
    if (bZero && cZero) return Point(Degeneracy::PlaneNoDirections, o.a);
    if (bZero) return Line(Degeneracy::PlaneFirstZero, o.a, o.c);
    if (cZero) return Line(Degeneracy::PlaneSecondZero, o.a, o.b);
    if (EqualDirections(o.b, o.c)) return Line(Degeneracy::PlaneDirectionsEqual, o.a, o.b);
    return {Degeneracy::None, PleBody(TEbene{o.a, o.b, o.c})};
}

ObjectCheck PlaneOfPointForm(const PleObjectValues& o) {
    // Both offsets are tested before a decision, so that an overflow of
    // either is raised first.
    const bool ab = SameFormPoints(o.a, o.b, ZeroVektor);
    const bool bc = SameFormPoints(o.a, o.b, o.c);
    const bool ac = SameFormPoints(o.a, o.c, ZeroVektor);
    if (ab && bc) return Point(Degeneracy::PlaneAllPointsEqual, o.a);
    if (ab) return Line(Degeneracy::PlaneFirstPointsEqual, o.a, o.c);
    if (bc) return Line(Degeneracy::PlaneLastPointsEqual, o.a, o.b);
    if (ac) return Line(Degeneracy::PlaneOuterPointsEqual, o.a, o.b);
    return {Degeneracy::None, PleBody(TEbene{o.a, o.b, o.c})};
}

} // namespace

ObjectCheck CheckObject(const PleObjectValues& o, int code) {
    switch (code) {
    case 1:
    case 2:
        return LineCheck(o, code == 2);
    case 3:
        return PlaneOfParameterForm(o);
    case 4:
        return PlaneOfPointForm(o);
    case 5:
    case 6:
        if (IsZeroNormal(o.k[0], o.k[1], o.k[2])) return Point(Degeneracy::PlaneZeroNormal, o.a);
        return {Degeneracy::None, PleBody(TEbene{o.a, o.b, o.c})};
    case kPleSphereCode:
        if (IsZeroRadius(o.r)) return Point(Degeneracy::SphereZeroRadius, o.a);
        return {Degeneracy::None, PleBody(TKugel{o.a, o.r})};
    default: // 0 and unknown codes: the point a
        return Point(Degeneracy::None, o.a);
    }
}
