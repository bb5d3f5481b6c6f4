// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/datetext.h"

#include <string_view>

#include "text/alltext.h"
#include "text/languages.h"

// Writes a date by copying a language's wording from kLanguages and putting values in place of its
// fields. DateText hands the current row number to DateTextIn, which gets the month's name through
// MonthNameEntry. That one counts on from Txt::January, so the month entries must stay consecutive
// and in calendar order.
Txt MonthNameEntry(int month) {
    return static_cast<Txt>(static_cast<int>(Txt::January) + month - 1);
}

std::string DateTextIn(int lang, int day, int month, int year) {
    // Must come before lang is used to index kLanguages below.
    if (lang < 0 || lang >= kLanguageCount) lang = 0;
    const struct {
        std::string_view name;
        std::string value;
    } fields[] = {{"{day}", std::to_string(day)},
                  {"{month}", LangTextIn(lang, MonthNameEntry(month))},
                  {"{year}", std::to_string(year)}};
    // The wording with its fields filled in; a filled value is not read again.
    std::string text;
    for (const char* p = kLanguages[lang].dateWording; *p != '\0';) {
        bool filled = false;
        for (const auto& field : fields) {
            // substr stops at the end of the text, so a short remainder simply does not match.
            if (std::string_view(p).substr(0, field.name.size()) == field.name) {
                text += field.value;
                p += field.name.size();
                filled = true;
                break;
            }
        }
        // With "{day}. {month} {year}" the ". " after the day is copied here, one byte at a time.
        if (!filled) text += *p++;
    }
    return text;
}

std::string DateText(int day, int month, int year) {
    return DateTextIn(TextLanguageNumber(), day, month, year);
}
