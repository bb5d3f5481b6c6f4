// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/degreetrig.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "core/fpcheck.h"
#include "core/realfuncs.h"

namespace {

// Checks trigonometry in degrees, its inverses and the angle conversions for exact results and for
// the floating-point error flags they raise. Tables of a function pointer, an argument and an
// expected value drive the loops over special angles and poles; the other tests take infinite
// angles, arguments outside the domain and the ends of the number range. The flags are shared
// state that accumulates, so the tests clear them before the calls they judge, read them right
// after, and clear them again on leaving. Show prints a value in hexadecimal and decimal for
// failure messages.
std::string Show(Extended x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La (%.21Lg)", x, x);
    return buffer;
}

// The Extended nearest to Pi/6, sqrt(1/2) and sqrt(3/4) (mpmath).
constexpr Extended kSixthPi = 0x860a91c16b9b2c23p-64L;
// The 64 significant bits are written as an integer and scaled by 2^-64, so no digit is rounded
// when the literal is read. The top bit is set, which puts the value between 1/2 and 1: about
// 0.7071 here.
constexpr Extended kRootHalf = 0xb504f333f9de6484p-64L;
constexpr Extended kRootThreeQuarters = 0xddb3d742c265539ep-64L;

// One row of the exact table. A plain function pointer lets forward functions, inverses and
// conversions share one loop.
struct ExactCase {
    const char* name;
    Extended (*f)(Extended);
    Extended x;
    Extended value; // compared with ==, and by its sign bit
};

// Zeros carry a sign on purpose: sin(-180) must be -0, while cos(-90) must be +0 because the
// cosine is even. 360e15 + 30 still fits a 64-bit significand, so whole turns can be removed
// without rounding and 0.5 is due exactly. The arccot rows fix a convention: 0 at 0, but 90 just
// above it and -90 just below.
const ExactCase kExactCases[] = {
    {"sin", SineOfDegrees, 0, 0},
    {"sin", SineOfDegrees, -0.0L, -0.0L},
    {"sin", SineOfDegrees, 30, 0.5L},
    {"sin", SineOfDegrees, 90, 1},
    {"sin", SineOfDegrees, 150, 0.5L},
    {"sin", SineOfDegrees, 180, 0},
    {"sin", SineOfDegrees, -180, -0.0L},
    {"sin", SineOfDegrees, 210, -0.5L},
    {"sin", SineOfDegrees, 270, -1},
    {"sin", SineOfDegrees, -30, -0.5L},
    {"sin", SineOfDegrees, 360, 0},
    {"sin", SineOfDegrees, 390, 0.5L},
    {"sin", SineOfDegrees, 360e15L + 30, 0.5L},
    {"sin", SineOfDegrees, 0x1p100L * 360, 0},
    {"sin", SineOfDegrees, 45, kRootHalf},
    {"sin", SineOfDegrees, 60, kRootThreeQuarters},
    {"sin", SineOfDegrees, -120, -kRootThreeQuarters},
    {"cos", CosineOfDegrees, 0, 1},
    {"cos", CosineOfDegrees, 60, 0.5L},
    {"cos", CosineOfDegrees, -60, 0.5L},
    {"cos", CosineOfDegrees, 90, 0},
    {"cos", CosineOfDegrees, -90, 0},
    {"cos", CosineOfDegrees, 120, -0.5L},
    {"cos", CosineOfDegrees, 180, -1},
    {"cos", CosineOfDegrees, 270, 0},
    {"cos", CosineOfDegrees, 300, 0.5L},
    {"cos", CosineOfDegrees, 45, kRootHalf},
    {"cos", CosineOfDegrees, 30, kRootThreeQuarters},
    {"tan", TangentOfDegrees, 0, 0},
    {"tan", TangentOfDegrees, 45, 1},
    {"tan", TangentOfDegrees, -45, -1},
    {"tan", TangentOfDegrees, 135, -1},
    {"tan", TangentOfDegrees, 180, 0},
    {"tan", TangentOfDegrees, -180, -0.0L},
    {"tan", TangentOfDegrees, 225, 1},
    {"cot", CotangentOfDegrees, 45, 1},
    {"cot", CotangentOfDegrees, 90, 0},
    {"cot", CotangentOfDegrees, -90, -0.0L},
    {"cot", CotangentOfDegrees, 135, -1},
    {"cot", CotangentOfDegrees, 270, 0},
    {"arcsin", ArcSineInDegrees, 0, 0},
    {"arcsin", ArcSineInDegrees, -0.0L, -0.0L},
    {"arcsin", ArcSineInDegrees, 0.5L, 30},
    {"arcsin", ArcSineInDegrees, -0.5L, -30},
    {"arcsin", ArcSineInDegrees, 1, 90},
    {"arcsin", ArcSineInDegrees, -1, -90},
    {"arccos", ArcCosineInDegrees, 1, 0},
    {"arccos", ArcCosineInDegrees, 0.5L, 60},
    {"arccos", ArcCosineInDegrees, 0, 90},
    {"arccos", ArcCosineInDegrees, -0.5L, 120},
    {"arccos", ArcCosineInDegrees, -1, 180},
    {"arctan", ArcTangentInDegrees, 0, 0},
    {"arctan", ArcTangentInDegrees, -0.0L, -0.0L},
    {"arctan", ArcTangentInDegrees, 1, 45},
    {"arctan", ArcTangentInDegrees, -1, -45},
    {"arctan", ArcTangentInDegrees, 1e30L, 90},
    {"arctan", ArcTangentInDegrees, -std::numeric_limits<Extended>::max(), -90},
    {"arccot", ArcCotInDegrees, 1, 45},
    {"arccot", ArcCotInDegrees, -1, -45},
    {"arccot", ArcCotInDegrees, 0, 0},
    {"arccot", ArcCotInDegrees, 1e-30L, 90},
    {"arccot", ArcCotInDegrees, -std::numeric_limits<Extended>::denorm_min(), -90},
    {"radians", DegreesToRadians, 30, kSixthPi},
    {"radians", DegreesToRadians, 180, kPi},
    {"radians", DegreesToRadians, -90, -kPi / 2},
    {"radians", DegreesToRadians, -0.0L, -0.0L},
    {"degrees", RadiansToDegrees, kSixthPi, 30},
    {"degrees", RadiansToDegrees, kPi, 180},
    {"degrees", RadiansToDegrees, -kPi / 4, -45},
};

TEST(DegreeFunctions, ExactAtTheSpecialAngles) {
    for (const ExactCase& c : kExactCases) {
        // Flags are sticky; without this, an error raised by one row would be reported for the
        // rows after it.
        ClearFloatFlags();
        const Extended r = c.f(c.x);
        // The sign bit needs its own test because 0 == -0 holds.
        EXPECT_TRUE(r == c.value && std::signbit(r) == std::signbit(c.value))
            << c.name << " " << Show(c.x) << " = " << Show(r);
        // A right value is not enough: arctan of the largest negative number must reach -90
        // without leaving an error flag.
        EXPECT_EQ(ErrorFlags(), 0) << c.name << " " << Show(c.x);
    }
    ClearFloatFlags();
}

// A pole is 1/0: an infinity with the division-by-zero flag, the error of
// the formula.
TEST(DegreeFunctions, PolesDivideByZero) {
    const struct {
        const char* name;
        Extended (*f)(Extended);
        Extended x;
    } cases[] = {
        {"tan", TangentOfDegrees, 90},    {"tan", TangentOfDegrees, -90},
        {"tan", TangentOfDegrees, 270},   {"tan", TangentOfDegrees, 360e15L + 90},
        {"cot", CotangentOfDegrees, 0},   {"cot", CotangentOfDegrees, -0.0L},
        {"cot", CotangentOfDegrees, 180}, {"cot", CotangentOfDegrees, -360},
    };
    // Angles beyond one turn must meet the same pole: 360e15 + 90 reduces to 90, and -360 to 0.
    for (const auto& c : cases) {
        ClearFloatFlags();
        const Extended r = c.f(c.x);
        // Either sign of infinity passes, since the tangent tends to opposite infinities on the
        // two sides of its pole.
        EXPECT_TRUE(std::isinf(r)) << c.name << " " << Show(c.x) << " = " << Show(r);
        // Equality rather than a mask: a second error raised in the same call would fail the row.
        EXPECT_EQ(ErrorFlags(), FE_DIVBYZERO) << c.name << " " << Show(c.x);
    }
    ClearFloatFlags();
}

// An infinite angle has no position within a turn, so the result is NaN with the invalid flag and
// no other error.
TEST(DegreeFunctions, InfiniteAngleIsInvalid) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    for (const Extended x : {inf, -inf}) {
        for (Extended (*f)(Extended) :
             {SineOfDegrees, CosineOfDegrees, TangentOfDegrees, CotangentOfDegrees}) {
            ClearFloatFlags();
            EXPECT_TRUE(std::isnan(f(x))) << Show(x);
            EXPECT_EQ(ErrorFlags(), FE_INVALID) << Show(x);
        }
    }
    ClearFloatFlags();
}

