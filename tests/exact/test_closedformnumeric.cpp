// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

#include "core/extended.h"
#include "core/realfuncs.h"
#include "exact/closedformformula.h"
#include "exact/closedformnumeric.h"
#include "support/separatorguard.h"

namespace {

// Reads formulas into closed forms and checks the numbers taken from them: sign and comparison,
// nearest Extended with its exact and overflow flags, a text of thirty digits, and agreement with
// a decimal result. Each test first sets the decimal separator to a dot, since the formulas are
// read with the separator in force. For ln(2), which has no closed form here, the sign and the
// nearest value are absent and agreement is refused.
ClosedForm Read(const char* formula) {
    return ClosedFormOfFormula(formula);
}

TEST(ClosedFormNumericTest, SignsDecidedExactlyOrByEnclosures) {
    const SeparatorGuard dot('.');
    struct Case {
        const char* formula;
        int sign;
    };
    // The two decimals are the Extended values next to sqrt(2) (1.41421356237309504880...).
    const Case cases[] = {
        {"0", 0},
        {"sqrt(2)*sqrt(3)-sqrt(6)", 0},
        {"-sqrt(7)", -1},
        {"pi^(-3)", 1},
        {"sqrt(2)-1.4142135623730950488", 1},
        {"sqrt(2)-1.4142135623730950489", -1},
        {"(1+sqrt(2))^40-(1-sqrt(2))^40-1", 1},
        {"355/113-pi", 1},
        {"sqrt(10)-pi", 1},
        {"3*sqrt(11)-10", -1},
    };
    // The hard cases are near misses: 355/113 exceeds pi by only about 2.7e-7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_TRUE(SignOf(Read(c.formula)).has_value());
        EXPECT_EQ(*SignOf(Read(c.formula)), c.sign);
    }
    EXPECT_FALSE(SignOf(Read("ln(2)")).has_value());
    // The fallback 9 is no comparison result, so a missing answer fails; sqrt(3)/2 = 0.86602... is
    // the larger one.
    EXPECT_EQ(Compare(Read("sqrt(3)/2"), Read("0.866")).value_or(9), 1);
}

TEST(ClosedFormNumericTest, NearestExtendedIsCorrectlyRounded) {
    const SeparatorGuard dot('.');
    struct Case {
        const char* formula;
        Extended nearest;
    };
    const Case cases[] = {
        {"sqrt(2)", std::sqrt(2.0L)},
        {"sqrt(3)/3", std::sqrt(3.0L) / 3},
        {"pi", kPi},
        {"-pi/2", -kPi / 2},
        {"1/3", 1.0L / 3},
        // Subnormal: 32 sqrt(2) = 45.25 units of the smallest one.
        {"sqrt(2)*2^(-16440)", 45 * 0x1p-16445L},
        {"pi*10^(-5000)", 0},
    };
    // pi*10^(-5000) lies below the smallest subnormal, so it rounds to 0 and must not be reported
    // as overflow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const std::optional<Rounded> r = NearestExtended(Read(c.formula));
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->overflow);
        EXPECT_EQ(r->value, c.nearest);
    }
    // About 1.41e4932, just above the largest Extended of 1.19e4932.
    const std::optional<Rounded> big = NearestExtended(Read("sqrt(2)*10^4932"));
    ASSERT_TRUE(big.has_value());
    EXPECT_TRUE(big->overflow);
    EXPECT_TRUE(NearestExtended(Read("1/8"))->exact);
    EXPECT_FALSE(NearestExtended(Read("ln(2)")).has_value());
}

TEST(ClosedFormNumericTest, ApproximationToThirtyDigits) {
    const SeparatorGuard dot('.');
    // The last digit is rounded: sqrt(2) goes on ...88724209..., so the text ends in 421.
    EXPECT_EQ(ApproximationText(Read("sqrt(2)")).value_or(""),
              "1.41421356237309504880168872421e+00");
    EXPECT_EQ(ApproximationText(Read("-pi/1000")).value_or(""),
              "-3.14159265358979323846264338328e-03");
}

TEST(ClosedFormNumericTest, AgreementWithTheDecimalResult) {
    const SeparatorGuard dot('.');
    const ClosedForm r2 = Read("sqrt(2)");
    EXPECT_TRUE(AgreesWithDecimal(r2, std::sqrt(2.0L)));
    // This decimal is off by about 9.5e-14 and still agrees; the next is off by about 3.1e-12 and
    // does not, so the tolerance lies between them.
    EXPECT_TRUE(AgreesWithDecimal(r2, 1.414213562373L));
    EXPECT_FALSE(AgreesWithDecimal(r2, 1.41421356237L));
    // Near 0 the tolerance is absolute: a residue agrees with an exact 0.
    EXPECT_TRUE(AgreesWithDecimal(ClosedForm(0), -5.0166e-20L));
    EXPECT_FALSE(AgreesWithDecimal(ClosedForm(0), 2e-12L));
    // Large values: relative.
    EXPECT_TRUE(AgreesWithDecimal(Read("10^20*pi"), 314159265358979323846.0L));
    EXPECT_FALSE(AgreesWithDecimal(Read("10^20*pi"), 314159265300000000000.0L));
    EXPECT_FALSE(AgreesWithDecimal(Read("ln(2)"), 0.693L));
    EXPECT_FALSE(AgreesWithDecimal(r2, HUGE_VALL));
}

} // namespace
