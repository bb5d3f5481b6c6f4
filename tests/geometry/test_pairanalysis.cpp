// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/pairanalysis.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include "core/vektor.h"
#include "support/bodydistance.h"

namespace {

// Runs AnalysePair on pairs of points, lines, planes and spheres and judges many of the results by
// geometry instead of stored numbers: common points must lie on both objects, and a second
// reflection must restore the original. The result holds a variant with one record per combination
// of kinds, which the tests open with std::get or std::get_if before reading its optional parts.
// Further tests cover the order of the objects, the requests that choose what is computed, and the
// floating-point flags.
const TVektor kO{0, 0, 0};
// kO has to stand above this line and the next: constants of one file are initialised from top to
// bottom, and both copy it.
const TGerade kXAxis{kO, {1, 0, 0}};
const TEbene kPlaneZ0{kO, {1, 0, 0}, {0, 1, 0}};

// About nine thousand times the spacing of 80-bit extended numbers at 1, which leaves room for the
// rounding of a chain of operations.
constexpr Extended kEps = 1e-15L;

// Object b is the set of object a: every point of a lies on b, and the
// other way round (up to kEps times the size of the numbers).
bool SameSet(const PleBody& a, const PleBody& b) {
    if (a.kind != b.kind) return false;
    // One point fixes a point, two fix a line and three a plane, so testing a, a + b and a + c
    // settles the whole flat object.
    const auto pointsOf = [](const PleBody& o) {
        std::vector<TVektor> p{o.a};
        if (o.kind == PleObject::Line || o.kind == PleObject::Plane) p.push_back(VAdd(o.a, o.b));
        if (o.kind == PleObject::Plane) p.push_back(VAdd(o.a, o.c));
        if (o.kind == PleObject::Sphere) p.push_back(VAdd(o.a, {o.r, 0, 0}));
        return p;
    };
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (const TVektor& p : pointsOf(*from)) {
            // The allowance grows with the point's distance from the origin: a point of length 3
            // may be off by 4e-15. The added 1 keeps it from shrinking to zero at the origin.
            if (DistanceTo(*to, p) > kEps * (1 + VLength(p))) return false;
        }
    }
    return true;
}

// Tries all 16 ordered pairs of the four kinds. The swap shows only in the flag and the record,
// while objects keeps the caller's order; two objects of equal kind do not count as swapped.
TEST(PairAnalysis, LowerKindFirst) {
    const PleBody objects[] = {TVektor{1, 2, 3}, kXAxis, kPlaneZ0, TKugel{kO, 2}};
    for (const PleBody& o1 : objects) {
        for (const PleBody& o2 : objects) {
            const PairAnalysis a = AnalysePair(o1, o2, {});
            const std::string what = std::to_string(static_cast<int>(o1.kind)) +
                                     std::to_string(static_cast<int>(o2.kind));
            EXPECT_EQ(a.swapped, o1.kind > o2.kind) << what;
            EXPECT_EQ(a.objects[0].kind, o1.kind) << what;
            EXPECT_EQ(a.objects[1].kind, o2.kind) << what;
            EXPECT_EQ(a.errorFlags, 0) << what;
        }
    }
    // The sphere is passed first, yet the record is the point-sphere one and its p is the point.
    // That point is 3 from the centre, less than the radius 5, hence Inside.
    const PairAnalysis a = AnalysePair(TKugel{kO, 5}, TVektor{0, 0, 3}, {});
    ASSERT_TRUE(std::holds_alternative<PointSpherePair>(a.pair));
    EXPECT_EQ(std::get<PointSpherePair>(a.pair).relation, PointSphereRel::Inside);
    EXPECT_EQ(std::get<PointSpherePair>(a.pair).p.z, 3);
}

// The other tests hand plain records to AnalysePair and rely on these conversions to choose the
// right kind.
TEST(PairAnalysis, ObjectOfEachRecord) {
    const TVektor a{1, 2, 3}, b{4, 5, 6}, c{7, 8, 9};
    EXPECT_EQ(PleBody(a).kind, PleObject::Point);
    EXPECT_EQ(PleBody(TGerade{a, b}).kind, PleObject::Line);
    EXPECT_EQ(PleBody(TGerade{a, b}).Line().b.x, 4);
    EXPECT_EQ(PleBody(TEbene{a, b, c}).Plane().c.z, 9);
    EXPECT_EQ(PleBody(TKugel{a, 2}).Sphere().r, 2);
    EXPECT_EQ(PleBody(TKugel{a, 2}).kind, PleObject::Sphere);
}

