// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/anglefield.h"

#include <cfenv>
#include <string>

#include <gtest/gtest.h>

#include "core/degreetrig.h"
#include "core/error.h"
#include "core/numtext.h"
#include "core/realfuncs.h"
#include "support/errorof.h"
#include "support/separatorguard.h"

namespace {

// Checks how a field for an angle is shown and read back when the user works in radians or
// degrees. Values stay in radians throughout; the unit matters when a number becomes text or hint
// and when a typed formula becomes a number. The cases follow that round trip: whether a formula
// depends on the unit, how a value is displayed, when degrees are refused, and how text is read
// into a stored input with its changed flag.
TEST(AngleField, FormulasThatUseTheUnit) {
    const struct {
        const char* text;
        bool uses;
    } kCases[] = {
        {"sin(30)", true},
        {"2*arccot(x)", true},
        {"30\u00B0", true},
        {"(1+2)\u00B0", true},
        {"sinh(1)+cosh(1)", false},
        {"arsinh(1)", false},
        {"1e5", false},
        {"2*pi/3", false},
        {"exp(1)", false},
        {"abc", false},
        {"", false},
        {"sin(", false},
    };
    // Text that does not parse, such as "sin(", has to give false and not throw, although sin by
    // itself would use the unit.
    for (const auto& c : kCases)
        EXPECT_EQ(FormulaUsesAngleUnit(c.text), c.uses) << c.text;
}

// In radians an angle field is any field with the angle hint; in degrees it
// shows the degrees, its hint with the degree sign.
TEST(AngleField, TextsAndHints) {
    const SeparatorGuard point('.');
    for (const Extended x : {kPi / 4, -kPi / 2, 0.9553166181245092782L, 1e30L}) {
        EXPECT_EQ(AngleFieldText(x, AngleUnit::Radians, 5), NumText(x, 5));
        EXPECT_EQ(AngleFieldHint(x, AngleUnit::Radians), AngleHint(true, x));
    }
    const struct {
        Extended radians;
        const char* text; // at precision 18
        // Shorter than the text, 15 digits against 18 in the last row; a negative angle also shows
        // its equal one turn on: -90 + 360 = 270.
        const char* hint;
    } kCases[] = {
        {DegreesToRadians(30), "30", "30\u00B0"},
        {kPi / 4, "45", "45\u00B0"},
        {-kPi / 2, "-90", "-90\u00B0 -> 270\u00B0"},
        {DegreesToRadians(22.5L), "22.5", "22.5\u00B0"},
        {0.9553166181245092782L, "54.7356103172453457", "54.7356103172453\u00B0"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(AngleFieldText(c.radians, AngleUnit::Degrees, 18), c.text) << c.text;
        EXPECT_EQ(AngleFieldHint(c.radians, AngleUnit::Degrees), c.hint) << c.text;
    }
}

// An angle whose degrees would overflow has no text in degrees and no hint.
TEST(AngleField, HugeAngleHasNoDegrees) {
    const Extended huge = 0x1p16378L;
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(HasAngleNumber(huge, AngleUnit::Radians));
    EXPECT_FALSE(HasAngleNumber(-huge, AngleUnit::Degrees));
    // Half of huge is still accepted, so the limit lies between the two values.
    EXPECT_TRUE(HasAngleNumber(huge / 2, AngleUnit::Degrees));
    EXPECT_EQ(ErrorOf([&] { AngleFieldText(huge, AngleUnit::Degrees, 5); }), kMsgOverflow);
    EXPECT_EQ(AngleFieldHint(huge, AngleUnit::Degrees), "");
    // The refusal must come without raising a flag, or a later flag check would report an error
    // that was already handled.
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID), 0);
}

// Read lazily as any field: the number in the unit, the value in radians.
TEST(AngleField, Reading) {
    const SeparatorGuard point('.');
    TVektorInput v;
    v.changedY = true;
    // changedX is not set, so the text is never parsed and x stays 0.
    ReadInputComponent("not read", v, 0, AngleUnit::Degrees, true);
    EXPECT_EQ(v.value.x, 0);
    ReadInputComponent("arcsin(1)", v, 1, AngleUnit::Degrees, true);
    EXPECT_FALSE(v.changedY);
    EXPECT_EQ(v.value.y, DegreesToRadians(90));
    v.changedZ = true;
    // The last argument is false: sin still takes 30 as degrees, but the result 0.5 is no angle
    // and is not converted.
    ReadInputComponent("sin(30)", v, 2, AngleUnit::Degrees, false);
    EXPECT_EQ(v.value.z, 0.5L);

    TValueInput a{true, 7};
    EXPECT_THROW(ReadInputValue("1/0", a, AngleUnit::Degrees, true), QuadrelError);
    // A failed read leaves flag and value alone, so the next read tries again without setting the
    // flag.
    EXPECT_TRUE(a.changed);
    EXPECT_EQ(a.value, 7);
    ReadInputValue("60", a, AngleUnit::Degrees, true);
    EXPECT_EQ(a.value, DegreesToRadians(60));
    a.changed = true;
    ReadInputValue("60", a, AngleUnit::Radians, true);
    EXPECT_EQ(a.value, 60);
    a.changed = true;
    ReadInputValue("sin(30)", a, AngleUnit::Degrees, false);
    EXPECT_EQ(a.value, 0.5L);
}

} // namespace
