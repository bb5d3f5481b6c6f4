// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/predicates.h"

#include "exact/vec3.h"
#include "geometry/predicatelogic.h"

// Each decision is the sign of a polynomial in the exact slots, written once
// for the filter's numbers and for rationals (exact/sign.h): no tolerance,
// and no rounded normal or distance in between. The logic is
// predicatelogic.h's on the exact slots.

using namespace decision;

bool IsZeroDirection(const ExactVec3& b) {
    return IsZeroVector(b);
}

bool EqualDirections(const ExactVec3& b, const ExactVec3& c) {
    return AreEqual(b, c);
}

bool ParallelDirections(const ExactVec3& b, const ExactVec3& c, DecisionLog* log) {
    return AreParallel(b, c, log);
}

bool IsZeroNormal(const ExactReal& a, const ExactReal& b, const ExactReal& c) {
    return SignOf(a) == 0 && SignOf(b) == 0 && SignOf(c) == 0;
}

bool IsZeroRadius(const ExactReal& r) {
    return SignOf(r) == 0;
}

PointPointRel RelationOfPoints(const ExactVec3& p, const ExactVec3& q) {
    ExactDecider d;
    return PointsRelation(d, p, q);
}

PointLineRel RelationOfPointAndLine(const ExactVec3& p, ExactLineRef g, DecisionLog* log) {
    ExactDecider d{log};
    return PointLineRelation(d, p, g);
}

PointPlaneRel RelationOfPointAndPlane(const ExactVec3& p, ExactPlaneRef e, DecisionLog* log) {
    ExactDecider d{log};
    return PointPlaneRelation(d, p, e);
}

OriginSide SideOfOrigin(const ExactVec3& p, ExactPlaneRef e, DecisionLog* log) {
    ExactDecider d{log};
    return OriginSideOf(d, p, e);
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

bool LinesPerpendicular(ExactLineRef g1, ExactLineRef g2, DecisionLog* log) {
    ExactDecider d{log};
    return LinesPerpendicularBy(d, g1, g2);
}

bool LinePerpendicularToPlane(ExactLineRef g, ExactPlaneRef e, DecisionLog* log) {
    ExactDecider d{log};
    return LineAlongNormal(d, g, e);
}

bool PlanesPerpendicular(ExactPlaneRef e1, ExactPlaneRef e2, DecisionLog* log) {
    ExactDecider d{log};
    return PlanesPerpendicularBy(d, e1, e2);
}
