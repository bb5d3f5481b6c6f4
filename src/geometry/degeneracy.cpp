// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/degeneracy.h"

#include "geometry/predicates.h"

namespace {

// The slots of an object, exactly; an empty or stale slot is the rational
// of the stored value.
struct Slots {
    ExactVectorSlot a, b, c;
    ExactNumberSlot r;
};

Slots SlotsOf(const PleObjectValues& o) {
    return {ExactSlotFor(o.a, o.exact.a), ExactSlotFor(o.b, o.exact.b),
            ExactSlotFor(o.c, o.exact.c), ExactSlotFor(o.r, o.exact.r)};
}

ObjectCheck Point(Degeneracy why, const ExactVectorSlot& a) {
    return {why, PleBody(PleObject::Point, a, nullptr, nullptr, nullptr)};
}

ObjectCheck Line(Degeneracy why, const ExactVectorSlot& a, const ExactVectorSlot& b) {
    return {why, PleBody(PleObject::Line, a, b, nullptr, nullptr)};
}

ObjectCheck Plane(const Slots& s) {
    return {Degeneracy::None, PleBody(PleObject::Plane, s.a, s.b, s.c, nullptr)};
}

// A point form stores a = A and the offsets b = B - A, c = C - A exactly:
// B = A when b is 0, B = C when b = c.
ObjectCheck LineCheck(const Slots& s, bool pointForm) {
    if (IsZeroDirection(*s.b))
        return Point(pointForm ? Degeneracy::LinePointsEqual : Degeneracy::LineZeroDirection, s.a);
    return Line(Degeneracy::None, s.a, s.b);
}

ObjectCheck PlaneOfParameterForm(const Slots& s, DecisionLog* log) {
    const bool bZero = IsZeroDirection(*s.b);
    const bool cZero = IsZeroDirection(*s.c);
    if (bZero && cZero) return Point(Degeneracy::PlaneNoDirections, s.a);
    if (bZero) return Line(Degeneracy::PlaneFirstZero, s.a, s.c);
    if (cZero) return Line(Degeneracy::PlaneSecondZero, s.a, s.b);
    if (EqualDirections(*s.b, *s.c)) return Line(Degeneracy::PlaneDirectionsEqual, s.a, s.b);
    if (ParallelDirections(*s.b, *s.c, log))
        return Line(Degeneracy::PlaneDirectionsParallel, s.a, s.b);
    return Plane(s);
}

ObjectCheck PlaneOfPointForm(const Slots& s, DecisionLog* log) {
    const bool ab = IsZeroDirection(*s.b);
    const bool bc = EqualDirections(*s.b, *s.c);
    const bool ac = IsZeroDirection(*s.c);
    if (ab && bc) return Point(Degeneracy::PlaneAllPointsEqual, s.a);
    if (ab) return Line(Degeneracy::PlaneFirstPointsEqual, s.a, s.c);
    if (bc) return Line(Degeneracy::PlaneLastPointsEqual, s.a, s.b);
    if (ac) return Line(Degeneracy::PlaneOuterPointsEqual, s.a, s.b);
    if (ParallelDirections(*s.b, *s.c, log))
        return Line(Degeneracy::PlanePointsCollinear, s.a, s.b);
    return Plane(s);
}

} // namespace

ObjectCheck CheckObject(const PleObjectValues& o, int code, DecisionLog* log) {
    const Slots s = SlotsOf(o);
    switch (code) {
    case 1:
    case 2:
        return LineCheck(s, code == 2);
    case 3:
        return PlaneOfParameterForm(s, log);
    case 4:
        return PlaneOfPointForm(s, log);
    case 5: // the normal form shows the plane a, b, c: its normal is b x c
        if (ParallelDirections(*s.b, *s.c, log)) return Point(Degeneracy::PlaneZeroNormal, s.a);
        return Plane(s);
    case 6: {
        const ExactNumberSlot k[3] = {ExactSlotFor(o.k[0], o.exact.k[0]),
                                      ExactSlotFor(o.k[1], o.exact.k[1]),
                                      ExactSlotFor(o.k[2], o.exact.k[2])};
        if (IsZeroNormal(*k[0], *k[1], *k[2])) return Point(Degeneracy::PlaneZeroNormal, s.a);
        return Plane(s);
    }
    case kPleSphereCode:
        if (IsZeroRadius(*s.r)) return Point(Degeneracy::SphereZeroRadius, s.a);
        return {Degeneracy::None, PleBody(PleObject::Sphere, s.a, nullptr, nullptr, s.r)};
    default: // 0 and unknown codes: the point a
        return Point(Degeneracy::None, s.a);
    }
}
