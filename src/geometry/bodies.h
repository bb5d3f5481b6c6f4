// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/records.h"
#include "geometry/geonumbers.h"
#include "geometry/relations.h"

// The constructions of the geometry page: distances, feet, intersections,
// angles, reflections, areas and volumes. Which of them applies is decided
// by the predicates (predicates.h); a construction that depends on the
// relation takes it. Degenerate input never raises an error (each division
// and root is guarded where input can make it fail). Directions, whose
// length is no matter, are scaled by a power of two where their squares
// would under- or overflow (VInRange), so that every finite input gives its
// numbers.
//
// Each is one algorithm over a vector type V (geonumbers.h): over TVektor
// (instantiated in bodies_*.cpp) and over exact vectors (exactanalysis.h).
// The tape, when given, records the branches of the decimal run and gives
// them to the exact one. N below is NumOf<V>; V is TVektor where the
// arguments do not say (braced lists).

// The circle of centre m and radius r in the plane through m perpendicular to n.
template <class V> struct CircleOf {
    V m;
    V n;
    NumOf<V> r = 0;
};
using TKreis = CircleOf<TVektor>;

// --- points and distances -------------------------------------------------

template <class V = TVektor> NumOf<V> DistPP(const V& p, const V& q);
// t = 0 for a zero direction
template <class V = TVektor>
V FootOnLine(const V& p, const LineOf<V>& g, BranchTape* tape = nullptr);
template <class V = TVektor>
NumOf<V> DistPG(const V& p, const LineOf<V>& g, BranchTape* tape = nullptr);
// (F, F - P)
template <class V = TVektor>
LineOf<V> PerpLine(const V& p, const LineOf<V>& g, BranchTape* tape = nullptr);
// t = 0 for a zero normal
template <class V = TVektor>
V FootOnPlane(const V& p, const PlaneOf<V>& e, BranchTape* tape = nullptr);
// 0 for a zero normal
template <class V = TVektor>
NumOf<V> SignedDistPE(const V& p, const PlaneOf<V>& e, BranchTape* tape = nullptr);
template <class V = TVektor> V UnitNormal(const PlaneOf<V>& e, BranchTape* tape = nullptr);
// b x c, not normalised (scaled where extreme)
template <class V = TVektor> V PlaneNormal(const PlaneOf<V>& e, BranchTape* tape = nullptr);
// b, scaled where extreme
TVektor Direction(const TVektor& b, BranchTape* tape = nullptr);
template <class V = TVektor> V Midpoint(const V& p, const V& q);
template <class V = TVektor> LineOf<V> LineThroughPoints(const V& p, const V& q); // (P, Q - P)

template <class V> struct TriangleOf { V a, b, c; };
using TTriangle = TriangleOf<TVektor>;
template <class V = TVektor>
TriangleOf<V> TrianglePoints(const V& p, const LineOf<V>& g); // P, G.a, G.a + G.b
template <class V = TVektor> NumOf<V> TriangleArea(const V& a, const V& b, const V& c);

// --- reflections of points, and at points ---------------------------------

template <class V = TVektor> V MirrorPointAtPoint(const V& p, const V& q);
template <class V = TVektor>
V MirrorPointAtLine(const V& p, const LineOf<V>& g, BranchTape* tape = nullptr);
template <class V = TVektor>
V MirrorPointAtPlane(const V& p, const PlaneOf<V>& e, BranchTape* tape = nullptr);
template <class V = TVektor>
LineOf<V> MirrorLineAtPoint(const LineOf<V>& g, const V& p, BranchTape* tape = nullptr);
template <class V = TVektor>
PlaneOf<V> MirrorPlaneAtPoint(const PlaneOf<V>& e, const V& p, BranchTape* tape = nullptr);

// --- distances and intersections --------------------------------------------

// The distance of parallel lines; the signed distance of skew lines, its sign
// that of (g2.a - g1.a).(b1 x b2); 0 otherwise.
template <class V = TVektor>
NumOf<V> LineLineDistance(const LineOf<V>& g1, const LineOf<V>& g2, LineLineRel rel,
                          BranchTape* tape = nullptr);

