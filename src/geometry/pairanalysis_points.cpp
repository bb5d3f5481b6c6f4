// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/vektor.h"
#include "geometry/pairanalysis_parts.h"
#include "geometry/predicates.h"

// A point with a point, a line and a plane.

PointPointPair AnalysePP(TVektor p1, TVektor p2, const PairRequest& rq) {
    PointPointPair r;
    r.p1 = p1;
    r.p2 = p2;
    r.distance = DistPP(p1, p2);
    r.relation = RelationOfPoints(p1, p2);
    if (r.relation == PointPointRel::Equal) return r;
    if (rq.extras) {
        r.midpoint = Midpoint(p1, p2);
        r.line = LineThroughPoints(p1, p2);
    }
    if (rq.mirrors) r.mirrors = {{MirrorPointAtPoint(p1, p2), MirrorPointAtPoint(p2, p1)}};
    return r;
}

PointLinePair AnalysePG(TVektor p, const TGerade& g, const PairRequest& rq) {
    PointLinePair r;
    r.p = p;
    r.g = g;
    r.distance = DistPG(p, g);
    r.relation = RelationOfPointAndLine(p, g);
    // Stating that the point lies on the line says all there is.
    if (r.relation == PointLineRel::On && rq.relation) return r;
    const TVektor f = FootOnLine(p, g);
    r.foot = {{f, VSub(f, p), PerpLine(p, g)}};
    if (rq.extras) {
        r.triangle = TrianglePoints(p, g);
        r.triangleArea = TriangleArea(r.triangle->a, r.triangle->b, r.triangle->c);
    }
    if (rq.mirrors) r.mirrors = {{MirrorPointAtLine(p, g), MirrorLineAtPoint(g, p)}};
    return r;
}

PointPlanePair AnalysePE(TVektor p, const TEbene& e, const PairRequest& rq) {
    PointPlanePair r;
    r.p = p;
    r.e = e;
    const Extended s = SignedDistPE(p, e);
    r.distance = s < 0 ? -s : s;
    r.relation = RelationOfPointAndPlane(p, e);
    if (r.relation == PointPlaneRel::On) return r;
    if (rq.extras) r.side = SideOfOrigin(p, e);
    r.unitNormal = UnitNormal(e);
    r.foot = FootOnPlane(p, e);
    if (rq.mirrors) r.mirrors = {{MirrorPointAtPlane(p, e), MirrorPlaneAtPoint(e, p)}};
    return r;
}
