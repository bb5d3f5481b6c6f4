// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/datetext.h"

#include <gtest/gtest.h>

#include "support/germantexttest.h"
#include "text/alltext.h"
#include "text/languages.h"

namespace {

using DateTextTest = GermanTextTest;

// Checks that dates are written in each language's own form. DateTextIn takes the language as a
// number, DateText uses the one SetTextLanguage chose, and both write German when the value names
// no language. MonthNameEntry leads from a month to the text entry with its name.
TEST_F(DateTextTest, EachLanguageWritesItsOwnForm) {
    const struct {
        int lang;
        // Written without padding: year 1 stays "1".
        int day, month, year;
        const char* text;
    } cases[] = {
        {0, 28, 3, 2027, "28. März 2027"},
        {1, 28, 3, 2027, "28 March 2027"},
        {2, 28, 3, 2027, "28 de marzo de 2027"},
        {3, 28, 3, 2027, "28 marzo 2027"},
        {4, 28, 3, 2027, "28 de março de 2027"},
        {0, 1, 1, 1, "1. Januar 1"},
        {1, 31, 12, 9999, "31 December 9999"},
        {2, 4, 4, 1999, "4 de abril de 1999"},
        {3, 15, 8, 2000, "15 agosto 2000"},
        {4, 7, 9, 1822, "7 de setembro de 1822"},
        {kLanguageCount, 28, 3, 2027, "28. März 2027"}, // no such language: German
        {-1, 28, 3, 2027, "28. März 2027"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTextIn(c.lang, c.day, c.month, c.year), c.text) << c.lang;
}

TEST_F(DateTextTest, CurrentLanguage) {
    SetTextLanguage(2000);
    EXPECT_EQ(DateText(23, 4, 2000), "23 de abril de 2000");
    SetTextLanguage(1234); // read as German
    EXPECT_EQ(DateText(23, 4, 2000), "23. April 2000");
}

// Months count from 1, not 0. The two ends are pinned to their entries; those between are only
// checked to have a name in each language.
TEST_F(DateTextTest, MonthNamesAreTheTwelveEntries) {
    EXPECT_EQ(MonthNameEntry(1), Txt::January);
    EXPECT_EQ(MonthNameEntry(12), Txt::December);
    for (int lang = 0; lang < kLanguageCount; ++lang)
        for (int month = 1; month <= 12; ++month)
            EXPECT_FALSE(LangTextIn(lang, MonthNameEntry(month)).empty()) << lang << "/" << month;
}

} // namespace
