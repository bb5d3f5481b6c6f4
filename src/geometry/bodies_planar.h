// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/bodies_points.h"

// Distances, intersections and angles of line and plane pairs, over any
// vector type (bodies.h); the Extended instance is bodies_planar.cpp.

// The cut point of a line and a plane that meet.
template <class V> V MeetingPoint(const LineOf<V>& g, const PlaneOf<V>& e, BranchTape* tape) {
    const V b = Direction(g.b, tape);
    const V eb = Direction(e.b, tape);
    const V ec = Direction(e.c, tape);
    return LinePlaneCut(g.a, b, e.a, eb, ec);
}

template <class V>
NumOf<V> LineLineDistance(const LineOf<V>& g1, const LineOf<V>& g2, LineLineRel rel,
                          BranchTape* tape) {
    using N = NumOf<V>;
    if (rel == LineLineRel::Parallel) return DistPG(g1.a, g2, tape);
    if (rel != LineLineRel::Skew) return N(0);
    const V b1 = Direction(g1.b, tape);
    const V b2 = Direction(g2.b, tape);
    const V w = VCross(b1, b2);
    const N lw = VLength(w);
    const bool none = Branch<V>(tape, [&] { return NotPositive(lw); });
    return none ? N(0) : N(VDot(VSub(g2.a, g1.a), w) / lw);
}

template <class V>
LineOf<V> IntersectPlanePlane(const PlaneOf<V>& e1, const PlaneOf<V>& e2,
                              const PlaneCutChoice& choice, BranchTape* tape) {
    const LineOf<V> lb{e1.a, e1.b};
    const LineOf<V> lc{e1.a, e1.c};
    // The line is sought along E1's direction lines through E1.a; which one
    // serves is the construction's choice, made by the predicates.
    if (choice.alongB == LinePlaneRel::InPlane) return lb;
    if (choice.alongB == LinePlaneRel::Parallel) return {MeetingPoint(lc, e2, tape), e1.b};
    const V s1 = MeetingPoint(lb, e2, tape);
    if (choice.alongC == LinePlaneRel::InPlane) return lc;
    if (choice.alongC == LinePlaneRel::Parallel) return {s1, e1.c};
    const V n1 = PlaneNormal(e1, tape);
    const V n2 = PlaneNormal(e2, tape);
    const V normals = VCross(n1, n2);
    // With E1.a in E2 both cut points are E1.a and give no direction; the
    // line then runs along n(E1) x n(E2).
    if (choice.pointInSecond) return {s1, normals};
    const LineOf<V> line = LineThroughPoints(s1, MeetingPoint(lc, e2, tape));
    // Two cut points that rounding made one give no direction either.
    const bool one = Branch<V>(
        tape, [&] { return VIsZero(line.b); }, BranchCheck::Followed);
    return one ? LineOf<V>{s1, normals} : line;
}

template <class V>
NumOf<V> AngleLineLine(const LineOf<V>& g1, const LineOf<V>& g2, BranchTape* tape) {
    using N = NumOf<V>;
    const N phi = VAngle(g1.b, g2.b);
    const bool acute = Branch<V>(
        tape, [&] { return AtMost(phi, PiOf<N>() / 2); }, BranchCheck::Followed);
    return acute ? phi : N(PiOf<N>() - phi);
}

template <class V>
NumOf<V> AngleLinePlane(const LineOf<V>& g, const PlaneOf<V>& e, bool perpendicular,
                        BranchTape* tape) {
    using N = NumOf<V>;
    if (perpendicular) return PiOf<N>() / 2;
    const V b = Direction(g.b, tape);
    const V s = MeetingPoint(g, e, tape);
    const V f = FootOnPlane(VAdd(s, b), e, tape);
    // The angle between the line and its projection into the plane; where
    // rounding lost that projection, the complement of the angle with the
    // normal.
    const bool lost = Branch<V>(
        tape, [&] { return VEqual(s, f); }, BranchCheck::Followed);
    if (lost) {
        const V n = PlaneNormal(e, tape);
        return PiOf<N>() / 2 - AngleLineLine(g, LineOf<V>{V{}, n}, tape);
    }
    return AngleLineLine(g, LineOf<V>{s, VSub(f, s)}, tape);
}

template <class V>
NumOf<V> AnglePlanePlane(const PlaneOf<V>& e1, const PlaneOf<V>& e2, BranchTape* tape) {
    const V n1 = PlaneNormal(e1, tape);
    const V n2 = PlaneNormal(e2, tape);
    return AngleLineLine(LineOf<V>{V{}, n1}, LineOf<V>{V{}, n2}, tape);
}

#define QUADREL_BODIES_PLANAR(V)                                                                   \
    template NumOf<V> LineLineDistance<V>(const LineOf<V>&, const LineOf<V>&, LineLineRel,         \
                                          BranchTape*);                                            \
    template LineOf<V> IntersectPlanePlane<V>(const PlaneOf<V>&, const PlaneOf<V>&,                \
                                              const PlaneCutChoice&, BranchTape*);                 \
    template NumOf<V> AngleLineLine<V>(const LineOf<V>&, const LineOf<V>&, BranchTape*);           \
    template NumOf<V> AngleLinePlane<V>(const LineOf<V>&, const PlaneOf<V>&, bool, BranchTape*);   \
    template NumOf<V> AnglePlanePlane<V>(const PlaneOf<V>&, const PlaneOf<V>&, BranchTape*);
