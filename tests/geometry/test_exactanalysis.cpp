// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis on objects whose exact values are not their extended ones:
// decimals, numbers too small for a normal Extended, differences below the
// last digit. Each decision is the exact one (checked against exact
// arithmetic), and where the rounded values cannot give a result the
// analysis takes the exact one.

#include <gtest/gtest.h>

#include <string>

#include "core/separator.h"
#include "exact/exactreal.h"
#include "geometry/degeneracy.h"
#include "geometry/pairanalysis.h"

namespace {

class ExactAnalysis : public ::testing::Test {
protected:
    void SetUp() override { OverrideDecimalSeparator('.'); }
    void TearDown() override { OverrideDecimalSeparator(0); }
};

ExactVectorSlot Field(const char* x, const char* y, const char* z) {
    return MakeExactSlot(ExactFieldVector(x, y, z));
}

PleBody Point(const char* x, const char* y, const char* z) {
    return PleBody(PleObject::Point, Field(x, y, z), nullptr, nullptr, nullptr);
}

PleBody Line(ExactVectorSlot a, ExactVectorSlot b) {
    return PleBody(PleObject::Line, std::move(a), std::move(b), nullptr, nullptr);
}

PleBody Plane(ExactVectorSlot a, ExactVectorSlot b, ExactVectorSlot c) {
    return PleBody(PleObject::Plane, std::move(a), std::move(b), std::move(c), nullptr);
}

PleBody Sphere(ExactVectorSlot m, const char* r) {
    return PleBody(PleObject::Sphere, std::move(m), nullptr, nullptr,
                   MakeExactSlot(ExactFieldValue(r)));
}

// The analysis with every decision also made exactly.
PairAnalysis Analysed(const PleBody& o1, const PleBody& o2) {
    DecisionLog log;
    log.mode = DecisionLog::Mode::Checked;
    const PairAnalysis a = AnalysePair(o1, o2, {}, &log);
    EXPECT_EQ(log.disagreements, 0);
    EXPECT_EQ(a.errorFlags, 0);
    return a;
}

// Directions whose largest component is subnormal keep only a few digits;
// one that rounds to 0 none. Both are still the directions they stand for.
TEST_F(ExactAnalysis, DirectionsOfAnySize) {
    const PleBody p = Point("1", "2", "3");
    struct Case {
        const char* x;
        const char* y;
        Extended distance; // of (1, 2, 3) from the line through (4, 6, 3)
    };
    // Along x: 4 (the foot is (1, 6, 3)); along (1, 1, 0): 1/sqrt(2).
    const Case cases[] = {
        {"1e-4950", "0", 4},
        {"1e-4951", "0", 4}, // its extended value is 0
        {"1e-4950", "1e-4950", 0.70710678118654752440L},
    };
    for (const Case& c : cases) {
        const PleBody g = Line(Field("4", "6", "3"), Field(c.x, c.y, "0"));
        const PointLinePair r = std::get<PointLinePair>(Analysed(p, g).pair);
        EXPECT_EQ(r.relation, PointLineRel::Off) << c.x;
        EXPECT_NEAR(static_cast<double>(r.distance), static_cast<double>(c.distance), 1e-15) << c.x;
    }
    // The plane x = 1 and the line along (1e-4950, 0, 0) cross at a right angle.
    const PleBody e = Plane(Field("1", "0", "0"), Field("0", "1", "0"), Field("0", "0", "1"));
    const LinePlanePair r = std::get<LinePlanePair>(
        Analysed(Line(Field("4", "6", "3"), Field("1e-4950", "0", "0")), e).pair);
    EXPECT_EQ(r.relation, LinePlaneRel::Intersecting);
    EXPECT_TRUE(r.selfMirrored);
    EXPECT_EQ(r.angleDegrees, 90);
    ASSERT_TRUE(r.cut);
    EXPECT_NEAR(static_cast<double>(r.cut->x), 1, 1e-18);
    EXPECT_EQ(r.cut->y, 6);
    EXPECT_EQ(r.cut->z, 3);
}

// A difference below the last digit of the extended values: the objects
// are apart, their distance is the exact one.
TEST_F(ExactAnalysis, DistancesBelowTheLastDigit) {
    const PointPointPair pp =
        std::get<PointPointPair>(Analysed(Point("1", "0", "0"), Point("1+1/2^70", "0", "0")).pair);
    EXPECT_EQ(pp.relation, PointPointRel::Apart);
    EXPECT_EQ(pp.distance, 0x1p-70L);
    const PleBody e = Plane(Field("0", "0", "0"), Field("1", "0", "0"), Field("0", "1", "0"));
    const PointPlanePair pe =
        std::get<PointPlanePair>(Analysed(Point("1", "2", "1/2^70+1/2^70"), e).pair);
    EXPECT_EQ(pe.relation, PointPlaneRel::Off);
    EXPECT_EQ(pe.distance, 0x1p-69L);
}

// The line through (0, 0, 1) along (1, 1, -2 + 2^-70) meets x + y + z = 0,
// which its rounded direction (1, 1, -2) never does: the cut point is the
// exact one, (-2^70, -2^70, 2^71).
TEST_F(ExactAnalysis, CutOfADirectionThatRoundsParallel) {
    const PleBody g = Line(Field("0", "0", "1"), Field("1", "1", "-2+1/2^70"));
    const PleBody e = Plane(Field("0", "0", "0"), Field("1", "-1", "0"), Field("1", "0", "-1"));
    const LinePlanePair r = std::get<LinePlanePair>(Analysed(g, e).pair);
    EXPECT_EQ(r.relation, LinePlaneRel::Intersecting);
    ASSERT_TRUE(r.cut);
    EXPECT_EQ(r.cut->x, -0x1p70L);
    EXPECT_EQ(r.cut->y, -0x1p70L);
    EXPECT_EQ(r.cut->z, 0x1p71L);
}

// Touching is decided exactly; the touching pair gets its point, never a
// circle of a rounded radius.
TEST_F(ExactAnalysis, TouchingHasAPoint) {
    // 3x + 4y = 25 through (25/3, 0, 0) along (-4/3, 1, 0) and (0, 0, 1).
    const PleBody e = Plane(Field("25/3", "0", "0"), Field("-4/3", "1", "0"), Field("0", "0", "1"));
    const PlaneSpherePair r =
        std::get<PlaneSpherePair>(Analysed(e, Sphere(Field("0", "0", "0"), "5")).pair);
    ASSERT_TRUE(r.relation);
    EXPECT_EQ(*r.relation, PlaneSphereRel::Touching);
    EXPECT_NEAR(static_cast<double>(r.touch.x), 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.touch.y), 4, 1e-15);
    EXPECT_EQ(r.touch.z, 0);
    // Spheres touching from outside at a decimal distance.
    const SphereSpherePair s = std::get<SphereSpherePair>(
        Analysed(Sphere(Field("0", "0", "0"), "0.1"), Sphere(Field("0.3", "0", "0"), "0.2")).pair);
    ASSERT_TRUE(s.relation);
    EXPECT_EQ(*s.relation, SphereSphereRel::TouchingOutside);
    EXPECT_NEAR(static_cast<double>(s.touch.x), 0.1, 1e-18);
}

// A plane whose directions are parallel is a line, however they are given.
TEST_F(ExactAnalysis, DegenerateExactly) {
    PleObjectValues o;
    o.exact.a = Field("1", "1", "1");
    o.exact.b = Field("0.1", "0.2", "0.3");
    o.exact.c = Field("0.3", "0.6", "0.9");
    o.a = o.exact.a->value;
    o.b = o.exact.b->value;
    o.c = o.exact.c->value;
    EXPECT_EQ(CheckObject(o, 3).degeneracy, Degeneracy::PlaneDirectionsParallel);
    // Point form: A = a, B = A + b, C = A + c on one line.
    EXPECT_EQ(CheckObject(o, 4).degeneracy, Degeneracy::PlanePointsCollinear);
    // A direction too small for any Extended is not 0.
    o.exact.b = Field("1e-4951", "0", "0");
    o.b = o.exact.b->value;
    ASSERT_EQ(o.b.x, 0);
    EXPECT_EQ(CheckObject(o, 1).degeneracy, Degeneracy::None);
}

} // namespace
