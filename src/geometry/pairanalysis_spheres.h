// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/bodies_spheres.h"
#include "geometry/exactresults.h"
#include "geometry/pairanalysis_parts.h"
#include "geometry/sphereformulas.h"

// A point, a line, a plane or a sphere with a sphere, over any run
// (pairanalysis_parts.h).

template <class V>
std::optional<SphereMeasuresOf<V>> MeasuresOf(const SphereOf<V>& k, const PairRequest& rq) {
    // Without extras the optional stays empty. In AnalyseEK that also leaves out the caps, since
    // the second cap is found by subtracting from these totals.
    if (!rq.extras) return std::nullopt;
    return SphereMeasuresOf<V>{SphereVolume(k.r), SphereSurface(k.r)};
}

// The relation comes from Decide on the two bodies, and the distances are then filled in to agree
// with it. Unlike the three analyses below, this one decides the relation whatever rq asks for.
template <class Run>
PointSpherePairOf<VectorOf<Run>> AnalysePK(const BodyOf<Run>& pb, const BodyOf<Run>& kb,
                                           const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    using N = NumOf<V>;
    PointSpherePairOf<V> r;
    const V p = r.p = pb.a;
    const SphereOf<V> k = r.k = kb.Sphere();
    r.measures = MeasuresOf(k, rq);
    r.relation = Decide(run, ask::PointSphere, pb, kb);
    switch (r.relation) {
    case PointSphereRel::Centre: // at distance 0 from the centre
        r.surfaceDistance = Abs(k.r);
        r.centreDistance = 0;
        break;
    case PointSphereRel::OnSurface: // at distance r
        r.surfaceDistance = 0;
        r.centreDistance = k.r;
        break;
    default: {
        // Signed: positive outside the sphere, negative inside. With r = 5 and a point at distance
        // 3, delta is -2, the surface distance 2 and the centre distance 5 - 2 = 3.
        const N delta = DistPP(p, k.m) - k.r;
        r.surfaceDistance = Abs(delta);
        if constexpr (kDecimal<V>) {
            // A distance that rounds to the radius still lies off the surface.
            if (r.surfaceDistance == 0 && k.r > 0)
                r.surfaceDistance = ExactSurfaceDistance(pb.PointRef(), kb.SphereRef());
        }
        // Uses the rounded delta, so where the exact surface distance stepped in above, the centre
        // distance still shows as r.
        r.centreDistance = k.r + delta;
        break;
    }
    }
    // Comes after the switch, as each case sets the centre distance. The surface distance is kept
    // even when distances are not asked for.
    if (!rq.distances) r.centreDistance = 0;
    return r;
}

// When no relation is asked for, the result holds just the two bodies and the measures, and its
// relation stays empty. Otherwise Decide must run before PointsLineSphere, which takes the
// relation as an input.
template <class Run>
LineSpherePairOf<VectorOf<Run>> AnalyseGK(const BodyOf<Run>& gb, const BodyOf<Run>& kb,
                                          const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    LineSpherePairOf<V> r;
    // The result reports the line with the body's own direction, while the points are built from
    // the construction line, whose direction may be scaled by a power of two. Both describe the
    // same line, so the points belong to either.
    r.g = gb.Line();
    const LineOf<V> g = gb.ConstructionLine();
    const SphereOf<V> k = r.k = kb.Sphere();
    r.measures = MeasuresOf(k, rq);
    if (!rq.relation) return r;
    const LineSphereRel rel = Decide(run, ask::LineSphere, gb, kb);
    r.relation = rel;
    PointPairOf<V>& x = r.points;
    x = PointsLineSphere(g, k, rel, run.tape);
    if constexpr (kDecimal<V>) {
        // Two intersection points that rounding made one are two.
        if (rel == LineSphereRel::Secant && VEqual(x.p1, x.p2)) {
            // The chord lies symmetrically about the foot f of the perpendicular from the centre.
            // As e has length 1, w is the offset to each side: a line at distance 3 from the
            // centre of a sphere with r = 5 has w = 4, giving f + 4e and f - 4e.
            const Extended w = ExactHalfChord(gb.LineRef(), kb.SphereRef());
            const TVektor f = FootOnLine(k.m, g);
            const TVektor e = VUnit(g.b);
            x = {VAdd(f, VScale(e, w)), VSub(f, VScale(e, w))};
        }
    }
    return r;
}

