// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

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

PointSpherePair AnalysePK(TVektor p, const TKugel& k, const PairRequest& rq) {
    PointSpherePair r;
    r.p = p;
    r.k = k;
    r.measures = MeasuresOf(k, rq);
    r.relation = RelationOfPointAndSphere(p, k);
    const Extended delta = DistPP(p, k.m) - k.r;
    r.surfaceDistance = std::fabs(delta);
    if (rq.distances) r.centreDistance = k.r + delta;
    return r;
}

LineSpherePair AnalyseGK(const TGerade& g, const TKugel& k, const PairRequest& rq) {
    LineSpherePair r;
    r.g = g;
    r.k = k;
    r.measures = MeasuresOf(k, rq);
    if (!rq.relation) return r;
    r.relation = RelationOfLineAndSphere(g, k);
    r.points = PointsLineSphere(g, k, *r.relation);
    return r;
}

PlaneSpherePair AnalyseEK(const TEbene& e, const TKugel& k, const PairRequest& rq) {
    PlaneSpherePair r;
    r.e = e;
    r.k = k;
    r.measures = MeasuresOf(k, rq);
    if (!rq.relation) return r;
    const PlaneSphereRel rel = RelationOfPlaneAndSphere(e, k);
    r.relation = rel;
    const TPlaneSphere m = PlaneSphereMeeting(e, k, rel);
    r.circle = m.circle;
    r.touch = m.touch;
    if (rel == PlaneSphereRel::Circle && r.measures) {
        // The cap on the side away from the centre has height r - s.
        const Extended h = k.r - m.s;
        PlaneSpherePair::Caps c;
        c.area = CircleArea(m.circle);
        c.cap1 = {CapVolume(k.r, h), CapSurface(m.circle.r, h)};
        c.cap2 = {r.measures->volume - c.cap1.volume, r.measures->surface - c.cap1.surface};
        r.caps = c;
    }
    return r;
}

SphereSpherePair AnalyseKK(const TKugel& k1, const TKugel& k2, const PairRequest& rq) {
    SphereSpherePair r;
    r.k1 = k1;
    r.k2 = k2;
    r.measures1 = MeasuresOf(k1, rq);
    r.measures2 = MeasuresOf(k2, rq);
    if (!rq.relation) return r;
    const SphereSphereRel rel = RelationOfSpheres(k1, k2);
    r.relation = rel;
    const TSphereSphere m = SphereSphereMeeting(k1, k2, rel);
    r.circle = m.circle;
    r.touch = m.touch;
    if (rel == SphereSphereRel::Circle) r.circleArea = CircleArea(m.circle);
    return r;
}
