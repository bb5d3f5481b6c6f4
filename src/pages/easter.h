// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Easter line of the About box without widgets or clock: the year text
// is read, Easter Sunday computed, and the line worded in the current
// language.

#include <string>

#include "text/textnames.h"

// The years that have a calendar date.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

struct CalendarDate {
    int year = 1;
    int month = 1; // 1..12
    int day = 1;   // 1..31
};

// The current local time as plain numbers (the caller reads the clock).
struct LocalDateTime {
    CalendarDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Easter Sunday of the Gregorian calendar for year 1..9999, by the integer
// algorithm with a = y mod 19, ..., s = h + l - 7m + 114 (month s div 31,
// day s mod 31 + 1).
CalendarDate EasterSunday(int year);

// The run-time library's integer conversion: optional blanks, an optional
// "+" or "-", decimal digits, nothing else, within the int range. Anything
// else throws QuadrelError(kMsgNotAnInteger with the text as given).
int TextToInteger(const std::string& text);

// True when `now` is later than 00:00 of `date` (the start of that day).
bool IsPastDayStart(const CalendarDate& date, const LocalDateTime& now);

// What Year_EditKeyDown with Enter computes.
struct EasterLine {
    CalendarDate date;                 // Easter Sunday
    Txt prefixEntry = Txt::EasterIsOn; // Txt::EasterWasOn once the day has begun
};

// Reads the year text (kMsgNotAnInteger), refuses a year outside 1..9999
// with QuadrelError(kMsgNotADate with the year in decimal), computes Easter
// Sunday and decides past or future against `now`.
EasterLine EasterLineFor(const std::string& yearText, const LocalDateTime& now);

// The caption of GregDate_Label in the current language: the prefix, the
// date as the language writes it (DateText) and ".", e.g.
// "Das Osterfest war am 4. April 1999.".
std::string EasterLineText(const EasterLine& line);
