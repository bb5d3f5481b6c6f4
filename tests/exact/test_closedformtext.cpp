// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>

#include "exact/closedformformula.h"
#include "exact/closedformtext.h"
#include "support/separatorguard.h"

namespace {

// Checks how closed forms are written out: as a decimal of given precision, as an exact text, and
// as the annotation that puts the exact text behind the decimal. The annotation is empty where the
// decimal already shows the whole value, where there is no closed form, and where the exact text
// would be too long. Vectors follow the same rules as a whole, not coordinate by coordinate.
ClosedForm Read(const char* formula) {
    return ClosedFormOfFormula(formula);
}

TEST(ClosedFormTextTest, DecimalTextAndExactAnnotation) {
    const SeparatorGuard dot('.');
    struct Case {
        const char* formula;
        int precision;
        const char* decimal;
        const char* annotation;
    };
    const Case cases[] = {
        {"1/3", 5, "0.33333", " (= 1/3)"},
        {"0.5", 5, "0.5", ""},
        {"1/8", 5, "0.125", ""},
        {"1/8", 2, "0.13", " (= 1/8)"},
        {"-2", 5, "-2", ""},
        {"sqrt(2)*sqrt(2)", 5, "2", ""},
        {"sin(pi)", 5, "0", ""},
        {"3*sqrt(2)/2", 5, "2.1213", " (= 3*sqrt(2)/2)"},
        {"2*pi/3", 14, "2.0943951023932", " (= 2*pi/3)"},
        {"10^30/3", 5, "3.3333E29", " (= 1000000000000000000000000000000/3)"},
        {"1e-7", 5, "1E-7", ""},
        // Beyond 60 characters the decimal stands alone.
        {"1/3+sqrt(2)/7+sqrt(3)/11+sqrt(5)/13+sqrt(7)/17", 5, "1.0205", ""},
        {"ln(2)", 5, nullptr, ""},
    };
    // Precision decides about the annotation: 1/8 is complete as 0.125 with 5 digits, but is
    // rounded to 0.13 with 2 and then needs it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const ClosedForm v = Read(c.formula);
        // A null decimal leaves the decimal text unchecked; the annotation must still be empty.
        if (c.decimal != nullptr) {
            EXPECT_EQ(ExactDecimalText(v, c.precision).value_or("none"), c.decimal);
        }
        EXPECT_EQ(ExactAnnotation(v, c.precision), c.annotation);
    }
    EXPECT_FALSE(ExactText(Read("1/3+sqrt(2)/7+sqrt(3)/11+sqrt(5)/13+sqrt(7)/17")).has_value());
    // 7^80 has 68 digits, so this single fraction is already too long.
    EXPECT_FALSE(ExactText(Read("1/7^80")).has_value());
}

TEST(ClosedFormTextTest, DecimalTextIsExactWithTheLocalesSeparator) {
    const SeparatorGuard comma(',');
    EXPECT_TRUE(DecimalTextIsExact(Read("1/8"), "0,125"));
    EXPECT_FALSE(DecimalTextIsExact(Read("1/3"), "0,33333"));
    EXPECT_FALSE(DecimalTextIsExact(Read("sqrt(2)"), "1,4142"));
    // The exponent counts as part of the text: 1,5E20 is 3/2*10^20 with nothing lost.
    EXPECT_TRUE(DecimalTextIsExact(Read("3/2*10^20"), "1,5E20"));
    EXPECT_EQ(ExactAnnotation(Read("1/3"), 5), " (= 1/3)");
}

TEST(ClosedFormTextTest, Vectors) {
    const SeparatorGuard dot('.');
    const Vec3<ClosedForm> s{Read("1/3"), Read("2/3"), Read("0")};
    EXPECT_EQ(ExactVectorText(s).value_or("none"), "(1/3 ; 2/3 ; 0)");
    EXPECT_EQ(ExactAnnotation(s, 5), " (= (1/3 ; 2/3 ; 0))");
    const Vec3<ClosedForm> plain{Read("1"), Read("0.5"), Read("-2")};
    EXPECT_EQ(ExactAnnotation(plain, 5), "");
    // One unknown coordinate removes the whole annotation, although 1/3 alone would have one.
    const Vec3<ClosedForm> partly{Read("1"), Read("ln(2)"), Read("1/3")};
    EXPECT_EQ(ExactAnnotation(partly, 5), "");
    // Each coordinate has an exact text, but joined they take 65 characters: 15 + 21 + 21, two
    // separators of 3 and the brackets.
    const Vec3<ClosedForm> wide{Read("(1+sqrt(5))/2"), Read("(sqrt(6)-sqrt(2))/4"),
                                Read("(sqrt(6)+sqrt(2))/4")};
    EXPECT_FALSE(ExactVectorText(wide).has_value());
}

} // namespace