// Every common point the analysis finds lies on both objects.
TEST(PairAnalysis, CommonPointsLieOnBothObjects) {
    struct Case {
        const char* name;
        PleBody o1, o2;
    };
    // The touching rows use whole numbers that meet exactly: the centres (0, 0, 0) and (0, 3, 4)
    // are 5 = 1 + 4 apart, and in the last row they are 2 = 5 - 3 apart.
    const Case cases[] = {
        {"lines", TGerade{{1, 2, 3}, {1, -1, 2}}, TGerade{{0, 4, -1}, {2, -3, 6}}},
        {"line and plane", TGerade{{1, 2, 3}, {1, -1, 2}}, TEbene{{0, 0, 1}, {1, 2, 0}, {0, 1, 3}}},
        {"planes", TEbene{{1, 0, 2}, {1, 1, 0}, {0, 1, 1}},
         TEbene{{0, 3, 0}, {2, 0, 1}, {1, -1, 0}}},
        {"line through a sphere", TGerade{{-3, 0.5, 0.25}, {1, 0.1, 0.2}}, TKugel{kO, 2}},
        {"line touching a sphere", TGerade{{0, 0, 2}, {3, 4, 0}}, TKugel{kO, 2}},
        {"plane and sphere", TKugel{{0.5, 0, 0.25}, 2},
         TEbene{{0, 0, 0.5}, {1, 0.3, 0}, {0, 1, 0.2}}},
        {"plane touching a sphere", TEbene{{0, 0, 3}, {1, 0, 0}, {0, 1, 0}}, TKugel{{1, 1, 0}, 3}},
        {"spheres", TKugel{{0.2, 0.1, 0}, 1.5}, TKugel{{1, 0.7, 0.4}, 1}},
        {"spheres touching", TKugel{{0, 0, 0}, 1}, TKugel{{0, 3, 4}, 4}},
        {"sphere inside touching", TKugel{{0, 0, 0}, 5}, TKugel{{0, 0, 2}, 3}},
    };
    for (const Case& c : cases) {
        const PairAnalysis a = AnalysePair(c.o1, c.o2, {});
        std::vector<TVektor> points;
        // The record's type decides which points are tested. A type without a branch leaves the
        // list empty and fails at the check after the chain.
        if (const auto* p = std::get_if<LineLinePair>(&a.pair)) {
            ASSERT_TRUE(p->cut) << c.name;
            points = {*p->cut};
        } else if (const auto* p = std::get_if<LinePlanePair>(&a.pair)) {
            ASSERT_TRUE(p->cut) << c.name;
            points = {*p->cut};
        } else if (const auto* p = std::get_if<PlanePlanePair>(&a.pair)) {
            ASSERT_TRUE(p->line) << c.name;
            // One point would say nothing about the direction, so a step each way along b is
            // tested as well.
            points = {p->line->a, VAdd(p->line->a, p->line->b), VSub(p->line->a, p->line->b)};
        } else if (const auto* p = std::get_if<LineSpherePair>(&a.pair)) {
            ASSERT_TRUE(p->relation == LineSphereRel::Secant ||
                        p->relation == LineSphereRel::Tangent)
                << c.name;
            // A tangent goes through the same two fields, so p1 and p2 must both hold a common
            // point even when there is just one.
            points = {p->points.p1, p->points.p2};
        } else if (const auto* p = std::get_if<PlaneSpherePair>(&a.pair)) {
            // The relation is optional in this record. An empty one equals no value, so it falls
            // through to the assertion below and fails there without being dereferenced.
            if (p->relation == PlaneSphereRel::Touching) {
                points = {p->touch};
            } else {
                ASSERT_EQ(p->relation, PlaneSphereRel::Circle) << c.name;
                // The cross product is perpendicular to the normal and so lies in the circle's
                // plane; scaled to r it reaches the rim. This needs a normal not parallel to the x
                // axis, which holds here: the row's plane has a normal along (0.06, -0.2, 1).
                const TVektor u = VUnit(VCross(p->circle.n, {1, 0, 0}));
                points = {VAdd(p->circle.m, VScale(u, p->circle.r)),
                          VSub(p->circle.m, VScale(u, p->circle.r))};
            }
        } else if (const auto* p = std::get_if<SphereSpherePair>(&a.pair)) {
            if (p->relation == SphereSphereRel::Circle) {
                // The z axis serves here because the centres differ by (0.8, 0.6, 0.4), so the
                // normal is not parallel to it.
                const TVektor u = VUnit(VCross(p->circle.n, {0, 0, 1}));
                points = {VAdd(p->circle.m, VScale(u, p->circle.r))};
            } else {
                ASSERT_TRUE(p->relation == SphereSphereRel::TouchingOutside ||
                            p->relation == SphereSphereRel::TouchingInside2)
                    << c.name;
                points = {p->touch};
            }
        }
        ASSERT_FALSE(points.empty()) << c.name;
        for (const TVektor& q : points) {
            EXPECT_LT(DistanceTo(c.o1, q), kEps * 10) << c.name;
            EXPECT_LT(DistanceTo(c.o2, q), kEps * 10) << c.name;
        }
    }
}

