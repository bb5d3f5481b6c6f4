// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtext.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/realfuncs.h"
#include "core/separator.h"
#include "support/separatorguard.h"

namespace {

// Checks the texts in which numbers, vectors, lines, planes, spheres, coordinate forms and
// matrices are shown. NumText rounds to a number of significant digits and picks plain or exponent
// notation, and the object texts show their numbers in the same form. The hints put a value in a
// more readable way, such as a fraction of Pi, or add the equivalent of a negative angle. The
// output depends on the shared decimal separator, so tests set it before they compare.
struct NumCase {
    Extended x;
    int precision;
    const char* expected;
};

// Rounding comes before the choice of notation: at 5 digits 99999.5 becomes 100000, which needs
// six digits and so reads 1E5, while 99999.4 stays 99999. Plain notation runs from 0.0001 up to as
// many integer digits as the precision, so 0.000099999 reads 9.9999E-5. Trailing zeros are dropped
// and negative zero loses its sign.
const NumCase kNumCases[] = {
    {1.0L / 3, 5, "0.33333"},
    {2.0L / 3, 5, "0.66667"},
    {kPi, 5, "3.1416"},
    {12345, 5, "12345"},
    {123456, 5, "1.2346E5"},
    {100000, 5, "1E5"},
    {0.0001L, 5, "0.0001"},
    {0.00001L, 5, "1E-5"},
    {-1.5L, 5, "-1.5"},
    {1.1e4932L, 5, "1.1E4932"},
    // Precision is clamped to 2..18.
    {1.0L / 3, 0, "0.33"},
    {1.0L / 3, 1, "0.33"},
    {1.0L / 3, 2, "0.33"},
    {1.0L / 3, 18, "0.333333333333333333"},
    {1.0L / 3, 25, "0.333333333333333333"},
    {2.0L / 3, 18, "0.666666666666666667"},
    {2.0L / 3, 25, "0.666666666666666667"},
    {kPi, 18, "3.14159265358979324"},
    {0.00012345L, 5, "0.00012345"},
    {0.000012345L, 5, "1.2345E-5"},
    {-0.000012345L, 5, "-1.2345E-5"},
    {1234567, 10, "1234567"},
    {99999.5L, 5, "1E5"},
    {-99999.5L, 5, "-1E5"},
    {99999.4L, 5, "99999"},
    {0, 5, "0"},
    {-0.0L, 5, "0"},
    {10, 2, "10"},
    {100, 2, "1E2"},
    {12000, 2, "1.2E4"},
    {0.00099999L, 5, "0.00099999"},
    {0.000099999L, 5, "9.9999E-5"},
    {0.000999995L, 5, "0.001"},
    {123.456789L, 5, "123.46"},
    {1e18L, 18, "1E18"},
    {123456789012345678.0L, 18, "123456789012345678"},
    // The 18-digit expansion of 1 - 2^-64 is already 1.
    {1 - 0x1p-64L, 18, "1"},
    {1 - 0x1p-64L, 5, "1"},
    // 0.123445 is stored just below; its 18-digit expansion ends in 5 and
    // rounds up at 5 digits.
    {0.123445L, 5, "0.12345"},
    {LDBL_MAX, 5, "1.1897E4932"},
    {LDBL_MAX, 18, "1.18973149535723177E4932"},
    {-LDBL_MAX, 18, "-1.18973149535723177E4932"},
    {LDBL_MIN, 18, "3.36210314311209351E-4932"},
    {LDBL_TRUE_MIN, 5, "3.6452E-4951"},
    {LDBL_TRUE_MIN, 18, "3.6451995318824746E-4951"},
    {-LDBL_TRUE_MIN, 2, "-3.6E-4951"},
    {3 * LDBL_TRUE_MIN, 18, "1.09355985956474238E-4950"},
    {INFINITY, 5, "INF"},
    {-INFINITY, 5, "-INF"},
    {NAN, 5, "NAN"},
};

TEST(NumText, Cases) {
    const SeparatorGuard point('.');
    for (const NumCase& c : kNumCases) {
        // The cast to double just serves the failure text; values such as LDBL_MAX lie outside its
        // range and print as inf.
        EXPECT_EQ(NumText(c.x, c.precision), c.expected)
            << "value " << static_cast<double>(c.x) << " precision " << c.precision;
    }
}

TEST(NumText, CommaSeparator) {
    struct Case {
        Extended x;
        const char* expected;
    };
    const Case cases[] = {{-1.5L, "-1,5"},
                          {0.000012345L, "1,2345E-5"},
                          {0.0001L, "0,0001"},
                          {123456, "1,2346E5"},
                          {12345, "12345"}};
    OverrideDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(ThousandsSeparator(), '.');
    for (const Case& c : cases)
        EXPECT_EQ(NumText(c.x, 5), c.expected);
    OverrideDecimalSeparator('.');
    EXPECT_EQ(NumText(-1.5L, 5), "-1.5");
    EXPECT_EQ(ThousandsSeparator(), ',');
    OverrideDecimalSeparator(0);
    const char sep = DecimalSeparator();
    // Without an override the test can't know which separator is in force, so it accepts either
    // character.
    EXPECT_TRUE(sep == '.' || sep == ',');
}

struct HintCase {
    bool isAngle;
    Extended x;
    const char* expected;
};

// Multiples of Pi/4 and the root of 5 get names, other values 15 significant digits; sqrt(2) ends
// in 731 because its 15th digit is a dropped 0. isAngle matters for negative values: -0.5 as an
// angle adds its equivalent, -0.5 + 2*Pi = 5.78318530717959, and as a plain number it doesn't.
// Whole numbers such as -3 and the named root stay without an equivalent even as angles.
const HintCase kHintCases[] = {
    {false, kPi / 4, "Pi/4"},
    {true, kPi / 2, "Pi/2"},
    {true, 3 * kPi / 4, "3Pi/4"},
    {true, kPi, "Pi"},
    {true, 5 * kPi / 4, "5Pi/4"},
    {true, 3 * kPi / 2, "3Pi/2"},
    {true, 7 * kPi / 4, "7Pi/4"},
    {true, 2 * kPi, "2*Pi -> 0"},
    {true, -kPi / 4, "-Pi/4 -> 7Pi/4"},
    {true, -kPi / 2, "-Pi/2 -> 3Pi/2"},
    {true, -3 * kPi / 4, "-3Pi/4 -> 5Pi/4"},
    {true, -kPi, "-Pi -> Pi"},
    {true, -5 * kPi / 4, "-5Pi/4"},
    {false, -kPi, "-Pi"},
    {false, -kPi / 2, "-Pi/2"},
    {false, sqrtl(5), "Sqrt(5)"},
    {false, -sqrtl(5), "-Sqrt(5)"},
    {true, -sqrtl(5), "-Sqrt(5)"},
    {false, sqrtl(2), "1.4142135623731"},
    {false, sqrtl(3), "1.73205080756888"},
    {false, 3, "3"},
    {true, -3, "-3"},
    {true, 0, "0"},
    {true, -0.0L, "0"},
    {false, 0.5L, "0.5"},
    {true, -0.5L, "-0.5 -> 5.78318530717959"},
    {false, -0.5L, "-0.5"},
    {false, 1.0L / 3, "0.333333333333333"},
    // Magnitudes of 2^63 and more are whole numbers.
    {true, 0x1p63L, "9.22337203685478E18"},
    {true, -0x1p63L, "-9.22337203685478E18"},
    {false, 1e30L, "1E30"},
    {true, -LDBL_MAX, "-1.18973149535723E4932"},
    {false, 9223372036854775807.0L, "9.22337203685478E18"},
    // A square of 2^63 or more is not tested for a whole number.
    {false, 4000000000.5L, "4000000000.5"},
    {true, -4000000000.5L, "-4000000000.5 -> -3999999994.21681"},
    // A square that underflows to 0 is not Sqrt(0).
    {false, 1e-3000L, "1E-3000"},
    {false, LDBL_TRUE_MIN, "3.64519953188247E-4951"},
    {true, INFINITY, "INF"},
    {true, -INFINITY, "-INF"},
    {true, NAN, "NAN"},
};

TEST(AngleHint, Cases) {
    const SeparatorGuard point('.');
    for (const HintCase& c : kHintCases) {
        // Flags stay raised until they are cleared, so a leftover from an earlier case would be
        // blamed on this one.
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(AngleHint(c.isAngle, c.x), c.expected) << "value " << static_cast<double>(c.x);
        // Huge values, INF and NAN must get their text without raising one of these flags.
        // Underflow is not in the mask, since squaring 1e-3000 does underflow.
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0)
            << "value " << static_cast<double>(c.x);
    }
}

