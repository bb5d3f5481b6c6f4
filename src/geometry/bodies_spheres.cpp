// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/bodies.h"

// Points, lines, planes and spheres against spheres; circles and caps.

namespace {

// Shared classification of delta = D - r. The tests 0 (delta = 0), 1 (< 0),
// 2 (> 0), 3 (delta = -r) are applied in that order and a later true test
// overrides an earlier one, so they are asked here from the last to the first.
TRelation ClassifySphere(Extended d, Extended r) {
    const Extended delta = d - r;
    const int code = delta == -r ? 3 : delta > 0 ? 2 : delta < 0 ? 1 : 0;
    return {code, delta};
}

} // namespace

TRelation RelPointSphere(TVektor p, const TKugel& k) {
    return ClassifySphere(DistPP(p, k.m), k.r);
}

TRelation RelLineSphere(const TGerade& g, const TKugel& k) {
    return ClassifySphere(DistPG(k.m, g), k.r);
}

TPointPair PointsLineSphere(const TGerade& g, const TKugel& k, int code) {
    const TVektor f = FootOnLine(k.m, g);
    switch (code) {
    case 1:
    case 3: {
        const Extended w = RootOfSquareDifference(k.r, DistPP(f, k.m));
        const TVektor e = VUnit(g.b);
        return {VAdd(f, VScale(e, w)), VSub(f, VScale(e, w))};
    }
    case 2:
        return {f, VAdd(k.m, VScale(VUnit(VSub(f, k.m)), k.r))};
    default:
        return {f, f};
    }
}

TPlaneSphere CirclePlaneSphere(const TEbene& e, const TKugel& k) {
    TPlaneSphere res;
    const Extended s = std::fabs(SignedDistPE(k.m, e));
    res.s = s;
    const TVektor u = VUnit(VSub(FootOnPlane(k.m, e), k.m));
    if (s > k.r) {
        res.kind = PlaneSphereCase::None;
    } else if (s == k.r) {
        res.kind = PlaneSphereCase::Touching;
        res.touch = VAdd(k.m, VScale(u, k.r));
    } else {
        const Extended rho = RootOfSquareDifference(k.r, s);
        res.circle = {VAdd(k.m, VScale(u, s)), u, rho};
        res.kind = PlaneSphereCase::Circle;
        if (k.r - s == k.r) {
            res.kind = PlaneSphereCase::Halves;
            // Through the centre the foot point gives no direction: the great
            // circle's normal is the plane's own.
            if (VIsZero(u)) res.circle.n = VUnit(VCross(VUnit(e.b), VUnit(e.c)));
        } else if (rho == 0) {
            res.kind = PlaneSphereCase::Touching;
            res.touch = res.circle.m;
        }
    }
    return res;
}

TSphereSphere CircleSphereSphere(const TKugel& k1, const TKugel& k2) {
    TSphereSphere res;
    const Extended r1 = k1.r;
    const Extended r2 = k2.r;
    if (VEqual(k1.m, k2.m)) {
        if (r1 == r2)
            res.kind = SphereSphereCase::Identical;
        else if (r1 < r2)
            res.kind = SphereSphereCase::ConcentricInside1;
        else
            res.kind = SphereSphereCase::ConcentricInside2;
        return res;
    }
    const Extended d = DistPP(k1.m, k2.m);
    const TVektor u = VUnit(VSub(k2.m, k1.m));
    const Extended diff = std::fabs(r1 - r2);
    if (d > r1 + r2) {
        res.kind = SphereSphereCase::Apart;
    } else if (d == r1 + r2) {
        res.kind = SphereSphereCase::TouchingOutside;
        res.touch = VAdd(k1.m, VScale(u, r1));
    } else if (d == diff) {
        if (r1 <= r2) {
            res.kind = SphereSphereCase::TouchingInside1;
            res.touch = VSub(k2.m, VScale(u, r2));
        } else {
            res.kind = SphereSphereCase::TouchingInside2;
            res.touch = VAdd(k1.m, VScale(u, r1));
        }
    } else if (d < diff) {
        res.kind = r1 < r2 ? SphereSphereCase::Inside1 : SphereSphereCase::Inside2;
    } else {
        // Here d > |r1 - r2| >= 0, so the division is safe.
        const Extended h = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
        res.kind = SphereSphereCase::Circle;
        res.circle = {VAdd(k1.m, VScale(u, h)), u, RootOfSquareDifference(r1, h)};
    }
    return res;
}

Extended CircleArea(const TKreis& c) {
    return c.r * c.r * kPi;
}

Extended CapVolume(Extended r, Extended h) {
    return h * kPi * h * (3 * r - h) / 3;
}

Extended CapSurface(Extended rho, Extended h) {
    return (rho * rho + h * h) * kPi;
}
