// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/vektor.h"
#include "geometry/exactresults.h"
#include "geometry/pairanalysis_parts.h"
#include "geometry/predicates.h"
#include "geometry/sphereformulas.h"

// A point, a line, a plane or a sphere with a sphere.

namespace {

std::optional<SphereMeasures> MeasuresOf(const TKugel& k, const PairRequest& rq) {
    if (!rq.extras) return std::nullopt;
    return SphereMeasures{SphereVolume(k.r), SphereSurface(k.r)};
}

} // namespace

PointSpherePair AnalysePK(const PleBody& pb, const PleBody& kb, const PairRequest& rq,
                          DecisionLog* log) {
    PointSpherePair r;
    const TVektor p = r.p = pb.a;
    const TKugel k = r.k = kb.Sphere();
    r.measures = MeasuresOf(k, rq);
    r.relation = RelationOfPointAndSphere(pb.PointRef(), kb.SphereRef(), log);
    switch (r.relation) {
    case PointSphereRel::Centre: // at distance 0 from the centre
        r.surfaceDistance = std::fabs(k.r);
        r.centreDistance = 0;
        break;
    case PointSphereRel::OnSurface: // at distance r
        r.surfaceDistance = 0;
        r.centreDistance = k.r;
        break;
    default: {
        const Extended delta = DistPP(p, k.m) - k.r;
        r.surfaceDistance = std::fabs(delta);
        // A distance that rounds to the radius still lies off the surface.
        if (r.surfaceDistance == 0 && k.r > 0)
            r.surfaceDistance = ExactSurfaceDistance(pb.PointRef(), kb.SphereRef());
        r.centreDistance = k.r + delta;
        break;
    }
    }
    if (!rq.distances) r.centreDistance = 0;
    return r;
}

LineSpherePair AnalyseGK(const PleBody& gb, const PleBody& kb, const PairRequest& rq,
                         DecisionLog* log) {
    LineSpherePair r;
    r.g = gb.Line();
    const TGerade g = gb.ConstructionLine();
    const TKugel k = r.k = kb.Sphere();
    r.measures = MeasuresOf(k, rq);
    if (!rq.relation) return r;
    const LineSphereRel rel = RelationOfLineAndSphere(gb.LineRef(), kb.SphereRef(), log);
    r.relation = rel;
    TPointPair& x = r.points;
    x = PointsLineSphere(g, k, rel);
    // Two intersection points that rounding made one are two.
    if (rel == LineSphereRel::Secant && VEqual(x.p1, x.p2)) {
        const Extended w = ExactHalfChord(gb.LineRef(), kb.SphereRef());
        const TVektor f = FootOnLine(k.m, g);
        const TVektor e = VUnit(g.b);
        x = {VAdd(f, VScale(e, w)), VSub(f, VScale(e, w))};
    }
    return r;
}

PlaneSpherePair AnalyseEK(const PleBody& eb, const PleBody& kb, const PairRequest& rq,
                          DecisionLog* log) {
    PlaneSpherePair r;
    r.e = eb.Plane();
    const TEbene e = eb.ConstructionPlane();
    const TKugel k = r.k = kb.Sphere();
    r.measures = MeasuresOf(k, rq);
    if (!rq.relation) return r;
    const PlaneSphereRel rel = RelationOfPlaneAndSphere(eb.PlaneRef(), kb.SphereRef(), log);
    r.relation = rel;
    const TPlaneSphere m = PlaneSphereMeeting(e, k, rel);
    r.circle = m.circle;
    r.touch = m.touch;
    // A circle that rounding shrank to a point is still a circle.
    if (rel == PlaneSphereRel::Circle && r.circle.r == 0)
        r.circle.r = ExactCircleRadius(eb.PlaneRef(), kb.SphereRef());
    if (rel == PlaneSphereRel::Circle && r.measures) {
        // The cap on the side away from the centre has height r - s.
        const Extended h = k.r - m.s;
        PlaneSpherePair::Caps c;
        c.area = CircleArea(r.circle);
        c.cap1 = {CapVolume(k.r, h), CapSurface(r.circle.r, h)};
        c.cap2 = {r.measures->volume - c.cap1.volume, r.measures->surface - c.cap1.surface};
        r.caps = c;
    }
    return r;
}

SphereSpherePair AnalyseKK(const PleBody& kb1, const PleBody& kb2, const PairRequest& rq,
                           DecisionLog* log) {
    SphereSpherePair r;
    const TKugel k1 = r.k1 = kb1.Sphere();
    const TKugel k2 = r.k2 = kb2.Sphere();
    r.measures1 = MeasuresOf(k1, rq);
    r.measures2 = MeasuresOf(k2, rq);
    if (!rq.relation) return r;
    const SphereSphereRel rel = RelationOfSpheres(kb1.SphereRef(), kb2.SphereRef(), log);
    r.relation = rel;
    const TSphereSphere m = SphereSphereMeeting(k1, k2, rel);
    r.circle = m.circle;
    r.touch = m.touch;
    if (rel == SphereSphereRel::Circle && r.circle.r == 0)
        r.circle.r = ExactCircleRadius(kb1.SphereRef(), kb2.SphereRef());
    if (rel == SphereSphereRel::Circle) r.circleArea = CircleArea(r.circle);
    return r;
}