// In degrees: the value and, for a negative angle, its equivalent in 0 .. 360.
TEST(DegreeHint, Cases) {
    const SeparatorGuard point('.');
    // A negative angle is moved by whole turns: -450 + 720 = 270. For -LDBL_MAX the remainder is
    // exact: LDBL_MAX leaves 240 on division by 360, and 360 - 240 = 120. INF and NAN get neither
    // a degree sign nor an equivalent.
    const struct {
        Extended degrees;
        const char* expected;
    } kCases[] = {
        {60, "60\u00B0"},
        {22.5L, "22.5\u00B0"},
        {0, "0\u00B0"},
        {-0.0L, "0\u00B0"},
        {360, "360\u00B0"},
        {54.735610317245345685L, "54.7356103172453\u00B0"},
        {-90, "-90\u00B0 -> 270\u00B0"},
        {-0.5L, "-0.5\u00B0 -> 359.5\u00B0"},
        {-360, "-360\u00B0 -> 0\u00B0"},
        {-450, "-450\u00B0 -> 270\u00B0"},
        // Within rounding of the angle, its equivalent is the full turn.
        {-1e-20L, "-1E-20\u00B0 -> 360\u00B0"},
        {-LDBL_MAX, "-1.18973149535723E4932\u00B0 -> 120\u00B0"},
        {INFINITY, "INF"},
        {NAN, "NAN"},
    };
    for (const auto& c : kCases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(DegreeHint(c.degrees), c.expected) << static_cast<double>(c.degrees);
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0)
            << static_cast<double>(c.degrees);
    }
}

