// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "geometry/bodies_mirror.h"
#include "geometry/exactresults.h"
#include "geometry/pairanalysis_parts.h"

// Line-line, line-plane and plane-plane pairs, over any run
// (pairanalysis_parts.h).

inline bool AllFinite(const TVektor& v) {
    // One infinite or NaN coordinate is enough to reject the whole point, which sends the callers
    // below to the exact cut.
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The intersection point of lines that meet. The extended system may have
// become singular by rounding (or overflowed for directions nearly
// parallel); the point is then the exact one.
template <class V, class B> V CutOfLines(const B& gb1, const B& gb2, BranchTape* tape) {
    const LineOf<V> g1 = gb1.ConstructionLine();
    const LineOf<V> g2 = gb2.ConstructionLine();
    // Both directions are taken before the runs part ways: the exact run takes branches from the
    // tape in the order the decimal run recorded them, so calls that receive the tape must stay in
    // the same sequence for both.
    const V b1 = Direction(g1.b, tape);
    const V b2 = Direction(g2.b, tape);
    if constexpr (kDecimal<V>) {
        if (!VIsZero(VCross(b1, b2))) {
            const TVektor s = LineLineCut(g1.a, b1, g2.a, b2);
            if (AllFinite(s)) return s;
        }
        // Reached when the rounded directions have a zero cross product or the solved point is not
        // finite. It works from the exact slots, so the rounding of b1 and b2 does not enter.
        return ExactCut(gb1.LineRef(), gb2.LineRef());
    } else {
        return LineLineCut(g1.a, b1, g2.a, b2);
    }
}

// The same for a line that meets a plane.
template <class V, class B> V CutOfLineAndPlane(const B& gb, const B& eb, BranchTape* tape) {
    const LineOf<V> g = gb.ConstructionLine();
    const PlaneOf<V> e = eb.ConstructionPlane();
    const V b = Direction(g.b, tape);
    // Only the decimal branch uses n, but it is computed for both runs so that tape entries stay
    // aligned.
    const V n = PlaneNormal(e, tape);
    const V eb1 = Direction(e.b, tape);
    const V ec1 = Direction(e.c, tape);
    if constexpr (kDecimal<V>) {
        // A zero dot product means the rounded line runs parallel to the rounded plane, although
        // the decision found that they meet.
        if (VDot(n, b) != 0) {
            const TVektor s = LinePlaneCut(g.a, b, e.a, eb1, ec1);
            if (AllFinite(s)) return s;
        }
        return ExactCut(gb.LineRef(), eb.PlaneRef());
    } else {
        return LinePlaneCut(g.a, b, e.a, eb1, ec1);
    }
}

// Decides the relation first and lets it select every later construction, so rounded numbers
// cannot move the pair into another case. Both runs need the same request, because it determines
// which decisions and constructions touch the tape.
template <class Run>
LineLinePairOf<VectorOf<Run>> AnalyseGG(const BodyOf<Run>& gb1, const BodyOf<Run>& gb2,
                                        const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    using N = NumOf<V>;
    BranchTape* const tape = run.tape;
    LineLinePairOf<V> r;
    r.g1 = gb1.Line();
    r.g2 = gb2.Line();
    const LineOf<V> g1 = gb1.ConstructionLine();
    const LineOf<V> g2 = gb2.ConstructionLine();
    r.relation = Decide(run, ask::Lines, gb1, gb2);
    r.distance = Abs(LineLineDistance(g1, g2, r.relation, tape));
    if constexpr (kDecimal<V>) {
        // Lines apart that rounding brought together are still apart.
        if (r.distance == 0 && r.relation == LineLineRel::Parallel)
            r.distance = ExactDistance(gb1.PointRef(), gb2.LineRef());
        if (r.distance == 0 && r.relation == LineLineRel::Skew)
            r.distance = ExactSkewDistance(gb1.LineRef(), gb2.LineRef());
    }
    // Identical and parallel lines get an angle of exactly 0 without calling AngleLineLine, so no
    // rounding residue shows up.
    const bool parallel =
        r.relation == LineLineRel::Identical || r.relation == LineLineRel::Parallel;
    r.angle = parallel ? N(0) : AngleLineLine(g1, g2, tape);
    r.angleDegrees = Degrees(r.angle);
    if (r.relation == LineLineRel::Intersecting && rq.relation)
        r.cut = CutOfLines<V>(gb1, gb2, tape);
    if (r.relation == LineLineRel::Skew && rq.distances) {
        const V b1 = Direction(g1.b, tape);
        const V b2 = Direction(g2.b, tape);
        PointPairOf<V> n;
        CommonPerpendicular(g1.a, b1, g2.a, b2, n.p1, n.p2);
        r.nearest = n;
    }
    if (!rq.mirrors || r.relation == LineLineRel::Identical) return r;
    // The right angle is asked only of lines that meet. Skew lines at right angles still have
    // distinct images: the line (0, t, 1) reflected at the x axis becomes (0, -t, -1), so they go
    // on to the mirrors.
    r.selfMirrored =
        r.relation == LineLineRel::Intersecting && Decide(run, ask::LinesRightAngle, gb1, gb2);
    if (!r.selfMirrored) {
        const LineOf<V> m1 = MirrorLineAtLine(g1, g2, r.relation, tape);
        const LineOf<V> m2 = MirrorLineAtLine(g2, g1, r.relation, tape);
        r.mirrors = {{m1, m2}};
    }
    return r;
}

// Distance is filled only for a parallel line and angle only for an intersecting one; the other
// keeps its initial 0, and a line in the plane leaves both at 0.
template <class Run>
LinePlanePairOf<VectorOf<Run>> AnalyseGE(const BodyOf<Run>& gb, const BodyOf<Run>& eb,
                                         const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    BranchTape* const tape = run.tape;
    LinePlanePairOf<V> r;
    r.g = gb.Line();
    r.e = eb.Plane();
    const LineOf<V> g = gb.ConstructionLine();
    const PlaneOf<V> e = eb.ConstructionPlane();
    r.relation = Decide(run, ask::LinePlane, gb, eb);
    if (r.relation == LinePlaneRel::Parallel) {
        // Every point of a parallel line is equally far from the plane, so the support point g.a
        // suffices; Abs drops the side it lies on.
        r.distance = Abs(SignedDistPE(g.a, e, tape));
        if constexpr (kDecimal<V>) {
            if (r.distance == 0) r.distance = ExactDistance(gb.PointRef(), eb.PlaneRef());
        }
    }
    // Stays false for a parallel line, which therefore gets mirror images.
    bool perpendicular = false;
    if (r.relation == LinePlaneRel::Intersecting) {
        // The angle exists only for a line that meets the plane.
        perpendicular = Decide(run, ask::AlongNormal, gb, eb);
        r.angle = AngleLinePlane(g, e, perpendicular, tape);
        r.angleDegrees = Degrees(r.angle);
        if (rq.relation) r.cut = CutOfLineAndPlane<V>(gb, eb, tape);
    }
    if (!rq.mirrors || r.relation == LinePlaneRel::InPlane) return r;
    r.selfMirrored = perpendicular;
    if (!r.selfMirrored) {
        const LineOf<V> m1 = MirrorLineAtPlane(g, e, r.relation, tape);
        const PlaneOf<V> m2 = MirrorPlaneAtLine(e, g, r.relation, tape);
        r.mirrors = {{m1, m2}};
    }
    return r;
}

// Follows the same pattern as the line pairs, but an intersection also needs a cut choice, decided
// separately for each order of the two planes.
template <class Run>
PlanePlanePairOf<VectorOf<Run>> AnalyseEE(const BodyOf<Run>& eb1, const BodyOf<Run>& eb2,
                                          const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    using N = NumOf<V>;
    BranchTape* const tape = run.tape;
    PlanePlanePairOf<V> r;
    r.e1 = eb1.Plane();
    r.e2 = eb2.Plane();
    const PlaneOf<V> e1 = eb1.ConstructionPlane();
    const PlaneOf<V> e2 = eb2.ConstructionPlane();
    r.relation = Decide(run, ask::Planes, eb1, eb2);
    const bool intersecting = r.relation == PlanePlaneRel::Intersecting;
    if (r.relation == PlanePlaneRel::Parallel) {
        r.distance = Abs(SignedDistPE(e1.a, e2, tape));
        if constexpr (kDecimal<V>) {
            if (r.distance == 0) r.distance = ExactDistance(eb1.PointRef(), eb2.PlaneRef());
        }
    }
    r.angle = intersecting ? AnglePlanePlane(e1, e2, tape) : N(0);
    r.angleDegrees = Degrees(r.angle);
    // For parallel planes both choices keep their default values and are passed on together with
    // the relation.
    PlaneCutChoice choice12, choice21;
    // The intersection line and the first mirror image share this choice, so it is decided once if
    // either is requested.
    if (intersecting && (rq.relation || rq.mirrors)) choice12 = Decide(run, ask::Cut, eb1, eb2);
    if (intersecting && rq.relation) r.line = IntersectPlanePlane(e1, e2, choice12, tape);
    if (!rq.mirrors || r.relation == PlanePlaneRel::Identical) return r;
    r.selfMirrored = intersecting && Decide(run, ask::PlanesRightAngle, eb1, eb2);
    if (r.selfMirrored) return r;
    // The roles are swapped for reflecting e2 at e1. Asking only after the right-angle test means
    // a self-mirrored pair puts no such entry on the tape.
    if (intersecting) choice21 = Decide(run, ask::Cut, eb2, eb1);
    const PlaneOf<V> m1 = MirrorPlaneAtPlane(e1, e2, r.relation, choice12, tape);
    const PlaneOf<V> m2 = MirrorPlaneAtPlane(e2, e1, r.relation, choice21, tape);
    r.mirrors = {{m1, m2}};
    return r;
}

// Explicitly instantiates the three templates for one run type. The expansion already ends in a
// semicolon, so its use needs none.
#define QUADREL_PAIRS_PLANAR(Run)                                                                  \
    template LineLinePairOf<VectorOf<Run>> AnalyseGG<Run>(const BodyOf<Run>&, const BodyOf<Run>&,  \
                                                          const PairRequest&, Run&);               \
    template LinePlanePairOf<VectorOf<Run>> AnalyseGE<Run>(const BodyOf<Run>&, const BodyOf<Run>&, \
                                                           const PairRequest&, Run&);              \
    template PlanePlanePairOf<VectorOf<Run>> AnalyseEE<Run>(                                       \
        const BodyOf<Run>&, const BodyOf<Run>&, const PairRequest&, Run&);
