// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <type_traits>

#include "exact/vec3.h"
#include "geometry/relations.h"

// The decisions of the geometry page (predicates.h), written once over a
// decider D that finds the signs. The decisions take the exact slots
// through the filter (ExactDecider, predicates.h); the exact run of the
// analysis asks the same questions of its exact values to see whether they
// would decide otherwise (exactanalysis.h). A decider has:
//   int Sign(poly, in...)        the sign of the polynomial poly(in...)
//   bool Zero(poly, in...)       whether the vector polynomial is 0
//   int SignOfNumber(r), int Compare(r1, r2), bool Equal(p, q)
// Lines, planes and spheres are anything with the members a, b (c) and m, r.

namespace decision {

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

template <class D, class P, class E> int SideOf(D& d, const P& p, const E& e) {
    return d.Sign([](const auto&... v) { return PlaneSide(v...); }, p, e.a, e.b, e.c);
}

template <class D, class P, class L> bool OnLine(D& d, const P& p, const L& g) {
    return d.Zero([](const auto&... v) { return OffLine(v...); }, p, g.a, g.b);
}

// u x v = 0
template <class D, class P> bool Parallel(D& d, const P& u, const P& v) {
    return d.Zero([](const auto& a, const auto& b) { return Cross(a, b); }, u, v);
}

// u.v = 0
template <class D, class P> bool Orthogonal(D& d, const P& u, const P& v) {
    return d.Sign([](const auto& a, const auto& b) { return Dot(a, b); }, u, v) == 0;
}

template <class D, class P> PointPointRel PointsRelation(D& d, const P& p, const P& q) {
    return d.Equal(p, q) ? PointPointRel::Equal : PointPointRel::Apart;
}

template <class D, class P, class L> PointLineRel PointLineRelation(D& d, const P& p, const L& g) {
    return OnLine(d, p, g) ? PointLineRel::On : PointLineRel::Off;
}

template <class D, class P, class E>
PointPlaneRel PointPlaneRelation(D& d, const P& p, const E& e) {
    return SideOf(d, p, e) == 0 ? PointPlaneRel::On : PointPlaneRel::Off;
}

template <class D, class P, class E> OriginSide OriginSideOf(D& d, const P& p, const E& e) {
    const int s = SideOf(d, p, e);
    const int s0 = d.Sign([](const auto&... v) { return OriginSidePoly(v...); }, e.a, e.b, e.c);
    if (s != 0 && s == s0) return OriginSide::Same;
    return s0 != 0 ? OriginSide::Other : OriginSide::OriginOnPlane;
}

template <class D, class L> LineLineRel LinesRelation(D& d, const L& g1, const L& g2) {
    if (Parallel(d, g1.b, g2.b))
        return OnLine(d, g1.a, g2) ? LineLineRel::Identical : LineLineRel::Parallel;
    const int s = d.Sign([](const auto&... v) { return Skew(v...); }, g1.a, g1.b, g2.a, g2.b);
    return s == 0 ? LineLineRel::Intersecting : LineLineRel::Skew;
}

template <class D, class L, class E> LinePlaneRel LinePlaneRelation(D& d, const L& g, const E& e) {
    const int across = d.Sign([](const auto&... v) { return Across(v...); }, g.b, e.b, e.c);
    if (across != 0) return LinePlaneRel::Intersecting;
    return SideOf(d, g.a, e) == 0 ? LinePlaneRel::InPlane : LinePlaneRel::Parallel;
}

template <class D, class E> PlanePlaneRel PlanesRelation(D& d, const E& e1, const E& e2) {
    const bool parallel =
        d.Zero([](const auto&... v) { return NormalsCross(v...); }, e1.b, e1.c, e2.b, e2.c);
    if (!parallel) return PlanePlaneRel::Intersecting;
    return SideOf(d, e1.a, e2) == 0 ? PlanePlaneRel::Identical : PlanePlaneRel::Parallel;
}

template <class D, class P, class K>
PointSphereRel PointSphereRelation(D& d, const P& p, const K& k) {
    if (d.Equal(p, k.m)) return PointSphereRel::Centre;
    if (d.SignOfNumber(k.r) < 0) return PointSphereRel::Outside;
    const int s = d.Sign([](const auto&... v) { return PointSphere(v...); }, p, k.m, k.r);
    if (s == 0) return PointSphereRel::OnSurface;
    return s < 0 ? PointSphereRel::Inside : PointSphereRel::Outside;
}

template <class D, class L, class K>
LineSphereRel LineSphereRelation(D& d, const L& g, const K& k) {
    if (OnLine(d, k.m, g)) return LineSphereRel::ThroughCentre;
    if (d.SignOfNumber(k.r) < 0) return LineSphereRel::Apart;
    const int s = d.Sign([](const auto&... v) { return LineSphere(v...); }, g.a, g.b, k.m, k.r);
    if (s == 0) return LineSphereRel::Tangent;
    return s < 0 ? LineSphereRel::Secant : LineSphereRel::Apart;
}

template <class D, class E, class K>
PlaneSphereRel PlaneSphereRelation(D& d, const E& e, const K& k) {
    if (d.SignOfNumber(k.r) < 0) return PlaneSphereRel::Apart;
    if (SideOf(d, k.m, e) == 0) return PlaneSphereRel::Halves;
    const int s =
        d.Sign([](const auto&... v) { return PlaneSphere(v...); }, e.a, e.b, e.c, k.m, k.r);
    if (s == 0) return PlaneSphereRel::Touching;
    return s < 0 ? PlaneSphereRel::Circle : PlaneSphereRel::Apart;
}

template <class D, class K> SphereSphereRel SpheresRelation(D& d, const K& k1, const K& k2) {
    const int order = d.Compare(k1.r, k2.r); // r1 - r2
    if (d.Equal(k1.m, k2.m)) {
        if (order == 0) return SphereSphereRel::Identical;
        return order < 0 ? SphereSphereRel::ConcentricInside1 : SphereSphereRel::ConcentricInside2;
    }
    // The centres differ, d > 0: beyond a negative sum of the radii.
    const int sum = d.Sign([](const auto&... v) { return Sum(v...); }, k1.r, k2.r);
    const int outside =
        sum < 0 ? 1
                : d.Sign([](const auto&... v) { return BeyondSum(v...); }, k1.m, k1.r, k2.m, k2.r);
    if (outside > 0) return SphereSphereRel::Apart;
    if (outside == 0) return SphereSphereRel::TouchingOutside;
    const int inside =
        d.Sign([](const auto&... v) { return BeyondDifference(v...); }, k1.m, k1.r, k2.m, k2.r);
    if (inside == 0)
        return order <= 0 ? SphereSphereRel::TouchingInside1 : SphereSphereRel::TouchingInside2;
    if (inside < 0) return order < 0 ? SphereSphereRel::Inside1 : SphereSphereRel::Inside2;
    return SphereSphereRel::Circle;
}

// The line through a along b, as the decisions take it.
template <class P> struct LineRefs {
    const P& a;
    const P& b;
};

template <class D, class E> PlaneCutChoice CutChoice(D& d, const E& e1, const E& e2) {
    PlaneCutChoice c;
    c.alongB = LinePlaneRelation(d, LineRefs<std::decay_t<decltype(e1.a)>>{e1.a, e1.b}, e2);
    c.alongC = LinePlaneRelation(d, LineRefs<std::decay_t<decltype(e1.a)>>{e1.a, e1.c}, e2);
    c.pointInSecond = SideOf(d, e1.a, e2) == 0;
    return c;
}

template <class D, class L> bool LinesPerpendicularBy(D& d, const L& g1, const L& g2) {
    return Orthogonal(d, g1.b, g2.b);
}

template <class D, class L, class E> bool LineAlongNormal(D& d, const L& g, const E& e) {
    return d.Zero([](const auto&... v) { return AlongNormal(v...); }, g.b, e.b, e.c);
}

template <class D, class E> bool PlanesPerpendicularBy(D& d, const E& e1, const E& e2) {
    return d.Sign([](const auto&... v) { return NormalsDot(v...); }, e1.b, e1.c, e2.b, e2.c) == 0;
}

} // namespace decision
