// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/vektor.h"
#include "geometry/exactresults.h"
#include "geometry/pairanalysis_parts.h"
#include "geometry/predicates.h"

// A point with a point, a line and a plane.

PointPointPair AnalysePP(const PleBody& p1, const PleBody& p2, const PairRequest& rq,
                         DecisionLog*) {
    PointPointPair r;
    r.p1 = p1.a;
    r.p2 = p2.a;
    r.relation = RelationOfPoints(p1.PointRef(), p2.PointRef());
    if (r.relation == PointPointRel::Equal) return r;
    r.distance = DistPP(r.p1, r.p2);
    // Two points that round to one are still apart.
    if (r.distance == 0) r.distance = ExactDistance(p1.PointRef(), p2.PointRef());
    if (rq.extras) {
        r.midpoint = Midpoint(r.p1, r.p2);
        r.line = LineThroughPoints(r.p1, r.p2);
    }
    if (rq.mirrors) r.mirrors = {{MirrorPointAtPoint(r.p1, r.p2), MirrorPointAtPoint(r.p2, r.p1)}};
    return r;
}

PointLinePair AnalysePG(const PleBody& pb, const PleBody& gb, const PairRequest& rq,
                        DecisionLog* log) {
    PointLinePair r;
    const TVektor p = r.p = pb.a;
    r.g = gb.Line();
    const TGerade g = gb.ConstructionLine();
    r.relation = RelationOfPointAndLine(pb.PointRef(), gb.LineRef(), log);
    const bool on = r.relation == PointLineRel::On;
    // Stating that the point lies on the line says all there is.
    if (on && rq.relation) return r;
    if (on) {
        // The point is its own foot: no perpendicular, distance 0.
        r.foot = {{p, ZeroVektor, {p, ZeroVektor}}};
    } else {
        const TVektor f = FootOnLine(p, g);
        r.foot = {{f, VSub(f, p), PerpLine(p, g)}};
        r.distance = DistPG(p, g);
        if (r.distance == 0) r.distance = ExactDistance(pb.PointRef(), gb.LineRef());
    }
    if (rq.extras) {
        r.triangle = TrianglePoints(p, r.g); // the points as entered
        r.triangleArea = on ? 0 : TriangleArea(r.triangle->a, r.triangle->b, r.triangle->c);
        // A direction too short to move G.a leaves no triangle to compute
        // with; its area is still half its base |b| times its height.
        if (r.triangleArea == 0 && !on) r.triangleArea = r.distance * VLength(r.g.b) / 2;
    }
    if (rq.mirrors) {
        if (on)
            r.mirrors = {{p, {p, g.b}}};
        else
            r.mirrors = {{MirrorPointAtLine(p, g), MirrorLineAtPoint(g, p)}};
    }
    return r;
}

PointPlanePair AnalysePE(const PleBody& pb, const PleBody& eb, const PairRequest& rq,
                         DecisionLog* log) {
    PointPlanePair r;
    const TVektor p = r.p = pb.a;
    r.e = eb.Plane();
    const TEbene e = eb.ConstructionPlane();
    r.relation = RelationOfPointAndPlane(pb.PointRef(), eb.PlaneRef(), log);
    if (r.relation == PointPlaneRel::On) return r;
    r.distance = std::fabs(SignedDistPE(p, e));
    if (r.distance == 0) r.distance = ExactDistance(pb.PointRef(), eb.PlaneRef());
    if (rq.extras) r.side = SideOfOrigin(pb.PointRef(), eb.PlaneRef(), log);
    r.unitNormal = UnitNormal(e);
    r.foot = FootOnPlane(p, e);
    if (rq.mirrors) r.mirrors = {{MirrorPointAtPlane(p, e), MirrorPlaneAtPoint(e, p)}};
    return r;
}