// The mirror images of the pair's first and second object.
template <class Pair> bool MirrorsOf(const PairAnalysis& a, PleBody& m1, PleBody& m2) {
    // False means either another record type or a record without images. Both outputs are then
    // untouched, so the caller can go on to the next type.
    const Pair* p = std::get_if<Pair>(&a.pair);
    if (p == nullptr || !p->mirrors) return false;
    m1 = p->mirrors->first;
    m2 = p->mirrors->second;
    return true;
}

// The variant holds one record, so at most one of these calls succeeds and the chain stops there.
// Pairs with a sphere are not asked for and give false.
bool Mirrors(const PairAnalysis& a, PleBody& m1, PleBody& m2) {
    return MirrorsOf<PointPointPair>(a, m1, m2) || MirrorsOf<PointLinePair>(a, m1, m2) ||
           MirrorsOf<PointPlanePair>(a, m1, m2) || MirrorsOf<LineLinePair>(a, m1, m2) ||
           MirrorsOf<LinePlanePair>(a, m1, m2) || MirrorsOf<PlanePlanePair>(a, m1, m2);
}

// Reflecting an image again at the same object gives the original back, for
// each relation that has mirror images.
TEST(PairAnalysis, ReflectingTwiceGivesTheOriginal) {
    struct Case {
        const char* name;
        PleBody lo, hi; // lower kind first
    };
    const Case cases[] = {
        {"points", TVektor{1, 2, 3}, TVektor{-2, 0.5, 4}},
        {"point and line", TVektor{1, 2, 3}, TGerade{{0, 1, -1}, {2, -1, 0.5}}},
        {"point and plane", TVektor{1, 2, 3}, TEbene{{0, 1, -1}, {2, -1, 0.5}, {1, 1, 1}}},
        {"parallel lines", kXAxis, TGerade{{0, 2, 1}, {-3, 0, 0}}},
        {"intersecting lines", TGerade{kO, {1, 2, 0}}, TGerade{{1, 0, 0}, {0, 1, 0}}},
        {"skew lines", TGerade{{1, 2, 3}, {1, -1, 2}}, TGerade{{0, 4, -1}, {2, 1, 1}}},
        {"line parallel to a plane", TGerade{{0, 0, 2}, {1, 1, 0}}, kPlaneZ0},
        {"line meeting a plane", TGerade{{1, 2, 3}, {1, -1, 2}}, TEbene{kO, {1, 2, 0}, {0, 1, 3}}},
        {"parallel planes", kPlaneZ0, TEbene{{0, 0, 2}, {1, 1, 0}, {1, -1, 0}}},
        {"intersecting planes", TEbene{{1, 0, 2}, {1, 1, 0}, {0, 1, 1}},
         TEbene{{0, 3, 0}, {2, 0, 1}, {1, -1, 0}}},
    };
    for (const Case& c : cases) {
        PleBody m1, m2, back1, back2, ignored;
        ASSERT_TRUE(Mirrors(AnalysePair(c.lo, c.hi, {}), m1, m2)) << c.name;
        // m1 is lo reflected at hi, so it has to be paired with hi again; m2 belongs with lo in
        // the same way. For the points, (1, 2, 3) at (-2, 0.5, 4) goes to (-5, -1, 5) and from
        // there back to (1, 2, 3).
        ASSERT_TRUE(Mirrors(AnalysePair(m1, c.hi, {}), back1, ignored)) << c.name;
        ASSERT_TRUE(Mirrors(AnalysePair(c.lo, m2, {}), ignored, back2)) << c.name;
        EXPECT_TRUE(SameSet(back1, c.lo)) << c.name << ": first";
        EXPECT_TRUE(SameSet(back2, c.hi)) << c.name << ": second";
        // Without this an analysis that returned the original as its image would pass both checks
        // above.
        EXPECT_FALSE(SameSet(m1, c.lo)) << c.name << ": the image moved";
    }
}

