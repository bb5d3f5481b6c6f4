// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/dual.h"
#include "core/error.h"
#include "core/fpcheck.h"
#include "core/realfuncs.h"

namespace {

// Checks the real functions and the dual-number operations, which carry a value in v[0] and its
// derivative in v[1]. Constants that must match to the last bit are taken apart into sign,
// exponent and significand; the rest goes through tables whose rows name a function, its operands
// and the expected outcome. Rows that succeed compare numbers through Near or exactly, rows that
// fail must throw QuadrelError with a given message. The table tests of the dual operations clear
// the floating-point flags before each row, so no error carries over from the row before.
struct Bits {
    // Holds the sign in its top bit as well, so a negative number reads 0x8000 higher than its
    // positive twin.
    std::uint16_t exponent;
    // The leading 1 is stored explicitly in this format, so a normal number has the top bit set.
    std::uint64_t mantissa;
};

// Relies on the little-endian x87 layout: eight bytes of significand, then two of sign and
// exponent. Bytes after the tenth are padding with no defined content, which is why they are not
// copied and why whole objects could not be compared bytewise.
Bits BitsOf(Extended x) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof x);
    Bits b{};
    std::memcpy(&b.mantissa, bytes, 8);
    std::memcpy(&b.exponent, bytes + 8, 2);
    return b;
}

// Relative tolerance; 0 means exact.
bool Near(Extended actual, Extended expected, Extended tolerance) {
    // Equality treats 0 and -0 alike, so the sign of a zero is not tested by exact rows.
    if (tolerance == 0) return actual == expected;
    // The factor never drops below 1, so the bound is relative for large values and absolute for
    // small ones: with a tolerance of 1e-18, an expected 26.02 allows about 2.6e-17, an expected
    // 0.25 allows 1e-18. A NaN fails, as its comparison is false.
    return std::fabs(actual - expected) <= tolerance * std::fmax(1.0L, std::fabs(expected));
}

// 21 significant digits are enough to tell any two neighbouring 64-bit significands apart, so a
// mismatch in the last bit is visible in the message.
std::string Show(Extended x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", x);
    return buffer;
}

TEST(RealConstants, PiAndArTanhLimitHaveTheirBits) {
    const Bits pi = BitsOf(kPi);
    // The exponent is biased by 16383, so 0x4000 means 2^1, and the significand stands for 1.5708:
    // together 3.14159.
    EXPECT_EQ(pi.exponent, 0x4000);
    EXPECT_EQ(pi.mantissa, 0xC90FDAA22168C235ULL);
    // From 1 upwards ArTanh returns one fixed finite number instead of an infinity. 0x7FFE is the
    // highest exponent of a finite value; 0x7FFF would mean infinity or NaN.
    for (const Extended x : {ArTanhLimit(), ArTanh(2), ArTanh(1), ArTanh(1e4000L)}) {
        const Bits b = BitsOf(x);
        EXPECT_EQ(b.exponent, 0x7FFE);
        EXPECT_EQ(b.mantissa, 0xECB12AED7F5875E1ULL);
    }
    // Below -1 the same limit comes back negated: equal significand, and 0x7FFE with the sign bit
    // added gives 0xFFFE.
    const Bits negative = BitsOf(ArTanh(-3));
    EXPECT_EQ(negative.exponent, 0xFFFE);
    EXPECT_EQ(negative.mantissa, 0xECB12AED7F5875E1ULL);
}

// One row for a plain real function; a tolerance of 0 asks for the exact result.
struct RealCase {
    const char* name;
    Extended (*f)(Extended);
    Extended x;
    Extended expected;
    Extended tolerance;
};

