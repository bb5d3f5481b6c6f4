// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/exactresults.h"

#include <cfenv>
#include <cmath>

#include "exact/rational.h"
#include "exact/vec3.h"

namespace {

using Q = mpq_class;
using QV = Vec3<mpq_class>;

Extended Round(const Q& q) {
    const Rounded r = RoundToExtended(q);
    if (r.overflow) std::feraiseexcept(FE_OVERFLOW);
    return r.value;
}

TVektor Round(const QV& v) {
    return {Round(v.x), Round(v.y), Round(v.z)};
}

// The square root of q >= 0: q scaled by an even power of two near 1, its
// root taken there and scaled back (which may over- or underflow).
Extended Root(const Q& q) {
    if (sgn(q) <= 0) return 0;
    long shift = static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
                 static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
    shift -= shift % 2;
    Q scaled = q;
    if (shift > 0)
        mpq_div_2exp(scaled.get_mpq_t(), scaled.get_mpq_t(), static_cast<mp_bitcnt_t>(shift));
    else
        mpq_mul_2exp(scaled.get_mpq_t(), scaled.get_mpq_t(), static_cast<mp_bitcnt_t>(-shift));
    return std::ldexp(std::sqrt(RoundToExtended(scaled).value), static_cast<int>(shift / 2));
}

Q DistanceSquared(const QV& p, const QV& a, const QV& b) {
    return Q(SquaredLength(Cross(p - a, b)) / SquaredLength(b));
}

} // namespace

Extended ExactDistance(const ExactVec3& p, const ExactVec3& q) {
    return Root(SquaredLength(p.exact - q.exact));
}

Extended ExactDistance(const ExactVec3& p, ExactLineRef g) {
    return Root(DistanceSquared(p.exact, g.a.exact, g.b.exact));
}

Extended ExactDistance(const ExactVec3& p, ExactPlaneRef e) {
    const QV n = Cross(e.b.exact, e.c.exact);
    const Q t = Dot(n, p.exact - e.a.exact);
    return Root(Q(t * t / SquaredLength(n)));
}

Extended ExactSkewDistance(ExactLineRef g1, ExactLineRef g2) {
    const QV w = Cross(g1.b.exact, g2.b.exact);
    const Q t = Dot(g2.a.exact - g1.a.exact, w);
    return Root(Q(t * t / SquaredLength(w)));
}

Extended ExactSurfaceDistance(const ExactVec3& p, ExactSphereRef k) {
    // |d - r| = |d^2 - r^2| / (d + r), without the cancellation of d - r.
    const Q d2 = SquaredLength(p.exact - k.m.exact);
    const Q& r = k.r.exact;
    const Extended d = Root(d2);
    return Round(Q(abs(Q(d2 - r * r)))) / (d + Round(r));
}

TVektor ExactCut(ExactLineRef g1, ExactLineRef g2) {
    // a1 + t b1 with t = ((a2 - a1) x b2).(b1 x b2) / |b1 x b2|^2.
    const QV w = Cross(g1.b.exact, g2.b.exact);
    const Q t = Dot(Cross(g2.a.exact - g1.a.exact, g2.b.exact), w) / SquaredLength(w);
    return Round(g1.a.exact + Q(t) * g1.b.exact);
}

TVektor ExactCut(ExactLineRef g, ExactPlaneRef e) {
    // a + t b with t = n.(e.a - a) / n.b.
    const QV n = Cross(e.b.exact, e.c.exact);
    const Q t = Dot(n, e.a.exact - g.a.exact) / Dot(n, g.b.exact);
    return Round(g.a.exact + Q(t) * g.b.exact);
}

Extended ExactCircleRadius(ExactPlaneRef e, ExactSphereRef k) {
    const QV n = Cross(e.b.exact, e.c.exact);
    const Q t = Dot(n, k.m.exact - e.a.exact);
    return Root(Q(k.r.exact * k.r.exact - t * t / SquaredLength(n)));
}

Extended ExactHalfChord(ExactLineRef g, ExactSphereRef k) {
    return Root(Q(k.r.exact * k.r.exact - DistanceSquared(k.m.exact, g.a.exact, g.b.exact)));
}

Extended ExactCircleRadius(ExactSphereRef k1, ExactSphereRef k2) {
    // h = (r1^2 - r2^2 + D) / (2 d) with D = d^2: rho^2 = r1^2 - h^2.
    const Q d2 = SquaredLength(k2.m.exact - k1.m.exact);
    const Q r1 = k1.r.exact * k1.r.exact;
    const Q hd = r1 - k2.r.exact * k2.r.exact + d2;
    return Root(Q(r1 - hd * hd / (4 * d2)));
}
