// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"
#include "geometry/relations.h"

// The decisions of the geometry page, one predicate each. Every branch of the
// pair analysis and of the degeneracy check is taken on one of these, apart
// from the constructions (bodies.h) that compute the numbers of the branch;
// so the way a decision is made can change here without touching a dispatch.
// They compare Extended values exactly, without a tolerance.

// --- single objects (the degeneracy check) ----------------------------------

bool IsZeroDirection(TVektor b);                       // all components 0 (also -0)
bool EqualDirections(TVektor b, TVektor c);            // the same vector
bool IsZeroNormal(Extended a, Extended b, Extended c); // coordinate form a*x + b*y + c*z = d
bool IsZeroRadius(Extended r);
// The points a + d1 and a + d2 of a point form, which stores a = A and the
// offsets d = B - A, are one point. Throws QuadrelError when a - d overflows
// (or an error flag is already set).
bool SameFormPoints(TVektor a, TVektor d1, TVektor d2);

// --- pairs ------------------------------------------------------------------

PointPointRel RelationOfPoints(TVektor p, TVektor q);
PointLineRel RelationOfPointAndLine(TVektor p, const TGerade& g);
PointPlaneRel RelationOfPointAndPlane(TVektor p, const TEbene& e);
OriginSide SideOfOrigin(TVektor p, const TEbene& e); // for p off e
LineLineRel RelationOfLines(const TGerade& g1, const TGerade& g2);
LinePlaneRel RelationOfLineAndPlane(const TGerade& g, const TEbene& e);
PlanePlaneRel RelationOfPlanes(const TEbene& e1, const TEbene& e2);
PointSphereRel RelationOfPointAndSphere(TVektor p, const TKugel& k);
LineSphereRel RelationOfLineAndSphere(const TGerade& g, const TKugel& k);
PlaneSphereRel RelationOfPlaneAndSphere(const TEbene& e, const TKugel& k);
SphereSphereRel RelationOfSpheres(const TKugel& k1, const TKugel& k2);

// --- right angles: such a pair is its own mirror image ----------------------

bool LinesPerpendicular(const TGerade& g1, const TGerade& g2);
bool LinePerpendicularToPlane(const TGerade& g, const TEbene& e); // g meets e
bool PlanesPerpendicular(const TEbene& e1, const TEbene& e2);
