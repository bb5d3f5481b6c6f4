// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/vektor.h"

#include <cmath>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "core/realfuncs.h"

namespace {

// Checks vector arithmetic, lengths, angles, coordinate conversions, a 3x3 linear solver, line and
// plane cuts and plane forms against worked results. Most tests fill a table whose rows call the
// code under test during initialisation, and a loop then compares each result with its wanted
// value. Vector results go through ExpectVektor, which relies on an exact VEqual, so wanted values
// are written with the same rounding the code must produce. Tolerances appear in the round trips
// and the random integer systems, where exact equality cannot be expected. The tests share no
// state and can run in any order.
void ExpectVektor(const TVektor& got, const TVektor& want, const char* what) {
    // A failure here is not fatal, so a caller's loop still reaches its other rows. The message
    // rounds to double, so a mismatch in the last extended bits can print as the wanted value.
    EXPECT_TRUE(VEqual(got, want))
        << what << ": got (" << static_cast<double>(got.x) << ", " << static_cast<double>(got.y)
        << ", " << static_cast<double>(got.z) << ")";
}

TEST(Vektor, Operations) {
    struct Case {
        const char* what;
        TVektor got;
        TVektor want;
    };
    const TVektor a{1, 2, 3};
    const TVektor b{-4, 5, 0.5L};
    // Dividing by 0 and normalising the zero vector must both give ZeroVektor, not infinities or
    // NaN. The wanted VCross components are written as formulas and come to (-14, -12.5, 13).
    const Case cases[] = {
        {"VAdd", VAdd(a, b), {-3, 7, 3.5L}},
        {"VSub", VSub(a, b), {5, -3, 2.5L}},
        {"VScale", VScale(a, -2), {-2, -4, -6}},
        {"VMulComp", VMulComp(a, b), {-4, 10, 1.5L}},
        {"VDivScalar", VDivScalar(a, 4), {0.25L, 0.5L, 0.75L}},
        {"VDivScalar by 0", VDivScalar(a, 0), ZeroVektor},
        {"VCross", VCross(a, b), {2 * 0.5L - 3 * 5, 3 * -4 - 1 * 0.5L, 1 * 5 - 2 * -4}},
        {"VCross axes", VCross({1, 0, 0}, {0, 1, 0}), {0, 0, 1}},
        {"VUnit zero", VUnit(ZeroVektor), ZeroVektor},
        {"VUnit", VUnit({3, 0, 4}), {0.6L, 0, 0.8L}},
    };
    for (const Case& c : cases)
        ExpectVektor(c.got, c.want, c.what);
}

TEST(Vektor, Scalars) {
    struct Case {
        const char* what;
        Extended got;
        Extended want;
    };
    // An angle with a zero vector on either side is defined as 0. The wanted angles have the form
    // atan2(length of cross product, dot product): for (2, 0, 0) and (-1, 1e-10, 0) the cross
    // product has length 2e-10 and the dot product is -2. Swapping two operands of VTriple flips
    // its sign.
    const Case cases[] = {
        {"VDot", VDot({1, 2, 3}, {-4, 5, 0.5L}), 7.5L},
        {"VTriple", VTriple({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1},
        {"VTriple swapped", VTriple({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1},
        {"VLength", VLength({2, 3, 6}), 7},
        {"VAngle right", VAngle({1, 0, 0}, {0, 1, 0}), kPi / 2},
        {"VAngle opposite", VAngle({1, 1, 0}, {-1, -1, 0}), kPi},
        {"VAngle parallel", VAngle({1, 1, 0}, {2, 2, 0}), 0},
        {"VAngle zero", VAngle({1, 2, 3}, ZeroVektor), 0},
        {"VAngle zero first", VAngle(ZeroVektor, {1, 2, 3}), 0},
        {"VAngle 45", VAngle({1, 0, 0}, {1, 1, 0}), atan2l(1, 1)},
        {"VAngle exactly opposite", VAngle({-300, -200, 100}, {900, 600, -300}), kPi},
        // Near 0 and Pi the angle keeps its digits (the arccosine of the
        // normalised dot product gave 0 and Pi).
        {"VAngle nearly parallel", VAngle({1, 0, 0}, {1, 1e-10L, 0}), atan2l(1e-10L, 1)},
        {"VAngle nearly opposite", VAngle({2, 0, 0}, {-1, 1e-10L, 0}), atan2l(2e-10L, -2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// Squares of tiny or huge components under- or overflow; the length, the
// direction and the angle of such a vector do not (they were 0, the zero
// vector and 0 for (1e-4950, 0, 0)).
TEST(Vektor, AnySize) {
    const Extended tiny = 1e-4950L; // a subnormal
    // These two are normal numbers, but their squares, 2^-18000 and 2^18000, lie outside the
    // extended range on either side.
    const Extended small = 0x1p-9000L;
    const Extended huge = 0x1p9000L;
    struct Case {
        const char* what;
        Extended got;
        Extended want;
    };
    // Scaling by a power of two leaves the mantissas alone, so the results can be compared
    // exactly: (2, 3, 6) has length 7 at any such scale.
    const Case cases[] = {
        {"VLength subnormal", VLength({tiny, 0, 0}), tiny},
        {"VLength small", VLength({3 * small, 0, -4 * small}), 5 * small},
        {"VLength huge", VLength({2 * huge, 3 * huge, 6 * huge}), 7 * huge},
        {"VAngle subnormal", VAngle({tiny, 0, 0}, {0, 1, 0}), kPi / 2},
        {"VAngle huge and small", VAngle({huge, 0, 0}, {small, small, 0}), atan2l(1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    ExpectVektor(VUnit({tiny, 0, 0}), {1, 0, 0}, "VUnit subnormal");
    ExpectVektor(VUnit({0, 3 * small, 4 * small}), {0, 0.6L, 0.8L}, "VUnit small");
    ExpectVektor(VUnit({0, -3 * huge, 4 * huge}), {0, -0.6L, 0.8L}, "VUnit huge");
    // The vector is scaled as a whole, so its direction survives: multiplying by 2^16440 turns
    // (2^-16440, 0, -2^-16441) into (1, 0, -0.5).
    ExpectVektor(VInRange({0x1p-16440L, 0, -0x1p-16441L}, 0x1p-2048L, 0x1p2048L), {1, 0, -0.5L},
                 "VInRange subnormal");
    // A vector already between the bounds must come back unchanged, not normalised.
    ExpectVektor(VInRange({2, 3, 0}, 0x1p-2048L, 0x1p2048L), {2, 3, 0}, "VInRange in range");
}

TEST(Vektor, EqualIsExact) {
    EXPECT_TRUE(VEqual({1, 2, 3}, {1, 2, 3}));
    // 2^-62 is the spacing of extended numbers at 3, so this is the smallest possible difference
    // above it.
    EXPECT_FALSE(VEqual({1, 2, 3}, {1, 2, 3 + 0x1p-62L}));
    EXPECT_FALSE(VEqual({1, 2, 3}, {1, 2.0000000001L, 3}));
    EXPECT_TRUE(VEqual({0, 0, 0}, {-0.0L, -0.0L, -0.0L}));
}

TEST(Vektor, IsZeroIsExact) {
    // 2^-16445 is the smallest positive extended value. Even that must not count as zero, while
    // negative zeros must.
    const struct {
        TVektor v;
        bool zero;
    } cases[] = {
        {{0, 0, 0}, true},  {{-0.0L, 0, -0.0L}, true}, {{0, 0, 0x1p-16445L}, false},
        {{1, 0, 0}, false}, {{0, -1e-30L, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VIsZero(c.v), c.zero) << static_cast<double>(c.v.y);
}

TEST(Vektor, Conversions) {
    struct Case {
        const char* what;
        TVektor got;
        TVektor want;
    };
    // Spherical results hold radius, theta, phi; cylindrical ones hold radius, phi, z. The SphZ
    // forms measure theta from the positive z axis (0 to Pi), the SphXY forms from the xy plane
    // (-Pi/2 to Pi/2). On the z axis phi has no natural value, and the spherical conversions must
    // give Pi/2 there. That is why (0, 1, 3) in the last row loses its phi of 1.
    const Case cases[] = {
        {"CartToSphZ origin", CartToSphZ({0, 0, 0}), {0, 0, kPi / 2}},
        {"CartToSphZ -y", CartToSphZ({0, -1, 0}), {1, kPi / 2, -kPi / 2}},
        {"CartToSphZ z", CartToSphZ({0, 0, 2}), {2, 0, kPi / 2}},
        {"CartToSphZ -z", CartToSphZ({0, 0, -2}), {2, kPi, kPi / 2}},
        {"CartToSphZ x", CartToSphZ({3, 0, 0}), {3, kPi / 2, 0}},
        {"CartToSphXY z", CartToSphXY({0, 0, 2}), {2, kPi / 2, kPi / 2}},
        {"CartToSphXY -z", CartToSphXY({0, 0, -2}), {2, -kPi / 2, kPi / 2}},
        {"CartToSphXY origin", CartToSphXY({0, 0, 0}), {0, 0, kPi / 2}},
        {"CartToSphXY -x", CartToSphXY({-1, 0, 0}), {1, 0, kPi}},
        {"CartToCyl -x", CartToCyl({-1, 0, 5}), {1, kPi, 5}},
        {"CartToCyl -y", CartToCyl({0, -2, 1}), {2, -kPi / 2, 1}},
        {"CartToCyl", CartToCyl({3, 4, -1}), {5, atan2l(4, 3), -1}},
        {"SphZToCart", SphZToCart({2, 0, 0}), {0, 0, 2}},
        {"SphXYToCart", SphXYToCart({2, 0, 0}), {2, 0, 0}},
        {"CylToCart", CylToCart({2, 0, 7}), {2, 0, 7}},
        // Products in the order written: (r * sin theta) * cos phi.
        {"SphZToCart order",
         SphZToCart({3, 0.7L, 1.1L}),
         {3 * Sine(0.7L) * Cosine(1.1L), 3 * Sine(0.7L) * Sine(1.1L), 3 * Cosine(0.7L)}},
        {"SphXYToCart order",
         SphXYToCart({3, 0.7L, 1.1L}),
         {3 * Cosine(0.7L) * Cosine(1.1L), 3 * Cosine(0.7L) * Sine(1.1L), 3 * Sine(0.7L)}},
        // The accurate sine and cosine, as in formulas, also beyond 2^63.
        {"CylToCart huge angle", CylToCart({1, 1e19L, 5}), {Cosine(1e19L), Sine(1e19L), 5}},
        // theta from atan2: near the poles it keeps its digits.
        {"CartToSphZ near pole",
         CartToSphZ({1e-10L, 0, 1}),
         {VLength({1e-10L, 0, 1}), atan2l(1e-10L, 1), 0}},
        {"CartToSphXY near pole",
         CartToSphXY({0, -1e-10L, 1}),
         {VLength({0, -1e-10L, 1}), atan2l(1, 1e-10L), -kPi / 2}},
        {"SphZToCyl", SphZToCyl({2, 0.3L, -1}), CartToCyl(SphZToCart({2, 0.3L, -1}))},
        {"SphXYToCyl", SphXYToCyl({2, 0.3L, -1}), CartToCyl(SphXYToCart({2, 0.3L, -1}))},
        {"CylToSphZ", CylToSphZ({2, 0.3L, -1}), CartToSphZ(CylToCart({2, 0.3L, -1}))},
        {"CylToSphXY", CylToSphXY({2, 0.3L, -1}), CartToSphXY(CylToCart({2, 0.3L, -1}))},
        {"CylToSphZ axis", CylToSphZ({0, 1, 3}), {3, 0, kPi / 2}},
    };
    for (const Case& c : cases)
        ExpectVektor(c.got, c.want, c.what);

    // The extended Pi/2 is not the exact one: cos gives about -2.5e-20.
    const TVektor c = CylToCart({2, kPi / 2, 1});
    // Radius 2 doubles that cosine to about -5e-20, which the two bounds enclose. The sine differs
    // from 1 by far less than one rounding step, so y is exactly 2.
    EXPECT_LT(c.x, -4e-20L);
    EXPECT_GT(c.x, -6e-20L);
    EXPECT_EQ(c.y, 2);
    EXPECT_EQ(c.z, 1);
}

TEST(Vektor, ConversionRoundTrips) {
    // The points cover all four quadrants of the xy plane and positive, negative and zero z, so a
    // wrong sign or quadrant in a conversion shows up.
    const TVektor points[] = {{1, 2, 3}, {-1, 0.5L, -2}, {0.1L, -7, 0}, {-3, -4, 12}};
    for (const TVektor& p : points) {
        const TVektor back[] = {SphZToCart(CartToSphZ(p)), SphXYToCart(CartToSphXY(p)),
                                CylToCart(CartToCyl(p))};
        for (const TVektor& q : back) {
            EXPECT_NEAR(static_cast<double>(q.x), static_cast<double>(p.x), 1e-15);
            EXPECT_NEAR(static_cast<double>(q.y), static_cast<double>(p.y), 1e-15);
            EXPECT_NEAR(static_cast<double>(q.z), static_cast<double>(p.z), 1e-15);
        }
    }
}

TEST(Vektor, TinyComponentsStayValid) {
    // Squares underflow here; no invalid operation may come of it.
    const TVektor tiny[] = {{0, 0, 1e-2470L}, {1e-2470L, 0, 3e-2470L}, {0, 0, -1e-4940L}};
    for (const TVektor& v : tiny) {
        const TVektor s = CartToSphZ(v);
        const TVektor t = CartToSphXY(v);
        EXPECT_FALSE(std::isnan(s.y) || std::isnan(t.y)) << static_cast<double>(v.z);
        // The y component is theta in both forms. Rounding must not push it outside its range, not
        // even by one step past Pi or Pi/2.
        EXPECT_TRUE(s.y >= 0 && s.y <= kPi);
        EXPECT_TRUE(t.y >= -kPi / 2 && t.y <= kPi / 2);
    }
}

// Used for both input and wanted output, because GaussJordan works in place: for a regular matrix,
// a becomes the inverse and b the solution.
struct GaussResult {
    Extended a[3][3];
    Extended b[3];
};

TEST(GaussJordan, DefinedCases) {
    struct Case {
        const char* what;
        GaussResult in;
        GaussResult want;
    };
    // The first three matrices are singular, so their wanted values are no inverses but fix what
    // the elimination leaves behind. In "ties", pivot (2,2) turns row 1 into (0, -1, 0) with b = 1
    // - 2 = -1. The last pivot is 0 and the reciprocal is still 1, so row 1 ends as (1, -1, 0).
    // Clearing row 2 with it gives (-1, 2, 0) and b = 2 + 1 = 3.
    const Case cases[] = {
        // A zero pivot keeps the previous reciprocal (0.5 of the step before).
        {"zero pivot",
         {{{0, 0, 0}, {0, 4, 0}, {0, 0, 2}}, {1, 8, 6}},
         {{{0.5L, 0, 0}, {0, 0.25L, 0}, {0, 0, 0.5L}}, {0.5L, 2, 3}}},
        // Ties go to the element found last: (3,3) first, then (2,2).
        {"ties",
         {{{1, 1, 0}, {1, 1, 0}, {0, 0, 1}}, {1, 2, 3}},
         {{{1, -1, 0}, {-1, 2, 0}, {0, 0, 1}}, {-1, 3, 3}}},
        // All zero: every reciprocal stays 1, A becomes the identity.
        {"all zero",
         {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {1, 2, 3}},
         {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 2, 3}}},
        {"permutation",
         {{{0, 0, 2}, {0, 4, 0}, {8, 0, 0}}, {2, 4, 8}},
         {{{0, 0, 0.125L}, {0, 0.25L, 0}, {0.5L, 0, 0}}, {1, 1, 1}}},
    };
    for (const Case& c : cases) {
        // Work on a copy, since the solver overwrites both arrays and the table is const.
        GaussResult r = c.in;
        GaussJordan(r.a, 3, r.b, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.b[i], c.want.b[i]) << c.what << " b" << i;
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(r.a[i][j], c.want.a[i][j]) << c.what;
        }
    }
}

// Exact integer determinant and adjugate; x = adj(A) * b / det.
std::int64_t Det3(const std::int64_t m[3][3]) {
    // Expansion along the first row. With entries up to 9 in size the result stays within 6 * 729
    // = 4374, far from overflow.
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

TEST(GaussJordan, RandomIntegerSystems) {
    // The fixed seed makes a failing round repeatable with the same standard library; the
    // distribution's mapping may differ between libraries.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> entry(-9, 9);
    int solved = 0;
    for (int round = 0; round < 2000; ++round) {
        std::int64_t m[3][3];
        std::int64_t rhs[3];
        for (auto& row : m)
            for (auto& e : row)
                e = entry(rng);
        for (auto& e : rhs)
            e = entry(rng);
        const std::int64_t det = Det3(m);
        // A singular system has no inverse to compare with.
        if (det == 0) continue;
        ++solved;

        // Cofactors: inverse(i, j) = C(j, i) / det.
        std::int64_t adj[3][3];
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Taking rows from j and columns from i transposes the cofactors. The cyclic
                // indices also supply their signs: i = 0, j = 1 picks rows 2, 0 and columns 1, 2,
                // giving m21 * m02 - m22 * m01, which is already the negated minor.
                const int r0 = (j + 1) % 3, r1 = (j + 2) % 3;
                const int c0 = (i + 1) % 3, c1 = (i + 2) % 3;
                adj[i][j] = m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
            }
        }
        Extended a[3][3];
        Extended b[3];
        for (int i = 0; i < 3; ++i) {
            b[i] = static_cast<Extended>(rhs[i]);
            for (int j = 0; j < 3; ++j)
                a[i][j] = static_cast<Extended>(m[i][j]);
        }
        GaussJordan(a, 3, b, 1);
        for (int i = 0; i < 3; ++i) {
            std::int64_t num = 0;
            for (int j = 0; j < 3; ++j) {
                num += adj[i][j] * rhs[j];
                const Extended inv = static_cast<Extended>(adj[i][j]) / det;
                EXPECT_NEAR(static_cast<double>(a[i][j]), static_cast<double>(inv), 1e-12)
                    << "round " << round;
            }
            const Extended x = static_cast<Extended>(num) / det;
            EXPECT_NEAR(static_cast<double>(b[i]), static_cast<double>(x), 1e-12)
                << "round " << round;
        }
    }
    // Guards against a test that passes because nearly every round was skipped.
    EXPECT_GT(solved, 1000);
}

TEST(Intersections, Examples) {
    ExpectVektor(LineLineCut({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}), {1, 0, 0}, "LineLineCut");
    // The arguments are point, direction, point, direction: three steps along (1, 1, 0) from (1,
    // 2, 3) reach x = 4 at (4, 5, 3).
    ExpectVektor(LineLineCut({1, 2, 3}, {1, 1, 0}, {4, 0, 3}, {0, 1, 0}), {4, 5, 3},
                 "LineLineCut skewed axes");
    ExpectVektor(LinePlaneCut({0, 0, 5}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {0, 0, 0},
                 "LinePlaneCut");
    ExpectVektor(LinePlaneCut({1, 1, 1}, {1, 1, 1}, {0, 0, 6}, {1, 0, -1}, {0, 1, -1}), {2, 2, 2},
                 "LinePlaneCut oblique");

    TVektor f1;
    TVektor f2;
    CommonPerpendicular({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, f1, f2);
    ExpectVektor(f1, {0, 0, 0}, "CommonPerpendicular F1");
    ExpectVektor(f2, {0, 0, 1}, "CommonPerpendicular F2");
    // F1 lies on the first line and F2 on the second. Here the lines are (2, t, 0) and (s, 3, 5),
    // closest at t = 3 and s = 2.
    CommonPerpendicular({2, 0, 0}, {0, 1, 0}, {0, 3, 5}, {1, 0, 0}, f1, f2);
    ExpectVektor(f1, {2, 3, 0}, "CommonPerpendicular skew F1");
    ExpectVektor(f2, {2, 3, 5}, "CommonPerpendicular skew F2");
    // For lines that meet, both feet must be the point of intersection.
    CommonPerpendicular({1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, f1, f2);
    ExpectVektor(f1, {0, 0, 0}, "CommonPerpendicular cut F1");
    ExpectVektor(f2, {0, 0, 0}, "CommonPerpendicular cut F2");
    // The result may overwrite an operand.
    TVektor p{0, 0, 0};
    CommonPerpendicular(p, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, p, f2);
    ExpectVektor(p, {0, 0, 0}, "CommonPerpendicular in place");
}

TEST(PlaneForms, Cases) {
    const TKoordForm k = PlaneNormalForm({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
    ExpectVektor(k.n, {0, 0, 1}, "PlaneNormalForm n");
    EXPECT_EQ(k.d, 3);
    // The normal is the plain cross product of the directions and d its dot product with the
    // point, so neither is scaled to unit length.
    const TKoordForm k2 = PlaneNormalForm({1, 1, 1}, {2, 0, 0}, {0, 0, 3});
    ExpectVektor(k2.n, {0, -6, 0}, "PlaneNormalForm unnormalised");
    EXPECT_EQ(k2.d, -6);

    struct Case {
        TVektor n;
        Extended d;
        TEbene want;
    };
    // One row for each choice of the first nonzero component of n, which is the one divided by.
    // For (2, 4, -1) and d = 6 the point is (6/2, 0, 0) and the directions are (-4/2, 1, 0) and
    // (1/2, 0, 1). A zero normal describes no plane and gives three zero vectors.
    const Case cases[] = {
        {{2, 4, -1}, 6, {{3, 0, 0}, {-2, 1, 0}, {0.5L, 0, 1}}},
        {{0, 2, 3}, 4, {{0, 2, 0}, {1, 0, 0}, {0, -1.5L, 1}}},
        {{0, 0, 2}, 4, {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}}},
        {{0, 0, 0}, 4, {ZeroVektor, ZeroVektor, ZeroVektor}},
    };
    for (const Case& c : cases) {
        const TEbene e = CoordToParamForm(c.n, c.d);
        ExpectVektor(e.a, c.want.a, "CoordToParamForm P");
        ExpectVektor(e.b, c.want.b, "CoordToParamForm u");
        ExpectVektor(e.c, c.want.c, "CoordToParamForm v");
        // A zero normal is left out because its dot product is 0 and could not equal d = 4.
        if (c.n.x != 0 || c.n.y != 0 || c.n.z != 0) {
            // The point lies in the plane, the directions in its direction space.
            EXPECT_EQ(VDot(c.n, e.a), c.d);
            EXPECT_EQ(VDot(c.n, e.b), 0);
            EXPECT_EQ(VDot(c.n, e.c), 0);
        }
    }
}

} // namespace