// Several rows fix conventions: ArcCot is odd, so ArcCot(-0.5) is -1.107 and not Pi - 1.107,
// ArcCot(0) is 0, and ArCosh gives 0 for the arguments -5 and 1. The rows expecting kPi / 4 can be
// exact because dividing by 4 changes nothing but the exponent.
const RealCase kRealCases[] = {
    {"Sgn(-3)", Sgn, -3, -1, 0},
    {"Sgn(0)", Sgn, 0, 0, 0},
    {"Sgn(2)", Sgn, 2, 1, 0},
    {"ArcCot(2)", ArcCot, 2, 0.463647609000806116214L, 1e-18L},
    {"ArcCot(0.5)", ArcCot, 0.5L, 1.10714871779409050302L, 1e-18L},
    {"ArcCot(-0.5)", ArcCot, -0.5L, -1.10714871779409050302L, 1e-18L},
    {"ArcCot(-3)", ArcCot, -3, -0.321750554396642193402L, 1e-18L},
    {"ArcCot(0)", ArcCot, 0, 0, 0},
    {"ArCosh(1)", ArCosh, 1, 0, 0},
    {"ArCosh(-5)", ArCosh, -5, 0, 0},
    {"ArCosh(2)", ArCosh, 2, 1.31695789692481670863L, 1e-18L},
    {"ArCosh(1e11)", ArCosh, 1e11L, 26.0215832034944478336L, 1e-18L},
    {"ArSinh(0)", ArSinh, 0, 0, 0},
    {"ArSinh(-1)", ArSinh, -1, -0.881373587019543025233L, 1e-18L},
    {"ArSinh(1e-10)", ArSinh, 1e-10L, 9.99999999999999999983e-11L, 1e-18L},
    {"ArSinh(1e12)", ArSinh, 1e12L, 28.3241682964884935176L, 1e-18L},
    {"ArTanh(0)", ArTanh, 0, 0, 0},
    {"ArTanh(0.5)", ArTanh, 0.5L, 0.549306144334054845700L, 1e-18L},
    {"ArTanh(-0.5)", ArTanh, -0.5L, -0.549306144334054845700L, 1e-18L},
    {"ArcCot(1)", ArcCot, 1, kPi / 4, 0},
    {"ArcCot(-1)", ArcCot, -1, -kPi / 4, 0},
    {"Coth(1)", Coth, 1, 1.31303528549933130364L, 1e-18L},
};

TEST(RealFunctions, Values) {
    for (const RealCase& c : kRealCases) {
        const Extended r = c.f(c.x);
        EXPECT_TRUE(Near(r, c.expected, c.tolerance)) << c.name << " = " << Show(r);
    }
}

using Unary = void (*)(const TDual&, TDual&);

// One row for an operation with a single operand: v0 is the expected value, v1 the expected
// derivative with respect to x.
struct UnaryCase {
    const char* name;
    Unary op;
    TDual u;
    Extended v0;
    Extended v1;
    Extended tolerance;
};

const Extended kS = 1e-18L;

