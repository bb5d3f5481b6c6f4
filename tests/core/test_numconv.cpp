// SPDX-License-Identifier: GPL-3.0-or-later
#include <cfenv>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "core/error.h"
#include "core/numconv.h"
#include "support/errorof.h"

namespace {

// Checks the conversion of a plain number text, without formula parts, into an Extended.
// TextToExtended reports success by its result and writes the output just on success; PlainNumber
// returns the value or raises an error with a shortened quote. The separator comes in as an
// argument, so the process locale must have no influence, and a number out of range must not show
// in the floating-point flags.
struct ConvCase {
    std::string text;
    char sep;
    bool ok;
    Extended value;
};

// Spaces around a number are dropped but tabs are refused, and an unfinished exponent as in "1e+"
// counts as none. Leading zeros of an exponent don't add to its size: "1e0500" is 1e500. Too large
// fails, too small gives 0: "2e4932" exceeds the largest Extended, about 1.19e4932, while
// "1e-4999" is accepted as 0.
const ConvCase kConvCases[] = {
    {"12", '.', true, 12},
    {" 12 ", '.', true, 12},
    {"-2.5", '.', true, -2.5L},
    {"+.5", '.', true, 0.5L},
    {"1e", '.', true, 1},
    {"1e+", '.', true, 1},
    {"1E5", '.', true, 100000},
    {"1e+5", '.', true, 100000},
    {"1e-5", '.', true, 1e-5L},
    {".", '.', true, 0},
    {",", ',', true, 0},
    {".e5", '.', true, 0},
    {"0,5", ',', true, 0.5L},
    {",5", ',', true, 0.5L},
    {"0.1", '.', true, 0.1L},
    {"1e500", '.', true, 1e500L},
    {"1e0500", '.', true, 1e500L},
    {"1e00000000000000000001", '.', true, 10},
    {"1e-4950", '.', true, 1e-4950L},
    {"1e-4999", '.', true, 0},
    {"123456789012345678", '.', true, 123456789012345678.0L},
    {"9999999999999999999", '.', true, 9999999999999999999.0L},
    {"18446744073709551617", '.', true, 18446744073709551617.0L},
    {"1.234567890123456789012345", '.', true, 1.234567890123456789012345L},
    {"123456789012345678901234567890", '.', true, 123456789012345678901234567890.0L},
    {"3.14159265358979323846264338327950288", '.', true, 3.14159265358979323846264338327950288L},
    {"0.000000000000000000000000000001", '.', true, 1e-30L},
    {"1.18973149535723176502e4932", '.', true, 1.18973149535723176502e4932L},
    {"0." + std::string(5000, '3'), '.', true, 1.0L / 3},
    {"", '.', false, 0},
    {"   ", '.', false, 0},
    {"-", '.', false, 0},
    {"e5", '.', false, 0},
    {"1 2", '.', false, 0},
    {"1,5", '.', false, 0},
    {"1.5", ',', false, 0},
    {"1.2.3", '.', false, 0},
    {"--1", '.', false, 0},
    {"\t1", '.', false, 0},
    {"1\t", '.', false, 0},
    {"0x10", '.', false, 0},
    {"inf", '.', false, 0},
    {"nan", '.', false, 0},
    {"1e5000", '.', false, 0},
    {"1e4999", '.', false, 0},
    {"1e0004999", '.', false, 0},
    {"2e4932", '.', false, 0},
    {"1e5.", '.', false, 0},
    {"1ee5", '.', false, 0},
};

TEST(TextToExtended, Cases) {
    for (const ConvCase& c : kConvCases) {
        // 42 is a marker: a refused text must leave it in place.
        Extended out = 42;
        const bool ok = TextToExtended(c.text, c.sep, out);
        EXPECT_EQ(ok, c.ok) << "'" << c.text.substr(0, 40) << "'";
        if (c.ok) {
            char shown[64];
            // 21 significant digits tell neighbouring Extended values with a 64-bit mantissa
            // apart, so a miss in the last bit is visible.
            std::snprintf(shown, sizeof shown, "%.21Lg", out);
            EXPECT_EQ(out, c.value) << "'" << c.text.substr(0, 40) << "' = " << shown;
        } else {
            EXPECT_EQ(out, 42) << "unchanged on failure: '" << c.text << "'";
        }
    }
}

TEST(TextToExtended, LeavesTheFloatFlagsAlone) {
    std::feclearexcept(FE_ALL_EXCEPT);
    Extended out = 0;
    EXPECT_FALSE(TextToExtended("1e4999", '.', out));
    EXPECT_TRUE(TextToExtended("1e-4999", '.', out));
    // FE_INEXACT is left out of the mask, so ordinary rounding is allowed.
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
}

TEST(TextToExtended, IgnoresTheProcessLocale) {
    // Whatever the process locale, only the separator passed counts.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string saved = previous != nullptr ? previous : "C";
    // The first installed name wins, comma locales before C.UTF-8; with none installed the current
    // locale stays and the checks still hold.
    for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "C.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
    Extended out = 0;
    EXPECT_TRUE(TextToExtended("1.25e30", '.', out));
    EXPECT_EQ(out, 1.25e30L);
    EXPECT_FALSE(TextToExtended("1,25e30", '.', out));
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// A plain-number field's value, or the not-a-number message, whose quote of
// a long text is shortened like the parser's (a 5000-digit text once gave a
// 5055-character error box).
TEST(PlainNumber, ValueOrShortenedMessage) {
    EXPECT_EQ(PlainNumber("2,5", ','), 2.5L);
    const std::string digits = "1" + std::string(5000, '2') + "x";
    const std::string message = ErrorOf([&] { PlainNumber(digits, '.'); });
    EXPECT_EQ(message, FillMessage(kMsgNotAFloat, {ShortenedForMessage(digits)}));
    // A bound of its own: the comparison above shortens its expected text with the same function
    // and would also pass if that stopped shortening.
    EXPECT_LT(message.size(), 120u);
    EXPECT_EQ(ErrorOf([] { PlainNumber("1/3", '.'); }), "'1/3' ist kein gültiger Gleitkommawert");
}

} // namespace
