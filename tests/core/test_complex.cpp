// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/complex.h"

#include <cfenv>
#include <cmath>
#include <complex>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/fpcheck.h"
#include "support/errorof.h"

namespace {

using Std = std::complex<Extended>;

constexpr Extended kHalfPi = kPi / 2;
// sin(kPi): kPi lies 5.0165576126683320236e-20 above the true Pi.
constexpr Extended kSinPi = -5.016557612668332023557327080330757e-20L;
// Underflow and inexact are left out on purpose: a denormal result such as 10^-4940 is legitimate
// and must not count as an error.
constexpr int kFlagsOfErrors = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The polar fields are derived from the Cartesian ones, with phi in (-Pi, Pi]: S(-1, 0) has r 1
// and phi kPi. An expected value built with S therefore pins r and phi as well.
TComplex S(Extended re, Extended im) {
    return ComplexFromCartesian(re, im);
}

// Drops r and phi, so a comparison through std::complex cannot see a phi that is off by a whole
// turn.
Std ToStd(const TComplex& z) {
    return {z.Re, z.Im};
}

std::string Show(const TComplex& z) {
    // A number takes at most 29 characters: sign, 21 digits, point and an exponent such as e-4940.
    // Four of them, 20 characters of fixed text and the closing zero make 137, so nothing is cut
    // off.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "(Re %.21Lg, Im %.21Lg, r %.21Lg, phi %.21Lg)", z.Re, z.Im,
                  z.r, z.phi);
    return buffer;
}

// Relative to the part, at least to 1; 0 means exact.
bool Near(Extended actual, Extended expected, Extended tolerance) {
    // With == the zeros 0 and -0 match, and so do two equal infinities, whose difference below
    // would be NaN and fail.
    if (tolerance == 0) return actual == expected;
    // The floor of 1 matters for an expected 0, which would otherwise allow no error at all. At
    // tolerance 1e-19 an expected 0 allows 1e-19, and an expected 1.4e4000 allows 1.4e3981. NaN
    // compares false and so fails.
    return std::fabs(actual - expected) <= tolerance * std::fmax(1.0L, std::fabs(expected));
}

// Comparing r and phi too catches what Re and Im hide: phi 7 and phi 7 - 2Pi are the same point
// but different values here.
bool NearPart(const TComplex& a, const TComplex& b, Extended tolerance) {
    return Near(a.Re, b.Re, tolerance) && Near(a.Im, b.Im, tolerance) &&
           Near(a.r, b.r, tolerance) && Near(a.phi, b.phi, tolerance);
}

// Within kCutMargin of the real axis between lo and hi; of the imaginary axis.
constexpr Extended kCutMargin = 0.02L;
// Serves as the open end of a cut: any finite coordinate is greater than -kInf - kCutMargin.
constexpr Extended kInf = INFINITY;

// The margin widens the ends as well as the sides: for the cut from 1 to kInf, 0.99 + 0.01i counts
// as beside it, since 0.99 > 1 - 0.02.
bool BesideReal(Std z, Extended lo, Extended hi) {
    return std::fabs(z.imag()) < kCutMargin && z.real() > lo - kCutMargin &&
           z.real() < hi + kCutMargin;
}

bool BesideImag(Std z, Extended lo, Extended hi) {
    return std::fabs(z.real()) < kCutMargin && z.imag() > lo - kCutMargin &&
           z.imag() < hi + kCutMargin;
}

// The error is measured against the modulus of want, so a small part next to a large one is judged
// by the large one. want must not be 0: the quotient would then be infinite or NaN, and EXPECT_LE
// would fail.
Extended RelativeError(const TComplex& got, Std want) {
    return std::abs(ToStd(got) - want) / std::abs(want);
}