TEST(ObjectTexts, Cases) {
    const SeparatorGuard point('.');
    const TVektor a{1, 2.5L, -3};
    const TVektor b{0, -1, 1.0L / 3};
    // Chosen to show that coordinates go through the number format: 100000 becomes 1E5 and -0.0
    // becomes 0.
    const TVektor c{100000, 0.0001L, -0.0L};
    EXPECT_EQ(VektorText(a, 5), "(1 ;2.5 ;-3)");
    EXPECT_EQ(LineText(TGerade{a, b}, 5), "x= (1 ;2.5 ;-3) + t * (0 ;-1 ;0.33333)");
    EXPECT_EQ(PlaneText(TEbene{a, b, c}, 5),
              "x= (1 ;2.5 ;-3) + t * (0 ;-1 ;0.33333) + s * (1E5 ;0.0001 ;0)");
    EXPECT_EQ(SphereText(TKugel{a, 2.0L / 3}, 3), "m = (1 ;2.5 ;-3); r = 0.667");
}

TEST(CoordFormText, Cases) {
    const SeparatorGuard point('.');
    struct Case {
        TVektor n;
        Extended d;
        const char* expected;
    };
    // A zero coefficient drops its term, and a coefficient of exactly 1 or -1 drops its digits.
    // The test for 1 is on the value, not on its rounded text: 1.0000000001 still shows as "1 x".
    // A positive x term goes without a plus sign, but y and z keep theirs even in front, so {0, 1,
    // 0} starts with "+ y".
    const Case cases[] = {
        {{1, -2, 0.5L}, 3, "x - 2 y + 0.5 z = 3"},
        {{0, 1, 0}, 2, "+ y = 2"},
        {{0, 0, 0}, 5, "= 5"},
        {{0, 0, 1}, -1, "+ z = -1"},
        {{1.0000000001L, 0, 0}, 1, "1 x = 1"},
        {{-1, -1, -1}, -2, "- x - y - z = -2"},
        {{-2.5L, 3, -0.25L}, 0, "- 2.5 x + 3 y - 0.25 z = 0"},
        {{2, 1, 1}, 1.0L / 3, "2 x + y + z = 0.33333"},
        {{-0.0L, -0.0L, 1}, 0, "+ z = 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoordFormText(c.n, c.d, 5), c.expected);
        EXPECT_EQ(CoordFormText(TKoordForm{c.n, c.d}, 5), c.expected);
    }
}

TEST(MatrixTexts, ColumnsPadded) {
    const SeparatorGuard point('.');
    TMatrix m;
    const Extended values[3][3] = {{1, -2.5L, 100}, {10, 0, 1.0L / 3}, {-1, 2, 3}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.m[i][j] = values[i][j];
    // Texts come row by row, each padded with spaces on the right to the widest text of its
    // column: 0.33333 has 7 characters, so 100 gets four spaces.
    const std::array<std::string, 9> expected = {"1 ",      "-2.5", "100    ", "10",     "0   ",
                                                 "0.33333", "-1",   "2   ",    "3      "};
    EXPECT_EQ(MatrixTexts(m, 5), expected);

    // A default-constructed matrix is all zeros, and equal widths need no padding.
    const TMatrix zero;
    const std::array<std::string, 9> zeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    EXPECT_EQ(MatrixTexts(zero, 5), zeros);
}

} // namespace
