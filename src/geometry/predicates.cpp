// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/predicates.h"

#include "exact/vec3.h"
#include "geometry/predicatelogic.h"

// Each decision is the sign of a polynomial in the exact slots, written once
// for the filter's numbers and for rationals (exact/sign.h): no tolerance,
// and no rounded normal or distance in between. The logic is
// predicatelogic.h's on the exact slots.

using namespace decision;

bool ParallelDirections(const ExactVec3& b, const ExactVec3& c, DecisionLog* log) {
    return AreParallel(b, c, log);
}

LineLineRel RelationOfLines(ExactLineRef g1, ExactLineRef g2, DecisionLog* log) {
    ExactDecider d{log};
    return LinesRelation(d, g1, g2);
}

LinePlaneRel RelationOfLineAndPlane(ExactLineRef g, ExactPlaneRef e, DecisionLog* log) {
    ExactDecider d{log};
    return LinePlaneRelation(d, g, e);
}

PlanePlaneRel RelationOfPlanes(ExactPlaneRef e1, ExactPlaneRef e2, DecisionLog* log) {
    ExactDecider d{log};
    return PlanesRelation(d, e1, e2);
}

PointSphereRel RelationOfPointAndSphere(const ExactVec3& p, ExactSphereRef k, DecisionLog* log) {
    ExactDecider d{log};
    return PointSphereRelation(d, p, k);
}

LineSphereRel RelationOfLineAndSphere(ExactLineRef g, ExactSphereRef k, DecisionLog* log) {
    ExactDecider d{log};
    return LineSphereRelation(d, g, k);
}

PlaneSphereRel RelationOfPlaneAndSphere(ExactPlaneRef e, ExactSphereRef k, DecisionLog* log) {
    ExactDecider d{log};
    return PlaneSphereRelation(d, e, k);
}

SphereSphereRel RelationOfSpheres(ExactSphereRef k1, ExactSphereRef k2, DecisionLog* log) {
    ExactDecider d{log};
    return SpheresRelation(d, k1, k2);
}

PlaneCutChoice CutChoiceOfPlanes(ExactPlaneRef e1, ExactPlaneRef e2, DecisionLog* log) {
    ExactDecider d{log};
    return CutChoice(d, e1, e2);
}

bool LinePerpendicularToPlane(ExactLineRef g, ExactPlaneRef e, DecisionLog* log) {
    ExactDecider d{log};
    return LineAlongNormal(d, g, e);
}
