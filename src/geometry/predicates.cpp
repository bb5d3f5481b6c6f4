// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/predicates.h"

#include "exact/vec3.h"
#include "exact/vectorpredicates.h"

// Each decision is the sign of a polynomial in the exact slots, written once
// for the filter's numbers and for rationals (exact/sign.h): no tolerance,
// and no rounded normal or distance in between.

namespace {

// n.(p - a), n = b x c: 0 on the plane, its sign the side of p.
template <class T>
T PlaneSide(const Vec3<T>& p, const Vec3<T>& a, const Vec3<T>& b, const Vec3<T>& c) {
    return Triple(p - a, b, c);
}

// n.(0 - a): the side of the origin.
template <class T> T OriginSidePoly(const Vec3<T>& a, const Vec3<T>& b, const Vec3<T>& c) {
    return T(-Triple(a, b, c));
}

// (p - a) x b: 0 for p on the line.
template <class T> Vec3<T> OffLine(const Vec3<T>& p, const Vec3<T>& a, const Vec3<T>& b) {
    return Cross(p - a, b);
}

// (a2 - a1).(b1 x b2): 0 for two lines in one plane.
template <class T>
T Skew(const Vec3<T>& a1, const Vec3<T>& b1, const Vec3<T>& a2, const Vec3<T>& b2) {
    return Triple(a2 - a1, b1, b2);
}

// n.d: 0 for a direction along the plane.
template <class T> T Across(const Vec3<T>& d, const Vec3<T>& b, const Vec3<T>& c) {
    return Triple(d, b, c);
}

// n1 x n2
template <class T>
Vec3<T> NormalsCross(const Vec3<T>& b1, const Vec3<T>& c1, const Vec3<T>& b2, const Vec3<T>& c2) {
    return Cross(Cross(b1, c1), Cross(b2, c2));
}

// n1.n2
template <class T>
T NormalsDot(const Vec3<T>& b1, const Vec3<T>& c1, const Vec3<T>& b2, const Vec3<T>& c2) {
    return Dot(Cross(b1, c1), Cross(b2, c2));
}

// d x n: 0 for a direction along the normal.
template <class T> Vec3<T> AlongNormal(const Vec3<T>& d, const Vec3<T>& b, const Vec3<T>& c) {
    return Cross(d, Cross(b, c));
}

// |p - m|^2 - r^2
template <class T> T PointSphere(const Vec3<T>& p, const Vec3<T>& m, const T& r) {
    return T(SquaredLength(p - m) - Square(r));
}

// |b x (m - a)|^2 - r^2 |b|^2: the squared distance of m from the line
// against r^2, times |b|^2.
template <class T> T LineSphere(const Vec3<T>& a, const Vec3<T>& b, const Vec3<T>& m, const T& r) {
    return T(SquaredLength(Cross(b, m - a)) - T(Square(r) * SquaredLength(b)));
}

// (n.(m - a))^2 - r^2 |n|^2: the same for the plane, times |n|^2.
template <class T>
T PlaneSphere(const Vec3<T>& a, const Vec3<T>& b, const Vec3<T>& c, const Vec3<T>& m, const T& r) {
    return T(Square(PlaneSide(m, a, b, c)) - T(Square(r) * SquaredLength(Cross(b, c))));
}

// |m1 - m2|^2 - (r1 + r2)^2 and |m1 - m2|^2 - (r1 - r2)^2
template <class T> T BeyondSum(const Vec3<T>& m1, const T& r1, const Vec3<T>& m2, const T& r2) {
    return T(SquaredLength(m1 - m2) - Square(T(r1 + r2)));
}
template <class T>
T BeyondDifference(const Vec3<T>& m1, const T& r1, const Vec3<T>& m2, const T& r2) {
    return T(SquaredLength(m1 - m2) - Square(T(r1 - r2)));
}

template <class T> T Sum(const T& a, const T& b) {
    return T(a + b);
}

int SideOf(const ExactVec3& p, ExactPlaneRef e, DecisionLog* log) {
    return Sign(
        log, [](const auto&... v) { return PlaneSide(v...); }, p, e.a, e.b, e.c);
}

bool OnLine(const ExactVec3& p, ExactLineRef g, DecisionLog* log) {
    return IsZero(
        log, [](const auto&... v) { return OffLine(v...); }, p, g.a, g.b);
}

} // namespace

