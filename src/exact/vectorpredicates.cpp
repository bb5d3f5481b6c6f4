// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/vectorpredicates.h"

namespace {

// Both edges start at p; if two of the points coincide the product is zero, so they count as
// collinear.
template <class T> Vec3<T> CollinearPoly(const Vec3<T>& p, const Vec3<T>& q, const Vec3<T>& r) {
    return Cross(q - p, r - p);
}

} // namespace

int SignOf(const ExactReal& a) {
    return decide::ExactSign(a.exact);
}

int Compare(const ExactReal& a, const ExactReal& b) {
    // cmp promises only the sign of its result, not its size, so it is brought to -1, 0 or 1.
    const int c = cmp(a.exact, b.exact);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

bool IsZeroVector(const ExactVec3& v) {
    return sgn(v.exact.x) == 0 && sgn(v.exact.y) == 0 && sgn(v.exact.z) == 0;
}

bool AreEqual(const ExactVec3& a, const ExactVec3& b) {
    // Compares the exact coordinates directly, without filter or log; the filter's values are
    // rounded and could agree for different points.
    return a.exact.x == b.exact.x && a.exact.y == b.exact.y && a.exact.z == b.exact.z;
}

bool AreParallel(const ExactVec3& u, const ExactVec3& v, DecisionLog* log) {
    // A zero vector counts as parallel to every vector.
    return IsZero(
        log, [](const auto& a, const auto& b) { return Cross(a, b); }, u, v);
}

bool AreCollinear(const ExactVec3& p, const ExactVec3& q, const ExactVec3& r, DecisionLog* log) {
    return IsZero(
        log, [](const auto&... v) { return CollinearPoly(v...); }, p, q, r);
}

bool AreOrthogonal(const ExactVec3& u, const ExactVec3& v, DecisionLog* log) {
    // Only an exact 0 counts, without tolerance; a zero vector is orthogonal to everything.
    return Sign(
               log, [](const auto& a, const auto& b) { return Dot(a, b); }, u, v) == 0;
}

bool AreCoplanar(const ExactVec3& u, const ExactVec3& v, const ExactVec3& w, DecisionLog* log) {
    // Also true when two of the vectors are parallel or one is zero.
    return Sign(
               log, [](const auto&... a) { return Triple(a...); }, u, v, w) == 0;
}
