// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"

// Relations between points, lines, planes and spheres. Every case decision
// compares Extended values exactly; degenerate input never raises an error
// (each division and root is guarded where input can make it fail).

// The circle of centre m and radius r in the plane through m perpendicular to n.
struct TKreis {
    TVektor m;
    TVektor n;
    Extended r = 0;
};

// A relation code with its value (a distance or 0, depending on the pair).
struct TRelation {
    int code = 0;
    Extended value = 0;
};

// Line-line codes: 0 identical, 1 parallel, 2 intersecting, 3 skew.
// Line-plane codes: 0 in the plane, 1 parallel, 2 intersecting.
// Plane-plane codes: 0 identical, 1 parallel, 2 intersecting.
// Point-sphere codes: 0 on the surface, 1 inside, 2 outside, 3 the centre.
// Line-sphere codes: 0 tangent, 1 secant, 2 no common point, 3 through the centre.

// --- points and distances -------------------------------------------------

Extended DistPP(TVektor p, TVektor q);
TVektor FootOnLine(TVektor p, const TGerade& g); // t = 0 for a zero direction
Extended DistPG(TVektor p, const TGerade& g);
TGerade PerpLine(TVektor p, const TGerade& g);     // (F, F - P)
TVektor FootOnPlane(TVektor p, const TEbene& e);   // t = 0 for a zero normal
Extended SignedDistPE(TVektor p, const TEbene& e); // 0 for a zero normal
TVektor UnitNormal(const TEbene& e);
TVektor PlaneNormal(const TEbene& e); // b x c, not normalised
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

// --- relations and intersections -------------------------------------------

TRelation RelLineLine(const TGerade& g1, const TGerade& g2); // value: distance (signed if skew)
TRelation RelLinePlane(const TGerade& g, const TEbene& e);   // value: signed distance if parallel
TRelation RelPlanePlane(const TEbene& e1, const TEbene& e2); // value: signed distance if parallel
TRelation RelPointSphere(TVektor p, const TKugel& k);        // value: distance to centre - r
TRelation RelLineSphere(const TGerade& g, const TKugel& k);  // value: distance to centre - r

// Intersection line of two planes with plane-plane code 2.
TGerade IntersectPlanePlane(const TEbene& e1, const TEbene& e2);

// The two points for a line-sphere code: tangent point twice (0), the two
// intersection points (1, 3), or the nearest points on G and on K (2).
struct TPointPair {
    TVektor p1, p2;
};
TPointPair PointsLineSphere(const TGerade& g, const TKugel& k, int code);

enum class PlaneSphereCase { None, Touching, Circle, Halves };
struct TPlaneSphere {
    PlaneSphereCase kind = PlaneSphereCase::None;
    TKreis circle;  // the circle (Circle)
    TVektor touch;  // the touching point (Touching)
    Extended s = 0; // distance of the centre from the plane
};
TPlaneSphere CirclePlaneSphere(const TEbene& e, const TKugel& k);

enum class SphereSphereCase {
    Identical,
    ConcentricInside1, // K1 inside K2, same centre
    ConcentricInside2,
    Apart,
    TouchingOutside,
    TouchingInside1, // K1 touches K2 from inside
    TouchingInside2,
    Inside1, // K1 inside K2 without contact
    Inside2,
    Circle,
};
struct TSphereSphere {
    SphereSphereCase kind = SphereSphereCase::Apart;
    TKreis circle; // Circle
    TVektor touch; // the touching cases
};
TSphereSphere CircleSphereSphere(const TKugel& k1, const TKugel& k2);

// --- angles (radians, 0 .. Pi/2) --------------------------------------------

Extended AngleLineLine(const TGerade& g1, const TGerade& g2);
Extended AngleLinePlane(const TGerade& g, const TEbene& e); // only for a meeting line
Extended AnglePlanePlane(const TEbene& e1, const TEbene& e2);

// --- reflections of lines and planes (code: the pair's relation code) ------

TGerade MirrorLineAtLine(const TGerade& g, const TGerade& h, int code);
TGerade MirrorLineAtPlane(const TGerade& g, const TEbene& e, int code);
TEbene MirrorPlaneAtLine(const TEbene& e, const TGerade& g, int code);
TEbene MirrorPlaneAtPlane(const TEbene& e1, const TEbene& e2, int code);

// --- areas and volumes ------------------------------------------------------

Extended CircleArea(const TKreis& c);
// The cap of height h of a sphere of radius r; rho is the radius of its base circle.
Extended CapVolume(Extended r, Extended h);
Extended CapSurface(Extended rho, Extended h); // the curved part only
