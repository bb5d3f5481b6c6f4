// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/datetext.h"

#include "text/alltext.h"

namespace {

// What stands between day and month name, and between month name and year.
struct DateWording {
    const char* dayToMonth;
    const char* monthToYear;
};

constexpr DateWording kDateWordings[] = {
    {". ", " "},      // German
    {" ", " "},       // English
    {" de ", " de "}, // Spanish
    {" ", " "},       // Italian
    {" de ", " de "}, // Portuguese
};
constexpr int kLanguages = sizeof(kDateWordings) / sizeof(kDateWordings[0]);

} // namespace

Txt MonthNameEntry(int month) {
    return static_cast<Txt>(static_cast<int>(Txt::January) + month - 1);
}

std::string DateTextIn(int lang, int day, int month, int year) {
    if (lang < 0 || lang >= kLanguages) lang = 0;
    const DateWording& w = kDateWordings[lang];
    return std::to_string(day) + w.dayToMonth + LangTextIn(lang, MonthNameEntry(month)) +
           w.monthToYear + std::to_string(year);
}

std::string DateText(int day, int month, int year) {
    return DateTextIn(ValidLangOffset(LangOffset) / 1000, day, month, year);
}
