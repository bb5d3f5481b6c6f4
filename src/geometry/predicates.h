// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/exactreal.h"
#include "exact/sign.h"
#include "exact/vectorpredicates.h"
#include "geometry/pleobject.h"
#include "geometry/relations.h"

// The decisions of the geometry page on the exact slots. Their logic is
// written once in predicatelogic.h; the pair analysis and the degeneracy
// check take it through ExactDecider, and the functions below ask one
// decision at a time.
//
// Each decides on the exact values of the objects' slots (pleobject.h): the
// sign of a polynomial in them (n = b x c the normal of a plane), filtered
// and then exact (exact/sign.h). The log, when given, counts how each sign
// was found (tests and the benchmark pass one).

// The decider of predicatelogic.h on the exact slots: the filter, then exact
// rationals (exact/sign.h), counted in the log.
struct ExactDecider {
    DecisionLog* log = nullptr;

    template <class Poly, class... In> int Sign(const Poly& poly, const In&... in) const {
        return ::Sign(log, poly, in...);
    }
    template <class Poly, class... In> bool Zero(const Poly& poly, const In&... in) const {
        return ::IsZero(log, poly, in...);
    }
    int SignOfNumber(const ExactReal& r) const { return ::SignOf(r); }
    int Compare(const ExactReal& a, const ExactReal& b) const { return ::Compare(a, b); }
    bool Equal(const ExactVec3& p, const ExactVec3& q) const { return AreEqual(p, q); }
    bool ZeroVector(const ExactVec3& v) const { return IsZeroVector(v); }
};

// --- single objects (the degeneracy check) ----------------------------------

// b x c = 0: two directions that span no plane.
bool ParallelDirections(const ExactVec3& b, const ExactVec3& c, DecisionLog* log = nullptr);

// --- pairs ------------------------------------------------------------------

// b1 x b2 = 0: identical when also (a1 - a2) x b2 = 0, else parallel;
// otherwise intersecting when (a2 - a1).(b1 x b2) = 0, else skew.
LineLineRel RelationOfLines(ExactLineRef g1, ExactLineRef g2, DecisionLog* log = nullptr);
// n.b = 0: in the plane when also n.(g.a - e.a) = 0, else parallel.
LinePlaneRel RelationOfLineAndPlane(ExactLineRef g, ExactPlaneRef e, DecisionLog* log = nullptr);
// n1 x n2 = 0: identical when also n2.(a1 - a2) = 0, else parallel.
PlanePlaneRel RelationOfPlanes(ExactPlaneRef e1, ExactPlaneRef e2, DecisionLog* log = nullptr);
// With d the distance of the point (the line, the plane) from the centre,
// decided by the sign of d^2 - r^2 for r >= 0; a negative radius meets
// nothing. The centre itself (on the line, in the plane) comes first.
PointSphereRel RelationOfPointAndSphere(const ExactVec3& p, ExactSphereRef k,
                                        DecisionLog* log = nullptr);
LineSphereRel RelationOfLineAndSphere(ExactLineRef g, ExactSphereRef k, DecisionLog* log = nullptr);
PlaneSphereRel RelationOfPlaneAndSphere(ExactPlaneRef e, ExactSphereRef k,
                                        DecisionLog* log = nullptr);
// d = |m1 - m2| against r1 + r2 and |r1 - r2|, in the order of the cases.
SphereSphereRel RelationOfSpheres(ExactSphereRef k1, ExactSphereRef k2, DecisionLog* log = nullptr);

// How the line of intersecting planes e1 and e2 is found (relations.h).
PlaneCutChoice CutChoiceOfPlanes(ExactPlaneRef e1, ExactPlaneRef e2, DecisionLog* log = nullptr);

// --- right angles: such a pair is its own mirror image ----------------------

// b x n = 0, for a line that meets the plane.
bool LinePerpendicularToPlane(ExactLineRef g, ExactPlaneRef e, DecisionLog* log = nullptr);
