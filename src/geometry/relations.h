// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How two objects lie, one enum per pair of kinds. The predicates
// (predicates.h) decide them; the constructions (bodies.h) and the pair
// analysis (pairanalysis.h) take them.

enum class PointPointRel : unsigned char { Equal, Apart };
enum class PointLineRel : unsigned char { On, Off };
enum class PointPlaneRel : unsigned char { On, Off };
enum class LineLineRel : unsigned char { Identical, Parallel, Intersecting, Skew };
enum class LinePlaneRel : unsigned char { InPlane, Parallel, Intersecting };
enum class PlanePlaneRel : unsigned char { Identical, Parallel, Intersecting };
enum class PointSphereRel : unsigned char { OnSurface, Inside, Outside, Centre };
enum class LineSphereRel : unsigned char { Tangent, Secant, Apart, ThroughCentre };
enum class PlaneSphereRel : unsigned char { Apart, Touching, Circle, Halves };
enum class SphereSphereRel : unsigned char {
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

// Where a point off a plane lies, seen from the origin.
enum class OriginSide : unsigned char { Same, Other, OriginOnPlane };

// How the line of two intersecting planes is found along the first plane's
// directions (IntersectPlanePlane): the lines (a1, b1) and (a1, c1) against
// the second plane, and whether a1 lies in it.
struct PlaneCutChoice {
    LinePlaneRel alongB = LinePlaneRel::Intersecting;
    LinePlaneRel alongC = LinePlaneRel::Intersecting;
    bool pointInSecond = false;
};

inline bool operator==(const PlaneCutChoice& x, const PlaneCutChoice& y) {
    return x.alongB == y.alongB && x.alongC == y.alongC && x.pointInSecond == y.pointInSecond;
}
inline bool operator!=(const PlaneCutChoice& x, const PlaneCutChoice& y) {
    return !(x == y);
}