// In the names, "x=" marks an operand made by DualVariable, whose own derivative is 1; the others
// are constants with derivative 0. So Sqrt(x=4) expects 1/(2*2) = 0.25 as its derivative, while
// Sqrt(4) expects 0 with the same value 2.
const UnaryCase kUnaryCases[] = {
    {"Exp(x=0)", DualExp, DualVariable(0), 1, 1, 0},
    {"Ln(x=1)", DualLn, DualVariable(1), 0, 1, 0},
    {"Sin(x=0)", DualSin, DualVariable(0), 0, 1, 0},
    {"Cos(x=0)", DualCos, DualVariable(0), 1, 0, 0},
    {"Sqrt(4)", DualSqrt, DualConstant(4), 2, 0, 0},
    {"Sqrt(x=4)", DualSqrt, DualVariable(4), 2, 0.25L, 0},
    {"Sqr(x=3)", DualSqr, DualVariable(3), 9, 6, 0},
    {"Sqr(-2)", DualSqr, DualConstant(-2), 4, 0, 0},
    {"Abs(x=-3)", DualAbs, DualVariable(-3), 3, -1, 0},
    {"ArCosh(x=2)", DualArCosh, DualVariable(2), 1.31695789692481670863L, 0.577350269189625764509L,
     kS},
    {"ArTanh(x=0.5)", DualArTanh, DualVariable(0.5L), 0.549306144334054845700L, 4.0L / 3, kS},
    {"ArcCot(2)", DualArcCot, DualConstant(2), 0.463647609000806116214L, 0, kS},
    {"ArcCot(x=2)", DualArcCot, DualVariable(2), 0.463647609000806116214L, -0.2L, kS},
    {"Int(-2.5)", DualInt, DualConstant(-2.5L), -2, 0, 0},
    {"Int(x=2.5)", DualInt, DualVariable(2.5L), 2, 0, 0},
    {"Frac(-2.5)", DualFrac, DualConstant(-2.5L), -0.5L, 0, 0},
    {"Frac(x=2.25)", DualFrac, DualVariable(2.25L), 0.25L, 1, 0},
    {"Tan(x=0)", DualTan, DualVariable(0), 0, 1, 0},
    {"Tan(x=pi/4)", DualTan, DualVariable(kPi / 4), 1, 2, kS},
    {"Cot(x=pi/4)", DualCot, DualVariable(kPi / 4), 1, -2, kS},
    {"Sinh(x=0)", DualSinh, DualVariable(0), 0, 1, 0},
    {"Cosh(x=0)", DualCosh, DualVariable(0), 1, 0, 0},
    {"Sinh(x=1)", DualSinh, DualVariable(1), 1.17520119364380145688L, 1.54308063481524377848L, kS},
    {"Tanh(x=0)", DualTanh, DualVariable(0), 0, 1, 0},
    {"Tanh(1)", DualTanh, DualConstant(1), 0.761594155955764888119L, 0, kS},
    {"Coth(x=1)", DualCoth, DualVariable(1), 1.31303528549933130364L, -0.724061660966310466408L,
     kS},
    {"ArcSin(x=0.5)", DualArcSin, DualVariable(0.5L), kPi / 6, 1.15470053837925152902L, kS},
    {"ArcCos(x=0.5)", DualArcCos, DualVariable(0.5L), kPi / 3, -1.15470053837925152902L, kS},
    {"ArcCos(-1/2)", DualArcCos, DualConstant(-0.5L), 2 * kPi / 3, 0, kS},
    {"ArcTan(x=1)", DualArcTan, DualVariable(1), kPi / 4, 0.5L, kS},
    {"ArSinh(x=1)", DualArSinh, DualVariable(1), 0.881373587019543025233L, 0.707106781186547524401L,
     kS},
    // In degrees the derivative carries Pi/180, that of the inverses 180/Pi.
    {"SinDeg(x=30)", DualSinDeg, DualVariable(30), 0.5L, 0.0151149947019518154216L, kS},
    {"SinDeg(30)", DualSinDeg, DualConstant(30), 0.5L, 0, 0},
    {"CosDeg(x=90)", DualCosDeg, DualVariable(90), 0, -0.0174532925199432957692L, kS},
    {"TanDeg(x=45)", DualTanDeg, DualVariable(45), 1, 0.0349065850398865915385L, kS},
    {"CotDeg(x=45)", DualCotDeg, DualVariable(45), 1, -0.0349065850398865915385L, kS},
    {"ArcSinDeg(x=0.5)", DualArcSinDeg, DualVariable(0.5L), 30, 66.1594674506150459414L, kS},
    {"ArcCosDeg(x=0.5)", DualArcCosDeg, DualVariable(0.5L), 60, -66.1594674506150459414L, kS},
    {"ArcTanDeg(x=1)", DualArcTanDeg, DualVariable(1), 45, 28.6478897565411604384L, kS},
    {"ArcCotDeg(x=1)", DualArcCotDeg, DualVariable(1), 45, -28.6478897565411604384L, kS},
    {"DegreesToRadians(x=30)", DualDegreesToRadians, DualVariable(30), 0.523598775598298873077L,
     0.0174532925199432957692L, kS},
};