// As in AnalyseGK, the body's own plane is reported and the construction plane is computed with.
// Caps need a relation of Circle and the measures, so rq must ask for both relation and extras.
template <class Run>
PlaneSpherePairOf<VectorOf<Run>> AnalyseEK(const BodyOf<Run>& eb, const BodyOf<Run>& kb,
                                           const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    using N = NumOf<V>;
    PlaneSpherePairOf<V> r;
    r.e = eb.Plane();
    const PlaneOf<V> e = eb.ConstructionPlane();
    const SphereOf<V> k = r.k = kb.Sphere();
    r.measures = MeasuresOf(k, rq);
    if (!rq.relation) return r;
    const PlaneSphereRel rel = Decide(run, ask::PlaneSphere, eb, kb);
    r.relation = rel;
    const PlaneSphereOf<V> m = PlaneSphereMeeting(e, k, rel, run.tape);
    r.circle = m.circle;
    r.touch = m.touch;
    if constexpr (kDecimal<V>) {
        // A circle that rounding shrank to a point is still a circle.
        if (rel == PlaneSphereRel::Circle && r.circle.r == 0)
            r.circle.r = ExactCircleRadius(eb.PlaneRef(), kb.SphereRef());
    }
    // Has to follow the radius correction above, because the area and the cap surface are computed
    // from r.circle.r.
    if (rel == PlaneSphereRel::Circle && r.measures) {
        // The cap on the side away from the centre has height r - s.
        const N h = k.r - m.s;
        typename PlaneSpherePairOf<V>::Caps c;
        c.area = CircleArea(r.circle);
        // With r = 5 and s = 3, h is 2 and the circle radius 4: the volume is 52pi/3 and the
        // surface 20pi. The surface is the curved part alone; the flat disc is c.area.
        c.cap1 = {CapVolume<N>(k.r, h), CapSurface<N>(r.circle.r, h)};
        // The other cap is the rest of the sphere, so the two add up to the measures apart from
        // rounding. In the same example it gets 500pi/3 - 52pi/3 = 448pi/3 and 100pi - 20pi =
        // 80pi.
        c.cap2 = {r.measures->volume - c.cap1.volume, r.measures->surface - c.cap1.surface};
        r.caps = c;
    }
    return r;
}

template <class Run>
SphereSpherePairOf<VectorOf<Run>> AnalyseKK(const BodyOf<Run>& kb1, const BodyOf<Run>& kb2,
                                            const PairRequest& rq, Run& run) {
    using V = VectorOf<Run>;
    SphereSpherePairOf<V> r;
    const SphereOf<V> k1 = r.k1 = kb1.Sphere();
    const SphereOf<V> k2 = r.k2 = kb2.Sphere();
    r.measures1 = MeasuresOf(k1, rq);
    r.measures2 = MeasuresOf(k2, rq);
    if (!rq.relation) return r;
    const SphereSphereRel rel = Decide(run, ask::Spheres, kb1, kb2);
    r.relation = rel;
    const SphereSphereOf<V> m = SphereSphereMeeting(k1, k2, rel);
    r.circle = m.circle;
    r.touch = m.touch;
    if constexpr (kDecimal<V>) {
        // The same rescue as in AnalyseEK: the decision says circle, so a radius rounded to 0 is
        // taken from the exact spheres. It must precede the area below.
        if (rel == SphereSphereRel::Circle && r.circle.r == 0)
            r.circle.r = ExactCircleRadius(kb1.SphereRef(), kb2.SphereRef());
    }
    if (rel == SphereSphereRel::Circle) r.circleArea = CircleArea(r.circle);
    return r;
}

// Explicit instantiation definitions, so a program may expand this once for each run type. A
// changed signature above has to be changed here as well.
#define QUADREL_PAIRS_SPHERES(Run)                                                                 \
    template PointSpherePairOf<VectorOf<Run>> AnalysePK<Run>(                                      \
        const BodyOf<Run>&, const BodyOf<Run>&, const PairRequest&, Run&);                         \
    template LineSpherePairOf<VectorOf<Run>> AnalyseGK<Run>(                                       \
        const BodyOf<Run>&, const BodyOf<Run>&, const PairRequest&, Run&);                         \
    template PlaneSpherePairOf<VectorOf<Run>> AnalyseEK<Run>(                                      \
        const BodyOf<Run>&, const BodyOf<Run>&, const PairRequest&, Run&);                         \
    template SphereSpherePairOf<VectorOf<Run>> AnalyseKK<Run>(                                     \
        const BodyOf<Run>&, const BodyOf<Run>&, const PairRequest&, Run&);