bool IsZeroDirection(const ExactVec3& b) {
    return IsZeroVector(b);
}

bool EqualDirections(const ExactVec3& b, const ExactVec3& c) {
    return AreEqual(b, c);
}

bool ParallelDirections(const ExactVec3& b, const ExactVec3& c, DecisionLog* log) {
    return AreParallel(b, c, log);
}

bool IsZeroNormal(const ExactReal& a, const ExactReal& b, const ExactReal& c) {
    return SignOf(a) == 0 && SignOf(b) == 0 && SignOf(c) == 0;
}

bool IsZeroRadius(const ExactReal& r) {
    return SignOf(r) == 0;
}

PointPointRel RelationOfPoints(const ExactVec3& p, const ExactVec3& q) {
    return AreEqual(p, q) ? PointPointRel::Equal : PointPointRel::Apart;
}

PointLineRel RelationOfPointAndLine(const ExactVec3& p, ExactLineRef g, DecisionLog* log) {
    return OnLine(p, g, log) ? PointLineRel::On : PointLineRel::Off;
}

PointPlaneRel RelationOfPointAndPlane(const ExactVec3& p, ExactPlaneRef e, DecisionLog* log) {
    return SideOf(p, e, log) == 0 ? PointPlaneRel::On : PointPlaneRel::Off;
}

OriginSide SideOfOrigin(const ExactVec3& p, ExactPlaneRef e, DecisionLog* log) {
    const int s = SideOf(p, e, log);
    const int s0 = Sign(
        log, [](const auto&... v) { return OriginSidePoly(v...); }, e.a, e.b, e.c);
    if (s != 0 && s == s0) return OriginSide::Same;
    return s0 != 0 ? OriginSide::Other : OriginSide::OriginOnPlane;
}

LineLineRel RelationOfLines(ExactLineRef g1, ExactLineRef g2, DecisionLog* log) {
    if (AreParallel(g1.b, g2.b, log))
        return OnLine(g1.a, g2, log) ? LineLineRel::Identical : LineLineRel::Parallel;
    const int s = Sign(
        log, [](const auto&... v) { return Skew(v...); }, g1.a, g1.b, g2.a, g2.b);
    return s == 0 ? LineLineRel::Intersecting : LineLineRel::Skew;
}

LinePlaneRel RelationOfLineAndPlane(ExactLineRef g, ExactPlaneRef e, DecisionLog* log) {
    const int across = Sign(
        log, [](const auto&... v) { return Across(v...); }, g.b, e.b, e.c);
    if (across != 0) return LinePlaneRel::Intersecting;
    return SideOf(g.a, e, log) == 0 ? LinePlaneRel::InPlane : LinePlaneRel::Parallel;
}

PlanePlaneRel RelationOfPlanes(ExactPlaneRef e1, ExactPlaneRef e2, DecisionLog* log) {
    const bool parallel = IsZero(
        log, [](const auto&... v) { return NormalsCross(v...); }, e1.b, e1.c, e2.b, e2.c);
    if (!parallel) return PlanePlaneRel::Intersecting;
    return SideOf(e1.a, e2, log) == 0 ? PlanePlaneRel::Identical : PlanePlaneRel::Parallel;
}

PointSphereRel RelationOfPointAndSphere(const ExactVec3& p, ExactSphereRef k, DecisionLog* log) {
    if (AreEqual(p, k.m)) return PointSphereRel::Centre;
    if (SignOf(k.r) < 0) return PointSphereRel::Outside;
    const int s = Sign(
        log, [](const auto&... v) { return PointSphere(v...); }, p, k.m, k.r);
    if (s == 0) return PointSphereRel::OnSurface;
    return s < 0 ? PointSphereRel::Inside : PointSphereRel::Outside;
}

