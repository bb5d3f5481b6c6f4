// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/bodies.h"

// Lines, planes and spheres meeting spheres; circles and caps.

TPointPair PointsLineSphere(const TGerade& g, const TKugel& k, LineSphereRel rel) {
    const TVektor f = FootOnLine(k.m, g);
    switch (rel) {
    case LineSphereRel::Secant:
    case LineSphereRel::ThroughCentre: {
        const Extended w = RootOfSquareDifference(k.r, DistPP(f, k.m));
        const TVektor e = VUnit(g.b);
        return {VAdd(f, VScale(e, w)), VSub(f, VScale(e, w))};
    }
    case LineSphereRel::Apart:
        return {f, VAdd(k.m, VScale(VUnit(VSub(f, k.m)), k.r))};
    default:
        return {f, f};
    }
}

TPlaneSphere PlaneSphereMeeting(const TEbene& e, const TKugel& k, PlaneSphereRel rel) {
    TPlaneSphere res;
    const Extended s = std::fabs(SignedDistPE(k.m, e));
    res.s = s;
    const TVektor u = VUnit(VSub(FootOnPlane(k.m, e), k.m));
    switch (rel) {
    case PlaneSphereRel::Touching:
        // The foot of the centre, at distance s = r.
        res.touch = VAdd(k.m, VScale(u, s));
        break;
    case PlaneSphereRel::Circle:
        res.circle = {VAdd(k.m, VScale(u, s)), u, RootOfSquareDifference(k.r, s)};
        break;
    case PlaneSphereRel::Halves:
        // Through the centre: the great circle, its normal the plane's own
        // (the foot point gives no direction).
        res.s = 0;
        res.circle = {k.m, VUnit(VCross(VUnit(e.b), VUnit(e.c))), RootOfSquareDifference(k.r, 0)};
        break;
    default:
        break;
    }
    return res;
}

TSphereSphere SphereSphereMeeting(const TKugel& k1, const TKugel& k2, SphereSphereRel rel) {
    TSphereSphere res;
    if (rel == SphereSphereRel::Identical || rel == SphereSphereRel::ConcentricInside1 ||
        rel == SphereSphereRel::ConcentricInside2)
        return res; // one centre: no direction between them
    const Extended r1 = k1.r;
    const Extended r2 = k2.r;
    const TVektor u = VUnit(VSub(k2.m, k1.m));
    switch (rel) {
    case SphereSphereRel::TouchingOutside:
    case SphereSphereRel::TouchingInside2:
        res.touch = VAdd(k1.m, VScale(u, r1));
        break;
    case SphereSphereRel::TouchingInside1:
        res.touch = VSub(k2.m, VScale(u, r2));
        break;
    case SphereSphereRel::Circle: {
        // Here d > |r1 - r2| >= 0, so the division is safe.
        const Extended d = DistPP(k1.m, k2.m);
        const Extended h = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
        res.circle = {VAdd(k1.m, VScale(u, h)), u, RootOfSquareDifference(r1, h)};
        break;
    }
    default:
        break;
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
