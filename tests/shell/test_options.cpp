// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/options.h"

#include <gtest/gtest.h>

#include <string>

#include "core/separator.h"
#include "support/germantexttest.h"
#include "text/alltext.h"
#include "text/languages.h"

namespace {

// Checks the conversions behind an options form: numbers and sample lines to text, typed text back
// to numbers, and format, language and angle unit names to their codes. Most tests run a table of
// inputs against expected results. The formatted texts depend on the decimal separator in force, a
// comma except where a test overrides it, and name lookups depend on the current text language, so
// either must be set before the call that uses it. The last test copies an AppState into
// OptionsValues, edits the copy and commits it back.
class OptionsTest : public GermanTextTestOf<','> {};

struct ExampleCase {
    int format;
    // Significant digits. The rows show the limits at work: 0 gives the two digits of "3,1", and
    // 25 gives the same 18 digits as 18 does.
    int precision;
    // Meaning depends on the format. Scientific pads the exponent to this many digits (3 gives
    // E+007), while 4 and -1 leave it unpadded. Fixed and number take it as the count of decimals,
    // where 25 yields 18. The general rows ignore it.
    int digits;
    const char* text;
};

// Decimal separator ",", thousands separator ".".
const ExampleCase kExamples[] = {
    {kGeneralFormat, 5, 1, "3,1416    3,1416E7"},
    {kGeneralFormat, 18, 4, "3,14159265358979324    31415926,5358979324"},
    {kGeneralFormat, 0, 3, "3,1    3,1E7"},
    {kGeneralFormat, 25, 0, "3,14159265358979324    31415926,5358979324"},
    {kScientificFormat, 5, 1, "3,1416E+0    3,1416E+7"},
    {kScientificFormat, 5, 3, "3,1416E+000    3,1416E+007"},
    {kScientificFormat, 5, 4, "3,1416E+0    3,1416E+7"},
    {kScientificFormat, 5, -1, "3,1416E+0    3,1416E+7"},
    {kScientificFormat, 25, 2, "3,14159265358979324E+00    3,14159265358979324E+07"},
    {kScientificFormat, 0, 0, "3,1E+0    3,1E+7"},
    {kFixedFormat, 5, 2, "3,14    3,1416E7"},
    {kFixedFormat, 10, 4, "3,1416    31415926,5400"},
    {kFixedFormat, 8, 2, "3,14    31415927,00"},
    {kFixedFormat, 18, 0, "3    31415927"},
    {kFixedFormat, 18, 25, "3,141592653589793240    31415926,535897932400000000"},
    {kFixedFormat, 0, 0, "3    3,1E7"},
    {kNumberFormat, 18, 2, "3,14    31.415.926,54"},
    {kNumberFormat, 5, 2, "3,14    3,1416E7"},
    {kNumberFormat, 8, 0, "3    31.415.927"},
    {kNumberFormat, 10, 4, "3,1416    31.415.926,5400"},
    {7, 5, 1, "3,1416    3,1416E7"}, // unknown format: general
};

// Rounding to the precision comes before the padding. With precision 10 and 4 decimals the second
// number becomes 31415926,54 and is then filled up to 31415926,5400. With precision 5 its eight
// integer digits do not fit, so the fixed and number formats switch to 3,1416E7.
TEST_F(OptionsTest, ExampleLineInEveryFormat) {
    for (const ExampleCase& c : kExamples)
        EXPECT_EQ(ExampleLine(c.format, c.precision, c.digits), c.text)
            << "format " << c.format << " precision " << c.precision << " digits " << c.digits;
}

TEST_F(OptionsTest, ExampleLineWithPointSeparator) {
    // The thousands separator follows from this setting too: with a point for decimals, groups are
    // split by commas.
    OverrideDecimalSeparator('.');
    EXPECT_EQ(ExampleLine(kNumberFormat, 18, 2), "3.14    31,415,926.54");
    EXPECT_EQ(ExampleLine(kScientificFormat, 5, 2), "3.1416E+00    3.1416E+07");
    EXPECT_EQ(ExampleLine(kFixedFormat, 10, 4), "3.1416    31415926.5400");
    EXPECT_EQ(ExampleLine(kGeneralFormat, 5, 1), "3.1416    3.1416E7");
}

struct NumberCase {
    // Has to be long double: the 1e-4000 row would already be zero as a double.
    long double x;
    int format;
    int precision;
    int digits;
    const char* text;
};

// Rows at the edges of rounding. 99999.6 at precision 5 rounds to 100000, which has six integer
// digits, so it turns into 1E5. 9.9996 at four digits carries over to 1,000E+1. A value that
// rounds to zero loses its sign, so -0.004 gives 0,00.
const NumberCase kNumbers[] = {
    {-1234.5678L, kFixedFormat, 18, 2, "-1234,57"},
    {-1234.5678L, kNumberFormat, 18, 2, "-1.234,57"},
    {1234567.0L, kNumberFormat, 18, 0, "1.234.567"},
    {123.0L, kNumberFormat, 18, 1, "123,0"},
    {0.0L, kScientificFormat, 3, 2, "0,00E+00"},
    {0.0L, kFixedFormat, 5, 2, "0,00"},
    {0.006L, kFixedFormat, 5, 2, "0,01"},
    {0.004L, kFixedFormat, 5, 2, "0,00"},
    {-0.004L, kFixedFormat, 5, 2, "0,00"},
    {0.5L, kFixedFormat, 5, 0, "1"},
    {999.996L, kFixedFormat, 18, 2, "1000,00"},
    {999.996L, kNumberFormat, 18, 2, "1.000,00"},
    {99999.6L, kFixedFormat, 5, 0, "1E5"},
    {0.000123456L, kScientificFormat, 3, 1, "1,23E-4"},
    {9.9996L, kScientificFormat, 4, 1, "1,000E+1"},
    {-2.5L, kScientificFormat, 2, 2, "-2,5E+00"},
    {1e300L, kScientificFormat, 3, 3, "1,00E+300"},
    {1e-4000L, kScientificFormat, 3, 3, "1,00E-4000"},
};

TEST_F(OptionsTest, FormatNumberRoundsAndPads) {
    for (const NumberCase& c : kNumbers)
        EXPECT_EQ(FormatNumber(c.x, c.format, c.precision, c.digits), c.text)
            << "x " << static_cast<double>(c.x) << " format " << c.format;
}

TEST_F(OptionsTest, DigitsLabelFollowsTheFormat) {
    // Indexed by format number, 0 to 3: the first two use the digits field for the exponent, the
    // last two for decimals.
    const Txt expected[] = {Txt::ExponentDigitsLabel, Txt::ExponentDigitsLabel, Txt::DecimalsLabel,
                            Txt::DecimalsLabel};
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(DigitsLabelEntry(f), expected[f]) << f;
}

TEST_F(OptionsTest, SeparatorLineOnlyWithoutClearing) {
    EXPECT_TRUE(TrennstrichEnabled(false));
    EXPECT_FALSE(TrennstrichEnabled(true));
}

struct FormatTextCase {
    int langOffset;
    const char* text;
    int expected; // pending format is 1
};

// A name must match in full and in the current language. A trailing blank, a shortened name, an
// empty text or the name from another language leaves the pending format as it was.
const FormatTextCase kFormatTexts[] = {
    {0, "Allgemeines Format", 0},
    {0, "Wissenschaftliches Format", 1},
    {0, "Festkommaformat", 2},
    {0, "Zahlenformat", 3},
    {0, "Zahlenformat ", 1},
    {0, "Fixed-point format", 1},
    {0, "", 1},
    {0, "Festkomma", 1},
    {1000, "Fixed-point format", 2},
    {1000, "General format", 0},
    {1000, "Number format", 3},
    {1000, "General", 1},
    {2000, "Formato general", 0},
    {3000, "Formato in virgola fissa", 2},
    {4000, "Formato numérico", 3},
};

TEST_F(OptionsTest, FormatChosenByItsNameInTheCurrentLanguage) {
    for (const FormatTextCase& c : kFormatTexts) {
        SetTextLanguage(c.langOffset);
        EXPECT_EQ(FormatFromText(c.text, 1), c.expected) << c.langOffset << " '" << c.text << "'";
    }
}

TEST_F(OptionsTest, LanguageNames) {
    // The match is exact, so "english" counts as unknown and falls back to offset 0. Spanish
    // answers to two names.
    const std::pair<const char*, int> cases[] = {
        {"Deutsch", 0},     {"English", 1000},   {"Español", 2000}, {"Castellano", 2000},
        {"Italiano", 3000}, {"Português", 4000}, {"", 0},           {"english", 0},
    };
    for (const auto& [name, offset] : cases)
        EXPECT_EQ(LangOffsetFromName(name), offset) << name;
}

TEST_F(OptionsTest, LanguageNumbers) {
    // Takes a position in the language list, not an offset: 1000 is out of range here and gives 0,
    // as do -1 and kLanguageCount.
    const std::pair<int, int> cases[] = {{0, 0},    {1, 1000},           {2, 2000}, {3, 3000},
                                         {4, 4000}, {kLanguageCount, 0}, {-1, 0},   {1000, 0}};
    for (const auto& [index, offset] : cases)
        EXPECT_EQ(LangOffsetOfIndex(index), offset) << index;
}

TEST_F(OptionsTest, NumberFieldReadsIntegersOnly) {
    // Leading blanks, a sign and leading zeros are accepted, but anything after the last digit
    // makes the whole text 0. A number too large for int also gives 0 and is not clamped. The
    // smallest int is spelled as a subtraction because 2147483648 is no int literal.
    const std::pair<const char*, int> cases[] = {
        {"25", 25},
        {"-3", -3},
        {"+7", 7},
        {"  12", 12},
        {"007", 7},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"12 ", 0},
        {"1e3", 0},
        {"3.5", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"99999999999999999999999", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(NumberFromText(text), number) << "'" << text << "'";
}

// The radio items in unit order; the status label names the unit, a click
// gives the other one.
TEST_F(OptionsTest, AngleUnitItemsAndLabel) {
    EXPECT_EQ(AngleUnitOfItem(1), AngleUnit::Degrees);
    // Any item but 1 means radians, including -1, the usual index for no selection.
    for (const int item : {0, -1, 2})
        EXPECT_EQ(AngleUnitOfItem(item), AngleUnit::Radians) << item;
    EXPECT_EQ(ItemOfAngleUnit(AngleUnit::Degrees), 1);
    EXPECT_EQ(LangText(AngleUnitLabelEntry(AngleUnit::Radians)), "RAD");
    EXPECT_EQ(LangText(AngleUnitLabelEntry(AngleUnit::Degrees)), "DEG");
    EXPECT_EQ(OtherAngleUnit(AngleUnit::Radians), AngleUnit::Degrees);
    EXPECT_EQ(OtherAngleUnit(AngleUnit::Degrees), AngleUnit::Radians);
    EXPECT_EQ(LangText(kAngleUnitNames[1]), "Grad");
}

TEST_F(OptionsTest, CommitStoresValuesAsTyped) {
    AppState state;
    OptionsValues v = OptionsFromState(state);
    EXPECT_EQ(v.PendingFormat, state.format.FloatFormat);
    EXPECT_EQ(v.CalcPrecision, state.format.CalcPrecision);

    v.PendingFormat = kNumberFormat;
    // Both numbers lie outside what the formatter uses, and they must still be stored unchanged:
    // limits apply when a number is formatted, not on commit.
    v.CalcPrecision = 25;
    v.CalcDigits = -4;
    // Filled by position, so the order of the members matters here; the mixed pattern lets the
    // checks below notice swapped ones.
    v.ple = PleReportOptions{true, false, false, true, false, true, false};
    v.matrix = MatrixReportOptions{true, false};
    v.angleUnit = AngleUnit::Degrees;
    CommitOptions(v, state);
    EXPECT_EQ(state.format.angleUnit, AngleUnit::Degrees);
    EXPECT_EQ(OptionsFromState(state).angleUnit, AngleUnit::Degrees);

    EXPECT_EQ(state.format.FloatFormat, kNumberFormat);
    EXPECT_EQ(state.format.CalcPrecision, 25);
    EXPECT_EQ(state.format.CalcDigits, -4);
    const PleReportOptions& o = state.geometry.options;
    EXPECT_TRUE(o.PLE_Clear);
    EXPECT_FALSE(o.PLE_inputout);
    EXPECT_FALSE(o.PLE_mirror);
    EXPECT_TRUE(o.PLE_DistanceOut);
    EXPECT_FALSE(o.PLE_AddInfo);
    EXPECT_TRUE(o.PLE_Intersection);
    EXPECT_FALSE(o.PLE_Trennstrich);
    EXPECT_TRUE(state.matrix.options.Matrix_Clear);
    EXPECT_FALSE(state.matrix.options.Matrix_Trennstrich);
}

} // namespace
