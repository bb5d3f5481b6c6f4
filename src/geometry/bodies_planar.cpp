// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/bodies.h"

// Distances, intersections and angles of line and plane pairs.

namespace {

TVektor LP(const TGerade& g, const TEbene& e) {
    return LinePlaneCut(g.a, Direction(g.b), e.a, Direction(e.b), Direction(e.c));
}

} // namespace

Extended LineLineDistance(const TGerade& g1, const TGerade& g2, LineLineRel rel) {
    if (rel == LineLineRel::Parallel) return DistPG(g1.a, g2);
    if (rel != LineLineRel::Skew) return 0;
    const TVektor w = VCross(Direction(g1.b), Direction(g2.b));
    const Extended lw = VLength(w);
    return lw <= 0 ? 0 : VDot(VSub(g2.a, g1.a), w) / lw;
}

TGerade IntersectPlanePlane(const TEbene& e1, const TEbene& e2, const PlaneCutChoice& choice) {
    const TGerade lb{e1.a, e1.b};
    const TGerade lc{e1.a, e1.c};
    // The line is sought along E1's direction lines through E1.a; which one
    // serves is the construction's choice, made by the predicates.
    if (choice.alongB == LinePlaneRel::InPlane) return lb;
    if (choice.alongB == LinePlaneRel::Parallel) return {LP(lc, e2), e1.b};
    const TVektor s1 = LP(lb, e2);
    if (choice.alongC == LinePlaneRel::InPlane) return lc;
    if (choice.alongC == LinePlaneRel::Parallel) return {s1, e1.c};
    const TVektor normals = VCross(PlaneNormal(e1), PlaneNormal(e2));
    // With E1.a in E2 both cut points are E1.a and give no direction; the
    // line then runs along n(E1) x n(E2).
    if (choice.pointInSecond) return {s1, normals};
    const TGerade line = LineThroughPoints(s1, LP(lc, e2));
    // Two cut points that rounding made one give no direction either.
    return VIsZero(line.b) ? TGerade{s1, normals} : line;
}

Extended AngleLineLine(const TGerade& g1, const TGerade& g2) {
    const Extended phi = VAngle(g1.b, g2.b);
    return phi <= kPi / 2 ? phi : kPi - phi;
}

Extended AngleLinePlane(const TGerade& g, const TEbene& e, bool perpendicular) {
    if (perpendicular) return kPi / 2;
    const TVektor b = Direction(g.b);
    const TVektor s = LP(g, e);
    const TVektor f = FootOnPlane(VAdd(s, b), e);
    // The angle between the line and its projection into the plane; where
    // rounding lost that projection, the complement of the angle with the
    // normal.
    if (VEqual(s, f)) return kPi / 2 - AngleLineLine(g, {ZeroVektor, PlaneNormal(e)});
    return AngleLineLine(g, {s, VSub(f, s)});
}

Extended AnglePlanePlane(const TEbene& e1, const TEbene& e2) {
    return AngleLineLine({ZeroVektor, PlaneNormal(e1)}, {ZeroVektor, PlaneNormal(e2)});
}
