// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/easter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/error.h"
#include "support/errorof.h"
#include "support/germantexttest.h"

namespace {

// The % operator keeps the sign of the dividend, so a negative a needs n added and a second
// reduction: for -5 and 30 it goes -5, 25, 25. The result lies in 0 to n - 1 for positive n.
int PositiveMod(int a, int n) {
    return ((a % n) + n) % n;
}

// Knuth's Easter algorithm (golden number, epact, Sunday), written apart
// from the one under test.
CalendarDate KnuthEaster(int y) {
    // Traced for 1999: golden 5, century 20, dropped 3, moonCorrection 1, sunday 2485, epact 73
    // mod 30 = 13. That puts the full moon on day 31, and the step to Sunday gives day 35, which
    // is 4 April.
    const int golden = y % 19 + 1;
    const int century = y / 100 + 1;
    const int dropped = 3 * century / 4 - 12; // leap years left out
    const int moonCorrection = (8 * century + 5) / 25 - 5;
    const int sunday = 5 * y / 4 - dropped - 10;
    // The sum can be negative in late centuries: 9918 has golden 1, dropped 63 and moonCorrection
    // 27, which makes -5 and so epact 25.
    int epact = PositiveMod(11 * golden + 20 + moonCorrection - dropped, 30);
    // This must precede the full moon's computation, as it moves that moon a day earlier. Epact 24
    // becomes 25 and gives day 49, 18 April, instead of day 50.
    if ((epact == 25 && golden > 11) || epact == 24) ++epact;
    int n = 44 - epact; // full moon, as a day of March
    // A full moon before 21 March is too early for Easter, so the next one, 30 days on, is used.
    if (n < 21) n += 30;
    // This adds 1 to 7 days, never 0: a full moon that is itself a Sunday moves Easter to the
    // Sunday after it.
    n = n + 7 - PositiveMod(sunday + n, 7);
    return n > 31 ? CalendarDate{y, 4, n - 31} : CalendarDate{y, 3, n};
}

// Both end years are included. ASSERT stops at the first year that differs, so a broken algorithm
// doesn't print thousands of failures.
TEST(Easter, EveryYearAgreesWithKnuth) {
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        const CalendarDate got = EasterSunday(y), want = KnuthEaster(y);
        ASSERT_EQ(got.year, y);
        ASSERT_EQ(got.month, want.month) << y;
        ASSERT_EQ(got.day, want.day) << y;
    }
}

// Fixed dates guard against a mistake shared by both algorithms. They include the earliest
// possible Easter, 22 March, and the latest, 25 April.
TEST(Easter, KnownYears) {
    const CalendarDate cases[] = {{1999, 4, 4},  {2000, 4, 23}, {2008, 3, 23},
                                  {2038, 4, 25}, {1818, 3, 22}, {2285, 3, 22}};
    for (const CalendarDate& c : cases) {
        const CalendarDate got = EasterSunday(c.year);
        EXPECT_EQ(got.month, c.month) << c.year;
        EXPECT_EQ(got.day, c.day) << c.year;
    }
}

// Leading spaces, one sign and leading zeros are accepted, and both ends of the int range are
// still valid.
TEST(Easter, TextToInteger) {
    const struct {
        const char* text;
        int value;
    } good[] = {
        {"1999", 1999},    {"   2000", 2000}, {"+2008", 2008},         {"-12", -12},
        {"0002038", 2038}, {"-0", 0},         {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
    };
    for (const auto& c : good)
        EXPECT_EQ(TextToInteger(c.text), c.value) << c.text;

    // Spaces are allowed only in front and must be real spaces, since a leading tab fails.
    // Hexadecimal, fractions and exponents are refused, as are the first values beyond either end
    // of the int range.
    const char* const bad[] = {"abc",    "",           " ",           "+",
                               "-",      "1999 ",      "19 99",       "+-1",
                               "12.5",   "1e3",        "$7CF",        "0x7CF",
                               "\t1999", "2147483648", "-2147483649", "99999999999999999999"};
    // The message quotes the input unchanged, blanks included. The long case below is cut to 57
    // characters plus three dots, 60 in all.
    for (const char* text : bad)
        EXPECT_EQ(ErrorOf([&] { TextToInteger(text); }),
                  std::string("'") + text + "' ist kein gültiger Integerwert")
            << text;
    // A long text is quoted by its start.
    EXPECT_EQ(ErrorOf([] { TextToInteger(std::string(5000, '9')); }),
              "'" + std::string(57, '9') + "...' ist kein gültiger Integerwert");
}

// Seconds and milliseconds default to zero, so a case given to the minute means its very start.
LocalDateTime At(int year, int month, int day, int hour, int minute, int second = 0,
                 int millisecond = 0) {
    return {{year, month, day}, hour, minute, second, millisecond};
}

// The moment compared is 00:00 of Easter Sunday: that very moment is still
// the future, anything later the past.
TEST(Easter, PastOrFuture) {
    // Easter 1999 is 4 April. One millisecond past midnight already counts as past, so the
    // comparison has to go down to milliseconds. The year must decide before the month: December
    // 1998 is still before Easter, January 2024 is after it.
    const struct {
        LocalDateTime now;
        Txt prefixEntry;
    } cases[] = {
        {At(1999, 4, 4, 0, 0), Txt::EasterIsOn},
        {At(1999, 4, 4, 0, 1), Txt::EasterWasOn},
        {At(1999, 4, 4, 0, 0, 0, 1), Txt::EasterWasOn},
        {At(1999, 4, 3, 23, 59, 59, 999), Txt::EasterIsOn},
        {At(1999, 3, 31, 23, 59), Txt::EasterIsOn},
        {At(1999, 5, 1, 0, 0), Txt::EasterWasOn},
        {At(1998, 12, 31, 23, 59), Txt::EasterIsOn},
        {At(2024, 1, 1, 0, 0), Txt::EasterWasOn},
    };
    for (const auto& c : cases) {
        const EasterLine line = EasterLineFor("1999", c.now);
        EXPECT_EQ(line.prefixEntry, c.prefixEntry)
            << c.now.date.year << "-" << c.now.date.month << "-" << c.now.date.day << " "
            << c.now.hour << ":" << c.now.minute << ":" << c.now.second;
    }
}

using EasterText = GermanTextTest;

// The line in each language: its prefix and the language's date wording.
TEST_F(EasterText, LineTexts) {
    // With this fixed moment 1999 and 2008 lie in the past and 2027 in the future, whatever day
    // the test runs.
    const LocalDateTime now = At(2024, 6, 1, 12, 0);
    const struct {
        int lang;
        const char* yearText;
        const char* line;
    } cases[] = {
        {0, "1999", "Das Osterfest war am 4. April 1999."},
        {0, "9999", "Das Osterfest ist am 28. März 9999."},
        {0, "1", "Das Osterfest war am 1. April 1."},
        {1, "1999", "Easter was on 4 April 1999."},
        {1, "2027", "Easter is on 28 March 2027."},
        {2, "2027", "La Pascua es el 28 de marzo de 2027."},
        {3, " +2008", "Pasqua è stata il 23 marzo 2008."},
        {3, "2027", "Pasqua è il 28 marzo 2027."},
        {4, "2027", "A Páscoa é em 28 de março de 2027."},
        {4, "1999", "A Páscoa foi em 4 de abril de 1999."},
    };
    for (const auto& c : cases) {
        // The language is passed in thousands, so 3 becomes 3000. It has to be set before the
        // line's text is built.
        SetTextLanguage(c.lang * 1000);
        EXPECT_EQ(EasterLineText(EasterLineFor(c.yearText, now)), c.line) << c.yearText;
    }
}

// The text is first read as an integer and then checked as a year, and the message shows which
// step failed. A year out of range is quoted as the number read, so " +10000" appears as '10000',
// while "abc" is quoted as typed.
TEST(Easter, YearsWithoutADate) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"10000", "'10000' ist kein gültiges Datum"},
        {" +10000", "'10000' ist kein gültiges Datum"},
        {"0", "'0' ist kein gültiges Datum"},
        {"-5", "'-5' ist kein gültiges Datum"},
        {"-2147483648", "'-2147483648' ist kein gültiges Datum"},
        {"abc", "'abc' ist kein gültiger Integerwert"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { EasterLineFor(c.text, At(2024, 1, 1, 0, 0)); }), c.message)
            << c.text;
}

} // namespace