LineSphereRel RelationOfLineAndSphere(ExactLineRef g, ExactSphereRef k, DecisionLog* log) {
    if (OnLine(k.m, g, log)) return LineSphereRel::ThroughCentre;
    if (SignOf(k.r) < 0) return LineSphereRel::Apart;
    const int s = Sign(
        log, [](const auto&... v) { return LineSphere(v...); }, g.a, g.b, k.m, k.r);
    if (s == 0) return LineSphereRel::Tangent;
    return s < 0 ? LineSphereRel::Secant : LineSphereRel::Apart;
}

PlaneSphereRel RelationOfPlaneAndSphere(ExactPlaneRef e, ExactSphereRef k, DecisionLog* log) {
    if (SignOf(k.r) < 0) return PlaneSphereRel::Apart;
    if (SideOf(k.m, e, log) == 0) return PlaneSphereRel::Halves;
    const int s = Sign(
        log, [](const auto&... v) { return PlaneSphere(v...); }, e.a, e.b, e.c, k.m, k.r);
    if (s == 0) return PlaneSphereRel::Touching;
    return s < 0 ? PlaneSphereRel::Circle : PlaneSphereRel::Apart;
}

SphereSphereRel RelationOfSpheres(ExactSphereRef k1, ExactSphereRef k2, DecisionLog* log) {
    const int order = Compare(k1.r, k2.r); // r1 - r2
    if (AreEqual(k1.m, k2.m)) {
        if (order == 0) return SphereSphereRel::Identical;
        return order < 0 ? SphereSphereRel::ConcentricInside1 : SphereSphereRel::ConcentricInside2;
    }
    // The centres differ, d > 0: beyond a negative sum of the radii.
    const int sum = Sign(
        log, [](const auto&... v) { return Sum(v...); }, k1.r, k2.r);
    const int outside = sum < 0 ? 1
                                : Sign(
                                      log, [](const auto&... v) { return BeyondSum(v...); }, k1.m,
                                      k1.r, k2.m, k2.r);
    if (outside > 0) return SphereSphereRel::Apart;
    if (outside == 0) return SphereSphereRel::TouchingOutside;
    const int inside = Sign(
        log, [](const auto&... v) { return BeyondDifference(v...); }, k1.m, k1.r, k2.m, k2.r);
    if (inside == 0)
        return order <= 0 ? SphereSphereRel::TouchingInside1 : SphereSphereRel::TouchingInside2;
    if (inside < 0) return order < 0 ? SphereSphereRel::Inside1 : SphereSphereRel::Inside2;
    return SphereSphereRel::Circle;
}

PlaneCutChoice CutChoiceOfPlanes(ExactPlaneRef e1, ExactPlaneRef e2, DecisionLog* log) {
    PlaneCutChoice c;
    c.alongB = RelationOfLineAndPlane({e1.a, e1.b}, e2, log);
    c.alongC = RelationOfLineAndPlane({e1.a, e1.c}, e2, log);
    c.pointInSecond = SideOf(e1.a, e2, log) == 0;
    return c;
}

bool LinesPerpendicular(ExactLineRef g1, ExactLineRef g2, DecisionLog* log) {
    return AreOrthogonal(g1.b, g2.b, log);
}

bool LinePerpendicularToPlane(ExactLineRef g, ExactPlaneRef e, DecisionLog* log) {
    return IsZero(
        log, [](const auto&... v) { return AlongNormal(v...); }, g.b, e.b, e.c);
}

bool PlanesPerpendicular(ExactPlaneRef e1, ExactPlaneRef e2, DecisionLog* log) {
    return Sign(
               log, [](const auto&... v) { return NormalsDot(v...); }, e1.b, e1.c, e2.b, e2.c) == 0;
}
