// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>

#include "core/error.h"
#include "support/utf8.h"

namespace {

struct QuoteCase {
    std::string text;
    std::size_t begin, end;
    std::string quoted;
};

TEST(ShortenedForMessage, KeepsWholeCharactersAndCutsLongParts) {
    const std::string e = "\xC3\xA9";        // é, two bytes
    const std::string euro = "\xE2\x82\xAC"; // €, three bytes
    const QuoteCase cases[] = {
        {"", 0, 0, ""},
        {"2x", 0, std::string::npos, "2x"},
        {std::string(60, '7'), 0, std::string::npos, std::string(60, '7')},
        {std::string(61, '7'), 0, std::string::npos, std::string(57, '7') + "..."},
        // the cut backs off to the start of the character it would split
        {std::string(56, '1') + e + "xxxx", 0, std::string::npos, std::string(56, '1') + "..."},
        {std::string(55, '1') + euro + "xxxx", 0, std::string::npos, std::string(55, '1') + "..."},
        {std::string(57, '1') + e + "xxxx", 0, std::string::npos, std::string(57, '1') + "..."},
        // bounds inside a character take the whole character: the argument
        // of "abc" + "é" + "xy" as the parser's function rows delimit it
        {"abc" + e + "xy", 4, 6, e + "x"},
        {"abc" + e + "xy", 3, 4, e},
        {"a" + euro, 0, 2, "a" + euro},
        {euro + "b", 2, 4, euro + "b"},
        // a range beyond the text is clamped to it
        {"abc", 2, 99, "c"},
        {"abc", 7, 9, ""},
        // a 5000-digit number: its start and "..."
        {"1" + std::string(4999, '0'), 0, std::string::npos, "1" + std::string(56, '0') + "..."},
        // not UTF-8: the cut backs off three bytes at most
        {std::string(50, '1') + std::string(14, '\x80'), 0, std::string::npos,
         std::string(50, '1') + std::string(4, '\x80') + "..."},
    };
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(ShortenedForMessage(c.text, c.begin, c.end), c.quoted);
    }
}

// Every part of a UTF-8 text is quoted as UTF-8, never longer than the limit.
TEST(ShortenedForMessage, AnyPartOfUtf8IsUtf8) {
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"; // a é € 😀
    for (std::size_t b = 0; b <= text.size(); ++b) {
        for (std::size_t e = b; e <= text.size(); ++e) {
            const std::string q = ShortenedForMessage(text, b, e);
            ASSERT_TRUE(IsUtf8(q)) << b << " " << e;
            ASSERT_LE(q.size(), kQuotedTextBytes) << b << " " << e;
        }
    }
}

TEST(ShortenedForMessage, BoundsTheNotAFloatMessage) {
    const std::string digits(5000, '9');
    EXPECT_EQ(FormatMessage(kMsgNotAFloat, ShortenedForMessage(digits)),
              "'" + std::string(57, '9') + "...' ist kein gültiger Gleitkommawert");
}

} // namespace
