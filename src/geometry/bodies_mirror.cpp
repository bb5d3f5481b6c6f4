// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/vektor.h"
#include "geometry/bodies.h"

// Reflections of lines and planes at lines and planes; the relation of the
// pair chooses the construction.

TGerade MirrorLineAtLine(const TGerade& g, const TGerade& h, LineLineRel rel) {
    switch (rel) {
    case LineLineRel::Parallel:
        return {MirrorPointAtLine(g.a, h), g.b};
    case LineLineRel::Intersecting: {
        const TVektor s = LineLineCut(g.a, Direction(g.b), h.a, Direction(h.b));
        const TVektor q = MirrorPointAtLine(VAdd(s, Direction(g.b)), h);
        return {s, VSub(q, s)};
    }
    case LineLineRel::Skew: {
        TVektor n1, n2;
        CommonPerpendicular(g.a, Direction(g.b), h.a, Direction(h.b), n1, n2);
        const TVektor a = VSub(VScale(n2, 2), n1);
        const TVektor q = MirrorPointAtLine(VAdd(n1, Direction(g.b)), h);
        return {a, VSub(q, a)};
    }
    default:
        return g;
    }
}

TGerade MirrorLineAtPlane(const TGerade& g, const TEbene& e, LinePlaneRel rel) {
    switch (rel) {
    case LinePlaneRel::Parallel:
        return {MirrorPointAtPlane(g.a, e), g.b};
    case LinePlaneRel::Intersecting: {
        const TVektor s = LinePlaneCut(g.a, Direction(g.b), e.a, Direction(e.b), Direction(e.c));
        const TVektor q = MirrorPointAtPlane(VAdd(s, Direction(g.b)), e);
        return {s, VSub(q, s)};
    }
    default:
        return g;
    }
}

TEbene MirrorPlaneAtLine(const TEbene& e, const TGerade& g, LinePlaneRel rel) {
    switch (rel) {
    case LinePlaneRel::Parallel:
        return {MirrorPointAtLine(e.a, g), e.b, e.c};
    case LinePlaneRel::Intersecting: {
        const TVektor s = LinePlaneCut(g.a, Direction(g.b), e.a, Direction(e.b), Direction(e.c));
        return {s, VSub(MirrorPointAtLine(VAdd(s, Direction(e.b)), g), s),
                VSub(MirrorPointAtLine(VAdd(s, Direction(e.c)), g), s)};
    }
    default:
        return e;
    }
}

TEbene MirrorPlaneAtPlane(const TEbene& e1, const TEbene& e2, PlanePlaneRel rel,
                          const PlaneCutChoice& choice) {
    switch (rel) {
    case PlanePlaneRel::Parallel:
        return {MirrorPointAtPlane(e1.a, e2), e1.b, e1.c};
    case PlanePlaneRel::Intersecting: {
        const TVektor x = IntersectPlanePlane(e1, e2, choice).a;
        // The normal of E1 turned by 180 degrees about the normal line of E2 through X.
        const TVektor n =
            MirrorLineAtLine({x, PlaneNormal(e1)}, {x, PlaneNormal(e2)}, LineLineRel::Intersecting)
                .b;
        return CoordToParamForm(n, VDot(n, x));
    }
    default:
        return e1;
    }
}
