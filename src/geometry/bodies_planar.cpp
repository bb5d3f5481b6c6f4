// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/bodies.h"
#include "geometry/predicates.h"

// Distances, intersections and angles of line and plane pairs.

namespace {

TVektor LP(const TGerade& g, const TEbene& e) {
    return LinePlaneCut(g.a, g.b, e.a, e.b, e.c);
}

} // namespace

Extended LineLineDistance(const TGerade& g1, const TGerade& g2, LineLineRel rel) {
    if (rel == LineLineRel::Parallel) return DistPG(g1.a, g2);
    if (rel != LineLineRel::Skew) return 0;
    const TVektor w = VCross(g1.b, g2.b);
    const Extended lw = VLength(w);
    return lw <= 0 ? 0 : VDot(VSub(g2.a, g1.a), w) / lw;
}

TGerade IntersectPlanePlane(const TEbene& e1, const TEbene& e2) {
    const TGerade lb{e1.a, e1.b};
    const TGerade lc{e1.a, e1.c};
    // The line is sought along E1's direction lines through E1.a; which one
    // serves is the construction's choice, made by the relation's predicate.
    const LinePlaneRel c1 = RelationOfLineAndPlane(lb, e2);
    if (c1 == LinePlaneRel::InPlane) return lb;
    if (c1 == LinePlaneRel::Parallel) return {LP(lc, e2), e1.b};
    const TVektor s1 = LP(lb, e2);
    const LinePlaneRel c2 = RelationOfLineAndPlane(lc, e2);
    if (c2 == LinePlaneRel::InPlane) return lc;
    if (c2 == LinePlaneRel::Parallel) return {s1, e1.c};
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
