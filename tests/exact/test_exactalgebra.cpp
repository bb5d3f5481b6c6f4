// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "core/fieldinput.h"
#include "core/vektor.h"
#include "exact/closedformformula.h"
#include "exact/closedformnumeric.h"
#include "exact/closedformtext.h"
#include "exact/closedformtrig.h"
#include "exact/exactcomplex.h"
#include "exact/mat3.h"
#include "exact/squarefree.h"
#include "support/exactagreement.h"
#include "support/separatorguard.h"

namespace {

// Runs the geometry and algebra templates on closed forms: matrices, rotations, distances, complex
// numbers, square-free splitting and the time budget. Results are compared as exact texts or by
// equality without tolerance, and some are also held against the same calculation in Extended. An
// unknown value passes through the arithmetic as unknown, while a spent budget ends the work with
// an exception.
ClosedForm Read(const char* formula) {
    return ClosedFormOfFormula(formula);
}

// A value without an exact text becomes "none", so a comparison fails with a readable message
// instead of reading an empty optional.
std::string Text(const ClosedForm& x) {
    return ExactText(x).value_or("none");
}

std::string Text(const Vec3<ClosedForm>& v) {
    return ExactVectorText(v).value_or("none");
}

Mat3<ClosedForm> IntegerMatrix(const long (&a)[3][3]) {
    Mat3<ClosedForm> m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.m[i][j] = ClosedForm(a[i][j]);
    return m;
}

// Handed to Mat3Inverse as its test for zero. Closed forms need no tolerance here; the Extended
// matrix below passes its own test.
bool IsZero(const ClosedForm& x) {
    return x.IsZero();
}

// Its determinant is 2*(3*4 - 1*1) - 1*(1*4 - 1*0) = 18, so the denominators of the inverse divide
// 18.
constexpr long kA[3][3] = {{2, 1, 0}, {1, 3, 1}, {0, 1, 4}};

TEST(ExactAlgebraTest, InverseAndSolveInFractions) {
    const Mat3<ClosedForm> a = IntegerMatrix(kA);
    const Mat3<ClosedForm> inv = Mat3Inverse(a, IsZero);
    const char* const expected[3][3] = {
        {"11/18", "-2/9", "1/18"}, {"-2/9", "4/9", "-1/9"}, {"1/18", "-1/9", "5/18"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(Text(inv.m[i][j]), expected[i][j]) << i << j;
    // Every fraction must cancel completely, since the entries are compared with 1 and 0 exactly.
    const Mat3<ClosedForm> unit = Mat3Mul(a, inv);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(unit.m[i][j], ClosedForm(i == j ? 1 : 0));
    // A x = b through the inverse, as the page solves: the last coordinate
    // is an exact 0 (the decimal one is a residue).
    const Vec3<ClosedForm> x =
        Mat3VecMul(inv, Vec3<ClosedForm>{ClosedForm(1), ClosedForm(-7), ClosedForm(-3)});
    // First coordinate: 11/18 + 28/18 - 3/18 = 2. Last: 1/18 + 14/18 - 15/18 = 0.
    EXPECT_EQ(Text(x), "(2 ; -3 ; 0)");
    EXPECT_TRUE(x.z.IsZero());
    // The same algorithm in Extended agrees: the residue of z with the exact 0.
    Mat3<Extended> ad;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            ad.m[i][j] = kA[i][j];
    const Mat3<Extended> dinv = Mat3Inverse(ad, [](Extended d) { return d == 0; });
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(ExactAgreesWithDecimal(inv.m[i][j], dinv.m[i][j])) << i << j;
    const Vec3<Extended> dx = Mat3VecMul(dinv, Vec3<Extended>{1, -7, -3});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ExactAgreesWithDecimal(Component(x, i), Component(dx, i))) << i;
    EXPECT_EQ(Text(Mat3Det(a)), "18");
    // The signs are those of det(A - t*I) = -t^3 + 9*t^2 - 24*t + 18: trace 9, sum of the
    // principal minors 5 + 8 + 11 = 24, determinant 18.
    const CharPoly3<ClosedForm> p = Mat3CharPoly(a);
    EXPECT_EQ(Text(p.c2) + " " + Text(p.c1) + " " + Text(p.c0), "9 -24 18");
}

TEST(ExactAlgebraTest, SingularMatrixIsReturnedAsItIs) {
    // The second row is twice the first, so the determinant is 0. The result carries no sign of
    // failure; a caller that needs a true inverse has to test the determinant itself.
    const long s[3][3] = {{1, 2, 3}, {2, 4, 6}, {0, 1, 1}};
    const Mat3<ClosedForm> a = IntegerMatrix(s);
    EXPECT_EQ(Mat3Inverse(a, IsZero).m[0][2], ClosedForm(3));
}

TEST(ExactAlgebraTest, RotationByASpecialAngle) {
    const SeparatorGuard dot('.');
    const Vec3<ClosedForm> axis{ClosedForm(0), ClosedForm(0), ClosedForm(1)};
    const ClosedForm length = Sqrt(Dot(axis, axis));
    // The rotation is built from a unit vector, so the axis is divided by its length even where
    // that is 1.
    const Vec3<ClosedForm> u = (ClosedForm(1) / length) * axis;
    const ClosedForm alpha = Read("pi/2");
    const Mat3<ClosedForm> r =
        Mat3Rotation(u, ExactSin(alpha, AngleUnit::Radians), ExactCos(alpha, AngleUnit::Radians));
    // Fixes the sense of rotation: applied to a column, the matrix takes (0, 1, 0) to (1, 0, 0). A
    // swapped sign of the sine would give the transposed matrix.
    const char* const expected[3][3] = {{"0", "1", "0"}, {"-1", "0", "0"}, {"0", "0", "1"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(Text(r.m[i][j]), expected[i][j]) << i << j;
    // About (1, 1, 1) by pi/4: orthogonal exactly.
    const Vec3<ClosedForm> d{ClosedForm(1), ClosedForm(1), ClosedForm(1)};
    const Vec3<ClosedForm> w = (ClosedForm(1) / Sqrt(Dot(d, d))) * d;
    const ClosedForm beta = Read("pi/4");
    const Mat3<ClosedForm> q =
        Mat3Rotation(w, ExactSin(beta, AngleUnit::Radians), ExactCos(beta, AngleUnit::Radians));
    // With w = (1, 1, 1)/sqrt(3) the diagonal is (1 - cos)/3 + cos, which is (1 + sqrt(2))/3 for
    // cos = sqrt(2)/2.
    EXPECT_EQ(Text(q.m[0][0]), "(1 + sqrt(2))/3");
    EXPECT_EQ(Text(q.m[0][1]), "(2 + sqrt(6) - sqrt(2))/6");
    // The transpose times the matrix gives the unit matrix only if all the roots cancel, which
    // equality of closed forms tests without rounding.
    const Mat3<ClosedForm> qtq = Mat3Mul(Mat3Transpose(q), q);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(qtq.m[i][j], ClosedForm(i == j ? 1 : 0));
}

TEST(ExactAlgebraTest, FootPointAndDistanceAgreeWithTheDecimals) {
    const SeparatorGuard dot('.');
    // The point (0, 0, 3) and the line through the origin along (1, 0, 1).
    const Vec3<ClosedForm> p{ClosedForm(0), ClosedForm(0), ClosedForm(3)};
    const Vec3<ClosedForm> d{ClosedForm(1), ClosedForm(0), ClosedForm(1)};
    // The parameter of the foot point is 3/2, from p*d = 3 and d*d = 2.
    const ClosedForm t = Dot(p, d) / Dot(d, d);
    const Vec3<ClosedForm> foot = t * d;
    EXPECT_EQ(Text(foot), "(3/2 ; 0 ; 3/2)");
    // The cross product is (0, 3, 0); its length 3 over the direction's length sqrt(2) gives
    // 3*sqrt(2)/2.
    const Vec3<ClosedForm> c = Cross(p, d);
    const ClosedForm distance = Sqrt(Dot(c, c)) / Sqrt(Dot(d, d));
    EXPECT_EQ(Text(distance), "3*sqrt(2)/2");
    const TVektor cd = VCross({0, 0, 3}, {1, 0, 1});
    EXPECT_TRUE(ExactAgreesWithDecimal(distance, VLength(cd) / VLength({1, 0, 1})));
    // Counter-check: without the division the decimal is 3, and the agreement test must reject it.
    EXPECT_FALSE(AgreesWithDecimal(distance, VLength(cd)));
}

TEST(ExactAlgebraTest, ComplexNumbers) {
    const ExactComplex i{ClosedForm(0), ClosedForm(1)};
    const ExactComplex one{ClosedForm(1), ClosedForm(0)};
    const auto text = [](const ExactComplex& z) { return Text(z.re) + " " + Text(z.im); };
    EXPECT_EQ(text(i * i), "-1 0");
    EXPECT_EQ(text(IntegralPower(one + i, 2)), "0 2");
    // (1 + i)^2 = 2i, so the twelfth power is (2i)^6 = -64; the power -2 is 1/(2i) = -i/2.
    EXPECT_EQ(text(IntegralPower(one + i, 12)), "-64 0");
    EXPECT_EQ(text(IntegralPower(one + i, -2)), "0 -1/2");
    EXPECT_EQ(text((one + i) / (one - i)), "0 1");
    // Division by a complex zero throws nothing; it gives an unknown value.
    EXPECT_FALSE(((one + i) / (i - i)).re.Known());
    EXPECT_EQ(Text(Modulus(one + i)), "sqrt(2)");
    EXPECT_EQ(Text(Argument(i * i)), "pi");
    // The argument of 0 is set to pi/2 by convention, so callers get a known value there too.
    EXPECT_EQ(Text(Argument(ExactComplex{ClosedForm(0), ClosedForm(0)})), "pi/2");
    // Both parts negative: the quadrant has to come from the signs, because the quotient 1 alone
    // would give pi/4.
    EXPECT_EQ(Text(Argument(ExactComplex{ClosedForm(-1), ClosedForm(-1)})), "-3*pi/4");
    EXPECT_EQ(Text(Argument(ExactComplex{Read("sqrt(3)"), ClosedForm(1)})), "pi/6");
    EXPECT_FALSE(Argument(ExactComplex{ClosedForm(2), ClosedForm(1)}).Known());
}

TEST(ExactAlgebraTest, UnknownValuesStayUnknown) {
    const SeparatorGuard dot('.');
    const ClosedForm u = Read("ln(2)");
    // Even 0*u and u^0 stay unknown, so an unsupported part of a formula cannot vanish from the
    // result.
    for (const ClosedForm& r : {u + ClosedForm(1), ClosedForm(0) * u, u / ClosedForm(2), -u,
                                Sqrt(u), Abs(u), IntegralPower(u, 0), Square(u)})
        EXPECT_FALSE(r.Known());
}

TEST(ExactAlgebraTest, SquareFreeSplits) {
    struct Case {
        const char* n;
        const char* square; // nullptr: not split
        std::uint64_t radicand;
    };
    const Case cases[] = {
        {"1", "1", 1},
        {"8", "2", 2},
        {"360", "6", 10},
        {"4295229443", "1", 4295229443},     // 65537 * 65539
        {"51541180428", "131074", 3},        // 65537^2 * 12
        {"281475010265089", "16777217", 1},  // (2^24 + 1)^2 = (97 * 257 * 673)^2
        {"2305843009213693951", nullptr, 0}, // the prime 2^61 - 1, beyond 2^48
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The split is n = square^2 * radicand, so the field square holds the factor before
        // squaring: 360 = 6^2 * 10.
        const std::optional<SquareFreeSplit> s = SplitSquareFree(mpz_class(c.n));
        if (c.square == nullptr) {
            // A number that cannot be settled gives no split, rather than being passed off as
            // square-free.
            EXPECT_FALSE(s.has_value());
            continue;
        }
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->square, mpz_class(c.square));
        EXPECT_EQ(s->radicand, c.radicand);
    }
}

TEST(ExactAlgebraTest, TheBudgetStopsTheExactPart) {
    const SeparatorGuard dot('.');
    const ExactBudget spent(std::chrono::milliseconds(0));
    // With a limit of 0 ms, the pause makes sure that the clock has moved past it before the
    // budget is used.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_THROW(Read("1") + ClosedFormOfFormula("sqrt(2)", AngleUnit::Radians, &spent),
                 ExactBudgetExceeded);
    // Powers of a sum of seven roots, each worth tens of milliseconds of
    // arithmetic on 64 terms before it grows beyond the limits.
    const std::string s = "(1+sqrt(2)+sqrt(3)+sqrt(5)+sqrt(7)+sqrt(11)+sqrt(13))";
    // Adds twelve quotients, from s^1000/s^999 to s^1011/s^988. All 24 exponents differ, so no
    // power can be reused. The products of the six roots give up to 2^6 = 64 terms.
    std::string formula = s + "^1000/" + s + "^999";
    for (int k = 1; k < 12; ++k)
        formula +=
            "+" + s + "^" + std::to_string(1000 + k) + "/" + s + "^" + std::to_string(999 - k);
    const ExactBudget budget;
    // Runs until the default budget is used up, so this test takes real time.
    EXPECT_THROW(ClosedFormOfFormula(formula, AngleUnit::Radians, &budget), ExactBudgetExceeded);
}

} // namespace
