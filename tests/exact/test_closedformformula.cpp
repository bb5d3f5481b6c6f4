// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "core/fieldinput.h"
#include "exact/closedformformula.h"
#include "exact/closedformnumeric.h"
#include "exact/closedformtext.h"
#include "support/exactagreement.h"
#include "support/separatorguard.h"

namespace {

struct ExactCase {
    const char* formula;
    AngleUnit unit;
    const char* text; // its exact text; nullptr: no exact value
};

constexpr AngleUnit kRad = AngleUnit::Radians;
constexpr AngleUnit kDeg = AngleUnit::Degrees;

const ExactCase kCases[] = {
    // Rationals, decimals as fractions.
    {"0.1", kRad, "1/10"},
    {"-1/3", kRad, "-1/3"},
    {"2.5e-3*4", kRad, "1/100"},
    {"(2/3)^(-2)", kRad, "9/4"},
    // Roots: square-free radicands, one root per product, rational
    // denominators, denested roots.
    {"sqrt(8)", kRad, "2*sqrt(2)"},
    {"sqrt(2)*sqrt(3)", kRad, "sqrt(6)"},
    {"sqrt(12)/sqrt(3)", kRad, "2"},
    {"1/sqrt(2)", kRad, "sqrt(2)/2"},
    {"sqrt(0.14)", kRad, "sqrt(14)/10"},
    {"sqrt(2/3)", kRad, "sqrt(6)/3"},
    {"3*sqrt(2)/2", kRad, "3*sqrt(2)/2"},
    {"(1+sqrt(2))^2", kRad, "3 + 2*sqrt(2)"},
    {"(1+sqrt(5))/2", kRad, "(1 + sqrt(5))/2"},
    {"1/(1+sqrt(2))", kRad, "sqrt(2) - 1"},
    {"1/(sqrt(2)+sqrt(3))", kRad, "sqrt(3) - sqrt(2)"},
    {"(sqrt(2)+sqrt(3))^2-2*sqrt(6)", kRad, "5"},
    {"sqrt(2-sqrt(3))", kRad, "(sqrt(6) - sqrt(2))/2"},
    {"sqrt(3+2*sqrt(2))", kRad, "1 + sqrt(2)"},
    {"sqr(sqrt(3))", kRad, "3"},
    {"abs(1-sqrt(2))", kRad, "sqrt(2) - 1"},
    {"sqrt(65537*65539)", kRad, "sqrt(4295229443)"},
    // pi in sums, products and quotients.
    {"2*pi/3", kRad, "2*pi/3"},
    {"pi^2/4", kRad, "pi^2/4"},
    {"-pi^2", kRad, "-pi^2"},
    {"sqrt(pi^2)", kRad, "pi"},
    {"1/(2*pi)", kRad, "1/(2*pi)"},
    {"sqrt(3)/pi", kRad, "sqrt(3)/pi"},
    {"1/3+pi/2", kRad, "(2 + 3*pi)/6"},
    {"4/3*pi*2^3", kRad, "32*pi/3"},
    {"pi-pi", kRad, "0"},
    // Powers with a fractional exponent of a rational with a rational root.
    {"4^0.5", kRad, "2"},
    {"8^(1/3)", kRad, "2"},
    {"0.25^1.5", kRad, "1/8"},
    {"1^0.3", kRad, "1"},
    // The circular functions at multiples of pi/12, and their inverses.
    {"sin(pi/6)+cos(pi/3)", kRad, "1"},
    {"cos(pi/4)", kRad, "sqrt(2)/2"},
    {"tan(pi/3)", kRad, "sqrt(3)"},
    {"sin(pi/12)", kRad, "(sqrt(6) - sqrt(2))/4"},
    {"cos(pi/12)", kRad, "(sqrt(2) + sqrt(6))/4"},
    {"tan(pi/12)", kRad, "2 - sqrt(3)"},
    {"cot(pi/6)", kRad, "sqrt(3)"},
    {"sin(pi)", kRad, "0"},
    {"cos(pi)", kRad, "-1"},
    {"sin(-pi/4)", kRad, "-sqrt(2)/2"},
    {"cos(23*pi/12)", kRad, "(sqrt(2) + sqrt(6))/4"},
    {"tan(-5*pi/6)", kRad, "sqrt(3)/3"},
    {"sin(0)", kRad, "0"},
    {"arctan(1)", kRad, "pi/4"},
    {"arccos(0.5)", kRad, "pi/3"},
    {"arccos(-1)", kRad, "pi"},
    {"arcsin(-sqrt(2)/2)", kRad, "-pi/4"},
    {"arctan(2-sqrt(3))", kRad, "pi/12"},
    {"arccot(0)", kRad, "0"},
    {"arccot(-1)", kRad, "-pi/4"},
    // The degree sign and the unit of angles.
    {"30°", kRad, "pi/6"},
    {"sin(30°)", kRad, "1/2"},
    {"30°", kDeg, "30"},
    {"sin(30)", kDeg, "1/2"},
    {"cos(45)", kDeg, "sqrt(2)/2"},
    {"tan(60)", kDeg, "sqrt(3)"},
    {"sin(15)", kDeg, "(sqrt(6) - sqrt(2))/4"},
    {"cos(-510)", kDeg, "-sqrt(3)/2"},
    {"arctan(1)", kDeg, "45"},
    {"arccos(-0.5)", kDeg, "120"},
    // No exact value: functions outside the set, angles outside the
    // table, poles, roots that do not denest, x, errors of the decimal path.
    {"ln(2)", kRad, nullptr},
    {"exp(1)", kRad, nullptr},
    {"sinh(0)", kRad, nullptr},
    {"int(2.5)", kRad, nullptr},
    {"x", kRad, nullptr},
    {"0*ln(2)", kRad, nullptr},
    {"2^0.5", kRad, nullptr},
    {"2^(1/2)", kRad, nullptr},
    {"(-8)^(1/3)", kRad, nullptr},
    {"2^pi", kRad, nullptr},
    {"sin(1)", kRad, nullptr},
    {"sin(pi/5)", kRad, nullptr},
    {"sin(sqrt(2)*pi)", kRad, nullptr},
    {"tan(pi/2)", kRad, nullptr},
    {"cot(0)", kRad, nullptr},
    {"tan(90)", kDeg, nullptr},
    {"sin(pi)", kDeg, nullptr},
    {"arctan(2)", kRad, nullptr},
    {"sqrt(-1)", kRad, nullptr},
    {"sqrt(sqrt(2))", kRad, nullptr},
    {"sqrt(1+sqrt(2))", kRad, nullptr},
    {"sqrt(pi)", kRad, nullptr},
    {"1/0", kRad, nullptr},
    {"1/(1+pi)", kRad, nullptr},
    {"pi^65", kRad, nullptr},
    {"2^100000", kRad, nullptr},
    {"1.000001^1000000000", kRad, nullptr},
    {"sqrt(2^61-1)", kRad, nullptr}, // a prime beyond the trial division's reach
    {"1+", kRad, nullptr},
};

TEST(ClosedFormFormulaTest, ExactValuesOfFormulas) {
    const SeparatorGuard dot('.');
    for (const ExactCase& c : kCases) {
        SCOPED_TRACE(c.formula);
        const ClosedForm v = ClosedFormOfFormula(c.formula, c.unit);
        if (c.text == nullptr) {
            EXPECT_FALSE(v.Known());
            continue;
        }
        ASSERT_TRUE(v.Known());
        EXPECT_EQ(ExactText(v).value_or("none"), c.text);
        // Typed back, the text is the same value; the value agrees with the
        // decimal result of the formula.
        EXPECT_EQ(ClosedFormOfFormula(c.text, c.unit), v);
        EXPECT_TRUE(ExactAgreesWithDecimal(v, FormulaValue(c.formula, c.unit)));
    }
}

TEST(ClosedFormFormulaTest, DecimalNumbersWithTheCommaAsSeparator) {
    const SeparatorGuard comma(',');
    EXPECT_EQ(ExactText(ClosedFormOfFormula("0,25*sqrt(8)")).value_or("none"), "sqrt(2)/2");
}

TEST(ClosedFormFormulaTest, EqualValuesOfDifferentFormulas) {
    const SeparatorGuard dot('.');
    EXPECT_EQ(ClosedFormOfFormula("sin(pi/12)"), ClosedFormOfFormula("(sqrt(6)-sqrt(2))/4"));
    EXPECT_EQ(ClosedFormOfFormula("sqrt(2)*sqrt(3)"), ClosedFormOfFormula("sqrt(6)"));
    EXPECT_EQ(ClosedFormOfFormula("sin(pi/12)^2+cos(pi/12)^2"), ClosedForm(1));
    EXPECT_NE(ClosedFormOfFormula("sqrt(2)"), ClosedFormOfFormula("1.4142135623730950488"));
    EXPECT_NE(ClosedFormOfFormula("ln(2)"), ClosedFormOfFormula("ln(2)"));
}

} // namespace
