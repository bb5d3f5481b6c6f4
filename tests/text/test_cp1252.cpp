// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests the conversion between UTF-8 and Windows-1252 in both directions. Utf8ToCp1252 puts a
// question mark for what it cannot express, while Utf8ToCp1252Exact returns false for the same
// input; the tables pair the two spellings of a text.
struct EncodingCase {
    const char* utf8;
    const char* cp1252;
};

TEST(Cp1252, KnownCharactersBothWays) {
    const EncodingCase cases[] = {
        {"Währung", "W\xE4hrung"},
        {"€‚ƒ„…†‡ˆ‰Š‹ŒŽ", "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"},
        {"‘’“”•–—˜™š›œžŸ", "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
        {"\u00A0ÄÖÜßäöüÿ", "\xA0\xC4\xD6\xDC\xDF\xE4\xF6\xFC\xFF"},
        {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"}, // undefined bytes
        {"plain ASCII=1", "plain ASCII=1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(all);
    std::string back;
    // Succeeds for all 256 values only because the five undefined bytes map to control characters
    // and back. The zero byte survives since std::string carries its length.
    ASSERT_TRUE(Utf8ToCp1252Exact(utf8, back));
    EXPECT_EQ(back, all);
}

// A well-formed character without a counterpart gives one mark, four bytes or not; the surrogate's
// three bytes give one mark each.
TEST(Cp1252, MissingCharactersAndBrokenUtf8BecomeQuestionMarks) {
    const EncodingCase cases[] = {
        {"a→b", "a?b"},          {"日本", "??"},         {"\xF0\x9F\x98\x80", "?"},
        {"\xC3", "?"},           {"x\xC0\xAFy", "x??y"}, // overlong
        {"\xED\xA0\x80", "???"},                         // surrogate
        {"\u0080", "?"},                                 // C1 control without a byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
        std::string out;
        EXPECT_FALSE(Utf8ToCp1252Exact(c.utf8, out)) << c.cp1252;
    }
}

TEST(Cp1252, Utf8Detection) {
    EXPECT_TRUE(IsUtf8BeyondAscii("[W\xC3\xA4hrung]"));
    // E4 announces a three-byte sequence, but 'h' is no continuation byte.
    EXPECT_FALSE(IsUtf8BeyondAscii("[W\xE4hrung]"));
    EXPECT_FALSE(IsUtf8BeyondAscii("[Main]"));
    EXPECT_FALSE(IsUtf8BeyondAscii("\xC3\xA4\xFF"));
}

} // namespace
