// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/complexfields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/error.h"
#include "core/numconv.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "support/complexexpect.h"
#include "support/errorof.h"

namespace {

constexpr Extended kHalfPi = kPi / 2;

class ComplexFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { OverrideDecimalSeparator('.'); }
    void TearDown() override { OverrideDecimalSeparator(0); }
};

// A part as the settings file carries it: a double with 15 significant digits.
Extended Stored(Extended x) {
    Extended back = 0;
    EXPECT_TRUE(TextToExtended(NumText(static_cast<double>(x), 15), '.', back));
    return back;
}

TComplex StoredNumber(const TComplex& c) {
    return {Stored(c.Re), Stored(c.Im), Stored(c.r), Stored(c.phi)};
}

TEST_F(ComplexFieldsTest, ReadComplexInput) {
    const TComplex threeFour = ComplexFromCartesian(3, 4);
    const TComplex unitSeven = ComplexFromPolar(1, 7);
    const struct {
        TComplex old;
        int which;
        const char* text;
        TComplex want;
    } kCases[] = {
        {CZero, 0, "3", {3, 0, 3, 0}},
        {ComplexFromCartesian(3, 0), 1, "4", threeFour},
        {threeFour, 0, "2*3", ComplexFromCartesian(6, 4)}, // a formula, as in every field
        {CZero, 2, "2", {2, 0, 2, 0}},
        // Polar input: the typed argument stays unreduced.
        {COne, 3, "7", unitSeven},
        {ComplexFromPolar(2, 0), 3, "1.57079632679489661926", {0, 2, 2, kHalfPi}},
        {ComplexFromPolar(2, 0), 3, "-pi/2", {0, -2, 2, -kHalfPi}},
        {COne, 1, " -2.5E1 ", ComplexFromCartesian(1, -25)},
        // No field of that number: old as it is, unsynchronised.
        {{1, 2, 3, 4}, 4, "9", {1, 2, 3, 4}},
        {{1, 2, 3, 4}, -1, "9", {1, 2, 3, 4}},
    };
    for (const auto& c : kCases)
        ExpectSame(ReadComplexInput(c.text, c.which, c.old), c.want,
                   std::string(c.text) + " into " + std::to_string(c.which));

    // A text that cannot be read (not yet, or not at all) throws its error.
    const struct {
        const char* text;
        const char* message;
    } kUnread[] = {
        {"-", "'-' ist keine gültige Formel: ein Operand fehlt"},
        {"", "Die Formel ist leer"},
        {"4,5", "'4,5' ist kein gültiger Gleitkommawert"},
        {"1/0", kMsgDivByZero},
    };
    for (const auto& c : kUnread)
        EXPECT_EQ(ErrorOf([&] { ReadComplexInput(c.text, 1, unitSeven); }), c.message) << c.text;

    OverrideDecimalSeparator(',');
    ExpectSame(ReadComplexInput("4,5", 1, threeFour), ComplexFromCartesian(3, 4.5L), "4,5");
    EXPECT_EQ(ErrorOf([&] { ReadComplexInput("4.5", 1, threeFour); }),
              "'4.5' ist kein gültiger Gleitkommawert");
}

TEST_F(ComplexFieldsTest, WriteComplexInputLeavesTheTypedField) {
    const ComplexFieldWrite all = WriteComplexInput(CI, kCAllParts, 5);
    const char* const kTexts[4] = {"0", "1", "1", "1.5708"};
    const char* const kHints[4] = {"0", "1", "1", "Pi/2"};
    for (int part = 0; part < 4; ++part) {
        ASSERT_TRUE(all.texts[part]) << part;
        EXPECT_EQ(*all.texts[part], kTexts[part]);
        EXPECT_EQ(all.hints[part], kHints[part]);
    }
    for (int which = 0; which < 4; ++which) {
        const ComplexFieldWrite w = WriteComplexInput(CI, which, 5);
        for (int part = 0; part < 4; ++part) {
            EXPECT_EQ(w.texts[part].has_value(), part != which) << which << part;
            EXPECT_EQ(w.hints[part], kHints[part]) << which << part;
        }
    }
    // The texts follow the precision; an angle's hint names its turn.
    const ComplexFieldWrite w = WriteComplexInput(ComplexFromCartesian(-1, -1), 1, 3);
    EXPECT_EQ(*w.texts[0], "-1");
    EXPECT_EQ(*w.texts[2], "1.41");
    EXPECT_EQ(*w.texts[3], "-2.36");
    EXPECT_EQ(w.hints[0], "-1");
    EXPECT_EQ(w.hints[3], "-3Pi/4 -> 5Pi/4");
}