TEST(DualOperations, UnaryValuesAndDerivatives) {
    for (const UnaryCase& c : kUnaryCases) {
        ClearFloatFlags();
        TDual r;
        c.op(c.u, r);
        // Value and derivative are checked apart, so a failure tells which half is wrong.
        EXPECT_TRUE(Near(r.v[0], c.v0, c.tolerance)) << c.name << " value " << Show(r.v[0]);
        EXPECT_TRUE(Near(r.v[1], c.v1, c.tolerance)) << c.name << " derivative " << Show(r.v[1]);
    }
}

using Binary = void (*)(const TDual&, const TDual&, TDual&);

// Either operand may depend on x, which lets rows exercise each side of a rule on its own or both
// together.
struct BinaryCase {
    const char* name;
    Binary op;
    TDual a;
    TDual b;
    Extended v0;
    Extended v1;
    Extended tolerance;
};

// Two variables in one row stand for the same x: x*x at 1 gives 1*1 + 1*1 = 2. For Power the rows
// separate the two parts of the rule: x^3 at 2 has 3*2^2 = 12, and 2^x at 3 has 8*ln 2 = 5.545.
const BinaryCase kBinaryCases[] = {
    {"Add", DualAdd, DualVariable(2), DualConstant(3), 5, 1, 0},
    {"Sub", DualSub, DualConstant(2), DualVariable(3), -1, -1, 0},
    {"Mul x*x at 1", DualMul, DualVariable(1), DualVariable(1), 1, 2, 0},
    {"Mul x*3 at 2", DualMul, DualVariable(2), DualConstant(3), 6, 3, 0},
    {"Div 1/x at 2", DualDiv, DualConstant(1), DualVariable(2), 0.5L, -0.25L, 0},
    {"Power x^3 at 2", DualPower, DualVariable(2), DualConstant(3), 8, 12, 1e-17L},
    {"Power 2^x at 3", DualPower, DualConstant(2), DualVariable(3), 8, 5.54517744447956247534L,
     1e-17L},
};

TEST(DualOperations, BinaryValuesAndDerivatives) {
    for (const BinaryCase& c : kBinaryCases) {
        ClearFloatFlags();
        TDual r;
        c.op(c.a, c.b, r);
        EXPECT_TRUE(Near(r.v[0], c.v0, c.tolerance)) << c.name << " value " << Show(r.v[0]);
        EXPECT_TRUE(Near(r.v[1], c.v1, c.tolerance)) << c.name << " derivative " << Show(r.v[1]);
    }
}

// Callers may pass one object as operand and result, so an operation must finish reading its
// operands before it overwrites them.
TEST(DualOperations, ResultMayOverwriteAnOperand) {
    TDual a = DualVariable(1);
    DualMul(a, a, a);
    EXPECT_EQ(a.v[0], 1);
    EXPECT_EQ(a.v[1], 2);
    TDual b = DualVariable(2);
    // With b = 2 the derivative is -1/2^2 = -0.25. Computed after v[0] had already become 0.5, it
    // would come out differently.
    DualDiv(DualConstant(1), b, b);
    EXPECT_EQ(b.v[0], 0.5L);
    EXPECT_EQ(b.v[1], -0.25L);
    // At 0 the sine is 0 and the cosine 1, so v[0] alone shows which result was stored last.
    TDual c = DualVariable(0);
    DualSinCos(c, c, c); // both results written over the argument: the cosine wins
    EXPECT_EQ(c.v[0], 1);
    TDual d = DualConstant(4);
    DualSqrt(d, d);
    EXPECT_EQ(d.v[0], 2);
}

// A row sets either unary or binary and leaves the other null; the test chooses the call by that.
struct FailCase {
    const char* name;
    Unary unary;
    Binary binary;
    // Whether the operand is a variable can change the expected error. At 1 the derivative of
    // ArTanh divides by 1 - x^2 = 0: a constant gives 0/0, an invalid operation, while a variable
    // gives 1/0, a division by zero.
    TDual a;
    TDual b;
    // The message follows the step that fails first. ArcSin(-1.5) is an invalid operation, but
    // ArcSin(1e3000) is an overflow, as the square 1e6000 lies beyond the range of about 1.2e4932.
    const char* message;
};

