// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <variant>

#include "core/records.h"
#include "exact/sign.h"
#include "geometry/bodies.h"
#include "geometry/pleobject.h"
#include "geometry/relations.h"

// The analysis of the geometry page's two objects: how they lie and every
// number the report or the 3-D view shows of them, without a word of text.
// The report (pages/plereport.h) and the view's scene (viewscene.h) are two
// renderings of it. The pair is taken lower kind first (point, line, plane,
// sphere); "first" and "second" below are that order.

// What to compute beyond the relation; each flag adds results (and their
// arithmetic, whose errors count only when asked for). The relation is
// always decided, but with a sphere (other than a point's) only with
// `relation`.
struct PairRequest {
    bool relation = true;  // the relation's own results: common points, lines and circles,
                           // touching points (without them a point on a line gets its foot)
    bool distances = true; // the common perpendicular of skew lines, a point's distance
                           // to a sphere's centre
    bool extras = true;    // midpoint, triangle, side of the origin, volumes and areas
    bool mirrors = true;   // the mirror images
};

// The mirror images of a pair: the first object reflected at the second,
// and the second at the first.
template <class First, class Second> struct Mirrored {
    First first;
    Second second;
};

// A pair that is its own mirror image (perpendicular) has `selfMirrored` set
// and no `mirrors`; neither is there when mirrors are not asked for or the
// relation leaves nothing to reflect (identical objects, a line in a plane).

struct SphereMeasures {
    Extended volume = 0;
    Extended surface = 0;
};

struct PointPointPair {
    TVektor p1, p2;
    PointPointRel relation = PointPointRel::Equal;
    Extended distance = 0;
    std::optional<TVektor> midpoint; // extras, apart
    std::optional<TGerade> line;     // extras, apart: through P1 and P2
    std::optional<Mirrored<TVektor, TVektor>> mirrors;
};

struct PointLinePair {
    TVektor p;
    TGerade g;
    PointLineRel relation = PointLineRel::On;
    Extended distance = 0;
    // Off the line, or on it without the relation asked for:
    struct Foot {
        TVektor foot;
        TVektor perpendicular; // foot - p
        TGerade line;          // the perpendicular line (foot, foot - p)
    };
    std::optional<Foot> foot;
    std::optional<TTriangle> triangle; // extras: P, G.a, G.a + G.b
    Extended triangleArea = 0;
    std::optional<Mirrored<TVektor, TGerade>> mirrors;
};

struct PointPlanePair {
    TVektor p;
    TEbene e;
    PointPlaneRel relation = PointPlaneRel::On;
    Extended distance = 0;
    // Off the plane:
    std::optional<OriginSide> side; // extras
    TVektor unitNormal;
    TVektor foot;
    std::optional<Mirrored<TVektor, TEbene>> mirrors;
};

struct LineLinePair {
    TGerade g1, g2;
    LineLineRel relation = LineLineRel::Identical;
    Extended distance = 0; // parallel, skew
    Extended angle = 0;    // radians; and in degrees:
    Extended angleDegrees = 0;
    std::optional<TVektor> cut;        // intersecting, relation asked for
    std::optional<TPointPair> nearest; // skew, distances: the feet of the common perpendicular
    bool selfMirrored = false;
    std::optional<Mirrored<TGerade, TGerade>> mirrors;
};

struct LinePlanePair {
    TGerade g;
    TEbene e;
    LinePlaneRel relation = LinePlaneRel::InPlane;
    Extended distance = 0;      // parallel
    Extended angle = 0;         // intersecting
    Extended angleDegrees = 0;  // intersecting
    std::optional<TVektor> cut; // intersecting, relation asked for
    bool selfMirrored = false;
    std::optional<Mirrored<TGerade, TEbene>> mirrors;
};

struct PlanePlanePair {
    TEbene e1, e2;
    PlanePlaneRel relation = PlanePlaneRel::Identical;
    Extended distance = 0; // parallel
    Extended angle = 0;
    Extended angleDegrees = 0;
    std::optional<TGerade> line; // intersecting, relation asked for
    bool selfMirrored = false;
    std::optional<Mirrored<TEbene, TEbene>> mirrors;
};

struct PointSpherePair {
    TVektor p;
    TKugel k;
    std::optional<SphereMeasures> measures; // extras
    PointSphereRel relation = PointSphereRel::OnSurface;
    Extended surfaceDistance = 0;
    Extended centreDistance = 0; // distances
};

// With the relation asked for:
struct LineSpherePair {
    TGerade g;
    TKugel k;
    std::optional<SphereMeasures> measures;
    std::optional<LineSphereRel> relation;
    TPointPair points; // PointsLineSphere
};

struct PlaneSpherePair {
    TEbene e;
    TKugel k;
    std::optional<SphereMeasures> measures;
    std::optional<PlaneSphereRel> relation;
    TKreis circle; // Circle, Halves
    TVektor touch; // Touching
    // A circle with extras: its area and the two caps (curved surfaces only).
    struct Caps {
        Extended area = 0;
        SphereMeasures cap1, cap2;
    };
    std::optional<Caps> caps;
};

struct SphereSpherePair {
    TKugel k1, k2;
    std::optional<SphereMeasures> measures1, measures2;
    std::optional<SphereSphereRel> relation;
    TKreis circle; // Circle
    Extended circleArea = 0;
    TVektor touch; // the touching cases
};

using PairResults = std::variant<PointPointPair, PointLinePair, PointPlanePair, LineLinePair,
                                 LinePlanePair, PlanePlanePair, PointSpherePair, LineSpherePair,
                                 PlaneSpherePair, SphereSpherePair>;

struct PairAnalysis {
    PleBody objects[2];   // object 1 and object 2 as entered
    bool swapped = false; // the pair's first object is object 2
    // The error flags (FE_DIVBYZERO, FE_OVERFLOW, FE_INVALID) that the
    // arithmetic of the analysis raised; 0 when it is sound.
    int errorFlags = 0;
    PairResults pair;
};

// The analysis of (o1, o2): the relation decided exactly on their exact
// slots (predicates.h), the results constructed in extended arithmetic; a
// quantity the decision found to be 0 is 0. Never throws, and leaves the
// floating-point status flags as it found them: the errors of its arithmetic
// are errorFlags. The log, when given, counts the decisions.
PairAnalysis AnalysePair(const PleBody& o1, const PleBody& o2, const PairRequest& request,
                         DecisionLog* log = nullptr);