// In degrees phi is typed and shown in degrees, kept in radians.
TEST_F(ComplexFieldsTest, PhiInDegrees) {
    const TComplex c = ReadComplexInput("-90", 3, ComplexFromPolar(2, 0), AngleUnit::Degrees);
    ExpectSame(c, {0, -2, 2, -kHalfPi}, "-90 degrees");
    EXPECT_EQ(ReadComplexInput("90", 1, COne, AngleUnit::Degrees).Im, 90); // not an angle
    const ComplexFieldWrite w = WriteComplexInput(c, 2, 5, AngleUnit::Degrees);
    EXPECT_EQ(*w.texts[3], "-90");
    EXPECT_EQ(w.hints[3], "-90\u00B0 -> 270\u00B0");
    EXPECT_EQ(w.hints[1], "-2");
    EXPECT_EQ(*WriteComplexInput(ComplexFromCartesian(1, 1), 0, 18, AngleUnit::Degrees).texts[3],
              "45");
}

// The rule for a number read from the settings file: kept when its parts
// agree, else synchronised from Re and Im.
TEST_F(ComplexFieldsTest, StoredNumbers) {
    const TComplex unitSeven = StoredNumber(ComplexFromPolar(1, 7));
    const TComplex far = StoredNumber(ComplexFromPolar(3, 12345.5L));
    const TComplex exactFar = StoredNumber(ComplexFromPolar(1, 1e9L + 0.25L));
    const TComplex roundedFar = StoredNumber(ComplexFromPolar(1, 1e9L + 0.123456789L));
    const struct {
        const char* what;
        TComplex stored;
        bool agree;
        TComplex taken;
    } kCases[] = {
        {"zero", CZero, true, CZero},
        {"zero, phi Pi/2", {0, 0, 0, kHalfPi}, true, {0, 0, 0, kHalfPi}},
        {"3+4i rounded", {3, 4, 5, 0.927295218001612L}, true, {3, 4, 5, 0.927295218001612L}},
        {"unreduced 7", unitSeven, true, unitSeven},
        {"unreduced 12345.5", far, true, far},
        // Pi/2 rounded to 15 digits is not the constant; Re = 0 stays.
        {"2i rounded", {0, 2, 2, 1.5707963267949L}, true, {0, 2, 2, 1.5707963267949L}},
        {"-2i", {0, -2, 2, -kHalfPi}, true, {0, -2, 2, -kHalfPi}},
        {"modulus within rounding", {1, 0, 1 + 1e-15L, 0}, true, {1, 0, 1 + 1e-15L, 0}},
        {"modulus off", {1, 0, 1 + 1e-12L, 0}, false, COne},
        {"negative modulus", {1, 0, -2, 0}, false, COne},
        {"negative modulus, same number", {-2, 0, -2, 0}, false, {-2, 0, 2, kPi}},
        {"argument of another number", {1, 0, 1, 3}, false, COne},
        {"cartesian parts of another number", {0, 0, 2, 0}, false, {0, 0, 0, kHalfPi}},
        {"modulus 0 of a number", {1e-300L, 0, 0, 0}, false, {1e-300L, 0, 1e-300L, 0}},
        {"Pi/2 with the sign of -Pi/2", {0, -2, 2, kHalfPi}, false, {0, -2, 2, -kHalfPi}},
        {"argument 1e9 + 1/4, exact", exactFar, true, exactFar},
        // Beyond 1e6 radians the rounding of phi alone turns the number.
        {"argument 1e9 rounded", roundedFar, false,
         ComplexFromCartesian(roundedFar.Re, roundedFar.Im)},
        {"modulus does not fit", {1e4932L, 1e4932L, 0, 0}, false, CZero},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ComplexStoredPartsAgree(c.stored), c.agree) << c.what;
        ExpectSame(ComplexFromStored(c.stored), c.taken, c.what);
    }
}

// Whatever the page holds, written with 15 digits and read back, agrees:
// results of the cartesian and the polar formulas, typed arguments up to 1e6.
TEST_F(ComplexFieldsTest, StoredPageNumbersAgree) {
    std::mt19937_64 random(14);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::uniform_int_distribution<int> turns(-200000, 200000);
    for (int i = 0; i < 300; ++i) {
        const Extended scale = std::ldexp(1.0L, exponent(random));
        const TComplex a = ComplexFromCartesian(mantissa(random) * scale, mantissa(random) * scale);
        const TComplex b = ComplexFromCartesian(mantissa(random), mantissa(random));
        // A typed argument, unreduced up to a million radians.
        const TComplex typed = ComplexFromPolar(std::fabs(mantissa(random)) * scale,
                                                turns(random) * 5 + mantissa(random) / 4);
        for (const TComplex& z : {a, CDiv(a, b), CMul(a, b), typed, CDiv(typed, b)}) {
            const TComplex stored = StoredNumber(z);
            EXPECT_TRUE(ComplexStoredPartsAgree(stored))
                << static_cast<double>(z.Re) << " " << static_cast<double>(z.Im) << " "
                << static_cast<double>(z.r) << " " << static_cast<double>(z.phi);
        }
    }
}

} // namespace
