// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/planepredicates.h"

#include "exact/vectorpredicates.h"

namespace {

// Only the sign is used, so n need not have unit length: n = (0, 0, 2), a = 0 and p = (0, 0, 3)
// give 6, the side n points to.
template <class T> T PlaneSidePoly(const Vec3<T>& p, const Vec3<T>& a, const Vec3<T>& n) {
    return Dot(n, p - a);
}

} // namespace

int SideOfPlane(const ExactVec3& p, const ExactPlane& e, DecisionLog* log) {
    return Sign(
        log, [](const auto&... v) { return PlaneSidePoly(v...); }, p, e.a, e.n);
}

bool IsParallelToPlane(const ExactVec3& d, const ExactVec3& n, DecisionLog* log) {
    return AreOrthogonal(d, n, log);
}

LinePlane RelateLinePlane(const ExactLine& g, const ExactPlane& e, DecisionLog* log) {
    if (!IsParallelToPlane(g.d, e.n, log)) return LinePlane::Crossing;
    // With n·d = 0, n·(X - a) has the same value all along g, so its one point g.a decides for the
    // whole line.
    return SideOfPlane(g.a, e, log) == 0 ? LinePlane::InPlane : LinePlane::Parallel;
}

PlanePlane RelatePlanes(const ExactPlane& e1, const ExactPlane& e2, DecisionLog* log) {
    if (!AreParallel(e1.n, e2.n, log)) return PlanePlane::Crossing;
    return SideOfPlane(e2.a, e1, log) == 0 ? PlanePlane::Identical : PlanePlane::Parallel;
}