// Outside -1 .. 1 arcsin and arccos have no value.
TEST(DegreeFunctions, ArcSineBeyondOneIsInvalid) {
    for (const Extended x : {1.5L, -2.0L}) {
        for (Extended (*f)(Extended) : {ArcSineInDegrees, ArcCosineInDegrees}) {
            ClearFloatFlags();
            EXPECT_TRUE(std::isnan(f(x))) << Show(x);
            // Masked, so further flags beside FE_INVALID are tolerated here, unlike for infinite
            // angles.
            EXPECT_NE(ErrorFlags() & FE_INVALID, 0) << Show(x);
        }
    }
    ClearFloatFlags();
}

// The conversions take every finite number; only 180/Pi times the largest
// ones overflows.
TEST(DegreeFunctions, ConversionsOverTheWholeRange) {
    const Extended max = std::numeric_limits<Extended>::max();
    const Extended tiny = std::numeric_limits<Extended>::denorm_min();
    ClearFloatFlags();
    // Multiplying by Pi before dividing by 180 would overflow here, although the result, near
    // 2^16378, is well within range.
    EXPECT_EQ(DegreesToRadians(max), 0x8efa351294e9c8adp16315L);
    EXPECT_EQ(RadiansToDegrees(0x1p16376L), 0xe52ee0d31e0fbdc3p16318L);
    // Near zero, results are whole multiples of the smallest subnormal: 1000000 * Pi/180 =
    // 17453.29 rounds to 17453, and below 1000 * 180/Pi = 57295.78 rounds to 57296.
    EXPECT_EQ(DegreesToRadians(tiny * 1000000), tiny * 17453);
    EXPECT_EQ(RadiansToDegrees(tiny * 1000), tiny * 57296);
    // Underflow and inexact are left out of the mask because the subnormal results above are
    // rounded. This check must come before the next call, which overflows on purpose.
    EXPECT_EQ(ErrorFlags() & (FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
    EXPECT_TRUE(std::isinf(RadiansToDegrees(max)));
    EXPECT_NE(ErrorFlags() & FE_OVERFLOW, 0);
    ClearFloatFlags();
}

} // namespace