// The intersection line of two intersecting planes, found as `choice` says.
template <class V = TVektor>
LineOf<V> IntersectPlanePlane(const PlaneOf<V>& e1, const PlaneOf<V>& e2,
                              const PlaneCutChoice& choice, BranchTape* tape = nullptr);

// The two points of a line and a sphere: the point of tangency twice, the two
// intersection points (secant, through the centre), or the nearest points on
// G and on K (apart).
template <class V> struct PointPairOf { V p1, p2; };
using TPointPair = PointPairOf<TVektor>;
template <class V = TVektor>
PointPairOf<V> PointsLineSphere(const LineOf<V>& g, const SphereOf<V>& k, LineSphereRel rel,
                                BranchTape* tape = nullptr);

template <class V> struct PlaneSphereOf {
    CircleOf<V> circle; // Circle, Halves
    V touch;            // Touching
    NumOf<V> s = 0;     // distance of the centre from the plane
};
using TPlaneSphere = PlaneSphereOf<TVektor>;
template <class V = TVektor>
PlaneSphereOf<V> PlaneSphereMeeting(const PlaneOf<V>& e, const SphereOf<V>& k, PlaneSphereRel rel,
                                    BranchTape* tape = nullptr);

template <class V> struct SphereSphereOf {
    CircleOf<V> circle; // Circle
    V touch;            // the touching cases
};
using TSphereSphere = SphereSphereOf<TVektor>;
template <class V = TVektor>
SphereSphereOf<V> SphereSphereMeeting(const SphereOf<V>& k1, const SphereOf<V>& k2,
                                      SphereSphereRel rel);

// --- angles (radians, 0 .. Pi/2) --------------------------------------------

template <class V = TVektor>
NumOf<V> AngleLineLine(const LineOf<V>& g1, const LineOf<V>& g2, BranchTape* tape = nullptr);
// Only for a meeting line; pi/2 for a line along the normal (perpendicular).
template <class V = TVektor>
NumOf<V> AngleLinePlane(const LineOf<V>& g, const PlaneOf<V>& e, bool perpendicular,
                        BranchTape* tape = nullptr);
template <class V = TVektor>
NumOf<V> AnglePlanePlane(const PlaneOf<V>& e1, const PlaneOf<V>& e2, BranchTape* tape = nullptr);

// --- reflections of lines and planes, by the pair's relation --------------
// (the object itself where the relation leaves nothing to reflect)

template <class V = TVektor>
LineOf<V> MirrorLineAtLine(const LineOf<V>& g, const LineOf<V>& h, LineLineRel rel,
                           BranchTape* tape = nullptr);
template <class V = TVektor>
LineOf<V> MirrorLineAtPlane(const LineOf<V>& g, const PlaneOf<V>& e, LinePlaneRel rel,
                            BranchTape* tape = nullptr);
template <class V = TVektor>
PlaneOf<V> MirrorPlaneAtLine(const PlaneOf<V>& e, const LineOf<V>& g, LinePlaneRel rel,
                             BranchTape* tape = nullptr);
// With intersecting planes, `choice` finds their line (IntersectPlanePlane).
template <class V = TVektor>
PlaneOf<V> MirrorPlaneAtPlane(const PlaneOf<V>& e1, const PlaneOf<V>& e2, PlanePlaneRel rel,
                              const PlaneCutChoice& choice, BranchTape* tape = nullptr);

// --- areas and volumes ------------------------------------------------------

template <class V = TVektor> NumOf<V> CircleArea(const CircleOf<V>& c);
// The cap of height h of a sphere of radius r; rho is the radius of its base circle.
template <class N = Extended> N CapVolume(const NumberArg<N>& r, const NumberArg<N>& h);
// the curved part only
template <class N = Extended> N CapSurface(const NumberArg<N>& rho, const NumberArg<N>& h);
