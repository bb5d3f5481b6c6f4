// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fieldinput.h"

#include <string>

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/numconv.h"
#include "core/separator.h"
#include "support/separatorguard.h"

namespace {

// Checks how field texts are read as formulas and how values are written back as field texts. A
// field pairs a value with a changed flag: the reader evaluates a text just where the flag is set,
// stores the result and then clears the flag. A failing text throws QuadrelError and leaves that
// field's flag and value as they were, so a later call tries it again. The decimal separator is
// shared state, so tests whose texts depend on it set it first.
TEST(FormulaValue, Values) {
    const SeparatorGuard point('.');
    struct Case {
        const char* text;
        Extended want;
    };
    // The formula variable x counts as 1 here, so the text "x" gives 1.
    const Case cases[] = {{"2*3", 6}, {"1/4", 0.25L}, {"sqrt(4)", 2}, {"-1.5", -1.5L}, {"x", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(FormulaValue(c.text), c.want) << c.text;
    EXPECT_THROW(FormulaValue("abc"), QuadrelError);
    EXPECT_THROW(FormulaValue("1/0"), QuadrelError);
}

// The angle unit reaches every reader; radians are the default.
TEST(FormulaValue, AngleUnit) {
    const SeparatorGuard point('.');
    EXPECT_EQ(FormulaValue("arcsin(1)", AngleUnit::Degrees), 90);
    EXPECT_EQ(FormulaValue("30\u00B0"), FormulaValue("30\u00B0", AngleUnit::Radians));
    EXPECT_EQ(FormulaValue("30\u00B0"), FormulaValue("arcsin(0.5)"));
    TVektorInput v;
    // With clear flags the reader would skip the three texts and the values would stay at their
    // defaults.
    SetFlags(v, true);
    ReadVektorInput("sin(30)", "arctan(x)", "60\u00B0", v, AngleUnit::Degrees);
    EXPECT_EQ(v.value.x, 0.5L);
    EXPECT_EQ(v.value.y, 45);
    EXPECT_EQ(v.value.z, 60);
    TValueInput a;
    a.changed = true;
    ReadValueInput("cos(180)", a, AngleUnit::Degrees);
    EXPECT_EQ(a.value, -1);
    // The reading before cleared the flag, so it has to be set again or the second text would go
    // unread.
    a.changed = true;
    ReadValueInput("cos(180)", a);
    EXPECT_EQ(a.value, FormulaValue("cos(180)", AngleUnit::Radians));
    // cos(180) in radians is about -0.598, so a default of degrees would show up here.
    EXPECT_NE(a.value, -1);
}

TEST(VektorInputAccess, ComponentsAndFlagsByIndex) {
    for (int i = 0; i < 3; ++i) {
        TVektor v{1, 2, 3};
        // Component returns a reference, so the assignment goes into the vector itself; the const
        // overload then reads the same slot.
        Component(v, i) = -7;
        const TVektor& cv = v;
        EXPECT_EQ(Component(cv, i), -7);
        const Extended want[3] = {i == 0 ? -7 : 1.0L, i == 1 ? -7 : 2.0L, i == 2 ? -7 : 3.0L};
        EXPECT_EQ(v.x, want[0]);
        EXPECT_EQ(v.y, want[1]);
        EXPECT_EQ(v.z, want[2]);

        TVektorInput in;
        EXPECT_FALSE(AnyFlag(in));
        ChangedFlag(in, i) = true;
        EXPECT_TRUE(AnyFlag(in));
        EXPECT_EQ(in.changedX, i == 0);
        EXPECT_EQ(in.changedY, i == 1);
        EXPECT_EQ(in.changedZ, i == 2);
        SetFlags(in, true);
        EXPECT_TRUE(in.changedX && in.changedY && in.changedZ);
        SetFlags(in, false);
        EXPECT_FALSE(AnyFlag(in));
    }
}

// The texts here would throw if they were evaluated, so coming through without an exception shows
// that a clear flag keeps the text from the parser altogether.
TEST(ReadVektorInput, ClearFlagsLeaveTextsUnread) {
    TVektorInput in;
    in.value = {1, 2, 3};
    ReadVektorInput("garbage", "1/0", "((", in);
    EXPECT_EQ(in.value.x, 1);
    EXPECT_EQ(in.value.y, 2);
    EXPECT_EQ(in.value.z, 3);
    EXPECT_FALSE(in.changedX || in.changedY || in.changedZ);

    TValueInput v;
    v.value = 7;
    ReadValueInput("not a number", v);
    EXPECT_EQ(v.value, 7);
    EXPECT_FALSE(v.changed);
}

TEST(ReadVektorInput, ReadsOnlyFlaggedFields) {
    const SeparatorGuard point('.');
    struct Case {
        bool fx, fy, fz;
        TVektor want;
    };
    const Case cases[] = {
        {true, true, true, {6, 0.25L, 2}},
        {true, false, false, {6, 2, 3}},
        {false, true, false, {1, 0.25L, 3}},
        {false, false, true, {1, 2, 2}},
    };
    for (const Case& c : cases) {
        TVektorInput in{c.fx, c.fy, c.fz, {1, 2, 3}};
        // Unflagged fields get "junk", which throws when evaluated; with only x flagged the result
        // is (6, 2, 3).
        ReadVektorInput(c.fx ? "2*3" : "junk", c.fy ? "1/4" : "junk", c.fz ? "sqrt(4)" : "junk",
                        in);
        EXPECT_EQ(in.value.x, c.want.x);
        EXPECT_EQ(in.value.y, c.want.y);
        EXPECT_EQ(in.value.z, c.want.z);
        EXPECT_FALSE(in.changedX || in.changedY || in.changedZ);
    }
}

// Fields are read in the order x, y, z and each flag is cleared as soon as its own field succeeds,
// so a failure in y leaves x done and z pending.
TEST(ReadVektorInput, FailureKeepsFlagAndValue) {
    const SeparatorGuard point('.');
    struct Case {
        const char* y;
    };
    // An empty text is an error too when its flag is set, not a zero.
    const Case cases[] = {{"abc"}, {"1/0"}, {"2*"}, {""}};
    for (const Case& c : cases) {
        TVektorInput in{true, true, true, {1, 2, 3}};
        EXPECT_THROW(ReadVektorInput("5", c.y, "7", in), QuadrelError) << c.y;
        // x was read before the failure and keeps its new value.
        EXPECT_EQ(in.value.x, 5);
        EXPECT_FALSE(in.changedX);
        // y failed, z was not reached.
        EXPECT_EQ(in.value.y, 2);
        EXPECT_TRUE(in.changedY);
        EXPECT_EQ(in.value.z, 3);
        EXPECT_TRUE(in.changedZ);

        // The next reading retries from the failing field.
        ReadVektorInput("garbage", "8", "9", in);
        // x stays 5 although its text is now "garbage", because the first call cleared its flag.
        EXPECT_EQ(in.value.x, 5);
        EXPECT_EQ(in.value.y, 8);
        EXPECT_EQ(in.value.z, 9);
        EXPECT_FALSE(in.changedX || in.changedY || in.changedZ);
    }

    TValueInput v{true, 4};
    EXPECT_THROW(ReadValueInput("1/0", v), QuadrelError);
    EXPECT_TRUE(v.changed);
    EXPECT_EQ(v.value, 4);
    ReadValueInput("2^3", v);
    EXPECT_FALSE(v.changed);
    EXPECT_EQ(v.value, 8);
}

TEST(WriteTexts, RoundedValuesReadBack) {
    const SeparatorGuard point('.');
    const TVektor v{1.0L / 3, -2.5L, 123456};
    const std::array<std::string, 3> texts = VektorInputTexts(v, 5);
    EXPECT_EQ(texts[0], "0.33333");
    EXPECT_EQ(texts[1], "-2.5");
    EXPECT_EQ(texts[2], "1.2346E5");
    EXPECT_EQ(ValueInputText(2.0L / 3, 3), "0.667");

    // The page sets the flags again when the writing changes the texts.
    TVektorInput in{true, true, true, v};
    ReadVektorInput(texts[0], texts[1], texts[2], in);
    // Written with 18 digits the value still shows 0.33333: the field holds the rounded number
    // that was displayed, and the rest of 1/3 is gone.
    EXPECT_EQ(VektorInputTexts(in.value, 18)[0], "0.33333");
    EXPECT_EQ(in.value.y, -2.5L);
    EXPECT_EQ(in.value.z, 123460);
}

TEST(WriteTexts, CommaSeparatorBothWays) {
    OverrideDecimalSeparator(',');
    const std::string text = ValueInputText(-1.25L, 5);
    EXPECT_EQ(text, "-1,25");
    TValueInput v{true, 0};
    ReadValueInput(text, v);
    EXPECT_EQ(v.value, -1.25L);
    // Zero ends the override; left in place, the comma would carry over into later tests of the
    // same process.
    OverrideDecimalSeparator(0);
}

// A result written with an exponent reads back as the number it shows, also
// with a negative exponent (once split at its sign: 1/3000000 came back as
// 3.3333E - 7 = -3.6667).
TEST(WriteTexts, ExponentTextsReadBack) {
    // Magnitudes far enough from 1 that the text takes an exponent at each precision below;
    // 1e-4000 also lies outside the range of double.
    const Extended values[] = {1.0L / 3000000, -2.5e-7L, 1.0842e-19L,
                               6.02214076e23L, 1e-4000L, -1.0L / 7e300L};
    for (const char separator : {'.', ','}) {
        const SeparatorGuard guard(separator);
        for (const Extended v : values) {
            for (const int precision : {5, 12, 18}) {
                const std::string text = ValueInputText(v, precision);
                ASSERT_NE(text.find('E'), std::string::npos) << text;
                Extended shown = 0;
                // The expected number comes from the plain converter, not from v, since a text
                // rounded to 5 digits no longer equals v.
                ASSERT_TRUE(TextToExtended(text, separator, shown)) << text;
                TValueInput field{true, 0};
                ReadValueInput(text, field);
                EXPECT_EQ(field.value, shown) << text;
                TVektorInput a{true, false, false, {0, 2, 3}};
                ReadVektorInput(text, "", "", a);
                EXPECT_EQ(a.value.x, shown) << text;
            }
        }
    }
    const SeparatorGuard point('.');
    EXPECT_EQ(ValueInputText(1.0L / 3000000, 5), "3.3333E-7");
    EXPECT_EQ(FormulaValue("3.3333E-7"), 3.3333e-7L);
}

} // namespace
