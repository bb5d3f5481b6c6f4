// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/spherepredicates.h"

#include "exact/vectorpredicates.h"

namespace {

// Comparing squares avoids a root, so the value stays rational: p = (3, 4, 0), m = 0, r = 5 give
// 25 - 25 = 0.
template <class T> T PointSpherePoly(const Vec3<T>& p, const Vec3<T>& m, const T& r) {
    return T(SquaredLength(p - m) - Square(r));
}

// The distance |n·(m - a)| / |n| against r, squared and multiplied by |n|^2 to avoid the division;
// a zero n makes both terms 0, which reads as tangent.
template <class T>
T PlaneSpherePoly(const Vec3<T>& a, const Vec3<T>& n, const Vec3<T>& m, const T& r) {
    return T(Square(Dot(n, m - a)) - T(Square(r) * SquaredLength(n)));
}

// |d x (m - a)| is |d| times the distance of m from the line, hence |d|^2 beside r^2.
template <class T>
T LineSpherePoly(const Vec3<T>& a, const Vec3<T>& d, const Vec3<T>& m, const T& r) {
    return T(SquaredLength(Cross(d, m - a)) - T(Square(r) * SquaredLength(d)));
}

// |m1 - m2|^2 - (r1 + r2)^2, and with r2 negated |m1 - m2|^2 - (r1 - r2)^2.
template <class T> T SpheresPoly(const Vec3<T>& m1, const T& r1, const Vec3<T>& m2, const T& r2) {
    // Square deduces its type from the argument, so the sum must first become a T, not a gmpxx
    // expression.
    return T(SquaredLength(m1 - m2) - Square(T(r1 + r2)));
}

} // namespace

int SideOfSphere(const ExactVec3& p, const ExactSphere& k, DecisionLog* log) {
    return Sign(
        log, [](const auto&... v) { return PointSpherePoly(v...); }, p, k.m, k.r);
}

int PlaneSphere(const ExactPlane& e, const ExactSphere& k, DecisionLog* log) {
    return Sign(
        log, [](const auto&... v) { return PlaneSpherePoly(v...); }, e.a, e.n, k.m, k.r);
}

int LineSphere(const ExactLine& g, const ExactSphere& k, DecisionLog* log) {
    return Sign(
        log, [](const auto&... v) { return LineSpherePoly(v...); }, g.a, g.d, k.m, k.r);
}

SphereSphere RelateSpheres(const ExactSphere& k1, const ExactSphere& k2, DecisionLog* log) {
    // Equal centres go first: the signs below would call equal positive radii TouchingInside and
    // unequal ones Nested.
    if (AreEqual(k1.m, k2.m))
        return Compare(k1.r, k2.r) == 0 ? SphereSphere::Identical : SphereSphere::Concentric;
    const auto poly = [](const auto&... v) { return SpheresPoly(v...); };
    const int outside = Sign(log, poly, k1.m, k1.r, k2.m, k2.r);
    if (outside > 0) return SphereSphere::Apart;
    if (outside == 0) return SphereSphere::TouchingOutside;
    // Radii 5 and 2 at centre distance 4 give 16 - 49 < 0, then 16 - 9 > 0: Cutting.
    const int inside = Sign(log, poly, k1.m, k1.r, k2.m, -k2.r);
    if (inside > 0) return SphereSphere::Cutting;
    return inside == 0 ? SphereSphere::TouchingInside : SphereSphere::Nested;
}
