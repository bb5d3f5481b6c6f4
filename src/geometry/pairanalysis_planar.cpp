// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/pairanalysis_parts.h"
#include "geometry/predicates.h"

// Line-line, line-plane and plane-plane pairs.

namespace {

Extended Degrees(Extended radians) {
    return radians * 180 / kPi;
}

} // namespace

LineLinePair AnalyseGG(const TGerade& g1, const TGerade& g2, const PairRequest& rq) {
    LineLinePair r;
    r.g1 = g1;
    r.g2 = g2;
    r.relation = RelationOfLines(g1, g2);
    r.distance = std::fabs(LineLineDistance(g1, g2, r.relation));
    r.angle = AngleLineLine(g1, g2);
    r.angleDegrees = Degrees(r.angle);
    if (r.relation == LineLineRel::Intersecting && rq.relation)
        r.cut = LineLineCut(g1.a, g1.b, g2.a, g2.b);
    if (r.relation == LineLineRel::Skew && rq.distances) {
        TPointPair n;
        CommonPerpendicular(g1.a, g1.b, g2.a, g2.b, n.p1, n.p2);
        r.nearest = n;
    }
    if (!rq.mirrors || r.relation == LineLineRel::Identical) return r;
    r.selfMirrored = r.relation == LineLineRel::Intersecting && LinesPerpendicular(g1, g2);
    if (!r.selfMirrored)
        r.mirrors = {{MirrorLineAtLine(g1, g2, r.relation), MirrorLineAtLine(g2, g1, r.relation)}};
    return r;
}

LinePlanePair AnalyseGE(const TGerade& g, const TEbene& e, const PairRequest& rq) {
    LinePlanePair r;
    r.g = g;
    r.e = e;
    r.relation = RelationOfLineAndPlane(g, e);
    if (r.relation == LinePlaneRel::Parallel) r.distance = std::fabs(SignedDistPE(g.a, e));
    if (r.relation == LinePlaneRel::Intersecting) {
        // The angle exists only for a line that meets the plane.
        r.angle = AngleLinePlane(g, e);
        r.angleDegrees = Degrees(r.angle);
        if (rq.relation) r.cut = LinePlaneCut(g.a, g.b, e.a, e.b, e.c);
    }
    if (!rq.mirrors || r.relation == LinePlaneRel::InPlane) return r;
    r.selfMirrored = r.relation == LinePlaneRel::Intersecting && LinePerpendicularToPlane(g, e);
    if (!r.selfMirrored)
        r.mirrors = {{MirrorLineAtPlane(g, e, r.relation), MirrorPlaneAtLine(e, g, r.relation)}};
    return r;
}

PlanePlanePair AnalyseEE(const TEbene& e1, const TEbene& e2, const PairRequest& rq) {
    PlanePlanePair r;
    r.e1 = e1;
    r.e2 = e2;
    r.relation = RelationOfPlanes(e1, e2);
    if (r.relation == PlanePlaneRel::Parallel) r.distance = std::fabs(SignedDistPE(e1.a, e2));
    r.angle = AnglePlanePlane(e1, e2);
    r.angleDegrees = Degrees(r.angle);
    if (r.relation == PlanePlaneRel::Intersecting && rq.relation)
        r.line = IntersectPlanePlane(e1, e2);
    if (!rq.mirrors || r.relation == PlanePlaneRel::Identical) return r;
    r.selfMirrored = PlanesPerpendicular(e1, e2);
    if (!r.selfMirrored)
        r.mirrors = {
            {MirrorPlaneAtPlane(e1, e2, r.relation), MirrorPlaneAtPlane(e2, e1, r.relation)}};
    return r;
}
