// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/bodies_planar.h"

// Reflections of lines and planes at lines and planes, over any vector type
// (bodies.h); the relation of the pair chooses the construction. The
// Extended instance is bodies_mirror.cpp.

template <class V>
LineOf<V> MirrorLineAtLine(const LineOf<V>& g, const LineOf<V>& h, LineLineRel rel,
                           BranchTape* tape) {
    // The reflection at h is a half-turn about h, so points on h stay fixed. The cases differ in
    // which point of g has a known image.
    switch (rel) {
    case LineLineRel::Parallel:
        // The half-turn maps the direction of a parallel line to its negative, which spans the
        // same line, so g.b is kept and only g.a moves.
        return {MirrorPointAtLine(g.a, h, tape), g.b};
    case LineLineRel::Intersecting: {
        const V gb = Direction(g.b, tape);
        const V hb = Direction(h.b, tape);
        // The cut point s lies on h and is its own image; a second point one direction step along
        // g then gives the new direction. With g along (1,0,0) and h along (1,1,0) through the
        // origin, q is (0,1,0).
        const V s = LineLineCut(g.a, gb, h.a, hb);
        const V q = MirrorPointAtLine(VAdd(s, gb), h, tape);
        return {s, VSub(q, s)};
    }
    case LineLineRel::Skew: {
        const V gb = Direction(g.b, tape);
        const V hb = Direction(h.b, tape);
        V n1, n2;
        CommonPerpendicular(g.a, gb, h.a, hb, n1, n2);
        // n1 lies on g and n2 is its foot on h, so 2*n2 - n1 is the image of n1 without another
        // foot calculation. For g the x axis and h through (0,0,1) along y, a is (0,0,2) and the
        // direction (-1,0,0).
        const V a = VSub(VScale(n2, 2), n1);
        const V q = MirrorPointAtLine(VAdd(n1, gb), h, tape);
        return {a, VSub(q, a)};
    }
    default:
        // A line lying on h is its own image.
        return g;
    }
}

template <class V>
LineOf<V> MirrorLineAtPlane(const LineOf<V>& g, const PlaneOf<V>& e, LinePlaneRel rel,
                            BranchTape* tape) {
    switch (rel) {
    case LinePlaneRel::Parallel:
        return {MirrorPointAtPlane(g.a, e, tape), g.b};
    case LinePlaneRel::Intersecting: {
        const V s = MeetingPoint(g, e, tape);
        const V b = Direction(g.b, tape);
        const V q = MirrorPointAtPlane(VAdd(s, b), e, tape);
        // s lies in the plane and stays fixed. For the plane z = 0 and g through (0,0,1) along
        // (1,0,-1), s is (1,0,0), q is (2,0,1) and the new direction (1,0,1).
        return {s, VSub(q, s)};
    }
    default:
        return g;
    }
}

template <class V>
PlaneOf<V> MirrorPlaneAtLine(const PlaneOf<V>& e, const LineOf<V>& g, LinePlaneRel rel,
                             BranchTape* tape) {
    switch (rel) {
    case LinePlaneRel::Parallel:
        // A plane parallel to the axis stays parallel to itself under the half-turn, so moving its
        // point is enough.
        return {MirrorPointAtLine(e.a, g, tape), e.b, e.c};
    case LinePlaneRel::Intersecting: {
        const V s = MeetingPoint(g, e, tape);
        const V b = Direction(e.b, tape);
        // Both spanning vectors are attached to the fixed point s and turned separately;
        // subtracting s makes directions of their images again.
        const V qb = MirrorPointAtLine(VAdd(s, b), g, tape);
        const V c = Direction(e.c, tape);
        const V qc = MirrorPointAtLine(VAdd(s, c), g, tape);
        return {s, VSub(qb, s), VSub(qc, s)};
    }
    default:
        return e;
    }
}

template <class V>
PlaneOf<V> MirrorPlaneAtPlane(const PlaneOf<V>& e1, const PlaneOf<V>& e2, PlanePlaneRel rel,
                              const PlaneCutChoice& choice, BranchTape* tape) {
    switch (rel) {
    case PlanePlaneRel::Parallel:
        return {MirrorPointAtPlane(e1.a, e2, tape), e1.b, e1.c};
    case PlanePlaneRel::Intersecting: {
        const V x = IntersectPlanePlane(e1, e2, choice, tape).a;
        const V n1 = PlaneNormal(e1, tape);
        const V n2 = PlaneNormal(e2, tape);
        // The normal of E1 turned by 180 degrees about the normal line of E2 through X.
        const V n =
            MirrorLineAtLine(LineOf<V>{x, n1}, LineOf<V>{x, n2}, LineLineRel::Intersecting, tape).b;
        // The half-turn gives the negative of the mirrored normal, which describes the same plane;
        // x lies in both planes, so d = n.x. The spanning vectors are newly made from n and are
        // not the images of e1.b and e1.c.
        return CoordToParamForm(n, VDot(n, x), tape);
    }
    default:
        return e1;
    }
}

// Explicit instantiations for one vector type; the macro brings its own final semicolon. A
// template added above needs an entry here too.
#define QUADREL_BODIES_MIRROR(V)                                                                   \
    template LineOf<V> MirrorLineAtLine<V>(const LineOf<V>&, const LineOf<V>&, LineLineRel,        \
                                           BranchTape*);                                           \
    template LineOf<V> MirrorLineAtPlane<V>(const LineOf<V>&, const PlaneOf<V>&, LinePlaneRel,     \
                                            BranchTape*);                                          \
    template PlaneOf<V> MirrorPlaneAtLine<V>(const PlaneOf<V>&, const LineOf<V>&, LinePlaneRel,    \
                                             BranchTape*);                                         \
    template PlaneOf<V> MirrorPlaneAtPlane<V>(const PlaneOf<V>&, const PlaneOf<V>&, PlanePlaneRel, \
                                              const PlaneCutChoice&, BranchTape*);
