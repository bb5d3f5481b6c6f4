// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/linepredicates.h"

#include "exact/vectorpredicates.h"

namespace {

template <class T> Vec3<T> OffLinePoly(const Vec3<T>& p, const Vec3<T>& a, const Vec3<T>& d) {
    return Cross(p - a, d);
}

// For the x axis and a line through (0, 0, 1) along y this is (0, 0, 1)·(0, 0, 1) = 1, so they are
// skew.
template <class T>
T SkewPoly(const Vec3<T>& a1, const Vec3<T>& d1, const Vec3<T>& a2, const Vec3<T>& d2) {
    return Triple(a2 - a1, d1, d2);
}

} // namespace

bool IsOnLine(const ExactVec3& p, const ExactLine& g, DecisionLog* log) {
    return IsZero(
        log, [](const auto&... v) { return OffLinePoly(v...); }, p, g.a, g.d);
}

LineLine RelateLines(const ExactLine& g1, const ExactLine& g2, DecisionLog* log) {
    // Parallel lines must be settled first: with d1 x d2 = 0 the triple product below is 0
    // wherever the lines lie and would report Intersecting.
    if (AreParallel(g1.d, g2.d, log))
        return IsOnLine(g2.a, g1, log) ? LineLine::Identical : LineLine::Parallel;
    const int s = Sign(
        log, [](const auto&... v) { return SkewPoly(v...); }, g1.a, g1.d, g2.a, g2.d);
    return s == 0 ? LineLine::Intersecting : LineLine::Skew;
}
