// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/exactresults.h"
#include "geometry/pairanalysis_parts.h"
#include "geometry/predicates.h"

// Line-line, line-plane and plane-plane pairs.

namespace {

Extended Degrees(Extended radians) {
    return radians * 180 / kPi;
}

bool Finite(const TVektor& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The intersection point of lines that meet. The extended system may have
// become singular by rounding (or overflowed for directions nearly
// parallel); the point is then the exact one.
TVektor CutOfLines(const PleBody& gb1, const PleBody& gb2) {
    const TGerade g1 = gb1.ConstructionLine(), g2 = gb2.ConstructionLine();
    const TVektor b1 = Direction(g1.b), b2 = Direction(g2.b);
    if (!VIsZero(VCross(b1, b2))) {
        const TVektor s = LineLineCut(g1.a, b1, g2.a, b2);
        if (Finite(s)) return s;
    }
    return ExactCut(gb1.LineRef(), gb2.LineRef());
}

// The same for a line that meets a plane.
TVektor CutOfLineAndPlane(const PleBody& gb, const PleBody& eb) {
    const TGerade g = gb.ConstructionLine();
    const TEbene e = eb.ConstructionPlane();
    const TVektor b = Direction(g.b);
    if (VDot(PlaneNormal(e), b) != 0) {
        const TVektor s = LinePlaneCut(g.a, b, e.a, Direction(e.b), Direction(e.c));
        if (Finite(s)) return s;
    }
    return ExactCut(gb.LineRef(), eb.PlaneRef());
}

} // namespace

LineLinePair AnalyseGG(const PleBody& gb1, const PleBody& gb2, const PairRequest& rq,
                       DecisionLog* log) {
    LineLinePair r;
    r.g1 = gb1.Line();
    r.g2 = gb2.Line();
    const TGerade g1 = gb1.ConstructionLine();
    const TGerade g2 = gb2.ConstructionLine();
    r.relation = RelationOfLines(gb1.LineRef(), gb2.LineRef(), log);
    r.distance = std::fabs(LineLineDistance(g1, g2, r.relation));
    // Lines apart that rounding brought together are still apart.
    if (r.distance == 0 && r.relation == LineLineRel::Parallel)
        r.distance = ExactDistance(gb1.PointRef(), gb2.LineRef());
    if (r.distance == 0 && r.relation == LineLineRel::Skew)
        r.distance = ExactSkewDistance(gb1.LineRef(), gb2.LineRef());
    const bool parallel =
        r.relation == LineLineRel::Identical || r.relation == LineLineRel::Parallel;
    r.angle = parallel ? 0 : AngleLineLine(g1, g2);
    r.angleDegrees = Degrees(r.angle);
    if (r.relation == LineLineRel::Intersecting && rq.relation) r.cut = CutOfLines(gb1, gb2);
    if (r.relation == LineLineRel::Skew && rq.distances) {
        TPointPair n;
        CommonPerpendicular(g1.a, Direction(g1.b), g2.a, Direction(g2.b), n.p1, n.p2);
        r.nearest = n;
    }
    if (!rq.mirrors || r.relation == LineLineRel::Identical) return r;
    r.selfMirrored = r.relation == LineLineRel::Intersecting &&
                     LinesPerpendicular(gb1.LineRef(), gb2.LineRef(), log);
    if (!r.selfMirrored)
        r.mirrors = {{MirrorLineAtLine(g1, g2, r.relation), MirrorLineAtLine(g2, g1, r.relation)}};
    return r;
}

LinePlanePair AnalyseGE(const PleBody& gb, const PleBody& eb, const PairRequest& rq,
                        DecisionLog* log) {
    LinePlanePair r;
    r.g = gb.Line();
    r.e = eb.Plane();
    const TGerade g = gb.ConstructionLine();
    const TEbene e = eb.ConstructionPlane();
    r.relation = RelationOfLineAndPlane(gb.LineRef(), eb.PlaneRef(), log);
    if (r.relation == LinePlaneRel::Parallel) {
        r.distance = std::fabs(SignedDistPE(g.a, e));
        if (r.distance == 0) r.distance = ExactDistance(gb.PointRef(), eb.PlaneRef());
    }
    bool perpendicular = false;
    if (r.relation == LinePlaneRel::Intersecting) {
        // The angle exists only for a line that meets the plane.
        perpendicular = LinePerpendicularToPlane(gb.LineRef(), eb.PlaneRef(), log);
        r.angle = AngleLinePlane(g, e, perpendicular);
        r.angleDegrees = Degrees(r.angle);
        if (rq.relation) r.cut = CutOfLineAndPlane(gb, eb);
    }
    if (!rq.mirrors || r.relation == LinePlaneRel::InPlane) return r;
    r.selfMirrored = perpendicular;
    if (!r.selfMirrored)
        r.mirrors = {{MirrorLineAtPlane(g, e, r.relation), MirrorPlaneAtLine(e, g, r.relation)}};
    return r;
}

PlanePlanePair AnalyseEE(const PleBody& eb1, const PleBody& eb2, const PairRequest& rq,
                         DecisionLog* log) {
    PlanePlanePair r;
    r.e1 = eb1.Plane();
    r.e2 = eb2.Plane();
    const TEbene e1 = eb1.ConstructionPlane();
    const TEbene e2 = eb2.ConstructionPlane();
    r.relation = RelationOfPlanes(eb1.PlaneRef(), eb2.PlaneRef(), log);
    const bool intersecting = r.relation == PlanePlaneRel::Intersecting;
    if (r.relation == PlanePlaneRel::Parallel) {
        r.distance = std::fabs(SignedDistPE(e1.a, e2));
        if (r.distance == 0) r.distance = ExactDistance(eb1.PointRef(), eb2.PlaneRef());
    }
    r.angle = intersecting ? AnglePlanePlane(e1, e2) : 0;
    r.angleDegrees = Degrees(r.angle);
    PlaneCutChoice choice12, choice21;
    if (intersecting && (rq.relation || rq.mirrors))
        choice12 = CutChoiceOfPlanes(eb1.PlaneRef(), eb2.PlaneRef(), log);
    if (intersecting && rq.relation) r.line = IntersectPlanePlane(e1, e2, choice12);
    if (!rq.mirrors || r.relation == PlanePlaneRel::Identical) return r;
    r.selfMirrored = intersecting && PlanesPerpendicular(eb1.PlaneRef(), eb2.PlaneRef(), log);
    if (r.selfMirrored) return r;
    if (intersecting) choice21 = CutChoiceOfPlanes(eb2.PlaneRef(), eb1.PlaneRef(), log);
    r.mirrors = {{MirrorPlaneAtPlane(e1, e2, r.relation, choice12),
                  MirrorPlaneAtPlane(e2, e1, r.relation, choice21)}};
    return r;
}
