// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/exactops.h"

#include <cstdlib>

#include "exact/closedformtrig.h"

namespace {

ClosedForm Zero() {
    return ClosedForm(0);
}

// An exactly known truth, or nothing.
std::optional<bool> ZeroTold(const ClosedForm& x) {
    if (!x.Known()) return std::nullopt;
    return x.IsZero();
}

// a + t u
ClosedVec Along(const ClosedVec& a, const ClosedForm& t, const ClosedVec& u) {
    return VAdd(a, VScale(u, t));
}

} // namespace

ClosedVec VAdd(const ClosedVec& a, const ClosedVec& b) {
    return a + b;
}

ClosedVec VSub(const ClosedVec& a, const ClosedVec& b) {
    return a - b;
}

ClosedVec VScale(const ClosedVec& v, const ClosedForm& s) {
    return s * v;
}

ClosedVec VDivScalar(const ClosedVec& v, const ClosedForm& s) {
    if (s.IsZero()) return {Zero(), Zero(), Zero()};
    return {v.x / s, v.y / s, v.z / s};
}

ClosedVec VCross(const ClosedVec& a, const ClosedVec& b) {
    return Cross(a, b);
}

ClosedForm VDot(const ClosedVec& a, const ClosedVec& b) {
    return Dot(a, b);
}

ClosedForm VLength(const ClosedVec& v) {
    return Sqrt(SquaredLength(v));
}

ClosedVec VUnit(const ClosedVec& v) {
    return VDivScalar(v, VLength(v));
}

ClosedForm VAngle(const ClosedVec& a, const ClosedVec& b) {
    const std::optional<bool> za = VIsZero(a);
    const std::optional<bool> zb = VIsZero(b);
    if ((za && *za) || (zb && *zb)) return Zero().WithBudget(a.x.Budget());
    if (!za || !zb) return ClosedForm::Unknown();
    // cos = a.b / (|a| |b|), one root of the product of the squares.
    const ClosedForm c = Dot(a, b) / Sqrt(SquaredLength(a) * SquaredLength(b));
    return ExactArcCos(c, AngleUnit::Radians);
}

std::optional<bool> VEqual(const ClosedVec& a, const ClosedVec& b) {
    return VIsZero(a - b);
}

std::optional<bool> VIsZero(const ClosedVec& v) {
    const std::optional<bool> z[3] = {ZeroTold(v.x), ZeroTold(v.y), ZeroTold(v.z)};
    // One coordinate that is not 0 tells, whatever the others are.
    for (const std::optional<bool>& c : z)
        if (c && !*c) return false;
    if (z[0] && z[1] && z[2]) return true;
    return std::nullopt;
}

std::optional<bool> IsZeroNumber(const ClosedForm& x) {
    return ZeroTold(x);
}

std::optional<bool> NotPositive(const ClosedForm& x) {
    const std::optional<int> s = SignOf(x);
    if (!s) return std::nullopt;
    return *s <= 0;
}

std::optional<bool> AtMost(const ClosedForm& a, const ClosedForm& b) {
    const std::optional<int> s = Compare(a, b);
    if (!s) return std::nullopt;
    return *s <= 0;
}

ClosedForm RootOfSquareDifference(const ClosedForm& a, const ClosedForm& b) {
    return Sqrt(a * a - b * b);
}

ClosedVec LineLineCut(const ClosedVec& p1, const ClosedVec& u1, const ClosedVec& p2,
                      const ClosedVec& u2) {
    // p1 + t u1 with t = ((p2 - p1) x u2).(u1 x u2) / |u1 x u2|^2.
    const ClosedVec w = Cross(u1, u2);
    const ClosedForm t = Dot(Cross(p2 - p1, u2), w) / SquaredLength(w);
    return Along(p1, t, u1);
}

ClosedVec LinePlaneCut(const ClosedVec& p, const ClosedVec& u, const ClosedVec& a,
                       const ClosedVec& v1, const ClosedVec& v2) {
    // p + t u with t = n.(a - p) / n.u, n = v1 x v2.
    const ClosedVec n = Cross(v1, v2);
    const ClosedForm t = Dot(n, a - p) / Dot(n, u);
    return Along(p, t, u);
}

void CommonPerpendicular(const ClosedVec& p1, const ClosedVec& u1, const ClosedVec& p2,
                         const ClosedVec& u2, ClosedVec& f1, ClosedVec& f2) {
    // p1 + t1 u1 + t3 n = p2 + t2 u2 with n = u1 x u2: the cross products of
    // d = p2 - p1 with u2 and with u1, dotted with n, give t1 and t2.
    const ClosedVec n = Cross(u1, u2);
    const ClosedVec d = p2 - p1;
    const ClosedForm nn = SquaredLength(n);
    const ClosedForm t1 = Dot(Cross(d, u2), n) / nn;
    const ClosedForm t2 = Dot(Cross(d, u1), n) / nn;
    f1 = Along(p1, t1, u1);
    f2 = Along(p2, t2, u2);
}

ClosedVec Direction(const ClosedVec& b, BranchTape* tape) {
    const long e = tape != nullptr ? tape->Next() : 0;
    if (e == 0) return b;
    // 2^-e exactly.
    mpq_class scale(1);
    if (e > 0)
        mpq_div_2exp(scale.get_mpq_t(), scale.get_mpq_t(), static_cast<mp_bitcnt_t>(e));
    else
        mpq_mul_2exp(scale.get_mpq_t(), scale.get_mpq_t(), static_cast<mp_bitcnt_t>(-e));
    return VScale(b, ClosedForm(scale));
}

ClosedPlane CoordToParamForm(const ClosedVec& n, const ClosedForm& d, BranchTape* tape) {
    // The first coefficient that is not 0, as CoordToParamForm (core/vektor.h)
    // finds it.
    const auto own = [&]() -> std::optional<int> {
        for (int i = 0; i < 3; ++i) {
            const std::optional<bool> z = ZeroTold(Component(n, i));
            if (!z) return std::nullopt;
            if (!*z) return i;
        }
        return 3;
    };
    const int axis = Choice<ClosedVec>(tape, own);
    const ClosedForm one(1);
    const ClosedForm& a = n.x;
    const ClosedForm& b = n.y;
    const ClosedForm& c = n.z;
    switch (axis) {
    case 0:
        return {{d / a, Zero(), Zero()}, {-b / a, one, Zero()}, {-c / a, Zero(), one}};
    case 1:
        return {{Zero(), d / b, Zero()}, {one, Zero(), Zero()}, {Zero(), -c / b, one}};
    case 2:
        return {{Zero(), Zero(), d / c}, {one, Zero(), Zero()}, {Zero(), one, Zero()}};
    default:
        return {{Zero(), Zero(), Zero()}, {Zero(), Zero(), Zero()}, {Zero(), Zero(), Zero()}};
    }
}

ClosedForm SphereVolume(const ClosedForm& r) {
    return IntegralPower(r, 3) * ClosedForm::Pi() * ClosedForm(4) / ClosedForm(3);
}

ClosedForm SphereSurface(const ClosedForm& r) {
    return ClosedForm(4) * ClosedForm::Pi() * r * r;
}
