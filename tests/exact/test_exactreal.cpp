// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "core/error.h"
#include "core/fieldinput.h"
#include "core/vektor.h"
#include "exact/exactreal.h"
#include "exact/rational.h"
#include "support/separatorguard.h"

namespace {

// Reads field texts into numbers that carry three things side by side: the parser's Extended
// value, an exact rational, and a filter made of an approximation with an error bound. The tests
// follow these parts from single fields through differences, products and quotients. The value
// must stay what the plain Extended calculation gives, while decisions such as a division by zero
// rest on the rational.
struct FieldCase {
    std::string text;
    bool rational;
    const char* exact; // nullptr: the rational of the value
};

TEST(ExactReal, FieldValueCarriesValueAndRational) {
    SeparatorGuard guard('.');
    const FieldCase cases[] = {
        {"3", true, "3"},
        {"0.1", true, "1/10"},
        {"-1/3", true, "-1/3"},
        {"0.1*3", true, "3/10"},
        {"(1e20+1)-1e20", true, "1"}, // the parser's value is 0: the decisions see 1
        {"sqrt(2)", false, nullptr},
        {"2^0.5", false, nullptr},
        {"pi/4", false, nullptr},
        {"x", false, nullptr}, // a field's formula at x = 1
    };
    for (const FieldCase& c : cases) {
        const ExactReal r = ExactFieldValue(c.text);
        EXPECT_EQ(r.value, FormulaValue(c.text)) << c.text;
        EXPECT_EQ(r.rational, c.rational) << c.text;
        // Without a rational of its own, a number takes the rational of its rounded value. The
        // flag must therefore be asked before exact is taken for the true number: for sqrt(2) it
        // is only the Extended next to it.
        EXPECT_EQ(r.exact, c.exact ? mpq_class(c.exact) : RationalOf(r.value)) << c.text;
        // The filter sees the exact number: its nearest Extended, and a bound
        // that is 0 just where that is exact.
        const Rounded nearest = RoundToExtended(r.exact);
        EXPECT_EQ(r.filter.v, nearest.value) << c.text;
        EXPECT_EQ(r.filter.e == 0, nearest.exact) << c.text;
    }
}

TEST(ExactReal, FieldValueInTheAngleUnit) {
    SeparatorGuard guard('.');
    // The two escaped bytes are the degree sign in UTF-8.
    const std::string text = "0.5\xC2\xB0";
    const ExactReal degrees = ExactFieldValue(text, AngleUnit::Degrees);
    EXPECT_EQ(degrees.value, FormulaValue(text, AngleUnit::Degrees));
    EXPECT_TRUE(degrees.rational);
    EXPECT_EQ(degrees.exact, mpq_class(1, 2));
    const ExactReal radians = ExactFieldValue(text, AngleUnit::Radians);
    EXPECT_EQ(radians.value, FormulaValue(text, AngleUnit::Radians));
    // In radians the degree sign multiplies by pi/180, so the number has no rational of its own.
    EXPECT_FALSE(radians.rational);
}

TEST(ExactReal, FieldErrorsAreTheParsersAndTheFilterFailsBeyondItsRange) {
    EXPECT_THROW(ExactFieldValue("1+"), QuadrelError);
    EXPECT_THROW(ExactFieldValue("1/0"), QuadrelError);
    // The filter's range is narrower than that of Extended: 1e-4950 and 1e4900 can both be
    // represented, yet the filter gives up on them. Its result may be used only while failed is
    // not set.
    EXPECT_TRUE(ExactFieldValue("1e-4950").filter.failed);
    EXPECT_TRUE(ExactFieldValue("1e4900").filter.failed);
    EXPECT_FALSE(ExactFieldValue("1e2000").filter.failed);
}

TEST(ExactReal, DerivedNumbersAreExact) {
    SeparatorGuard guard('.');
    const ExactVec3 a = ExactFieldVector("0.1", "0.2", "0.3");
    const ExactVec3 b = ExactFieldVector("0.3", "0.3", "sqrt(2)");
    const ExactVec3 d = b - a;
    EXPECT_EQ(d.exact.x, mpq_class(1, 5));
    EXPECT_EQ(d.exact.y, mpq_class(1, 10));
    // sqrt(2) enters as the rational of its Extended value, and from there the subtraction is
    // exact.
    EXPECT_EQ(d.exact.z, RationalOf(b.value.z) - mpq_class(3, 10));
    EXPECT_EQ(d.value.x, VSub(b.value, a.value).x);
    // The flag is kept per coordinate and needs both operands: z is lost through sqrt(2), while x
    // and y stay rational.
    EXPECT_TRUE(d.rational.x && d.rational.y && !d.rational.z);

    const ExactVec3 n = Cross(a, ExactFieldVector("1", "1", "-1"));
    EXPECT_EQ(n.exact.x, mpq_class(-1, 2)); // 0.2 * -1 - 0.3 * 1
    EXPECT_EQ(n.exact.y, mpq_class(2, 5));
    EXPECT_EQ(n.exact.z, mpq_class(-1, 10));
    EXPECT_TRUE(n.rational.x && n.rational.y && n.rational.z);
    // Exactly 0: -0.05 + 0.08 - 0.03. The value beside it follows the Extended calculation and may
    // keep a residue.
    EXPECT_EQ(Dot(n, a).exact, 0);
    EXPECT_EQ(Dot(n, a).value, VDot(n.value, a.value));
    // The filter's bound covers what it was derived from.
    EXPECT_LE(abs(n.exact.x - RationalOf(n.filter.x.v)), RationalOf(n.filter.x.e));

    const ExactReal third = ExactFieldValue("1") / ExactFieldValue("3");
    EXPECT_EQ(third.exact, mpq_class(1, 3));
    EXPECT_EQ(third.value, 1.0L / 3);
    // Coordinates count from 0, so index 2 picks z = 3/10 and index 0 picks x = 1/10.
    const ExactVec3 v = MakeExactVec3(Coordinate(a, 2), Coordinate(a, 0), third);
    EXPECT_EQ(v.exact.x, mpq_class(3, 10));
    EXPECT_EQ(v.exact.y, mpq_class(1, 10));
    EXPECT_EQ(v.exact.z, mpq_class(1, 3));

    // Starts as None, so the check at the end also fails if nothing is thrown.
    ErrorId id = ErrorId::None;
    try {
        // 0.1*3 - 0.3 is exactly 0, though the same steps in Extended may leave a residue; the
        // divisor is judged by its rational.
        third / (ExactFieldValue("0.1") * ExactFieldValue("3") - ExactFieldValue("0.3"));
    } catch (const QuadrelError& e) {
        id = e.Id();
    }
    EXPECT_EQ(id, ErrorId::DivByZero);
}

} // namespace
