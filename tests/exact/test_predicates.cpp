// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "exact/coordplane.h"
#include "exact/exactreal.h"
#include "exact/linepredicates.h"
#include "exact/planepredicates.h"
#include "exact/spherepredicates.h"
#include "exact/vectorpredicates.h"
#include "support/separatorguard.h"

namespace {

using Ints = std::array<long, 3>;

Ints Add(const Ints& a, const Ints& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
Ints Scale(long s, const Ints& a) {
    return {s * a[0], s * a[1], s * a[2]};
}
// The reference arithmetic stays in integers, so the expected relations carry no rounding: for two
// vectors from Random() each component is at most 9*9 + 9*9 = 162 in size.
Ints CrossOf(const Ints& a, const Ints& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
long DotOf(const Ints& a, const Ints& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
// The difference of the two comparisons gives -1, 0 or 1, the same values the tests expect from
// the side predicates.
int SignOfLong(long x) {
    return (x > 0) - (x < 0);
}

// A configuration is built in integers and typed either as integers or, all
// of it divided by 10, as decimals ("-1.2"): the same relations.
std::string FieldText(long k, bool decimal) {
    if (!decimal) return std::to_string(k);
    // The sign is split off first because -7 / 10 is 0 in integer division and would lose it: -7
    // becomes "-0.7" and -12 becomes "-1.2".
    const long a = k < 0 ? -k : k;
    return (k < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

// Types a whole configuration in one style. Vectors and radii must go through the same Typing,
// since dividing only some of them by 10 would change the relations; dividing all of them
// multiplies each deciding expression by a positive factor and keeps its sign.
struct Typing {
    bool decimal;
    ExactVec3 operator()(const Ints& v) const {
        return ExactFieldVector(FieldText(v[0], decimal), FieldText(v[1], decimal),
                                FieldText(v[2], decimal));
    }
    ExactReal operator()(long r) const { return ExactFieldValue(FieldText(r, decimal)); }
};

class Predicates : public ::testing::Test {
protected:
    // Each test of the fixture runs in Checked mode and ends with the demand that the log counted
    // no disagreement, in addition to the test's own assertions.
    void SetUp() override { log_.mode = DecisionLog::Mode::Checked; }
    void TearDown() override { EXPECT_EQ(log_.disagreements, 0); }

    // Each component is drawn from -range to range, both included, so the zero vector can come up;
    // callers that need a direction use Span or Off.
    Ints Random(int range = 9) {
        std::uniform_int_distribution<long> d(-range, range);
        return {d(random_), d(random_), d(random_)};
    }
    // The magnitude starts at 1 and the low bit of a separate draw picks the sign. As 0 is
    // excluded, scaling a nonzero vector by the result never collapses it.
    long RandomNonZero(int range = 5) {
        std::uniform_int_distribution<long> d(1, range);
        return (random_() & 1) != 0 ? d(random_) : -d(random_);
    }
    // Two directions that span a plane.
    std::array<Ints, 2> Span() {
        // Pairs are redrawn until their cross product is nonzero. That also rules out a zero b or
        // c, so either one can serve as the direction of a line.
        for (;;) {
            const Ints b = Random();
            const Ints c = Random();
            const Ints n = CrossOf(b, c);
            if (n[0] != 0 || n[1] != 0 || n[2] != 0) return {b, c};
        }
    }
    // A vector w with n·w != 0.
    Ints Off(const Ints& n) {
        // The loop ends only for a nonzero n: with n = 0 each dot product would be 0 and no w
        // could be accepted. Normals built from a Span() pair meet this.
        for (;;) {
            const Ints w = Random();
            if (DotOf(n, w) != 0) return w;
        }
    }

    // The seed is fixed, so a failure repeats on the next run. GoogleTest builds a new fixture for
    // each test, so the sequence and the counters of log_ start afresh in each.
    std::mt19937 random_{24};
    DecisionLog log_;
};

TEST_F(Predicates, PointsAndPlanes) {
    for (const bool decimal : {false, true}) {
        const Typing in{decimal};
        for (int i = 0; i < 300; ++i) {
            const Ints a = Random();
            const auto [b, c] = Span();
            const Ints n = CrossOf(b, c);
            const ExactPlane e = PlaneOfDirections(in(a), in(b), in(c));
            // The offset from a is a combination of b and c, hence n·(on - a) = 0 whatever the two
            // factors are.
            const Ints on = Add(a, Add(Scale(RandomNonZero(), b), Scale(RandomNonZero(), c)));
            ASSERT_EQ(SideOfPlane(in(on), e, &log_), 0) << decimal;
            const Ints w = Off(n);
            // Moving by w changes n·(p - a) from 0 to n·w, so the integer dot product predicts the
            // side. With b = (1, 0, 0), c = (0, 1, 0) and w = (2, 3, -4), n is (0, 0, 1) and the
            // side is -1. This also fixes the orientation of PlaneOfDirections: its normal must
            // point along b x c.
            ASSERT_EQ(SideOfPlane(in(Add(on, w)), e, &log_), SignOfLong(DotOf(n, w)));

            // A line along the plane: in it or parallel; any other crosses it.
            const Ints along = Add(Scale(RandomNonZero(), b), Scale(RandomNonZero(), c));
            if (along == Ints{0, 0, 0}) continue;
            ASSERT_EQ(RelateLinePlane({in(on), in(along)}, e, &log_), LinePlane::InPlane);
            // The start on + w is off the plane because n·w != 0, while the direction still lies
            // in it.
            ASSERT_EQ(RelateLinePlane({in(Add(on, w)), in(along)}, e, &log_), LinePlane::Parallel);
            ASSERT_EQ(RelateLinePlane({in(on), in(w)}, e, &log_), LinePlane::Crossing);

            // A plane of normal k n: identical through a point of e, else
            // parallel; a plane of another normal crosses it.
            const ExactPlane same{in(on), in(Scale(RandomNonZero(), n))};
            ASSERT_EQ(RelatePlanes(e, same, &log_), PlanePlane::Identical);
            ASSERT_EQ(RelatePlanes(e, {in(Add(on, w)), same.n}, &log_), PlanePlane::Parallel);
            // b is nonzero and at a right angle to n, so n + b cannot be a multiple of n and the
            // planes must cross.
            ASSERT_EQ(RelatePlanes(e, {in(on), in(Add(n, b))}, &log_), PlanePlane::Crossing);
        }
    }
    // Integers decide in the filter, an exact zero included; a decimal zero
    // needs the exact evaluation.
    EXPECT_GT(log_.byFilter, 1000);
    // The counters cover both typings together. The 300 decimal rounds each contain several
    // decisions that come out as zero, such as the point on the plane and the line in it.
    EXPECT_GT(log_.byExact, 300);
}

// Everything is built from a point a and two independent directions: d carries the line g, and
// other leads away from it. Independence is what makes the negative cases certain.
TEST_F(Predicates, PointsAndLines) {
    for (const bool decimal : {false, true}) {
        const Typing in{decimal};
        for (int i = 0; i < 300; ++i) {
            const Ints a = Random();
            const auto [d, other] = Span();
            const ExactLine g{in(a), in(d)};
            const Ints on = Add(a, Scale(RandomNonZero(), d));
            ASSERT_TRUE(IsOnLine(in(on), g, &log_));
            ASSERT_FALSE(IsOnLine(in(Add(on, other)), g, &log_));
            // With a factor of 1, on and a + d are the same point; coinciding points still have to
            // count as collinear.
            ASSERT_TRUE(AreCollinear(in(a), in(on), in(Add(a, d)), &log_));
            // This needs a and on to differ, which the nonzero factor ensures. If they coincided,
            // the three points would be collinear for any third one.
            ASSERT_FALSE(AreCollinear(in(a), in(on), in(Add(a, other)), &log_));

            const Ints parallel = Scale(RandomNonZero(), d);
            ASSERT_TRUE(AreParallel(in(d), in(parallel), &log_));
            ASSERT_EQ(RelateLines(g, {in(on), in(parallel)}, &log_), LineLine::Identical);
            ASSERT_EQ(RelateLines(g, {in(Add(on, other)), in(parallel)}, &log_),
                      LineLine::Parallel);
            // Through a common point along `other`: intersecting; moved off
            // their common plane: skew.
            const Ints through = Add(on, Scale(RandomNonZero(), other));
            // Going back from through along other reaches on, which lies on g, so the lines meet
            // there although neither is given by that point.
            ASSERT_EQ(RelateLines(g, {in(through), in(other)}, &log_), LineLine::Intersecting);
            const Ints normal = CrossOf(d, other);
            // The normal is at a right angle to both directions and nonzero. Adding it to the
            // start gives the connecting vector a part outside their common plane, with the triple
            // product d x other · normal = |normal|^2 > 0.
            ASSERT_EQ(RelateLines(g, {in(Add(through, normal)), in(other)}, &log_), LineLine::Skew);
            ASSERT_TRUE(AreOrthogonal(in(normal), in(d), &log_));
            // The directions are random, so either answer can be right here and the integer dot
            // product decides which one is expected.
            ASSERT_EQ(AreOrthogonal(in(other), in(d), &log_), DotOf(other, d) == 0);
            ASSERT_TRUE(AreCoplanar(in(d), in(other), in(Add(d, other)), &log_));
            ASSERT_FALSE(AreCoplanar(in(d), in(other), in(normal), &log_));
        }
    }
}

// Integer vectors of integral length: (a, b, c) with a^2 + b^2 + c^2 = r^2.
constexpr std::array<long, 4> kQuadruples[] = {{1, 2, 2, 3}, {2, 3, 6, 7},  {1, 4, 8, 9},
                                               {4, 4, 7, 9}, {2, 6, 9, 11}, {6, 6, 7, 11},
                                               {3, 0, 4, 5}};

TEST_F(Predicates, Spheres) {
    for (const bool decimal : {false, true}) {
        const Typing in{decimal};
        for (int i = 0; i < 300; ++i) {
            const auto& q = kQuadruples[random_() % std::size(kQuadruples)];
            const long k = RandomNonZero(3);
            // v: |v| = k r, turned by a signed permutation of its coordinates.
            Ints v = {k * q[0], k * q[1], k * q[2]};
            std::shuffle(v.begin(), v.end(), random_);
            // Shuffling and the sign of k leave the sum of squares alone. For k = -2 and (1, 2, 2,
            // 3) the coordinates are -2, -4, -4 in some order and r = 6, as 4 + 16 + 16 = 36.
            const long r = (k < 0 ? -k : k) * q[3];
            const Ints m = Random();
            const ExactSphere s{in(m), in(r)};
            ASSERT_EQ(SideOfSphere(in(Add(m, v)), s, &log_), 0);
            ASSERT_EQ(SideOfSphere(in(Add(m, Scale(2, v))), s, &log_), 1);
            ASSERT_EQ(SideOfSphere(in(m), s, &log_), -1);

            // Normal v through m + t v: tangent at t = 1, a circle closer,
            // apart farther; the normal comes from two directions across v.
            const Ints b = CrossOf(v, Ints{1, 0, 0}) == Ints{0, 0, 0} ? CrossOf(v, Ints{0, 1, 0})
                                                                      : CrossOf(v, Ints{1, 0, 0});
            // c is at a right angle to v and b, which gives b x c = b x (v x b) = |b|^2 v. The
            // plane spanned by b and c therefore has a normal along v, as the tangent plane at m +
            // v needs.
            const Ints c = CrossOf(v, b);
            ASSERT_EQ(PlaneSphere(PlaneOfDirections(in(Add(m, v)), in(b), in(c)), s, &log_), 0);
            ASSERT_EQ(PlaneSphere({in(m), in(v)}, s, &log_), -1);
            ASSERT_EQ(PlaneSphere({in(Add(m, Scale(2, v))), in(v)}, s, &log_), 1);
            // The three lines differ in their distance from m: along b through m + v it is r,
            // along v it is 0 because the line passes through m, and along c through m + 2v it is
            // 2r.
            ASSERT_EQ(LineSphere({in(Add(m, v)), in(b)}, s, &log_), 0);
            ASSERT_EQ(LineSphere({in(Add(m, v)), in(v)}, s, &log_), -1);
            ASSERT_EQ(LineSphere({in(Add(m, Scale(2, v))), in(c)}, s, &log_), 1);

            // A second sphere about m + v: touching when the radii add up to
            // (or differ by) |v|.
            const ExactVec3 m2 = in(Add(m, v));
            // r is at least 3, so the modulus r - 1 is not zero and r1 falls between 1 and r - 1.
            // Both r1 and r - r1 are then positive.
            const long r1 = 1 + static_cast<long>(random_() % static_cast<unsigned>(r - 1));
            ASSERT_EQ(RelateSpheres({in(m), in(r1)}, {m2, in(r - r1)}, &log_),
                      SphereSphere::TouchingOutside);
            ASSERT_EQ(RelateSpheres({in(m), in(r1)}, {m2, in(r + r1)}, &log_),
                      SphereSphere::TouchingInside);
            // The distance r lies strictly between the difference r - r1 and the sum r + r1 of the
            // radii.
            ASSERT_EQ(RelateSpheres({in(m), in(r1)}, {m2, in(r)}, &log_), SphereSphere::Cutting);
            // The radii differ by r + 1, one more than the distance r, so the first sphere lies
            // wholly inside the second.
            ASSERT_EQ(RelateSpheres({in(m), in(r1)}, {m2, in(r + r1 + 1)}, &log_),
                      SphereSphere::Nested);
            // The radii add up to r - 1, one short of the distance. For r1 = r - 1 the second
            // radius is 0, and a sphere shrunk to its centre must still be reported as apart.
            ASSERT_EQ(RelateSpheres({in(m), in(r1)}, {m2, in(r - r1 - 1)}, &log_),
                      SphereSphere::Apart);
            ASSERT_EQ(RelateSpheres(s, {in(m), in(r)}, &log_), SphereSphere::Identical);
            ASSERT_EQ(RelateSpheres(s, {in(m), in(r + 1)}, &log_), SphereSphere::Concentric);
        }
    }
}

// The check is a function of the log so that the same case can be run again under different
// decision modes, and with no log at all.
struct NamedCase {
    const char* name;
    std::function<bool(DecisionLog*)> holds;
};

// The cases of the bug reports, each checked with the filter and exactly.
TEST(PredicateExamples, DecideAsTheyAre) {
    // The texts below write decimals with a point. The guard lives until the end of the test
    // because the lambdas convert their texts when they are called, not when the table is built.
    SeparatorGuard guard('.');
    const auto v = [](const char* x, const char* y, const char* z) {
        return ExactFieldVector(x, y, z);
    };
    // The result is dereferenced without a check, so a case must pass coefficients that form a
    // plane; each one here has a nonzero entry among a, b and c.
    const auto coordinatePlane = [&](const char* a, const char* b, const char* c, const char* d) {
        return *PlaneOfCoordinateForm(v(a, b, c), ExactFieldValue(d));
    };
    // The smallest positive 80-bit extended value is about 3.6e-4951, so this length is just above
    // it. The vector is not zero, yet the product of two such lengths is far below the format's
    // range.
    const ExactVec3 tiny = v("1e-4950", "0", "0");
    const NamedCase cases[] = {
        {"(0.1, 0.2, 0.3) lies on x + y - z = 0",
         [&](DecisionLog* log) {
             return SideOfPlane(v("0.1", "0.2", "0.3"), coordinatePlane("1", "1", "-1", "0"),
                                log) == 0;
         }},
        {"0.1x + 0.2y + 0.3z = 0.6 and 0.3x + 0.6y + 0.9z = 1 are parallel",
         [&](DecisionLog* log) {
             // Three times the first equation is 0.3x + 0.6y + 0.9z = 1.8, so the normals agree
             // and the constants 1.8 and 1 do not.
             return RelatePlanes(coordinatePlane("0.1", "0.2", "0.3", "0.6"),
                                 coordinatePlane("0.3", "0.6", "0.9", "1"),
                                 log) == PlanePlane::Parallel;
         }},
        {"0.1x + 0.2y + 0.3z = 0.6 and 0.3x + 0.6y + 0.9z = 1.8 are identical",
         [&](DecisionLog* log) {
             return RelatePlanes(coordinatePlane("0.1", "0.2", "0.3", "0.6"),
                                 coordinatePlane("0.3", "0.6", "0.9", "1.8"),
                                 log) == PlanePlane::Identical;
         }},
        {"2x - y + 3z = 1 and 4x - 2y + 6z = 5 are parallel",
         [&](DecisionLog* log) {
             return RelatePlanes(coordinatePlane("2", "-1", "3", "1"),
                                 coordinatePlane("4", "-2", "6", "5"), log) == PlanePlane::Parallel;
         }},
        {"3x + 4y = 25 touches the sphere of radius 5 about the origin",
         [&](DecisionLog* log) {
             // The normal (3, 4, 0) has length 5, which puts the plane at distance 25 / 5 = 5 from
             // the origin.
             return PlaneSphere(coordinatePlane("3", "4", "0", "25"),
                                {v("0", "0", "0"), ExactFieldValue("5")}, log) == 0;
         }},
        {"0.3x + 0.4y = 0.25 touches the sphere of radius 0.5 about the origin",
         [&](DecisionLog* log) {
             // The length of the normal is the root of 0.09 + 0.16, that is 0.5, and 0.25 / 0.5 =
             // 0.5 is the radius.
             return PlaneSphere(coordinatePlane("0.3", "0.4", "0", "0.25"),
                                {v("0", "0", "0"), ExactFieldValue("0.5")}, log) == 0;
         }},
        {"(1, 2, 3) is not on the line through (4, 6, 3) along (1e-4950, 0, 0)",
         [&](DecisionLog* log) {
             // The point differs from the line's start by (-3, -4, 0). Its cross product with the
             // direction has the single nonzero component 4e-4950, which must not be taken for
             // zero.
             return !IsOnLine(v("1", "2", "3"), {v("4", "6", "3"), tiny}, log);
         }},
        {"(5, 6, 3) is on it",
         [&](DecisionLog* log) {
             return IsOnLine(v("5", "6", "3"), {v("4", "6", "3"), tiny}, log);
         }},
        {"the plane x = 1 and that line cross",
         [&](DecisionLog* log) {
             // The normal times the direction is 1e-4950: tiny, but not zero, so the line is not
             // parallel to the plane.
             return RelateLinePlane({v("4", "6", "3"), tiny}, coordinatePlane("1", "0", "0", "1"),
                                    log) == LinePlane::Crossing;
         }},
        {"(1e-4950, 0, 0) is parallel to (1e4900, 0, 0), not to (1e4900, 1e-4950, 0)",
         [&](DecisionLog* log) {
             // In the second pair the only nonzero component of the cross product is 1e-4950 *
             // 1e-4950 = 1e-9900, which an extended value cannot hold.
             return AreParallel(tiny, v("1e4900", "0", "0"), log) &&
                    !AreParallel(tiny, v("1e4900", "1e-4950", "0"), log);
         }},
        {"(1e-4950, 1, 0) and (1, -1e-4950, 0) are at a right angle",
         [&](DecisionLog* log) {
             return AreOrthogonal(v("1e-4950", "1", "0"), v("1", "-1e-4950", "0"), log);
         }},
        {"1/3 + 1/3 + 1/3 is the radius 1: (1, 0, 0) on the unit sphere",
         [&](DecisionLog* log) {
             return SideOfSphere(v("1", "0", "0"),
                                 {v("0", "0", "0"), ExactFieldValue("1/3+1/3+1/3")}, log) == 0;
         }},
        {"the sqrt(2) radius is its extended value: (1, 1, 0) is not on the sphere",
         [&](DecisionLog* log) {
             // The squared distance is 2, and no rational number has the square 2, so a radius
             // rounded to an extended value must miss it. The side it falls on is left open.
             return SideOfSphere(v("1", "1", "0"), {v("0", "0", "0"), ExactFieldValue("sqrt(2)")},
                                 log) != 0;
         }},
        {"a zero vector, and a radius 0",
         [&](DecisionLog*) {
             return IsZeroVector(v("0.1-0.1", "0", "-0")) && !IsZeroVector(tiny) &&
                    SignOf(ExactFieldValue("0.3-0.1*3")) == 0;
         }},
    };
    // Three runs per case: without a log, in Checked mode and in ExactOnly mode. The logs are new
    // for each case, and a byFilter count of 0 in the last one shows that no decision was taken by
    // the filter.
    for (const NamedCase& c : cases) {
        DecisionLog checked;
        checked.mode = DecisionLog::Mode::Checked;
        DecisionLog exact;
        exact.mode = DecisionLog::Mode::ExactOnly;
        EXPECT_TRUE(c.holds(nullptr)) << c.name;
        EXPECT_TRUE(c.holds(&checked)) << c.name;
        EXPECT_TRUE(c.holds(&exact)) << c.name;
        EXPECT_EQ(checked.disagreements, 0) << c.name;
        EXPECT_EQ(exact.byFilter, 0) << c.name;
    }
}

} // namespace