// Outside the domain, at a pole or beyond the range; arguments whose value
// exists only by convention fail where the derivative formula fails.
const FailCase kFailCases[] = {
    {"Sqrt(-1)", DualSqrt, nullptr, DualConstant(-1), {}, kMsgInvalidOp},
    {"Ln(0)", DualLn, nullptr, DualConstant(0), {}, kMsgDivByZero},
    {"Ln(-1)", DualLn, nullptr, DualConstant(-1), {}, kMsgInvalidOp},
    {"Exp(20000)", DualExp, nullptr, DualConstant(20000), {}, kMsgOverflow},
    {"Exp(11357)", DualExp, nullptr, DualConstant(11357), {}, kMsgOverflow},
    {"Cot(0)", DualCot, nullptr, DualConstant(0), {}, kMsgDivByZero},
    {"Coth(0)", DualCoth, nullptr, DualConstant(0), {}, kMsgDivByZero},
    {"Coth(1e-4940)", DualCoth, nullptr, DualConstant(1e-4940L), {}, kMsgOverflow},
    {"ArcCos(2)", DualArcCos, nullptr, DualConstant(2), {}, kMsgInvalidOp},
    {"ArcSin(-1.5)", DualArcSin, nullptr, DualConstant(-1.5L), {}, kMsgInvalidOp},
    {"ArcSin(1e3000)", DualArcSin, nullptr, DualConstant(1e3000L), {}, kMsgOverflow},
    {"ArcCosDeg(2)", DualArcCosDeg, nullptr, DualConstant(2), {}, kMsgInvalidOp},
    {"ArcSinDeg(-1.5)", DualArcSinDeg, nullptr, DualConstant(-1.5L), {}, kMsgInvalidOp},
    {"ArcSinDeg(1e3000)", DualArcSinDeg, nullptr, DualConstant(1e3000L), {}, kMsgOverflow},
    {"TanDeg(90)", DualTanDeg, nullptr, DualConstant(90), {}, kMsgDivByZero},
    {"TanDeg(x=-270)", DualTanDeg, nullptr, DualVariable(-270), {}, kMsgDivByZero},
    {"CotDeg(0)", DualCotDeg, nullptr, DualConstant(0), {}, kMsgDivByZero},
    {"CotDeg(x=180)", DualCotDeg, nullptr, DualVariable(180), {}, kMsgDivByZero},
    {"ArCosh(0.5)", DualArCosh, nullptr, DualConstant(0.5L), {}, kMsgInvalidOp},
    {"ArCosh(-1)", DualArCosh, nullptr, DualConstant(-1), {}, kMsgInvalidOp},
    {"ArCosh(x=-1)", DualArCosh, nullptr, DualVariable(-1), {}, kMsgDivByZero},
    {"ArTanh(1)", DualArTanh, nullptr, DualConstant(1), {}, kMsgInvalidOp},
    {"ArTanh(-1)", DualArTanh, nullptr, DualConstant(-1), {}, kMsgInvalidOp},
    {"ArTanh(x=1)", DualArTanh, nullptr, DualVariable(1), {}, kMsgDivByZero},
    {"ArTanh(1e3000)", DualArTanh, nullptr, DualConstant(1e3000L), {}, kMsgOverflow},
    {"ArCosh(-2)", DualArCosh, nullptr, DualConstant(-2), {}, kMsgInvalidOp},
    {"ArCosh(x=-1e4000)", DualArCosh, nullptr, DualVariable(-1e4000L), {}, kMsgOverflow},
    {"ArTanh(2)", DualArTanh, nullptr, DualConstant(2), {}, kMsgInvalidOp},
    {"ArTanh(x=-3)", DualArTanh, nullptr, DualVariable(-3), {}, kMsgInvalidOp},
    {"Cosh(12000)", DualCosh, nullptr, DualConstant(12000), {}, kMsgOverflow},
    {"Cosh(-12000)", DualCosh, nullptr, DualConstant(-12000), {}, kMsgOverflow},
    {"Sinh(-12000)", DualSinh, nullptr, DualConstant(-12000), {}, kMsgOverflow},
    {"Sqr(1e3000)", DualSqr, nullptr, DualConstant(1e3000L), {}, kMsgOverflow},
    {"Div 1/0", nullptr, DualDiv, DualConstant(1), DualConstant(0), kMsgDivByZero},
    {"Div 0/0", nullptr, DualDiv, DualConstant(0), DualConstant(0), kMsgInvalidOp},
    {"Power 0^-1", nullptr, DualPower, DualConstant(0), DualConstant(-1), kMsgDivByZero},
    {"Power 0^-0.5", nullptr, DualPower, DualConstant(0), DualConstant(-0.5L), kMsgDivByZero},
    {"Power (-2)^0.5", nullptr, DualPower, DualConstant(-2), DualConstant(0.5L), kMsgInvalidOp},
    {"Power (-8)^(1/3)", nullptr, DualPower, DualConstant(-8), DualConstant(1.0L / 3),
     kMsgInvalidOp},
    {"Power 10^5000", nullptr, DualPower, DualConstant(10), DualConstant(5000), kMsgOverflow},
    {"Mul overflow", nullptr, DualMul, DualConstant(1e3000L), DualConstant(1e3000L), kMsgOverflow},
    {"Add overflow", nullptr, DualAdd, DualConstant(1e4932L), DualConstant(1e4932L), kMsgOverflow},
};