TEST(Complex, ArithmeticAndEdgeCases) {
    struct Case {
        const char* what;
        TComplex got;
        TComplex want;
        Extended tolerance;
    };
    // 7 lies outside (-Pi, Pi], so this value shows whether a function hands phi through or
    // reduces it. Division by zero must return it with phi still 7.
    const TComplex z7 = ComplexFromPolar(2, 7);
    // cos(Pi/4), both parts of the square root of i: the root halves phi from Pi/2 to Pi/4 and
    // keeps r at 1.
    const Extended kRoot2 = 0.707106781186547524400844362104849039L;
    // The imaginary part of the principal cube root of -8, which is not -2: r goes from 8 to 2 and
    // phi from Pi to Pi/3, giving 2*cos(Pi/3) = 1 and 2*sin(Pi/3) = 1.732.
    const Extended kRoot3 = 1.73205080756887729352744634150587237L;
    // Exact rows also fix which part a function computes from. CMul of i*i gives Im 0, as the
    // Cartesian product does, while CDiv(CI, CMinusI) subtracts angles, Pi/2 + Pi/2 = kPi, and so
    // ends with Im = sin(kPi), not 0. Squaring -1 doubles phi to 2*kPi, whose sine is -2 * kSinPi,
    // and then brings phi back into range. 3^40 is below 2^64 and fits the mantissa, so it has to
    // come out exact. The exponents 16383 and -16445 are the last ones at which a power of 2 is
    // still representable.
    const Case cases[] = {
        {"s(0, 0)", S(0, 0), {0, 0, 0, kHalfPi}, 0},
        {"s(0, -2)", S(0, -2), {0, -2, 2, -kHalfPi}, 0},
        {"s(-1, 0)", S(-1, 0), {-1, 0, 1, kPi}, 0},
        {"s(-1, -0) keeps phi in (-Pi, Pi]", S(-1, -0.0L), {-1, 0, 1, kPi}, 0},
        {"s(3, 4)", S(3, 4), {3, 4, 5, std::atan2(4.0L, 3.0L)}, 0},
        {"s(1e-3000, 0) has a modulus", S(1e-3000L, 0), {1e-3000L, 0, 1e-3000L, 0}, 0},
        {"s(1e4000, 1e4000) does not overflow",
         S(1e4000L, 1e4000L),
         {1e4000L, 1e4000L, 1.41421356237309504880e4000L, kPi / 4},
         1e-19L},
        {"polar(2, Pi/2)", ComplexFromPolar(2, kHalfPi), {0, 2, 2, kHalfPi}, 0},
        {"polar(2, -Pi/2)", ComplexFromPolar(2, -kHalfPi), {0, -2, 2, -kHalfPi}, 0},
        {"polar(2, 7) keeps phi",
         z7,
         {2 * 0.753902254343304638141197521719L, 2 * 0.656986598718789090396999091594L, 2, 7},
         1e-19L},
        {"CAdd", CAdd(S(1, 2), S(3, -4)), S(4, -2), 0},
        {"CSub", CSub(S(1, 2), S(3, -4)), S(-2, 6), 0},
        {"CMul", CMul(S(1, 2), S(3, -4)), S(11, 2), 0},
        {"CMul i*i", CMul(CI, CI), {-1, 0, 1, kPi}, 0},
        {"CScale", CScale(S(1, 2), -2), S(-2, -4), 0},
        {"CConj", CConj(S(1, 2)), S(1, -2), 0},
        {"CConj(-1)", CConj(S(-1, 0)), {-1, 0, 1, kPi}, 0},
        {"CDiv(CI, CMinusI)", CDiv(CI, CMinusI), {-1, kSinPi, 1, kPi}, 0},
        {"CDiv",
         CDiv(S(3, 4), S(0, 2)),
         {2, -1.5L, 2.5L, std::atan2(4.0L, 3.0L) - kHalfPi},
         1e-18L},
        {"CDiv keeps phi unreduced", CDiv(ComplexFromPolar(1, 3), ComplexFromPolar(1, -3)),
         ComplexFromPolar(1, 6), 0},
        {"CDiv(z, CZero)", CDiv(z7, CZero), z7, 0},
        {"CDiv(z, s(0, 0))", CDiv(z7, S(0, 0)), z7, 0},
        {"CDivReal(z, 0)", CDivReal(z7, 0), z7, 0},
        {"CDivReal(z, -2)",
         CDivReal(S(3, 4), -2),
         {-1.5L, -2, 2.5L, std::atan2(4.0L, 3.0L) - kPi},
         1e-18L},
        {"CLn(CZero)", CLn(CZero), CZero, 0},
        {"CLn(s(0, 0))", CLn(S(0, 0)), S(0, 0), 0},
        {"CLn(r 1, phi 7) unreduced", CLn(ComplexFromPolar(1, 7)), {0, 7, 7, kHalfPi}, 0},
        {"CLn(-e)", CLn(S(-2.71828182845904523536028747135266250L, 0)), S(1, kPi), 1e-19L},
        {"CExp(0)", CExp(CZero), COne, 0},
        {"CSqrt(CZero)", CSqrt(CZero), {0, 0, 0, kHalfPi}, 0},
        {"CSqrt(-4)", CSqrt(S(-4, 0)), {0, 2, 2, kHalfPi}, 0},
        {"CSqrt(CI)", CSqrt(CI), {kRoot2, kRoot2, 1, kPi / 4}, 1e-18L},
        {"CPowReal((-8, 0), 1/3)", CPowReal(S(-8, 0), 1 / 3.0L), {1, kRoot3, 2, kPi / 3}, 1e-18L},
        {"CPowReal(2, 10)", CPowReal(S(2, 0), 10), {1024, 0, 1024, 0}, 0},
        {"CPowReal(3, 40) exact",
         CPowReal(S(3, 0), 40),
         {12157665459056928801.0L, 0, 12157665459056928801.0L, 0},
         0},
        {"CPowReal(2, -3)", CPowReal(S(2, 0), -3), {0.125L, 0, 0.125L, 0}, 0},
        {"CPowReal(2, 16383)", CPowReal(S(2, 0), 16383), S(0x1p16383L, 0), 0},
        {"CPowReal(2, -16445) denormal", CPowReal(S(2, 0), -16445), S(0x1p-16445L, 0), 0},
        {"CPowReal(0, 0)", CPowReal(CZero, 0), COne, 0},
        {"CPowReal(0, 2)", CPowReal(CZero, 2), S(0, 0), 0},
        {"CPowReal(-1, 2) reduces phi", CPowReal(S(-1, 0), 2), S(1, -2 * kSinPi), 0},
        // One rounding, not one per square: plain binary powering is off here
        // in the 10th digit.
        {"CPowReal(1 + 2^-30, 2^31 - 1)", CPowReal(S(1 + 0x1p-30L, 0), 2147483647),
         S(7.3890560851674607474569509504L, 0), 1.1e-19L},
        {"CPowReal(1 + 2^-30, -(2^31 - 1))", CPowReal(S(1 + 0x1p-30L, 0), -2147483647),
         S(0.135335283488694300832294318675L, 0), 1.1e-19L},
        {"CPowReal(10, -4940) denormal", CPowReal(S(10, 0), -4940), S(1e-4940L, 0), 0},
        {"CPowReal(1 + 2^-31, 2^31) by pow", CPowReal(S(1 + 0x1p-31L, 0), 2147483648.0L),
         S(2.71828182782614592787770732033L, 0), 1e-18L},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(NearPart(c.got, c.want, c.tolerance))
            << c.what << ": got " << Show(c.got) << ", want " << Show(c.want);
}

// The ready-made constants must hold exactly the four fields that the constructors compute. The
// last row also requires ComplexFromPolar to give Re 0 at kHalfPi, although the true cosine there
// is about -2.5e-20, because kHalfPi lies above Pi/2.
TEST(Complex, Constants) {
    const struct {
        TComplex c;
        TComplex synced;
    } cases[] = {
        {COne, S(1, 0)}, {CI, S(0, 1)}, {CMinusI, S(0, -1)}, {CI, ComplexFromPolar(1, kHalfPi)}};
    for (const auto& c : cases)
        EXPECT_TRUE(NearPart(c.c, c.synced, 0)) << Show(c.c);
}

// Errors reach the caller as flags; a legitimate argument raises none.
TEST(Complex, FloatFlags) {
    struct Case {
        const char* what;
        // A function and not a value, so that the call happens inside the loop, between clearing
        // and checking the flags. Values would be computed while the table is built, and their
        // flags would be lost or mixed up.
        TComplex (*run)();
        const char* message; // nullptr: no error
    };
    // e^x leaves the range just above x = 11356, so 12000 overflows, and cosh does so for either
    // sign. On the negative side CExp(-12000) merely underflows, which is no error. For powers,
    // 2^16384 is the first power of 2 too large, and 0 to a negative power is the one case here
    // that reports a division by zero.
    const Case cases[] = {
        {"CExp(12000)", [] { return CExp(S(12000, 0)); }, kMsgOverflow},
        {"CExp(12000 + i)", [] { return CExp(S(12000, 1)); }, kMsgOverflow},
        {"CSinh(12000)", [] { return CSinh(S(12000, 0)); }, kMsgOverflow},
        {"CCosh(-12000)", [] { return CCosh(S(-12000, 0)); }, kMsgOverflow},
        {"CSin(12000i)", [] { return CSin(S(0, 12000)); }, kMsgOverflow},
        {"CCos(1 - 12000i)", [] { return CCos(S(1, -12000)); }, kMsgOverflow},
        {"CPowReal(10, 5000)", [] { return CPowReal(S(10, 0), 5000); }, kMsgOverflow},
        {"CPowReal(2, 16384)", [] { return CPowReal(S(2, 0), 16384); }, kMsgOverflow},
        {"CPowReal(10, 5000.5)", [] { return CPowReal(S(10, 0), 5000.5L); }, kMsgOverflow},
        {"CPowReal(0, -1)", [] { return CPowReal(CZero, -1); }, kMsgDivByZero},
        {"CPowReal(0, -0.5)", [] { return CPowReal(CZero, -0.5L); }, kMsgDivByZero},
        {"CPowReal(s(0, 0), -3)", [] { return CPowReal(S(0, 0), -3); }, kMsgDivByZero},
        {"CExp(-12000)", [] { return CExp(S(-12000, 3)); }, nullptr},
        {"CSin(1e4000)", [] { return CSin(S(1e4000L, 0.5L)); }, nullptr},
        {"CSqrt(CZero)", [] { return CSqrt(CZero); }, nullptr},
        {"CSqrt(s(0, 0))", [] { return CSqrt(S(0, 0)); }, nullptr},
        {"CLn(CZero)", [] { return CLn(CZero); }, nullptr},
        {"CDiv(CI, CZero)", [] { return CDiv(CI, CZero); }, nullptr},
        {"CDivReal(CI, 0)", [] { return CDivReal(CI, 0); }, nullptr},
        {"CPowReal(0, 0.5)", [] { return CPowReal(CZero, 0.5L); }, nullptr},
        {"CPowReal(10, -4940) underflows", [] { return CPowReal(S(10, 0), -4940); }, nullptr},
        {"CPowReal(0.5, 20000) underflows", [] { return CPowReal(S(0.5L, 0), 20000); }, nullptr},
        {"CPowReal(0, 0)", [] { return CPowReal(CZero, 0); }, nullptr},
        {"CTan at a pole", [] { return CTan(S(kHalfPi, 0)); }, nullptr},
        {"CCot(0)", [] { return CCot(CZero); }, nullptr},
        {"CCoth(0)", [] { return CCoth(CZero); }, nullptr},
        {"CTanh(0)", [] { return CTanh(CZero); }, nullptr},
        {"CArcCot(0)", [] { return CArcCot(CZero); }, nullptr},
        {"CArcTan(i)", [] { return CArcTan(CI); }, nullptr},
        {"CArTanh(1)", [] { return CArTanh(COne); }, nullptr},
        {"CArTanh(-1)", [] { return CArTanh(S(-1, 0)); }, nullptr},
        {"CArCoth(1)", [] { return CArCoth(COne); }, nullptr},
        {"CArcSin(1)", [] { return CArcSin(COne); }, nullptr},
        {"CArcCos(-1)", [] { return CArcCos(S(-1, 0)); }, nullptr},
        {"CArCosh(0)", [] { return CArCosh(CZero); }, nullptr},
        {"CArSinh(-i)", [] { return CArSinh(CMinusI); }, nullptr},
        {"CArcSin(-1e10)", [] { return CArcSin(S(-1e10L, 0)); }, nullptr},
    };
    for (const Case& c : cases) {
        // Flags are sticky: without this, an overflow from one row would be reported again in the
        // following ones.
        ClearFloatFlags();
        const TComplex z = c.run();
        SettleValue(z);
        // CheckFloatFlags turns a raised flag into a thrown error and ErrorOf into its message; an
        // empty text means that nothing was thrown.
        const std::string message = ErrorOf([] { CheckFloatFlags(); });
        EXPECT_EQ(message, c.message == nullptr ? "" : c.message) << c.what << ": " << Show(z);
        // A missing flag alone proves little, since an infinity or NaN can be passed on quietly.
        // All four fields must therefore be finite; after an expected error the value is not
        // looked at.
        if (c.message == nullptr) {
            EXPECT_TRUE(std::isfinite(z.Re) && std::isfinite(z.Im) && std::isfinite(z.r) &&
                        std::isfinite(z.phi))
                << c.what << ": " << Show(z);
        }
    }
    // The flags belong to the thread and outlive the test, so none may remain for the next one.
    ClearFloatFlags();
}

TEST(Complex, SingularArguments) {
    struct Case {
        const char* what;
        bool (*singular)(TComplex);
        TComplex z;
        bool want;
    };
    const TComplex pole = S(kHalfPi, 0);
    // Singular means an exact hit, not a neighbourhood: 1 + 2^-63, the next number above 1, is
    // already regular for artanh. Likewise kPi is regular for cot, because its sine is about
    // -5e-20 and not 0. cot counts a pole of tan as singular although its limit there is 0. The
    // point i is recognised as S(0, 1), but not when written with phi 5Pi/2.
    const Case cases[] = {
        {"tan pole", CIsTanSingular, pole, true},
        {"tan pole -3Pi/2", CIsTanSingular, S(-3 * kHalfPi, 0), true},
        {"tan near pole off the axis", CIsTanSingular, S(kHalfPi, 1e-5L), false},
        {"tan 1.5", CIsTanSingular, S(1.5L, 0), false},
        {"tan 0", CIsTanSingular, CZero, false},
        {"cot 0", CIsCotSingular, CZero, true},
        {"cot at a tan pole", CIsCotSingular, pole, true},
        {"cot Pi (sin of kPi is not 0)", CIsCotSingular, S(kPi, 0), false},
        {"cot 1 + i", CIsCotSingular, S(1, 1), false},
        {"coth 0", CIsCothSingular, CZero, true},
        {"coth i*Pi", CIsCothSingular, S(0, kPi), false},
        {"coth 1", CIsCothSingular, COne, false},
        {"arctan i", CIsArcTanSingular, CI, true},
        {"arctan -i", CIsArcTanSingular, CMinusI, true},
        {"arctan s(0, 1)", CIsArcTanSingular, S(0, 1), true},
        {"arctan polar(1, 5Pi/2)", CIsArcTanSingular, ComplexFromPolar(1, 5 * kHalfPi), false},
        {"arctan 0", CIsArcTanSingular, CZero, false},
        {"arctan 1 + i", CIsArcTanSingular, S(1, 1), false},
        {"arccot 0", CIsArcCotSingular, CZero, true},
        {"arccot s(0, 0)", CIsArcCotSingular, S(0, 0), true},
        {"arccot i", CIsArcCotSingular, CI, true},
        {"arccot -i", CIsArcCotSingular, CMinusI, true},
        {"arccot 2", CIsArcCotSingular, S(2, 0), false},
        {"artanh 1", CIsArTanhSingular, COne, true},
        {"artanh -1", CIsArTanhSingular, S(-1, 0), true},
        {"artanh i", CIsArTanhSingular, CI, false},
        {"artanh 0", CIsArTanhSingular, CZero, false},
        {"artanh 1 + 2^-63", CIsArTanhSingular, S(1 + 0x1p-63L, 0), false},
        {"arcoth 1", CIsArCothSingular, COne, true},
        {"arcoth -1", CIsArCothSingular, S(-1, 0), true},
        {"arcoth 0", CIsArCothSingular, CZero, false},
    };
    for (const Case& c : cases) {
        ClearFloatFlags();
        EXPECT_EQ(c.singular(c.z), c.want) << c.what;
        // Asking whether an argument is singular must not raise an error flag itself, or the
        // caller's next check would blame the calculation.
        EXPECT_EQ(std::fetestexcept(kFlagsOfErrors), 0) << c.what;
    }
}

// What the functions give at their singular arguments, for other callers.
TEST(Complex, StandInsAtSingularArguments) {
    // The value of (ln(1 + z) - ln(1 - z)) / 2 at z = 1 when ln(0) counts as 0, as CLn has it:
    // ln(2) / 2 = 0.3466. At -1 the two terms swap roles and the sign turns.
    const Extended kHalfLn2 = 0.346573590279972654708616060729088284L;
    const TComplex pole = S(kHalfPi, 0);
    // These values follow from the rule that dividing by zero returns the dividend. With tan(0) =
    // 0, cot(0) becomes 1/0 = 1, and arccot(0) becomes arctan(1) = Pi/4. CTan returns its argument
    // at a pole, and CCot there is the reciprocal of that argument. Callers that do not ask the
    // predicates first get these numbers, so changing one changes their results.
    const struct {
        const char* what;
        TComplex got;
        TComplex want;
        Extended tolerance;
    } cases[] = {
        {"CTan at a pole", CTan(pole), pole, 0},
        {"CCot at a tan pole", CCot(pole), CDiv(COne, pole), 0},
        {"CCot(0)", CCot(CZero), COne, 0},
        {"CCoth(0)", CCoth(CZero), COne, 0},
        {"CArcCot(0)", CArcCot(CZero), CArcTan(COne), 0},
        {"CArcCot(0) is Pi/4", CArcCot(CZero), S(kPi / 4, 0), 1e-19L},
        {"CArTanh(1)", CArTanh(COne), S(kHalfLn2, 0), 1e-19L},
        {"CArTanh(-1)", CArTanh(S(-1, 0)), S(-kHalfLn2, 0), 1e-19L},
        {"CArCoth(1)", CArCoth(COne), S(kHalfLn2, 0), 1e-19L},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(NearPart(c.got, c.want, c.tolerance))
            << c.what << ": got " << Show(c.got) << ", want " << Show(c.want);
}

// Principal values, and the half-planes where the plain formulas of arcsin
// and arsinh cancel to 0.
TEST(Complex, InverseFunctionsArePrincipal) {
    // The large arguments are the ones that cancel: for arsinh(-1e10), z + sqrt(z^2 + 1) needs
    // 1e20 + 1, but neighbouring numbers at 1e20 are 8 apart, so the 1 is lost and the sum is 0,
    // whose logarithm is useless.
    const struct {
        const char* what;
        TComplex got;
        // On a cut the sign of the zero tells std::complex which side to continue from: Std(3,
        // -0.0L) means just below the real axis. The rows thus fix the side that the functions
        // take when S is given a plain 0.
        Std want;
    } cases[] = {
        {"CArcCos(2 - 3i)", CArcCos(S(2, -3)), std::acos(Std(2, -3))},
        {"CArcCos(-2 + 3i)", CArcCos(S(-2, 3)), std::acos(Std(-2, 3))},
        {"CArcCos(0.5)", CArcCos(S(0.5L, 0)), std::acos(0.5L)},
        {"CArcCos(-0.5)", CArcCos(S(-0.5L, 0)), std::acos(-0.5L)},
        {"CArcCos(-1e10)", CArcCos(S(-1e10L, 0)), std::acos(Std(-1e10L, 0))},
        {"CArcSin(-1e10)", CArcSin(S(-1e10L, 0)), std::asin(Std(-1e10L, 0))},
        {"CArcSin(1e10 i)", CArcSin(S(0, 1e10L)), std::asin(Std(0, 1e10L))},
        {"CArcSin(3 + 1e12 i)", CArcSin(S(3, 1e12L)), std::asin(Std(3, 1e12L))},
        {"CArcSin(-3), from above", CArcSin(S(-3, 0)), std::asin(Std(-3, +0.0L))},
        {"CArcSin(3), from below", CArcSin(S(3, 0)), std::asin(Std(3, -0.0L))},
        {"CArcCos(3), from below", CArcCos(S(3, 0)), std::acos(Std(3, -0.0L))},
        {"CArSinh(-1e10)", CArSinh(S(-1e10L, 0)), std::asinh(Std(-1e10L, 0))},
        {"CArSinh(-1e12 + 3i)", CArSinh(S(-1e12L, 3)), std::asinh(Std(-1e12L, 3))},
        {"CArSinh(-3i), from the left", CArSinh(S(0, -3)), std::asinh(Std(-0.0L, -3))},
        {"CArSinh(3i), from the right", CArSinh(S(0, 3)), std::asinh(Std(+0.0L, 3))},
    };
    // 1e-18 is about nine times 2^-63, the spacing of the numbers just above 1.
    for (const auto& c : cases)
        EXPECT_LE(RelativeError(c.got, c.want), 1e-18L) << c.what << ": got " << Show(c.got);

    // Values on the real axis: exact where the rules are exact.
    EXPECT_TRUE(NearPart(CArcCos(COne), S(0, 0), 0)) << Show(CArcCos(COne));
    EXPECT_EQ(CArcCos(S(-1, 0)).Re, kPi);
    EXPECT_EQ(CArcCos(CZero).Re, kHalfPi);
    EXPECT_EQ(CArcSin(S(3, 0)).Re, kHalfPi);
    EXPECT_EQ(CArcSin(S(-3, 0)).Re, -kHalfPi);

    // Real part of arccos in 0 .. Pi and of arcsin in -Pi/2 .. Pi/2 everywhere,
    // on and beside the cuts too; the first two once came out one unit outside.
    std::vector<TComplex> arguments = {S(-0xc.4f9e880135e334p+0L, 0xa.fb8bade4c2f7a8fp-99L),
                                       S(0x9.1cae95581b1be82p+5L, 0x9.919ac44ac69ab94p-113L)};
    // A fixed seed, so a failure can be repeated with the same arguments.
    std::mt19937_64 random(14);
    std::uniform_real_distribution<double> unit(-1, 1);
    const Extended nearAxis[] = {0, -0.0L, 1e-25L, -1e-25L, 1e-3L, -1e-3L};
    // Even i give points anywhere in the square from -6 to 6, odd i give points on or right beside
    // the real axis. The index uses i / 2 because i % 6 with odd i would reach just 1, 3 and 5;
    // this way i = 1, 3, .. 11 walk through all six offsets and 13 starts again.
    for (int i = 0; i < 300; ++i) {
        const Extended x = 6 * unit(random);
        arguments.push_back(S(x, i % 2 == 0 ? 6 * unit(random) : nearAxis[i / 2 % 6]));
    }
    for (const TComplex& z : arguments) {
        const Extended c = CArcCos(z).Re;
        const Extended s = CArcSin(z).Re;
        // The bounds are kPi and kHalfPi themselves with no tolerance, so a result one unit beyond
        // them fails, as does NaN.
        EXPECT_TRUE(c >= 0 && c <= kPi) << Show(z) << " arccos " << static_cast<double>(c);
        EXPECT_TRUE(s >= -kHalfPi && s <= kHalfPi)
            << Show(z) << " arcsin " << static_cast<double>(s);
    }
}

// Every function against the C++ library's complex functions on random
// arguments, away from the branch cuts; no error flag on the way.
TEST(Complex, FunctionsMatchAnIndependentComputation) {
    struct Function {
        const char* name;
        TComplex (*f)(TComplex);
        Std (*reference)(Std);
        // True where the comparison has to be skipped for this function.
        bool (*nearCut)(Std);
    };
    const auto none = [](Std) { return false; };
    // The cuts follow from the reference formula. arccot is atan(1/z), and 1/z carries the cuts of
    // atan beyond i and -i onto the segment between them, hence -1 to 1; arcoth does the same on
    // the real axis. Whole exponents have no cut, while 0.37 and -2.6 go through the logarithm and
    // inherit its cut along the negative real axis.
    const Function functions[] = {
        {"CLn", CLn, [](Std z) { return std::log(z); },
         [](Std z) { return BesideReal(z, -kInf, 0); }},
        {"CExp", CExp, [](Std z) { return std::exp(z); }, none},
        {"CSqrt", CSqrt, [](Std z) { return std::sqrt(z); },
         [](Std z) { return BesideReal(z, -kInf, 0); }},
        {"CSin", CSin, [](Std z) { return std::sin(z); }, none},
        {"CCos", CCos, [](Std z) { return std::cos(z); }, none},
        {"CTan", CTan, [](Std z) { return std::tan(z); }, none},
        {"CCot", CCot, [](Std z) { return 1.0L / std::tan(z); }, none},
        {"CSinh", CSinh, [](Std z) { return std::sinh(z); }, none},
        {"CCosh", CCosh, [](Std z) { return std::cosh(z); }, none},
        {"CTanh", CTanh, [](Std z) { return std::tanh(z); }, none},
        {"CCoth", CCoth, [](Std z) { return 1.0L / std::tanh(z); }, none},
        {"CArcSin", CArcSin, [](Std z) { return std::asin(z); },
         [](Std z) { return BesideReal(z, -kInf, -1) || BesideReal(z, 1, kInf); }},
        {"CArcCos", CArcCos, [](Std z) { return std::acos(z); },
         [](Std z) { return BesideReal(z, -kInf, -1) || BesideReal(z, 1, kInf); }},
        {"CArcTan", CArcTan, [](Std z) { return std::atan(z); },
         [](Std z) { return BesideImag(z, -kInf, -1) || BesideImag(z, 1, kInf); }},
        {"CArcCot", CArcCot, [](Std z) { return std::atan(1.0L / z); },
         [](Std z) { return BesideImag(z, -1, 1); }},
        {"CArSinh", CArSinh, [](Std z) { return std::asinh(z); },
         [](Std z) { return BesideImag(z, -kInf, -1) || BesideImag(z, 1, kInf); }},
        {"CArCosh", CArCosh, [](Std z) { return std::acosh(z); },
         [](Std z) { return BesideReal(z, -kInf, 1); }},
        {"CArTanh", CArTanh, [](Std z) { return std::atanh(z); },
         [](Std z) { return BesideReal(z, -kInf, -1) || BesideReal(z, 1, kInf); }},
        {"CArCoth", CArCoth, [](Std z) { return std::atanh(1.0L / z); },
         [](Std z) { return BesideReal(z, -1, 1); }},
        {"CPowReal 7", [](TComplex z) { return CPowReal(z, 7); },
         [](Std z) { return std::pow(z, 7.0L); }, none},
        {"CPowReal -3", [](TComplex z) { return CPowReal(z, -3); },
         [](Std z) { return std::pow(z, -3.0L); }, none},
        {"CPowReal 0.37", [](TComplex z) { return CPowReal(z, 0.37L); },
         [](Std z) { return std::pow(z, 0.37L); }, [](Std z) { return BesideReal(z, -kInf, 0); }},
        {"CPowReal -2.6", [](TComplex z) { return CPowReal(z, -2.6L); },
         [](Std z) { return std::pow(z, -2.6L); }, [](Std z) { return BesideReal(z, -kInf, 0); }},
    };
    std::mt19937_64 random(20240614);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_real_distribution<double> decade(-1, 1);
    for (int i = 0; i < 400; ++i) {
        // Up to 30 in magnitude; the low bits random too.
        const Extended scale = 3 * std::pow(10.0L, static_cast<Extended>(decade(random)));
        // A double fills at most 53 of the 64 mantissa bits; the second term, scaled by 2^-40,
        // reaches the rest, so the functions also meet arguments that no double can hold.
        const TComplex z = S(scale * (unit(random) + unit(random) * 0x1p-40L),
                             scale * (unit(random) + unit(random) * 0x1p-40L));
        for (const Function& f : functions) {
            // The two sides of a cut differ by a jump, 2Pi*i for the logarithm, so beside it the
            // result would hang on which side each library picks.
            if (f.nearCut(ToStd(z))) continue;
            ClearFloatFlags();
            const TComplex got = f.f(z);
            SettleValue(got);
            // Tested before the reference is computed, because the C++ library may raise flags of
            // its own that say nothing about the function under test.
            EXPECT_EQ(std::fetestexcept(kFlagsOfErrors), 0) << f.name << Show(z);
            const Extended error = RelativeError(got, f.reference(ToStd(z)));
            // Looser than the 1e-18 of the chosen cases. The bound is relative, so close to a zero
            // of the function, such as Pi for sin, even a small absolute error weighs heavily.
            EXPECT_LE(error, 1e-15L) << f.name << Show(z);
        }
    }
    ClearFloatFlags();
}

} // namespace
