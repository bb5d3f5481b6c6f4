// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/bodies_points.h"
#include "geometry/exactresults.h"
#include "geometry/pairanalysis_parts.h"

// A point with a point, a line and a plane, over any run
// (pairanalysis_parts.h). What only the decimal run does (a result that
// rounding lost, taken from the exact slots) is marked kDecimal.

template <class Run>
PointPointPairOf<VectorOf<Run>> AnalysePP(const BodyOf<Run>& p1, const BodyOf<Run>& p2,
                                          const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    PointPointPairOf<V> r;
    r.p1 = p1.a;
    r.p2 = p2.a;
    r.relation = Decide(run, ask::Points, p1, p2);
    if (r.relation == PointPointRel::Equal) return r;
    r.distance = DistPP(r.p1, r.p2);
    if constexpr (kDecimal<V>) {
        // Two points that round to one are still apart.
        if (r.distance == 0) r.distance = ExactDistance(p1.PointRef(), p2.PointRef());
    }
    if (rq.extras) {
        r.midpoint = Midpoint(r.p1, r.p2);
        r.line = LineThroughPoints(r.p1, r.p2);
    }
    if (rq.mirrors) r.mirrors = {{MirrorPointAtPoint(r.p1, r.p2), MirrorPointAtPoint(r.p2, r.p1)}};
    return r;
}

template <class Run>
PointLinePairOf<VectorOf<Run>> AnalysePG(const BodyOf<Run>& pb, const BodyOf<Run>& gb,
                                         const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    using N = NumOf<V>;
    BranchTape* const tape = run.tape;
    PointLinePairOf<V> r;
    const V p = r.p = pb.a;
    r.g = gb.Line();
    const LineOf<V> g = gb.ConstructionLine();
    r.relation = Decide(run, ask::PointLine, pb, gb);
    const bool on = r.relation == PointLineRel::On;
    // Stating that the point lies on the line says all there is.
    if (on && rq.relation) return r;
    if (on) {
        // The point is its own foot: no perpendicular, distance 0.
        r.foot = {{p, V{}, {p, V{}}}};
    } else {
        const V f = FootOnLine(p, g, tape);
        const LineOf<V> perpendicular = PerpLine(p, g, tape);
        r.foot = {{f, VSub(f, p), perpendicular}};
        r.distance = DistPG(p, g, tape);
        if constexpr (kDecimal<V>) {
            if (r.distance == 0) r.distance = ExactDistance(pb.PointRef(), gb.LineRef());
        }
    }
    if (rq.extras) {
        r.triangle = TrianglePoints(p, r.g); // the points as entered
        r.triangleArea = on ? N(0) : TriangleArea(r.triangle->a, r.triangle->b, r.triangle->c);
        if constexpr (kDecimal<V>) {
            // A direction too short to move G.a leaves no triangle to compute
            // with; its area is still half its base |b| times its height.
            if (r.triangleArea == 0 && !on) r.triangleArea = r.distance * VLength(r.g.b) / 2;
        }
    }
    if (rq.mirrors) {
        if (on) {
            r.mirrors = {{p, {p, g.b}}};
        } else {
            const V image = MirrorPointAtLine(p, g, tape);
            const LineOf<V> line = MirrorLineAtPoint(g, p, tape);
            r.mirrors = {{image, line}};
        }
    }
    return r;
}

template <class Run>
PointPlanePairOf<VectorOf<Run>> AnalysePE(const BodyOf<Run>& pb, const BodyOf<Run>& eb,
                                          const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    BranchTape* const tape = run.tape;
    PointPlanePairOf<V> r;
    const V p = r.p = pb.a;
    r.e = eb.Plane();
    const PlaneOf<V> e = eb.ConstructionPlane();
    r.relation = Decide(run, ask::PointPlane, pb, eb);
    if (r.relation == PointPlaneRel::On) return r;
    r.distance = Abs(SignedDistPE(p, e, tape));
    if constexpr (kDecimal<V>) {
        if (r.distance == 0) r.distance = ExactDistance(pb.PointRef(), eb.PlaneRef());
    }
    if (rq.extras) r.side = Decide(run, ask::Side, pb, eb);
    r.unitNormal = UnitNormal(e, tape);
    r.foot = FootOnPlane(p, e, tape);
    if (rq.mirrors) {
        const V image = MirrorPointAtPlane(p, e, tape);
        const PlaneOf<V> plane = MirrorPlaneAtPoint(e, p, tape);
        r.mirrors = {{image, plane}};
    }
    return r;
}

#define QUADREL_PAIRS_POINTS(Run)                                                                  \
    template PointPointPairOf<VectorOf<Run>> AnalysePP<Run>(                                       \
        const BodyOf<Run>&, const BodyOf<Run>&, const PairRequest&, Run&);                         \
    template PointLinePairOf<VectorOf<Run>> AnalysePG<Run>(const BodyOf<Run>&, const BodyOf<Run>&, \
                                                           const PairRequest&, Run&);              \
    template PointPlanePairOf<VectorOf<Run>> AnalysePE<Run>(                                       \
        const BodyOf<Run>&, const BodyOf<Run>&, const PairRequest&, Run&);