// Values that exist although the derivative fails there (the closed ends of
// a domain, powers of 0 and of negative bases, results beyond which only
// the derivative overflows): no error, the flags are left clear.
struct ValueCase {
    // Null in rows that use binary, and the other way round.
    Unary unary;
    Binary binary;
    TDual a;
    TDual b;
    Extended value;
};

// Tanh at 6000 is 1, though cosh(6000)^2 is beyond the range. ArCosh at 1e2500 is about 5757,
// though x^2 would be 1e5000. A power with base 0 or -2 and a variable exponent has a value here,
// though its derivative needs the logarithm of the base.
const ValueCase kExistingValues[] = {
    {DualSqrt, nullptr, DualConstant(0), {}, 0},
    {DualSqrt, nullptr, DualVariable(0), {}, 0},
    {DualAbs, nullptr, DualVariable(0), {}, 0},
    {DualArcSin, nullptr, DualVariable(1), {}, kPi / 2},
    {DualArcSin, nullptr, DualConstant(-1), {}, -kPi / 2},
    {DualArcCos, nullptr, DualVariable(1), {}, 0},
    {DualArcCos, nullptr, DualConstant(-1), {}, kPi},
    {DualArCosh, nullptr, DualVariable(1), {}, 0},
    {DualTanh, nullptr, DualVariable(6000), {}, 1},
    {DualTanh, nullptr, DualConstant(-6000), {}, -1},
    {DualArCosh, nullptr, DualVariable(1e2500L), {}, 0xb3e93f3dd691748ep-51L},
    {DualArcCot, nullptr, DualVariable(1), {}, kPi / 4},
    {DualArcCot, nullptr, DualConstant(-1), {}, -kPi / 4},
    {DualArcSinDeg, nullptr, DualVariable(1), {}, 90},
    {DualArcCosDeg, nullptr, DualVariable(-1), {}, 180},
    {DualArcCotDeg, nullptr, DualVariable(-1), {}, -45},
    {DualArcTanDeg, nullptr, DualVariable(1e4000L), {}, 90},
    {DualDegreesToRadians, nullptr, DualVariable(1e4932L), {}, 0xf05a32b893fd712fp16314L},
    {nullptr, DualPower, DualConstant(0), DualConstant(2), 0},
    {nullptr, DualPower, DualVariable(0), DualConstant(2), 0},
    {nullptr, DualPower, DualConstant(0), DualVariable(0.5L), 0},
    {nullptr, DualPower, DualVariable(0), DualConstant(0), 1},
    {nullptr, DualPower, DualConstant(-2), DualConstant(2), 4},
    {nullptr, DualPower, DualVariable(-2), DualConstant(3), -8},
    {nullptr, DualPower, DualConstant(-2), DualConstant(-1), -0.5L},
    {nullptr, DualPower, DualConstant(-2), DualVariable(0), 1},
};

