// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/fpcheck.h"
#include "core/realfuncs.h"
#include "core/vektor.h"
#include "geometry/bodies.h"
#include "geometry/predicates.h"

namespace {

// Checks the geometry of points, lines, planes and spheres in two ways: hand-worked cases compared
// exactly, and random objects with small integer coordinates compared with formulas worked out
// separately in rational arithmetic. Control runs in a fixed order: the wrappers build PleBody
// records and decide the relation, and the construction then takes that relation or cut choice as
// an argument. The rational types keep the expected values exact until they are converted to
// Extended, so a small tolerance is enough. The random tests each own a generator with a fixed
// seed, and the order of their draws determines the cases.
void ExpectVec(const TVektor& got, const TVektor& want, const std::string& what) {
    EXPECT_EQ(got.x, want.x) << what;
    EXPECT_EQ(got.y, want.y) << what;
    EXPECT_EQ(got.z, want.z) << what;
}

// The decisions and the constructions that take them, on records: each
// object exactly the rationals of its values.
LineLineRel RelationOfLines(const TGerade& g1, const TGerade& g2) {
    // The leading :: names the global function that works on records, not this wrapper. The
    // PleBody temporaries live until the end of the full expression, so they outlast the call.
    return ::RelationOfLines(PleBody(g1).LineRef(), PleBody(g2).LineRef());
}
LinePlaneRel RelationOfLineAndPlane(const TGerade& g, const TEbene& e) {
    return ::RelationOfLineAndPlane(PleBody(g).LineRef(), PleBody(e).PlaneRef());
}
PlanePlaneRel RelationOfPlanes(const TEbene& e1, const TEbene& e2) {
    return ::RelationOfPlanes(PleBody(e1).PlaneRef(), PleBody(e2).PlaneRef());
}
PointSphereRel RelationOfPointAndSphere(TVektor p, const TKugel& k) {
    return ::RelationOfPointAndSphere(PleBody(p).PointRef(), PleBody(k).SphereRef());
}
LineSphereRel RelationOfLineAndSphere(const TGerade& g, const TKugel& k) {
    return ::RelationOfLineAndSphere(PleBody(g).LineRef(), PleBody(k).SphereRef());
}
PlaneSphereRel RelationOfPlaneAndSphere(const TEbene& e, const TKugel& k) {
    return ::RelationOfPlaneAndSphere(PleBody(e).PlaneRef(), PleBody(k).SphereRef());
}
SphereSphereRel RelationOfSpheres(const TKugel& k1, const TKugel& k2) {
    return ::RelationOfSpheres(PleBody(k1).SphereRef(), PleBody(k2).SphereRef());
}
// The choice belongs to the planes in this order. A construction that takes it must get the same
// e1 and e2, not the pair exchanged.
PlaneCutChoice CutChoice(const TEbene& e1, const TEbene& e2) {
    return CutChoiceOfPlanes(PleBody(e1).PlaneRef(), PleBody(e2).PlaneRef());
}
TGerade IntersectPlanePlane(const TEbene& e1, const TEbene& e2) {
    return ::IntersectPlanePlane(e1, e2, CutChoice(e1, e2));
}
// The relation comes from the caller and is passed on as given, while the cut choice is worked out
// here even for parallel planes.
TEbene MirrorPlaneAtPlane(const TEbene& e1, const TEbene& e2, PlanePlaneRel rel) {
    return ::MirrorPlaneAtPlane(e1, e2, rel, CutChoice(e1, e2));
}
// Whether the line is perpendicular is decided on the records and handed over, so a right angle
// need not come out of rounded arithmetic.
Extended AngleLinePlane(const TGerade& g, const TEbene& e) {
    return ::AngleLinePlane(g, e,
                            LinePerpendicularToPlane(PleBody(g).LineRef(), PleBody(e).PlaneRef()));
}

// A line is a point followed by a direction, which need not have unit length.
const TGerade kXAxis{{0, 0, 0}, {1, 0, 0}};
// A plane is a point and two directions. Here b x c = (0, 0, 1), so signed distances from this
// plane are positive above it.
const TEbene kPlaneZ0{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

// --- exact cases -----------------------------------------------------------

struct LineLineCase {
    TGerade g1, g2;
    LineLineRel rel;
    // For skew lines the sign is that of (a2 - a1) . (b1 x b2). In the fourth row b1 x b2 = (0,
    // -1, 0) and a2 - a1 = (0, 1, 1), which gives -1.
    Extended value;
};

TEST(Bodies, RelLineLineCases) {
    const LineLineCase cases[] = {
        {kXAxis, {{2, 0, 0}, {-3, 0, 0}}, LineLineRel::Identical, 0},
        {kXAxis, {{0, 1, 0}, {2, 0, 0}}, LineLineRel::Parallel, 1}, // at distance 1
        {kXAxis, {{0, 0, 0}, {1, 1, 0}}, LineLineRel::Intersecting, 0},
        {kXAxis, {{0, 1, 1}, {0, 0, 1}}, LineLineRel::Skew, -1},     // signed distance
        {kXAxis, {{0, 0, 2}, {0, 1, 0}}, LineLineRel::Skew, 2},      // other sign
        {{{0, 0, 0}, {0, 0, 0}}, kXAxis, LineLineRel::Identical, 0}, // zero direction, on it
    };
    for (const auto& c : cases) {
        const LineLineRel r = RelationOfLines(c.g1, c.g2);
        EXPECT_EQ(r, c.rel);
        // The distance takes the relation just computed, so a wrong relation can show up here as a
        // second failure.
        EXPECT_EQ(LineLineDistance(c.g1, c.g2, r), c.value);
    }
    TVektor n1, n2;
    // The first foot lies on the first line and the second on the second. The vertical line
    // through (0, 1, 0) is nearest to the x axis at the origin, so the feet are one unit apart in
    // y.
    CommonPerpendicular(kXAxis.a, kXAxis.b, {0, 1, 1}, {0, 0, 1}, n1, n2);
    ExpectVec(n1, {0, 0, 0}, "N1");
    ExpectVec(n2, {0, 1, 0}, "N2");
}

TEST(Bodies, RelLinePlaneAndPlanePlane) {
    // value: the signed distance of a parallel pair
    struct Case {
        TGerade g;
        LinePlaneRel rel;
        Extended value;
    };
    const Case lp[] = {
        {{{1, 2, 0}, {1, 1, 0}}, LinePlaneRel::InPlane, 0},
        {{{1, 2, 3}, {1, 1, 0}}, LinePlaneRel::Parallel, 3},
        {{{1, 2, -3}, {0, 1, 0}}, LinePlaneRel::Parallel, -3},
        {{{1, 2, 3}, {0, 1, 1}}, LinePlaneRel::Intersecting, 0},
    };
    for (const auto& c : lp) {
        const LinePlaneRel r = RelationOfLineAndPlane(c.g, kPlaneZ0);
        EXPECT_EQ(r, c.rel);
        // The value of the other rows is a filler and is not compared.
        if (r == LinePlaneRel::Parallel) {
            EXPECT_EQ(SignedDistPE(c.g.a, kPlaneZ0), c.value);
        }
    }
    struct PCase {
        TEbene e;
        PlanePlaneRel rel;
        Extended value;
    };
    // The first two planes have the normal (0, 0, -2), opposite to that of z = 0. This must change
    // neither the relation nor the sign of the distance, which is measured along the normal of
    // kPlaneZ0.
    const PCase pp[] = {
        {{{5, 5, 0}, {1, 1, 0}, {2, 0, 0}}, PlanePlaneRel::Identical, 0},
        {{{5, 5, 2}, {1, 1, 0}, {2, 0, 0}}, PlanePlaneRel::Parallel, 2},
        {{{1, 0, 0}, {1, 0, 1}, {0, 1, 0}}, PlanePlaneRel::Intersecting, 0},
    };
    for (const auto& c : pp) {
        const PlanePlaneRel r = RelationOfPlanes(c.e, kPlaneZ0);
        EXPECT_EQ(r, c.rel);
        if (r == PlanePlaneRel::Parallel) {
            EXPECT_EQ(SignedDistPE(c.e.a, kPlaneZ0), c.value);
        }
    }
    // z = 0 against x - z = 1: (a, c) is parallel to E2, the cut line runs along c.
    const TGerade cut = IntersectPlanePlane(kPlaneZ0, {{1, 0, 0}, {1, 0, 1}, {0, 1, 0}});
    // From the origin, t * (1, 0, 0) fulfils x - z = 1 at t = 1, which is the expected point.
    ExpectVec(cut.a, {1, 0, 0}, "cut point");
    ExpectVec(cut.b, {0, 1, 0}, "cut direction");
    // A plane whose first direction lies in the other plane.
    const TGerade in = IntersectPlanePlane({{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}, kPlaneZ0);
    ExpectVec(in.a, {0, 0, 0}, "in point");
    ExpectVec(in.b, {1, 0, 0}, "in direction");
    // First direction parallel to the other plane but off it.
    const TGerade par = IntersectPlanePlane({{0, 0, 1}, {1, 0, 0}, {0, 1, -1}}, kPlaneZ0);
    // Going from (0, 0, 1) once along c = (0, 1, -1) reaches z = 0 at (0, 1, 0). The direction is
    // then b, the one that stays parallel.
    ExpectVec(par.a, {0, 1, 0}, "par point");
    ExpectVec(par.b, {1, 0, 0}, "par direction");
    // Both directions meet the plane: the line through the two cut points.
    const TGerade two = IntersectPlanePlane({{0, 0, 1}, {1, 0, -1}, {0, 1, -1}}, kPlaneZ0);
    // The cut points are a + b = (1, 0, 0) and a + c = (0, 1, 0). The direction is the second
    // minus the first, so exchanging them would flip its sign and fail the exact comparison.
    ExpectVec(two.a, {1, 0, 0}, "two point");
    ExpectVec(two.b, {-1, 1, 0}, "two direction");
    // E1.a lies in E2: both cut points coincide, the line runs along n1 x n2.
    const TGerade same = IntersectPlanePlane({{0, 0, 0}, {1, 0, 1}, {0, 1, 1}}, kPlaneZ0);
    // Here n1 = (-1, -1, 1) and n2 = (0, 0, 1), so n1 x n2 = (-1, 1, 0). The difference of the two
    // cut points would be the zero vector and give no direction.
    ExpectVec(same.a, {0, 0, 0}, "same point");
    ExpectVec(same.b, {-1, 1, 0}, "same direction");
}

TEST(Bodies, PointsAndFeet) {
    const TVektor p{0, 0, 1};
    ExpectVec(FootOnLine(p, kXAxis), {0, 0, 0}, "foot");
    EXPECT_EQ(DistPG(p, kXAxis), 1);
    const TGerade perp = PerpLine(p, kXAxis);
    // The direction runs from the point to its foot, not the other way, and keeps the length of
    // that distance.
    ExpectVec(perp.b, {0, 0, -1}, "perp");
    ExpectVec(MirrorPointAtLine(p, kXAxis), {0, 0, -1}, "mirror P");
    const TGerade ml = MirrorLineAtPoint(kXAxis, p);
    // The base point of the line is itself reflected: 2 * (0, 0, 1) - (0, 0, 0).
    ExpectVec(ml.a, {0, 0, 2}, "mirror G");
    const TTriangle t = TrianglePoints(p, kXAxis);
    EXPECT_EQ(TriangleArea(t.a, t.b, t.c), 0.5L);
    // Zero direction and zero normal are guarded.
    ExpectVec(FootOnLine(p, {{1, 2, 3}, {0, 0, 0}}), {1, 2, 3}, "zero direction");
    // The two directions are parallel, so b x c is zero. The point then counts as its own foot at
    // distance 0, which avoids a division by zero.
    const TEbene flat{{1, 1, 1}, {1, 0, 0}, {2, 0, 0}};
    ExpectVec(FootOnPlane(p, flat), p, "zero normal");
    EXPECT_EQ(SignedDistPE(p, flat), 0);
    // Plane z = -1, point above: both on the positive side.
    const TEbene below{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(SignedDistPE(p, below), 2);
    EXPECT_EQ(SignedDistPE(ZeroVektor, below), 1);
    ExpectVec(FootOnPlane(p, below), {0, 0, -1}, "foot on plane");
    // Twice the foot minus the point: 2 * (-1) - 1 = -3 in z.
    ExpectVec(MirrorPointAtPlane(p, below), {0, 0, -3}, "mirror at plane");
    ExpectVec(MirrorPlaneAtPoint(below, p).a, {0, 0, 3}, "plane at point");
    ExpectVec(Midpoint({1, 2, 3}, {4, 6, 3}), {2.5L, 4, 3}, "midpoint");
    // The second argument is the centre of the reflection: 2 * 4 - 1 = 7 and 2 * 6 - 2 = 10.
    ExpectVec(MirrorPointAtPoint({1, 2, 3}, {4, 6, 3}), {7, 10, 3}, "point at point");
}

TEST(Bodies, SphereRelations) {
    const TKugel k{{0, 0, 0}, 5};
    struct Case {
        TVektor p;
        PointSphereRel rel;
        Extended delta; // distance to the centre - r
    };
    // The far point checks that squaring a large coordinate does no harm. At that size the 5 is
    // lost in rounding, on both sides of the comparison alike. The centre has a relation of its
    // own and does not count as Inside.
    const Case pk[] = {{{0, 0, 5}, PointSphereRel::OnSurface, 0},
                       {{1, 0, 0}, PointSphereRel::Inside, -4},
                       {{1e30L, 0, 0}, PointSphereRel::Outside, 1e30L - 5},
                       {{0, 0, 0}, PointSphereRel::Centre, -5}};
    for (const auto& c : pk) {
        EXPECT_EQ(RelationOfPointAndSphere(c.p, k), c.rel);
        EXPECT_EQ(DistPP(c.p, k.m) - k.r, c.delta);
    }
    struct LCase {
        TGerade g;
        LineSphereRel rel;
        TVektor x1, x2;
    };
    // The meaning of the two points depends on the relation. For the secant, half the chord is
    // sqrt(25 - 9) = 4, and the first point lies in the direction of the line, whose length 2 must
    // not scale the result. A tangent gives its one point twice. For a line that misses, they are
    // the foot on the line and the sphere's point nearest to it.
    const LCase gk[] = {
        {{{0, 0, 5}, {1, 0, 0}}, LineSphereRel::Tangent, {0, 0, 5}, {0, 0, 5}},
        {{{0, 0, 3}, {2, 0, 0}}, LineSphereRel::Secant, {4, 0, 3}, {-4, 0, 3}},
        {{{0, 0, 7}, {1, 0, 0}}, LineSphereRel::Apart, {0, 0, 7}, {0, 0, 5}},
        {{{-1, 0, 0}, {1, 0, 0}}, LineSphereRel::ThroughCentre, {5, 0, 0}, {-5, 0, 0}},
    };
    for (const auto& c : gk) {
        const LineSphereRel rel = RelationOfLineAndSphere(c.g, k);
        EXPECT_EQ(rel, c.rel);
        // The construction gets the relation found above and does not depend on the table's
        // expectation.
        const TPointPair x = PointsLineSphere(c.g, k, rel);
        ExpectVec(x.p1, c.x1, "X1");
        ExpectVec(x.p2, c.x2, "X2");
    }
}

// The relation of a plane and a sphere with what they meet in.
struct PlaneSphere {
    // Read this before m: a circle belongs to Circle and Halves, a touching point to Touching.
    PlaneSphereRel rel;
    TPlaneSphere m;
};
// The relation is decided once and then given to the construction, so the two parts of the result
// cannot disagree about the case.
PlaneSphere MeetPlaneSphere(const TEbene& e, const TKugel& k) {
    const PlaneSphereRel rel = RelationOfPlaneAndSphere(e, k);
    return {rel, PlaneSphereMeeting(e, k, rel)};
}

struct SphereSphere {
    SphereSphereRel rel;
    TSphereSphere m;
};
// The order of the spheres matters, because several relations say which of the two is the inner
// one.
SphereSphere MeetSpheres(const TKugel& k1, const TKugel& k2) {
    const SphereSphereRel rel = RelationOfSpheres(k1, k2);
    return {rel, SphereSphereMeeting(k1, k2, rel)};
}

TEST(Bodies, PlaneSphereCases) {
    // The centre is 3 above the plane, so s = 3 and the circle's radius is sqrt(25 - 9) = 4. The
    // circle vector points from the sphere's centre towards the plane, hence downwards.
    const PlaneSphere c = MeetPlaneSphere(kPlaneZ0, {{0, 0, 3}, 5});
    EXPECT_EQ(c.rel, PlaneSphereRel::Circle);
    ExpectVec(c.m.circle.m, {0, 0, 0}, "circle centre");
    ExpectVec(c.m.circle.n, {0, 0, -1}, "circle vector");
    EXPECT_EQ(c.m.circle.r, 4);
    EXPECT_EQ(c.m.s, 3);
    // A cap of height h has the volume pi * h^2 * (3r - h) / 3. With r = 5 and h = 5 - 3 = 2 this
    // is 4 * pi * 13 / 3. It is compared with a tolerance because the order of the roundings may
    // differ.
    EXPECT_NEAR(static_cast<double>(CapVolume(5, 2)), static_cast<double>(4 * kPi * 13 / 3), 1e-13);
    // The arguments are the circle's radius and the cap's height: pi * (16 + 4). This equals 2 *
    // pi * 5 * 2, the curved surface without the base.
    EXPECT_EQ(CapSurface(4, 2), 20 * kPi);
    EXPECT_EQ(CircleArea(c.m.circle), 16 * kPi);

    const PlaneSphere t = MeetPlaneSphere(kPlaneZ0, {{0, 0, -5}, 5});
    EXPECT_EQ(t.rel, PlaneSphereRel::Touching);
    ExpectVec(t.m.touch, {0, 0, 0}, "touch");
    EXPECT_EQ(RelationOfPlaneAndSphere(kPlaneZ0, {{0, 0, 6}, 5}), PlaneSphereRel::Apart);
    // Through the centre: the great circle, its normal the plane's own.
    const PlaneSphere h = MeetPlaneSphere(kPlaneZ0, {{1, 2, 0}, 5});
    EXPECT_EQ(h.rel, PlaneSphereRel::Halves);
    ExpectVec(h.m.circle.m, {1, 2, 0}, "great circle centre");
    // There is no vector from the centre to the plane to take here, since its length would be
    // zero.
    ExpectVec(h.m.circle.n, {0, 0, 1}, "great circle vector");
    EXPECT_EQ(h.m.circle.r, 5);
    // A centre off the plane by a distance too small to change the radius is
    // still off it: a circle, of the sphere's radius when rounded.
    const PlaneSphere near = MeetPlaneSphere(kPlaneZ0, {{1, 2, 1e-30L}, 5});
    EXPECT_EQ(near.rel, PlaneSphereRel::Circle);
    EXPECT_EQ(near.m.circle.r, 5);
    // A negative radius never meets the plane.
    EXPECT_EQ(RelationOfPlaneAndSphere(kPlaneZ0, {{0, 0, 0}, -1}), PlaneSphereRel::Apart);
}

TEST(Bodies, SphereSphereCases) {
    struct Case {
        TKugel k1, k2;
        SphereSphereRel rel;
        // This is compared in every row, so a relation without a touching point must leave it as
        // {} initialises it.
        TVektor touch;
    };
    // The number at the end of a relation names the inner sphere. In the fifth row the distance 1
    // equals 2 - 1, so sphere 1 touches from inside, at (-1, 0, 0), on the side away from the
    // other centre.
    const Case cases[] = {
        {{{1, 1, 1}, 2}, {{1, 1, 1}, 2}, SphereSphereRel::Identical, {}},
        {{{1, 1, 1}, 1}, {{1, 1, 1}, 2}, SphereSphereRel::ConcentricInside1, {}},
        {{{1, 1, 1}, 3}, {{1, 1, 1}, 2}, SphereSphereRel::ConcentricInside2, {}},
        {{{-1, 0, 0}, 1}, {{1, 0, 0}, 1}, SphereSphereRel::TouchingOutside, {0, 0, 0}},
        {{{0, 0, 0}, 1}, {{1, 0, 0}, 2}, SphereSphereRel::TouchingInside1, {-1, 0, 0}},
        {{{0, 0, 0}, 2}, {{1, 0, 0}, 1}, SphereSphereRel::TouchingInside2, {2, 0, 0}},
        {{{0, 0, 0}, 1}, {{5, 0, 0}, 1}, SphereSphereRel::Apart, {}},
        {{{0, 0, 0}, 1}, {{1, 0, 0}, 5}, SphereSphereRel::Inside1, {}},
        {{{0, 0, 0}, 5}, {{1, 0, 0}, 1}, SphereSphereRel::Inside2, {}},
    };
    for (const auto& c : cases) {
        const SphereSphere r = MeetSpheres(c.k1, c.k2);
        EXPECT_EQ(r.rel, c.rel);
        ExpectVec(r.m.touch, c.touch, "touch");
    }
    // The plane of the circle is halfway between the equal spheres, so its radius is sqrt(1 -
    // 0.25). The circle vector points from the first centre to the second.
    const SphereSphere circle = MeetSpheres({{0, 0, 0}, 1}, {{1, 0, 0}, 1});
    EXPECT_EQ(circle.rel, SphereSphereRel::Circle);
    ExpectVec(circle.m.circle.m, {0.5L, 0, 0}, "circle centre");
    ExpectVec(circle.m.circle.n, {1, 0, 0}, "circle vector");
    EXPECT_EQ(circle.m.circle.r, std::sqrt(0.75L));
}

TEST(Bodies, AnglesAndReflections) {
    EXPECT_EQ(AngleLineLine(kXAxis, {{0, 0, 0}, {0, 3, 0}}), kPi / 2);
    // Lines have no orientation, so opposite directions enclose the angle 0 and not pi.
    EXPECT_EQ(AngleLineLine(kXAxis, {{0, 0, 0}, {-1, 0, 0}}), 0);
    // A zero direction has no angle. The expected answer is 0, not a NaN.
    EXPECT_EQ(AngleLineLine(kXAxis, {{0, 0, 0}, {0, 0, 0}}), 0);
    EXPECT_EQ(AngleLinePlane({{1, 1, 1}, {0, 0, 2}}, kPlaneZ0), kPi / 2);
    EXPECT_EQ(AnglePlanePlane(kPlaneZ0, {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}), kPi / 2);

    const TGerade diag{{0, 0, 0}, {1, 1, 0}};
    const TGerade m2 = MirrorLineAtLine(diag, kXAxis, LineLineRel::Intersecting);
    ExpectVec(m2.a, {0, 0, 0}, "intersecting point");
    ExpectVec(m2.b, {1, -1, 0}, "intersecting direction");
    const TGerade m1 = MirrorLineAtLine({{0, 1, 0}, {2, 0, 0}}, kXAxis, LineLineRel::Parallel);
    ExpectVec(m1.a, {0, -1, 0}, "parallel point");
    // Reflection at a line is a half turn about it. About the vertical line through (0, 1, 0) it
    // takes (x, y, z) to (-x, 2 - y, z), so the origin goes to (0, 2, 0) and the direction is
    // reversed.
    const TGerade m3 = MirrorLineAtLine(kXAxis, {{0, 1, 1}, {0, 0, 1}}, LineLineRel::Skew);
    ExpectVec(m3.a, {0, 2, 0}, "skew point");
    ExpectVec(m3.b, {-1, 0, 0}, "skew direction");
    ExpectVec(MirrorLineAtLine(diag, diag, LineLineRel::Identical).b, diag.b, "identical");

    // The line meets z = 0 at t = -1, in (-1, 0, 0). That point stays fixed and becomes the new
    // base point, while the direction changes its sign in z.
    const TGerade gp =
        MirrorLineAtPlane({{0, 0, 1}, {1, 0, 1}}, kPlaneZ0, LinePlaneRel::Intersecting);
    ExpectVec(gp.a, {-1, 0, 0}, "line at plane point");
    ExpectVec(gp.b, {1, 0, -1}, "line at plane direction");
    ExpectVec(MirrorLineAtPlane({{0, 0, 1}, {1, 0, 0}}, kPlaneZ0, LinePlaneRel::Parallel).a,
              {0, 0, -1}, "parallel line");

    const TEbene pl = MirrorPlaneAtLine(kPlaneZ0, {{0, 0, 1}, {1, 0, 0}}, LinePlaneRel::Parallel);
    ExpectVec(pl.a, {0, 0, 2}, "plane at parallel line");
    // The half turn about the direction (1, 0, 1) exchanges x and z and negates y. So b = (1, 0,
    // 0) becomes (0, 0, 1) and c = (0, 1, 0) becomes (0, -1, 0).
    const TEbene pl2 =
        MirrorPlaneAtLine(kPlaneZ0, {{0, 0, 0}, {1, 0, 1}}, LinePlaneRel::Intersecting);
    ExpectVec(pl2.a, {0, 0, 0}, "plane at line point");
    ExpectVec(pl2.b, {0, 0, 1}, "plane at line b");
    ExpectVec(pl2.c, {0, -1, 0}, "plane at line c");

    // z = 0 reflected at x - z = 1 is x = 1.
    const TEbene e = MirrorPlaneAtPlane(kPlaneZ0, {{1, 0, 0}, {1, 0, 1}, {0, 1, 0}},
                                        PlanePlaneRel::Intersecting);
    // The point and b describe the cut line, which the reflection leaves in place. The third
    // vector is (1, 0, 0) reflected: with the normal n = (-1, 0, 1) it is (1, 0, 0) + n = (0, 0,
    // 1).
    ExpectVec(e.a, {1, 0, 0}, "plane at plane point");
    ExpectVec(e.b, {0, 1, 0}, "plane at plane b");
    ExpectVec(e.c, {0, 0, 1}, "plane at plane c");
    ExpectVec(
        MirrorPlaneAtPlane({{0, 0, 2}, {1, 0, 0}, {0, 1, 0}}, kPlaneZ0, PlanePlaneRel::Parallel).a,
        {0, 0, -2}, "parallel planes");
}

TEST(Bodies, DegenerateInputRaisesNothing) {
    // Floating-point flags are sticky, so whatever earlier code raised must be cleared or it would
    // be charged to the calls below.
    ClearFloatFlags();
    const TGerade zero{{1, 2, 3}, {0, 0, 0}};
    // Neither direction has a length, so there is no normal to divide by.
    const TEbene flat{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    (void)RelationOfLines(zero, zero);
    (void)LineLineDistance(zero, zero, RelationOfLines(zero, zero));
    (void)RelationOfLineAndPlane(zero, flat);
    (void)RelationOfPlanes(flat, flat);
    (void)AngleLineLine(zero, zero);
    (void)AnglePlanePlane(flat, flat);
    (void)PointsLineSphere(zero, {{1, 2, 3}, 1}, RelationOfLineAndSphere(zero, {{1, 2, 3}, 1}));
    (void)MeetPlaneSphere(flat, {{0, 0, 0}, 1});
    (void)MeetSpheres({{0, 0, 0}, -1}, {{1, 0, 0}, -1});
    (void)MirrorPointAtPlane({1, 1, 1}, flat);
    // The results above are thrown away on purpose. What counts is that no checked flag was left
    // behind, since the check reports one by throwing.
    EXPECT_NO_THROW(CheckFloatFlags());
}

// --- independent check against exact rational arithmetic ------------------

using i128 = __int128;

// Euclid's algorithm on the absolute values: 12 and 18 go through (18, 12) and (12, 6) to (6, 0),
// giving 6. If one argument is zero the result is the other's absolute value, and two zeros give
// 0.
i128 Gcd(i128 a, i128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const i128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// An exact fraction in lowest terms with the sign in n. A zero is therefore a fraction with n ==
// 0, and the tests read signs from n alone. The products are formed before reducing and must fit
// into 128 bits, which the small integer inputs see to.
struct Q {
    i128 n = 0, d = 1;
    // Restores the normal form after each operation: 6 / -4 becomes -6 / 4 and then -3 / 2. The
    // defaults also let a plain integer stand for a fraction. A zero denominator is not caught, so
    // callers must exclude it.
    Q(i128 num = 0, i128 den = 1) : n(num), d(den) {
        if (d < 0) n = -n, d = -d;
        const i128 g = Gcd(n, d);
        if (g > 1) n /= g, d /= g;
    }
    // While n and d fit into the mantissa of Extended, the division is the one rounding step.
    Extended Value() const { return static_cast<Extended>(n) / static_cast<Extended>(d); }
};
Q operator+(Q a, Q b) {
    return {a.n * b.d + b.n * a.d, a.d * b.d};
}
Q operator-(Q a, Q b) {
    return {a.n * b.d - b.n * a.d, a.d * b.d};
}
Q operator*(Q a, Q b) {
    return {a.n * b.n, a.d * b.d};
}
// A negative divisor puts its sign into the denominator, and the constructor moves it back to n.
// The divisor must not be zero, which is why the tests skip degenerate objects before dividing.
Q operator/(Q a, Q b) {
    return {a.n * b.d, a.d * b.n};
}

struct QV {
    Q x, y, z;
};
QV operator+(QV a, QV b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
QV operator-(QV a, QV b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
QV operator*(Q s, QV v) {
    return {s * v.x, s * v.y, s * v.z};
}
Q Dot(QV a, QV b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Without rounding, a zero result means that the two vectors really are parallel or that one of
// them is zero.
QV Cross(QV a, QV b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
bool IsZero(QV v) {
    return v.x.n == 0 && v.y.n == 0 && v.z.n == 0;
}
// The cast cuts off fractions, so this is exact for whole-number coordinates and wrong for others:
// 2.5 would become 2. Only generated inputs go through it, not computed results.
QV ToQ(TVektor v) {
    return {Q(static_cast<i128>(v.x)), Q(static_cast<i128>(v.y)), Q(static_cast<i128>(v.z))};
}

// Relative 1e-15 for values of at least 1, absolute below.
bool Close(Extended got, Extended want) {
    // A wanted 1000 allows an error of 1e-12, a wanted 0.001 still 1e-15. A NaN in got makes the
    // comparison false and so fails.
    const Extended scale = std::fabs(want) > 1 ? std::fabs(want) : 1;
    return std::fabs(got - want) <= 1e-15L * scale;
}

// The case number in the message leads back to the round that failed. The values are printed as
// double and can look equal although the comparison in Extended failed.
void ExpectClose(TVektor got, QV want, const char* what, int i) {
    EXPECT_TRUE(Close(got.x, want.x.Value()) && Close(got.y, want.y.Value()) &&
                Close(got.z, want.z.Value()))
        << what << " case " << i << ": (" << static_cast<double>(got.x) << ", "
        << static_cast<double>(got.y) << ", " << static_cast<double>(got.z) << ") vs ("
        << static_cast<double>(want.x.Value()) << ", " << static_cast<double>(want.y.Value())
        << ", " << static_cast<double>(want.z.Value()) << ")";
}

// The argument must not be negative. Squared lengths stay exact up to this point, and the root is
// taken last.
Extended Sqrt(Q q) {
    return std::sqrt(q.Value());
}

// The angle between two directions by atan2 of sine and cosine parts.
Extended AngleIndependent(QV a, QV b) {
    const QV c = Cross(a, b);
    const Extended s = Sqrt(Dot(c, c));
    // The absolute value folds the angle into 0 to pi / 2. The lengths of a and b are common to
    // both parts and cancel in atan2: (1, 0, 0) and (-1, 1, 0) give 1 and 1, hence pi / 4.
    const Extended co = std::fabs(Dot(a, b).Value());
    return std::atan2(s, co);
}

// Draws vectors with whole coordinates from -5 to 5, which both Extended and Q hold exactly. The
// two sides of a comparison thus start from the same object.
class RandomObjects {
public:
    explicit RandomObjects(unsigned seed) : gen_(seed) {}
    TVektor Vec() {
        std::uniform_int_distribution<int> d(-5, 5);
        // A braced list is evaluated from left to right, so x, y and z take their numbers from the
        // generator in that order. As arguments of a function call the order would be open.
        return {static_cast<Extended>(d(gen_)), static_cast<Extended>(d(gen_)),
                static_cast<Extended>(d(gen_))};
    }
    // Draws again until a coordinate differs from zero. One vector in 11^3 = 1331 is rejected on
    // average, so the loop ends quickly.
    TVektor NonZero() {
        for (;;) {
            const TVektor v = Vec();
            if (v.x != 0 || v.y != 0 || v.z != 0) return v;
        }
    }
    // Both bounds can occur.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }

private:
    // Shared by all draws of the object, so an added or removed draw changes every later case of
    // that test.
    std::mt19937 gen_;
};

constexpr int kRounds = 300;

TEST(BodiesIndependent, PointLineAndPointPlane) {
    RandomObjects r(12345);
    for (int i = 0; i < kRounds; ++i) {
        const TVektor p = r.Vec();
        const TGerade g{r.Vec(), r.NonZero()};
        const QV P = ToQ(p), A = ToQ(g.a), B = ToQ(g.b);
        // The foot is the projection of P - A on the direction. B is a nonzero whole-number
        // vector, so the divisor is at least 1.
        const QV F = A + (Dot(P - A, B) / Dot(B, B)) * B;
        ExpectClose(FootOnLine(p, g), F, "foot on line", i);
        EXPECT_TRUE(Close(DistPG(p, g), Sqrt(Dot(F - P, F - P)))) << i;
        ExpectClose(MirrorPointAtLine(p, g), Q(2) * F - P, "mirror at line", i);

        TEbene e{r.Vec(), r.NonZero(), r.NonZero()};
        const QV N = Cross(ToQ(e.b), ToQ(e.c));
        // Two nonzero directions can still be parallel and span no plane. The line checks of the
        // round are already done by then.
        if (IsZero(N)) continue;
        // The step along N from the point to the plane, in units of N rather than of length, so
        // the foot needs no square root.
        const Q t = Dot(ToQ(e.a) - P, N) / Dot(N, N);
        ExpectClose(FootOnPlane(p, e), P + t * N, "foot on plane", i);
        // Signed distance as (P - a).n / |n|, the sign taken apart.
        const Q num = Dot(P - ToQ(e.a), N);
        // With N = (0, 0, 2) and a point 3 above the plane, num = 6 and 36 / 4 = 9, whose root is
        // 3. Squaring loses the sign, so it is taken from num.
        const Extended dist = std::sqrt((num * num / Dot(N, N)).Value());
        EXPECT_TRUE(Close(SignedDistPE(p, e), num.n < 0 ? -dist : dist)) << i;
        ExpectClose(MirrorPointAtPlane(p, e), Q(2) * (P + t * N) - P, "mirror at plane", i);
    }
}

TEST(BodiesIndependent, LineLine) {
    RandomObjects r(777);
    int intersecting = 0, skew = 0;
    for (int i = 0; i < kRounds; ++i) {
        const TVektor b1 = r.NonZero(), b2 = r.NonZero();
        const QV B1 = ToQ(b1), B2 = ToQ(b2);
        const QV W = Cross(B1, B2);
        // Parallel lines have no single pair of nearest points, and det below would be zero.
        if (IsZero(W)) continue;
        // Even rounds: lines through a common integer point; odd: random.
        TGerade g1, g2;
        if (i % 2 == 0) {
            const TVektor s = r.Vec();
            const Extended k1 = r.Int(-2, 2), k2 = r.Int(-2, 2);
            // The base point is moved back k1 steps from the common point s, so the line reaches s
            // at t = k1. Whole k1 and k2 keep the coordinates whole, as ToQ needs.
            g1 = {VSub(s, VScale(b1, k1)), b1};
            g2 = {VSub(s, VScale(b2, k2)), b2};
        } else {
            // Random lines may meet as well, so the branch below depends on tau and not on the
            // parity of the round.
            g1 = {r.Vec(), b1};
            g2 = {r.Vec(), b2};
        }
        const QV A1 = ToQ(g1.a), A2 = ToQ(g2.a);
        // For lines that are not parallel this is zero exactly when they meet. Otherwise its sign
        // is the sign of the expected distance.
        const Q tau = Dot(A2 - A1, W);
        const LineLineRel rel = RelationOfLines(g1, g2);
        // Exchanging the lines must give the identical number, not just a close one.
        EXPECT_TRUE(AngleLineLine(g1, g2) == AngleLineLine(g2, g1)) << i;
        EXPECT_TRUE(Close(AngleLineLine(g1, g2), AngleIndependent(B1, B2))) << i;
        // Nearest points by Cramer's rule on the normal equations.
        const Q b11 = Dot(B1, B1), b12 = Dot(B1, B2), b22 = Dot(B2, B2);
        const Q r1 = Dot(A2 - A1, B1), r2 = Dot(A2 - A1, B2);
        // This is -|W|^2, which cannot be zero after the check above.
        const Q det = b12 * b12 - b11 * b22;
        const Q t = (b12 * r2 - b22 * r1) / det;
        const Q s = (b11 * r2 - b12 * r1) / det;
        // For lines that meet, both points are the same, so N1 also serves as the expected cut
        // point.
        const QV N1 = A1 + t * B1, N2 = A2 + s * B2;
        if (tau.n == 0) {
            ++intersecting;
            EXPECT_EQ(rel, LineLineRel::Intersecting) << i;
            ExpectClose(LineLineCut(g1.a, g1.b, g2.a, g2.b), N1, "cut", i);
        } else {
            ++skew;
            EXPECT_EQ(rel, LineLineRel::Skew) << i;
            const Extended dist = std::sqrt((tau * tau / Dot(W, W)).Value());
            EXPECT_TRUE(Close(LineLineDistance(g1, g2, rel), tau.n < 0 ? -dist : dist)) << i;
            TVektor f1, f2;
            CommonPerpendicular(g1.a, g1.b, g2.a, g2.b, f1, f2);
            ExpectClose(f1, N1, "N1", i);
            ExpectClose(f2, N2, "N2", i);
        }
    }
    // Makes sure that both branches were really exercised. Without these limits the test could
    // pass after checking hardly a pair.
    EXPECT_GT(intersecting, 50);
    EXPECT_GT(skew, 50);
}

TEST(BodiesIndependent, LinePlaneAndPlanePlane) {
    RandomObjects r(4242);
    int misjudged = 0;
    for (int i = 0; i < kRounds; ++i) {
        const TGerade g{r.Vec(), r.NonZero()};
        const TEbene e{r.Vec(), r.NonZero(), r.NonZero()};
        const QV N = Cross(ToQ(e.b), ToQ(e.c));
        if (IsZero(N)) continue;
        const QV A = ToQ(g.a), B = ToQ(g.b);
        const Q bn = Dot(B, N);
        const LinePlaneRel rel = RelationOfLineAndPlane(g, e);
        // A line exactly parallel to the plane is passed over, with no claim about its relation.
        if (bn.n != 0) {
            EXPECT_EQ(rel, LinePlaneRel::Intersecting) << i;
            // Inserting A + t * B into the plane's equation gives t = (a - A) . N / (B . N), which
            // is why B . N must not be zero.
            const QV S = A + (Dot(ToQ(e.a) - A, N) / bn) * B;
            ExpectClose(LinePlaneCut(g.a, g.b, e.a, e.b, e.c), S, "line-plane cut", i);
            // Angle with the plane: the complement of the angle with the normal.
            const QV c = Cross(B, N);
            // The sine part with the plane is the cosine part with the normal, so the arguments
            // are exchanged compared with AngleIndependent.
            const Extended angle = std::atan2(std::fabs(bn.Value()), Sqrt(Dot(c, c)));
            EXPECT_TRUE(Close(AngleLinePlane(g, e), angle)) << i;
        }

        const TEbene e2{r.Vec(), r.NonZero(), r.NonZero()};
        const QV N2 = Cross(ToQ(e2.b), ToQ(e2.c));
        // The rest needs a unique cut line, so planes with parallel normals are skipped as well.
        if (IsZero(N2) || IsZero(Cross(N, N2))) continue;
        EXPECT_EQ(RelationOfPlanes(e, e2), PlanePlaneRel::Intersecting) << i;
        const Extended phi = AnglePlanePlane(e, e2);
        EXPECT_TRUE(Close(phi, AngleIndependent(N, N2))) << i;
        // The cut line lies in both planes and runs along n1 x n2.
        // No tolerance: a direction parallel to E2 only up to rounding counts
        // as meeting it, and the cut line is then not meaningful; skip those.
        const bool bPar = Dot(ToQ(e.b), N2).n == 0, cPar = Dot(ToQ(e.c), N2).n == 0;
        // Asks the tested code whether the line from e.a along d meets e2, for comparison with the
        // exact answer.
        const auto meets = [&](TVektor d) {
            return RelationOfLineAndPlane({e.a, d}, e2) == LinePlaneRel::Intersecting;
        };
        // Meeting and being parallel are opposites, so equal values mean that the code and the
        // rational arithmetic disagree.
        if (meets(e.b) == bPar || meets(e.c) == cPar) {
            ++misjudged;
            continue;
        }
        const TGerade cut = IntersectPlanePlane(e, e2);
        for (const TEbene* pl : {&e, &e2}) {
            const TVektor n = VCross(pl->b, pl->c);
            // The rounding error of the product grows with the normal and with both points. The
            // added 1 keeps the bound above zero when both points are the origin.
            const Extended scale = VLength(n) * (VLength(cut.a) + VLength(pl->a) + 1);
            EXPECT_LE(std::fabs(VDot(n, VSub(cut.a, pl->a))), 1e-15L * scale) << i;
        }
        for (const TEbene* pl : {&e, &e2}) {
            const TVektor n = VCross(pl->b, pl->c);
            EXPECT_LE(std::fabs(VDot(cut.b, n)), 1e-15L * VLength(cut.b) * VLength(n)) << i;
        }
        // A zero direction would pass the perpendicularity check above, so it is excluded here.
        EXPECT_GT(VLength(cut.b), 0) << i;
        // Reflecting twice gives the plane back: the mirrored normal is the
        // original normal rotated about n2 by 180 degrees.
        if (phi != kPi / 2) {
            const TEbene m = MirrorPlaneAtPlane(e, e2, PlanePlaneRel::Intersecting);
            const QV n1 = N;
            // Keeps the part of n1 along N2 and reverses the rest: (1, 0, 1) about (0, 0, 1)
            // becomes (-1, 0, 1). Reflecting at the plane gives the negative of this, which is a
            // normal of the same plane.
            const QV rot = (Q(2) * Dot(n1, N2) / Dot(N2, N2)) * N2 - n1;
            const TVektor mn = VCross(m.b, m.c);
            // Parallel normals: the cross product vanishes relative to the lengths.
            const TVektor x = VCross(mn, {rot.x.Value(), rot.y.Value(), rot.z.Value()});
            // The cross product over the two lengths is the sine of the angle between the normals,
            // so the bound allows 1e-14. Either orientation of the mirrored normal passes.
            EXPECT_LE(VLength(x), 1e-15L * VLength(mn) * Sqrt(Dot(rot, rot)) * 10) << i;
        }
    }
    // Limits the skipped rounds, so that frequent disagreement about parallel directions fails the
    // test and is not just passed over.
    EXPECT_LT(misjudged, 10);
}

TEST(BodiesIndependent, Spheres) {
    RandomObjects r(99);
    for (int i = 0; i < kRounds; ++i) {
        const TKugel k{r.Vec(), static_cast<Extended>(r.Int(1, 6))};
        const QV M = ToQ(k.m);
        const Q R(static_cast<i128>(k.r));
        // Plane and sphere: centre = foot of m, rho^2 = r^2 - s^2.
        const TEbene e{r.Vec(), r.NonZero(), r.NonZero()};
        const QV N = Cross(ToQ(e.b), ToQ(e.c));
        if (!IsZero(N)) {
            // The signed distance from the centre to the plane, times |N|. It is zero exactly when
            // the plane goes through the centre.
            const Q num = Dot(ToQ(e.a) - M, N);
            const Q s2 = num * num / Dot(N, N);
            const Q rho2 = R * R - s2;
            const PlaneSphere ps = MeetPlaneSphere(e, k);
            // A plane that exactly touches has rho2 = 0 and takes none of the branches, so nothing
            // is asserted about it.
            if (rho2.n > 0 && num.n != 0) {
                EXPECT_EQ(ps.rel, PlaneSphereRel::Circle) << i;
                ExpectClose(ps.m.circle.m, M + (num / Dot(N, N)) * N, "circle centre", i);
                EXPECT_TRUE(Close(ps.m.circle.r, Sqrt(rho2))) << i;
                // The expected value is a root, so s must come back as a distance without a sign.
                EXPECT_TRUE(Close(ps.m.s, Sqrt(s2))) << i;
            } else if (rho2.n < 0) {
                EXPECT_EQ(ps.rel, PlaneSphereRel::Apart) << i;
            } else if (num.n == 0) {
                // The rounded distance may be a hair above 0 and still cut a circle.
                EXPECT_TRUE(ps.rel == PlaneSphereRel::Halves ||
                            (ps.rel == PlaneSphereRel::Circle && Close(ps.m.circle.r, k.r)))
                    << i;
            }
        }
        // Line and sphere: the intersection points by the quadratic in t.
        const TGerade g{r.Vec(), r.NonZero()};
        const QV A = ToQ(g.a), B = ToQ(g.b);
        // The coefficients of |A + t * B - M|^2 = R^2. For A = (0, 0, 3), B = (2, 0, 0), M = 0 and
        // R = 5 they are 4, 0 and -16, so disc = 256 and t = 2 or -2, which gives x = 4 or -4.
        const Q qa = Dot(B, B), qb = Q(2) * Dot(A - M, B), qc = Dot(A - M, A - M) - R * R;
        const Q disc = qb * qb - Q(4) * qa * qc;
        const LineSphereRel rel = RelationOfLineAndSphere(g, k);
        if (disc.n > 0) {
            // A line through the centre also cuts twice, so both relations are right here. After a
            // failure the rest of the round is left out, because the points would have no fixed
            // meaning.
            if (rel != LineSphereRel::Secant && rel != LineSphereRel::ThroughCentre) {
                ADD_FAILURE() << "secant expected, case " << i;
                continue;
            }
            const TPointPair x = PointsLineSphere(g, k, rel);
            const Extended sq = Sqrt(disc);
            // The parameter of the foot of the centre. The two cuts lie dt to either side of it.
            const Extended t0 = -qb.Value() / (2 * qa.Value());
            const Extended dt = sq / (2 * qa.Value());
            // X1 lies in the direction of b from the foot.
            for (int j = 0; j < 2; ++j) {
                const Extended t = j == 0 ? t0 + dt : t0 - dt;
                const TVektor want = VAdd(g.a, VScale(g.b, t));
                const TVektor got = j == 0 ? x.p1 : x.p2;
                // The bound includes the radius because a point near the origin can still be the
                // difference of larger numbers.
                EXPECT_LE(VLength(VSub(got, want)), 1e-15L * (VLength(want) + k.r)) << i;
            }
        } else if (disc.n < 0) {
            EXPECT_EQ(rel, LineSphereRel::Apart) << i;
        }
        // Two spheres: the circle's points lie on both.
        const TKugel k2{r.Vec(), static_cast<Extended>(r.Int(1, 6))};
        const SphereSphere ss = MeetSpheres(k, k2);
        const QV D = ToQ(k2.m) - M;
        const Q d2 = Dot(D, D);
        const Q R2(static_cast<i128>(k2.r));
        const Q sum = R + R2, diff = R - R2;
        // Two spheres meet in a circle when |R - R2| < d < R + R2. Comparing squares keeps this
        // exact: radii 2 and 1 need a d2 between 1 and 9.
        if (d2.n != 0 && (d2 - sum * sum).n < 0 && (d2 - diff * diff).n > 0) {
            EXPECT_EQ(ss.rel, SphereSphereRel::Circle) << i;
            // Exact: h = (r1^2 - r2^2 + d^2) / (2d), rho^2 = r1^2 - h^2.
            const Q hd = (R * R - R2 * R2 + d2) / Q(2); // h * d
            // For two unit spheres at distance 1, hd = 1/2 and rho2 = 1 - 1/4 = 3/4, the same
            // circle as in the table of exact cases.
            const Q rho2 = R * R - hd * hd / d2;
            EXPECT_TRUE(Close(ss.m.circle.r, Sqrt(rho2))) << i;
            // The centre is h along D / d, and h / d = hd / d2, so the distance d itself and its
            // root are not needed.
            ExpectClose(ss.m.circle.m, M + (hd / d2) * D, "sphere circle centre", i);
        } else if ((d2 - sum * sum).n > 0) {
            EXPECT_EQ(ss.rel, SphereSphereRel::Apart) << i;
        }
    }
}

} // namespace
