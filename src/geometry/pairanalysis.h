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

// Each result struct is written over the vector type V (geometry/geonumbers.h):
// the decimal analysis fills the TVektor instance (the names without "Of"),
// the exact one (exactanalysis.h) the instance over exact numbers.

template <class V> struct SphereMeasuresOf {
    NumOf<V> volume = 0;
    NumOf<V> surface = 0;
};

template <class V> struct PointPointPairOf {
    V p1, p2;
    PointPointRel relation = PointPointRel::Equal;
    NumOf<V> distance = 0;
    std::optional<V> midpoint;     // extras, apart
    std::optional<LineOf<V>> line; // extras, apart: through P1 and P2
    std::optional<Mirrored<V, V>> mirrors;
};

template <class V> struct PointLinePairOf {
    V p;
    LineOf<V> g;
    PointLineRel relation = PointLineRel::On;
    NumOf<V> distance = 0;
    // Off the line, or on it without the relation asked for:
    struct Foot {
        V foot;
        V perpendicular; // foot - p
        LineOf<V> line;  // the perpendicular line (foot, foot - p)
    };
    std::optional<Foot> foot;
    std::optional<TriangleOf<V>> triangle; // extras: P, G.a, G.a + G.b
    NumOf<V> triangleArea = 0;
    std::optional<Mirrored<V, LineOf<V>>> mirrors;
};

template <class V> struct PointPlanePairOf {
    V p;
    PlaneOf<V> e;
    PointPlaneRel relation = PointPlaneRel::On;
    NumOf<V> distance = 0;
    // Off the plane:
    std::optional<OriginSide> side; // extras
    V unitNormal;
    V foot;
    std::optional<Mirrored<V, PlaneOf<V>>> mirrors;
};

template <class V> struct LineLinePairOf {
    LineOf<V> g1, g2;
    LineLineRel relation = LineLineRel::Identical;
    NumOf<V> distance = 0; // parallel, skew
    NumOf<V> angle = 0;    // radians; and in degrees:
    NumOf<V> angleDegrees = 0;
    std::optional<V> cut;                  // intersecting, relation asked for
    std::optional<PointPairOf<V>> nearest; // skew, distances: the feet of the common perpendicular
    bool selfMirrored = false;
    std::optional<Mirrored<LineOf<V>, LineOf<V>>> mirrors;
};

template <class V> struct LinePlanePairOf {
    LineOf<V> g;
    PlaneOf<V> e;
    LinePlaneRel relation = LinePlaneRel::InPlane;
    NumOf<V> distance = 0;     // parallel
    NumOf<V> angle = 0;        // intersecting
    NumOf<V> angleDegrees = 0; // intersecting
    std::optional<V> cut;      // intersecting, relation asked for
    bool selfMirrored = false;
    std::optional<Mirrored<LineOf<V>, PlaneOf<V>>> mirrors;
};

template <class V> struct PlanePlanePairOf {
    PlaneOf<V> e1, e2;
    PlanePlaneRel relation = PlanePlaneRel::Identical;
    NumOf<V> distance = 0; // parallel
    NumOf<V> angle = 0;
    NumOf<V> angleDegrees = 0;
    std::optional<LineOf<V>> line; // intersecting, relation asked for
    bool selfMirrored = false;
    std::optional<Mirrored<PlaneOf<V>, PlaneOf<V>>> mirrors;
};

template <class V> struct PointSpherePairOf {
    V p;
    SphereOf<V> k;
    std::optional<SphereMeasuresOf<V>> measures; // extras
    PointSphereRel relation = PointSphereRel::OnSurface;
    NumOf<V> surfaceDistance = 0;
    NumOf<V> centreDistance = 0; // distances
};

// With the relation asked for:
template <class V> struct LineSpherePairOf {
    LineOf<V> g;
    SphereOf<V> k;
    std::optional<SphereMeasuresOf<V>> measures;
    std::optional<LineSphereRel> relation;
    PointPairOf<V> points; // PointsLineSphere
};

template <class V> struct PlaneSpherePairOf {
    PlaneOf<V> e;
    SphereOf<V> k;
    std::optional<SphereMeasuresOf<V>> measures;
    std::optional<PlaneSphereRel> relation;
    CircleOf<V> circle; // Circle, Halves
    V touch;            // Touching
    // A circle with extras: its area and the two caps (curved surfaces only).
    struct Caps {
        NumOf<V> area = 0;
        SphereMeasuresOf<V> cap1, cap2;
    };
    std::optional<Caps> caps;
};

template <class V> struct SphereSpherePairOf {
    SphereOf<V> k1, k2;
    std::optional<SphereMeasuresOf<V>> measures1, measures2;
    std::optional<SphereSphereRel> relation;
    CircleOf<V> circle; // Circle
    NumOf<V> circleArea = 0;
    V touch; // the touching cases
};

template <class V>
using PairResultsOf =
    std::variant<PointPointPairOf<V>, PointLinePairOf<V>, PointPlanePairOf<V>, LineLinePairOf<V>,
                 LinePlanePairOf<V>, PlanePlanePairOf<V>, PointSpherePairOf<V>, LineSpherePairOf<V>,
                 PlaneSpherePairOf<V>, SphereSpherePairOf<V>>;

using SphereMeasures = SphereMeasuresOf<TVektor>;
using PointPointPair = PointPointPairOf<TVektor>;
using PointLinePair = PointLinePairOf<TVektor>;
using PointPlanePair = PointPlanePairOf<TVektor>;
using LineLinePair = LineLinePairOf<TVektor>;
using LinePlanePair = LinePlanePairOf<TVektor>;
using PlanePlanePair = PlanePlanePairOf<TVektor>;
using PointSpherePair = PointSpherePairOf<TVektor>;
using LineSpherePair = LineSpherePairOf<TVektor>;
using PlaneSpherePair = PlaneSpherePairOf<TVektor>;
using SphereSpherePair = SphereSpherePairOf<TVektor>;
using PairResults = PairResultsOf<TVektor>;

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
// are errorFlags. The log, when given, counts the decisions; the tape, when
// given, records every branch taken, for the exact run (exactanalysis.h).
PairAnalysis AnalysePair(const PleBody& o1, const PleBody& o2, const PairRequest& request,
                         DecisionLog* log = nullptr, BranchTape* tape = nullptr);
