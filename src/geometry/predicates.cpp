// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/predicates.h"

#include <cmath>

#include "core/fpcheck.h"
#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/bodies.h"

// Each decision is an exact comparison of values computed in the order of
// the formulas. A pair parallel only up to rounding counts as meeting.

bool IsZeroDirection(TVektor b) {
    return VIsZero(b);
}

bool EqualDirections(TVektor b, TVektor c) {
    return VEqual(b, c);
}

bool IsZeroNormal(Extended a, Extended b, Extended c) {
    return a == 0 && b == 0 && c == 0;
}

bool IsZeroRadius(Extended r) {
    return r == 0;
}

bool SameFormPoints(TVektor a, TVektor d1, TVektor d2) {
    // a - d is the point mirrored at a: equal for equal offsets, and a - d
    // equals a where d is too small to move a. Subtraction can only overflow.
    const TVektor p = CheckedResult([&] { return VSub(a, d1); });
    const TVektor q = CheckedResult([&] { return VSub(a, d2); });
    return VEqual(p, q);
}

PointPointRel RelationOfPoints(TVektor p, TVektor q) {
    return DistPP(p, q) == 0 ? PointPointRel::Equal : PointPointRel::Apart;
}

PointLineRel RelationOfPointAndLine(TVektor p, const TGerade& g) {
    return DistPG(p, g) == 0 ? PointLineRel::On : PointLineRel::Off;
}

PointPlaneRel RelationOfPointAndPlane(TVektor p, const TEbene& e) {
    return SignedDistPE(p, e) == 0 ? PointPlaneRel::On : PointPlaneRel::Off;
}

OriginSide SideOfOrigin(TVektor p, const TEbene& e) {
    const Extended s = SignedDistPE(p, e);
    const Extended s0 = SignedDistPE(ZeroVektor, e);
    if ((s > 0 && s0 > 0) || (s < 0 && s0 < 0)) return OriginSide::Same;
    return s0 != 0 ? OriginSide::Other : OriginSide::OriginOnPlane;
}

LineLineRel RelationOfLines(const TGerade& g1, const TGerade& g2) {
    const TVektor w = VCross(g1.b, g2.b);
    if (VIsZero(w)) return DistPG(g1.a, g2) == 0 ? LineLineRel::Identical : LineLineRel::Parallel;
    return VDot(VSub(g2.a, g1.a), w) == 0 ? LineLineRel::Intersecting : LineLineRel::Skew;
}

LinePlaneRel RelationOfLineAndPlane(const TGerade& g, const TEbene& e) {
    const Extended s0 = SignedDistPE(g.a, e);
    const Extended s1 = SignedDistPE(VAdd(g.a, g.b), e);
    if (s1 != s0) return LinePlaneRel::Intersecting;
    return s0 == 0 ? LinePlaneRel::InPlane : LinePlaneRel::Parallel;
}

PlanePlaneRel RelationOfPlanes(const TEbene& e1, const TEbene& e2) {
    const Extended s0 = SignedDistPE(e1.a, e2);
    const Extended s1 = SignedDistPE(VAdd(e1.a, e1.b), e2);
    const Extended s2 = SignedDistPE(VAdd(e1.a, e1.c), e2);
    if (s0 != s1 || s0 != s2) return PlanePlaneRel::Intersecting;
    return s0 == 0 ? PlanePlaneRel::Identical : PlanePlaneRel::Parallel;
}

namespace {

// The shared classification of delta = d - r for a distance d of the centre.
// The tests on (delta = 0), inside (< 0), outside (> 0), centre (delta = -r)
// are applied in that order and a later true test overrides an earlier one,
// so they are asked here from the last to the first.
enum class SphereDistance { On, Inside, Outside, Centre };

SphereDistance ClassifySphere(Extended d, Extended r) {
    const Extended delta = d - r;
    if (delta == -r) return SphereDistance::Centre;
    if (delta > 0) return SphereDistance::Outside;
    return delta < 0 ? SphereDistance::Inside : SphereDistance::On;
}

} // namespace

PointSphereRel RelationOfPointAndSphere(TVektor p, const TKugel& k) {
    switch (ClassifySphere(DistPP(p, k.m), k.r)) {
    case SphereDistance::Centre:
        return PointSphereRel::Centre;
    case SphereDistance::Outside:
        return PointSphereRel::Outside;
    case SphereDistance::Inside:
        return PointSphereRel::Inside;
    default:
        return PointSphereRel::OnSurface;
    }
}

LineSphereRel RelationOfLineAndSphere(const TGerade& g, const TKugel& k) {
    switch (ClassifySphere(DistPG(k.m, g), k.r)) {
    case SphereDistance::Centre:
        return LineSphereRel::ThroughCentre;
    case SphereDistance::Outside:
        return LineSphereRel::Apart;
    case SphereDistance::Inside:
        return LineSphereRel::Secant;
    default:
        return LineSphereRel::Tangent;
    }
}

PlaneSphereRel RelationOfPlaneAndSphere(const TEbene& e, const TKugel& k) {
    const Extended s = std::fabs(SignedDistPE(k.m, e));
    if (s > k.r) return PlaneSphereRel::Apart;
    if (s == k.r) return PlaneSphereRel::Touching;
    // A distance too small to change the radius counts as through the centre.
    if (k.r - s == k.r) return PlaneSphereRel::Halves;
    return RootOfSquareDifference(k.r, s) == 0 ? PlaneSphereRel::Touching : PlaneSphereRel::Circle;
}

SphereSphereRel RelationOfSpheres(const TKugel& k1, const TKugel& k2) {
    const Extended r1 = k1.r;
    const Extended r2 = k2.r;
    if (VEqual(k1.m, k2.m)) {
        if (r1 == r2) return SphereSphereRel::Identical;
        return r1 < r2 ? SphereSphereRel::ConcentricInside1 : SphereSphereRel::ConcentricInside2;
    }
    const Extended d = DistPP(k1.m, k2.m);
    const Extended diff = std::fabs(r1 - r2);
    if (d > r1 + r2) return SphereSphereRel::Apart;
    if (d == r1 + r2) return SphereSphereRel::TouchingOutside;
    if (d == diff)
        return r1 <= r2 ? SphereSphereRel::TouchingInside1 : SphereSphereRel::TouchingInside2;
    if (d < diff) return r1 < r2 ? SphereSphereRel::Inside1 : SphereSphereRel::Inside2;
    return SphereSphereRel::Circle;
}

bool LinesPerpendicular(const TGerade& g1, const TGerade& g2) {
    return AngleLineLine(g1, g2) == kPi / 2;
}

bool LinePerpendicularToPlane(const TGerade& g, const TEbene& e) {
    return AngleLinePlane(g, e) == kPi / 2;
}

bool PlanesPerpendicular(const TEbene& e1, const TEbene& e2) {
    return AnglePlanePlane(e1, e2) == kPi / 2;
}