TEST(DualOperations, ExistingValuesAreNotRefused) {
    for (const ValueCase& c : kExistingValues) {
        ClearFloatFlags();
        TDual r;
        // An exception is turned into a failure of this row, so the remaining rows still run.
        try {
            if (c.unary != nullptr)
                c.unary(c.a, r);
            else
                c.binary(c.a, c.b, r);
            // The derivative in r.v[1] is not compared, as it need not exist for these operands.
            EXPECT_EQ(r.v[0], c.value) << Show(c.a.v[0]) << " " << Show(c.b.v[0]);
            // A correct value must also leave no error flag behind; otherwise a later
            // CheckFloatFlags would report an error for a calculation that succeeded.
            EXPECT_NO_THROW(CheckFloatFlags()) << Show(c.a.v[0]) << " " << Show(c.b.v[0]);
        } catch (const QuadrelError& e) {
            ADD_FAILURE() << Show(c.a.v[0]) << " " << Show(c.b.v[0]) << ": " << e.what();
        }
    }
}

// Computes sqrt(a^2 - b^2), as 5 and 3 give 4. In the row with 1 + 2^-63, b is the next number
// above 1, so the difference is slightly negative and the result must be 0.
TEST(RealFunctions, RootOfSquareDifference) {
    const struct {
        Extended a, b, want;
    } cases[] = {
        {5, 3, 4}, {1, 0.6L, std::sqrt(1 - 0.6L * 0.6L)},
        {2, 2, 0}, {1, 1 + 0x1p-63L, 0}, // rounding below 0 gives 0, not an invalid operation
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        ClearFloatFlags();
        EXPECT_EQ(RootOfSquareDifference(c.a, c.b), c.want) << Show(c.a) << " " << Show(c.b);
        // The square root of a negative number would raise this flag, so a 0 patched in after such
        // a root would still be caught.
        EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    }
}

TEST(DualOperations, FloatErrorsOfTheFirstFailingStep) {
    for (const FailCase& c : kFailCases) {
        ClearFloatFlags();
        TDual r;
        try {
            // A null unary pointer means the row is a binary one; calling the wrong member would
            // go through a null pointer.
            if (c.unary != nullptr)
                c.unary(c.a, r);
            else
                c.binary(c.a, c.b, r);
            // Reached when the operation returned normally; the value it produced goes into the
            // message.
            ADD_FAILURE() << c.name << " did not fail: " << Show(r.v[0]);
        } catch (const QuadrelError& e) {
            // Compares the text, not the pointer, so that 1/0 and 0/0 are told apart by their
            // messages and not merely by the fact that both throw.
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(FloatFlags, UnderflowAndInexactAreNoErrors) {
    ClearFloatFlags();
    // Volatile forces the multiplication to happen at run time; folded by the compiler it would
    // raise no flags and the test would prove nothing.
    volatile Extended tiny = 1e-4940L;
    // 1e-4940 squared is 1e-9880, far below the smallest subnormal of about 3.6e-4951, so it
    // rounds to 0 and raises underflow and inexact.
    volatile Extended r = tiny * tiny + 1 / 3.0L;
    (void)r;
    EXPECT_NO_THROW(CheckFloatFlags());
    TDual d;
    // The counterpart of Exp(20000), which must fail: a result too small for the format becomes
    // exactly 0 and is accepted.
    EXPECT_NO_THROW(DualExp(DualConstant(-20000), d));
    EXPECT_EQ(d.v[0], 0);
}

} // namespace