// Perpendicular pairs are their own mirror images: no construction, a flag.
TEST(PairAnalysis, PerpendicularPairsAreTheirOwnImages) {
    const LineLinePair gg =
        std::get<LineLinePair>(AnalysePair(kXAxis, TGerade{{2, 0, 0}, {0, 3, 0}}, {}).pair);
    EXPECT_TRUE(gg.selfMirrored);
    EXPECT_FALSE(gg.mirrors);
    const LinePlanePair ge =
        std::get<LinePlanePair>(AnalysePair(kPlaneZ0, TGerade{{1, 1, 1}, {0, 0, 2}}, {}).pair);
    EXPECT_TRUE(ge.selfMirrored);
    EXPECT_FALSE(ge.mirrors);
    const PlanePlanePair ee =
        std::get<PlanePlanePair>(AnalysePair(kPlaneZ0, TEbene{kO, {0, 1, 0}, {0, 0, 1}}, {}).pair);
    EXPECT_TRUE(ee.selfMirrored);
    EXPECT_FALSE(ee.mirrors);
    // Perpendicular skew lines still have images.
    const LineLinePair skew =
        std::get<LineLinePair>(AnalysePair(kXAxis, TGerade{{0, 1, 1}, {0, 0, 1}}, {}).pair);
    // The second line runs at y = 1, and a half turn about the x axis takes it to y = -1, so the
    // image differs from the original.
    EXPECT_FALSE(skew.selfMirrored);
    EXPECT_TRUE(skew.mirrors);
}

// What is not asked for is not computed; the relation always is.
TEST(PairAnalysis, RequestChoosesTheResults) {
    PairRequest none;
    // Calls with {} do receive relations, measures and images, so these parts are on by default
    // and have to be switched off one by one.
    none.relation = none.distances = none.extras = none.mirrors = false;
    const LineLinePair skew =
        std::get<LineLinePair>(AnalysePair(kXAxis, TGerade{{0, 1, 1}, {0, 0, 1}}, none).pair);
    EXPECT_EQ(skew.relation, LineLineRel::Skew);
    // The distance is filled in although distances are switched off; the second line passes the x
    // axis at y = 1.
    EXPECT_EQ(skew.distance, 1);
    EXPECT_FALSE(skew.nearest);
    EXPECT_FALSE(skew.mirrors);
    const LineLinePair cut =
        std::get<LineLinePair>(AnalysePair(kXAxis, TGerade{{0, 1, 0}, {1, 1, 0}}, none).pair);
    EXPECT_EQ(cut.relation, LineLineRel::Intersecting);
    EXPECT_FALSE(cut.cut);
    const PlaneSpherePair ek =
        std::get<PlaneSpherePair>(AnalysePair(kPlaneZ0, TKugel{{0, 0, 3}, 5}, none).pair);
    // Unlike the line pairs above, this record leaves its relation empty when it is not requested.
    EXPECT_FALSE(ek.relation);
    EXPECT_FALSE(ek.measures);
    // A point on a line has its foot only when the relation is not stated.
    const PleBody on = TVektor{2, 0, 0};
    EXPECT_TRUE(std::get<PointLinePair>(AnalysePair(on, kXAxis, none).pair).foot);
    EXPECT_FALSE(std::get<PointLinePair>(AnalysePair(on, kXAxis, {}).pair).foot);
    const PlaneSpherePair all =
        std::get<PlaneSpherePair>(AnalysePair(kPlaneZ0, TKugel{{0, 0, 3}, 5}, {}).pair);
    EXPECT_EQ(all.relation, PlaneSphereRel::Circle);
    ASSERT_TRUE(all.caps);
    // Compared without a tolerance: the caps, 52*pi/3 and 448*pi/3, must add up to the sphere's
    // 500*pi/3 to the last digit.
    EXPECT_EQ(all.caps->cap1.volume + all.caps->cap2.volume, all.measures->volume);
}

// The analysis reports the errors of its own arithmetic and leaves the
// caller's flags as they were.
TEST(PairAnalysis, ErrorFlagsOfItsOwn) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // One known flag is set beforehand, so the comparison after the call notices a flag that was
    // cleared as well as one that leaked out.
    std::feraiseexcept(FE_INEXACT);
    // The mirror image 2 P1 - P2 lies beyond the largest number.
    const PairAnalysis big = AnalysePair(TVektor{1e4932L, 0, 0}, TVektor{kO}, {});
    // Twice 1e4932 exceeds the largest 80-bit extended, about 1.19e4932.
    EXPECT_NE(big.errorFlags & FE_OVERFLOW, 0);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);

    // The caller now has an overflow pending. It must not show up in errorFlags, yet must still be
    // set after the call.
    std::feraiseexcept(FE_OVERFLOW);
    const PairAnalysis small = AnalysePair(TVektor{1, 2, 3}, kXAxis, {});
    EXPECT_EQ(small.errorFlags, 0);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT | FE_OVERFLOW);
    // Later tests in the same thread would otherwise start with these flags raised.
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace
