// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/easter.h"

#include <climits>
#include <tuple>

#include "core/error.h"
#include "text/alltext.h"
#include "text/datetext.h"

namespace {

[[noreturn]] void NotAnInteger(const std::string& text) {
    throw QuadrelError(ErrorId::NotAnInteger, kMsgNotAnInteger, {ShortenedForMessage(text)});
}

} // namespace

// Integer arithmetic throughout, each division dropping its remainder. For 2024: a = 10, b = 20, c
// = 24, h = 4, l = 5 and m = 0, so s = 123.
CalendarDate EasterSunday(int year) {
    const int y = year;
    const int a = y % 19, b = y / 100, c = y % 100;
    const int d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int s = h + l - 7 * m + 114;
    // s holds 31 * month + day - 1: 123 / 31 is month 3 and 123 % 31 + 1 is day 31, so 31 March
    // 2024.
    return {year, s / 31, s % 31 + 1};
}

int TextToInteger(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Leading spaces are skipped; a trailing one reaches the digit test below and is refused.
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Catches the empty text, spaces alone and a sign without digits.
    if (i == n) NotAnInteger(text);
    // Accumulated as a negative number, which also holds INT_MIN.
    long long value = 0;
    for (; i < n; ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9') NotAnInteger(text);
        value = value * 10 - (ch - '0');
        // Tested after each digit, so the next multiplication by 10 stays far inside long long
        // however long the text is.
        if (value < INT_MIN) NotAnInteger(text);
    }
    if (!negative) {
        // 2147483648 passes the test in the loop as -2147483648 and is refused here, where it has
        // no minus sign.
        if (-value > INT_MAX) NotAnInteger(text);
        return static_cast<int>(-value);
    }
    return static_cast<int>(value);
}

bool IsPastDayStart(const CalendarDate& date, const LocalDateTime& now) {
    const int zero = 0;
    // Compares field by field from the year down. The comparison is strict: midnight itself is not
    // past, one millisecond later is. The zero is a variable because std::tie binds references.
    return std::tie(now.date.year, now.date.month, now.date.day, now.hour, now.minute, now.second,
                    now.millisecond) >
           std::tie(date.year, date.month, date.day, zero, zero, zero, zero);
}

EasterLine EasterLineFor(const std::string& yearText, const LocalDateTime& now) {
    const int year = TextToInteger(yearText);
    // Checked before EasterSunday, which does not test its year.
    if (year < kFirstYear || year > kLastYear)
        throw QuadrelError(ErrorId::NotADate, kMsgNotADate, {std::to_string(year)});
    EasterLine line;
    line.date = EasterSunday(year);
    line.prefixEntry = IsPastDayStart(line.date, now) ? Txt::EasterWasOn : Txt::EasterIsOn;
    return line;
}

std::string EasterLineText(const EasterLine& line) {
    return LangText(line.prefixEntry) + DateText(line.date.day, line.date.month, line.date.year) +
           ".";
}
