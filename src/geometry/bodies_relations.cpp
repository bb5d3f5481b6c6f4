// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/bodies.h"

// Classification of line and plane pairs, their intersections and angles.
// No tolerance: a pair parallel only up to rounding counts as meeting.

namespace {

TVektor LP(const TGerade& g, const TEbene& e) {
    return LinePlaneCut(g.a, g.b, e.a, e.b, e.c);
}

} // namespace

TRelation RelLineLine(const TGerade& g1, const TGerade& g2) {
    const TVektor w = VCross(g1.b, g2.b);
    if (VIsZero(w)) {
        const Extended delta = DistPG(g1.a, g2);
        if (delta == 0) return {0, 0};
        return {1, delta};
    }
    const Extended tau = VDot(VSub(g2.a, g1.a), w);
    if (tau == 0) return {2, 0};
    const Extended lw = VLength(w);
    return {3, lw <= 0 ? 0 : tau / lw};
}

TRelation RelLinePlane(const TGerade& g, const TEbene& e) {
    const Extended s0 = SignedDistPE(g.a, e);
    const Extended s1 = SignedDistPE(VAdd(g.a, g.b), e);
    if (s1 == s0) {
        if (s0 == 0) return {0, 0};
        return {1, s0};
    }
    return {2, 0};
}

TRelation RelPlanePlane(const TEbene& e1, const TEbene& e2) {
    const Extended s0 = SignedDistPE(e1.a, e2);
    const Extended s1 = SignedDistPE(VAdd(e1.a, e1.b), e2);
    const Extended s2 = SignedDistPE(VAdd(e1.a, e1.c), e2);
    if (s0 == s1 && s0 == s2) {
        if (s0 == 0) return {0, 0};
        return {1, s0};
    }
    return {2, 0};
}

TGerade IntersectPlanePlane(const TEbene& e1, const TEbene& e2) {
    const TGerade lb{e1.a, e1.b};
    const TGerade lc{e1.a, e1.c};
    const int c1 = RelLinePlane(lb, e2).code;
    if (c1 == 0) return lb;
    if (c1 == 1) return {LP(lc, e2), e1.b};
    const TVektor s1 = LP(lb, e2);
    const int c2 = RelLinePlane(lc, e2).code;
    if (c2 == 0) return lc;
    if (c2 == 1) return {s1, e1.c};
    const TVektor s2 = LP(lc, e2);
    // With E1.a in E2 both cut points are E1.a and give no direction; the
    // line then runs along n(E1) x n(E2).
    if (VEqual(s1, s2)) return {s1, VCross(PlaneNormal(e1), PlaneNormal(e2))};
    return LineThroughPoints(s1, s2);
}

Extended AngleLineLine(const TGerade& g1, const TGerade& g2) {
    const Extended phi = VAngle(g1.b, g2.b);
    return phi <= kPi / 2 ? phi : kPi - phi;
}

Extended AngleLinePlane(const TGerade& g, const TEbene& e) {
    const TVektor s = LP(g, e);
    const TVektor f = FootOnPlane(VAdd(s, g.b), e);
    if (VEqual(s, f)) return kPi / 2;
    // The angle between the line and its projection into the plane.
    return AngleLineLine(g, {s, VSub(f, s)});
}

Extended AnglePlanePlane(const TEbene& e1, const TEbene& e2) {
    return AngleLineLine({ZeroVektor, PlaneNormal(e1)}, {ZeroVektor, PlaneNormal(e2)});
}
