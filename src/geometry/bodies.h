// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"
#include "geometry/relations.h"

// The constructions of the geometry page: distances, feet, intersections,
// angles, reflections, areas and volumes. Which of them applies is decided
// by the predicates (predicates.h); a construction that depends on the
// relation takes it. Degenerate input never raises an error (each division
// and root is guarded where input can make it fail). Directions, whose
// length is no matter, are scaled by a power of two where their squares
// would under- or overflow (VInRange), so that every finite input gives its
// numbers.

// The circle of centre m and radius r in the plane through m perpendicular to n.
struct TKreis {
    TVektor m;
    TVektor n;
    Extended r = 0;
};

// --- points and distances -------------------------------------------------

Extended DistPP(TVektor p, TVektor q);
TVektor FootOnLine(TVektor p, const TGerade& g); // t = 0 for a zero direction
Extended DistPG(TVektor p, const TGerade& g);
TGerade PerpLine(TVektor p, const TGerade& g);     // (F, F - P)
TVektor FootOnPlane(TVektor p, const TEbene& e);   // t = 0 for a zero normal
Extended SignedDistPE(TVektor p, const TEbene& e); // 0 for a zero normal
TVektor UnitNormal(const TEbene& e);
TVektor PlaneNormal(const TEbene& e); // b x c, not normalised (scaled where extreme)
TVektor Direction(TVektor b);         // b, scaled where extreme
TVektor Midpoint(TVektor p, TVektor q);
TGerade LineThroughPoints(TVektor p, TVektor q); // (P, Q - P)

struct TTriangle {
    TVektor a, b, c;
};
TTriangle TrianglePoints(TVektor p, const TGerade& g); // P, G.a, G.a + G.b
Extended TriangleArea(TVektor a, TVektor b, TVektor c);

// --- reflections of points, and at points ---------------------------------

TVektor MirrorPointAtPoint(TVektor p, TVektor q);
TVektor MirrorPointAtLine(TVektor p, const TGerade& g);
TVektor MirrorPointAtPlane(TVektor p, const TEbene& e);
TGerade MirrorLineAtPoint(const TGerade& g, TVektor p);
TEbene MirrorPlaneAtPoint(const TEbene& e, TVektor p);

// --- distances and intersections --------------------------------------------

// The distance of parallel lines; the signed distance of skew lines, its sign
// that of (g2.a - g1.a).(b1 x b2); 0 otherwise.
Extended LineLineDistance(const TGerade& g1, const TGerade& g2, LineLineRel rel);

// The intersection line of two intersecting planes, found as `choice` says.
TGerade IntersectPlanePlane(const TEbene& e1, const TEbene& e2, const PlaneCutChoice& choice);

// The two points of a line and a sphere: the point of tangency twice, the two
// intersection points (secant, through the centre), or the nearest points on
// G and on K (apart).
struct TPointPair {
    TVektor p1, p2;
};
TPointPair PointsLineSphere(const TGerade& g, const TKugel& k, LineSphereRel rel);

struct TPlaneSphere {
    TKreis circle;  // Circle, Halves
    TVektor touch;  // Touching
    Extended s = 0; // distance of the centre from the plane
};
TPlaneSphere PlaneSphereMeeting(const TEbene& e, const TKugel& k, PlaneSphereRel rel);

struct TSphereSphere {
    TKreis circle; // Circle
    TVektor touch; // the touching cases
};
TSphereSphere SphereSphereMeeting(const TKugel& k1, const TKugel& k2, SphereSphereRel rel);

// --- angles (radians, 0 .. Pi/2) --------------------------------------------

Extended AngleLineLine(const TGerade& g1, const TGerade& g2);
// Only for a meeting line; pi/2 for a line along the normal (perpendicular).
Extended AngleLinePlane(const TGerade& g, const TEbene& e, bool perpendicular);
Extended AnglePlanePlane(const TEbene& e1, const TEbene& e2);

// --- reflections of lines and planes, by the pair's relation --------------
// (the object itself where the relation leaves nothing to reflect)

TGerade MirrorLineAtLine(const TGerade& g, const TGerade& h, LineLineRel rel);
TGerade MirrorLineAtPlane(const TGerade& g, const TEbene& e, LinePlaneRel rel);
TEbene MirrorPlaneAtLine(const TEbene& e, const TGerade& g, LinePlaneRel rel);
// With intersecting planes, `choice` finds their line (IntersectPlanePlane).
TEbene MirrorPlaneAtPlane(const TEbene& e1, const TEbene& e2, PlanePlaneRel rel,
                          const PlaneCutChoice& choice);

// --- areas and volumes ------------------------------------------------------

Extended CircleArea(const TKreis& c);
// The cap of height h of a sphere of radius r; rho is the radius of its base circle.
Extended CapVolume(Extended r, Extended h);
Extended CapSurface(Extended rho, Extended h); // the curved part only
