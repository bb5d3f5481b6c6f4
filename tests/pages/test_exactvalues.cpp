// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/exactvalues.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/fieldinput.h"
#include "core/numtext.h"
#include "core/realfuncs.h"
#include "exact/closedformformula.h"
#include "exact/closedformtext.h"
#include "support/separatorguard.h"

namespace {

ClosedForm Read(const std::string& formula) {
    return ClosedFormOfFormula(formula);
}

std::string Text(const ClosedForm& x) {
    return ExactText(x).value_or("unknown");
}

// The hint where AngleHint shows only a decimal is the exact value; where it
// finds a form, or its decimal is exact, it stays.
TEST(ExactValuesTest, HintsShowTheExactValueWhereTheDecimalHintFindsNoForm) {
    const SeparatorGuard dot('.');
    const struct {
        bool isAngle;
        const char* formula;
        const char* hint;
    } kCases[] = {
        {false, "sqrt(2)", "sqrt(2)"},
        {false, "-1/3", "-1/3"},
        {false, "3*sqrt(2)/2", "3*sqrt(2)/2"},
        {true, "2*pi/3", "2*pi/3"},
        {true, "-pi/3", "-pi/3 -> 5*pi/3"},
        {true, "pi/4", "Pi/4"},            // AngleHint's own form
        {true, "-pi/2", "-Pi/2 -> 3Pi/2"}, // also as an angle
        {false, "sqrt(5)", "Sqrt(5)"},     // the square test finds it
        {false, "0.5", "0.5"},             // the decimal says it
        {false, "3", "3"},
        {false, "ln(2)", "0.693147180559945"}, // no exact value
    };
    for (const auto& c : kCases) {
        const Extended x = FormulaValue(c.formula);
        EXPECT_EQ(ExactHint(c.isAngle, x, Read(c.formula)), c.hint) << c.formula;
    }
    // In degrees the degree hint stays.
    EXPECT_EQ(ExactAngleHint(FormulaValue("pi/6"), Read("pi/6"), AngleUnit::Degrees), "30°");
}

// A field's exact value: the companion while the field shows its text, else
// the text just read, else the typed text, else the text when it reads as
// exactly the value; inexact formulas have none.
TEST(ExactValuesTest, FieldsTakeTheirExactValueFromWhereTheirValueCame) {
    const SeparatorGuard dot('.');
    const AngleUnit rad = AngleUnit::Radians;
    const ExactCompanion third = CompanionOf(Read("1/3"), "0.33333");
    EXPECT_EQ(Text(FieldExact(third, "0.33333", true, {}, 0.33333L, rad, false, nullptr)), "1/3");
    // The user changed the text: the text is the value's source.
    EXPECT_EQ(Text(FieldExact(third, "0.3", true, {}, 0.3L, rad, false, nullptr)), "3/10");
    EXPECT_EQ(Text(FieldExact({}, "2/3", false, std::string("sqrt(2)"), 0, rad, false, nullptr)),
              "sqrt(2)");
    EXPECT_EQ(Text(FieldExact({}, "0", false, {}, 0, rad, false, nullptr)), "0");
    // A value from elsewhere than the text it shows has no exact value.
    EXPECT_EQ(Text(FieldExact({}, "0.33333", false, {}, 1.0L / 3, rad, false, nullptr)), "unknown");
    // An angle field in degrees is kept in radians.
    EXPECT_EQ(Text(FieldExact({}, "30", true, {}, 0, AngleUnit::Degrees, true, nullptr)), "pi/6");
    // Inexact inputs: a logarithm; a fractional power of a non-square (the
    // decimal path takes it by the logarithm), though 4^0.5 is 2.
    for (const char* inexact : {"ln(2)", "2^0.5", "exp(1)", "1/(1 + pi)"})
        EXPECT_FALSE(ClosedFormOfField(inexact, rad, false, nullptr).Known()) << inexact;
    EXPECT_EQ(Text(ClosedFormOfField("4^0.5", rad, false, nullptr)), "2");
    // The companion's nearest is what the field holds while it shows it.
    Extended value = 0.33333L;
    TakeCompanion(third, "0.33333", value);
    EXPECT_EQ(value, 1.0L / 3);
}

// The check records what disagrees with its decimal result, and only that:
// an angle agrees with itself on either side of the cut.
TEST(ExactValuesTest, TheCheckRecordsEveryDisagreement) {
    ExactCheckLog log;
    ExactMode mode;
    mode.on = true;
    mode.check = &log;
    CheckExact(mode, "third", Read("1/3"), 1.0L / 3);
    CheckExact(mode, "residue", Read("0"), -5.0166e-20L);
    CheckExactAngle(mode, "turned", ClosedForm::Pi(), -kPi);
    EXPECT_TRUE(log.disagreements.empty());
    CheckExact(mode, "wrong", Read("1/3"), 0.33333L);
    CheckExactAngle(mode, "wrong angle", ClosedForm::Pi() / ClosedForm(2), -kPi);
    ASSERT_EQ(log.disagreements.size(), 2u);
    EXPECT_EQ(log.disagreements[0].rfind("wrong: exact 1/3", 0), 0u) << log.disagreements[0];
    // Without a log nothing is checked.
    mode.check = nullptr;
    CheckExact(mode, "unseen", Read("1/3"), 0);
    EXPECT_EQ(log.disagreements.size(), 2u);
}

TEST(ExactValuesTest, TheExactPartRunsOnlyWhenOnAndWithinItsBudget) {
    bool ran = false;
    EXPECT_FALSE(RunExactPart({}, [&](const ExactBudget&) { ran = true; }));
    EXPECT_FALSE(ran);
    ExactMode on;
    on.on = true;
    EXPECT_TRUE(RunExactPart(on, [&](const ExactBudget&) { ran = true; }));
    EXPECT_TRUE(ran);
    on.limit = std::chrono::milliseconds(0);
    EXPECT_FALSE(RunExactPart(on, [](const ExactBudget& budget) {
        while (true)
            budget.Check();
    }));
}

} // namespace
